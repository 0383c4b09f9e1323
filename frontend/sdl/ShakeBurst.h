// The readings a quick shake gives, for desktops without an accelerometer (the S key): a rest
// reading, then x alternating between +2.5 g and -2.5 g at 60 Hz for half a second, then rest.
#pragma once

#include <cstdint>
#include <vector>

namespace frontend {

struct AccelReading {
    std::int64_t atUs = 0;      // on the runtime's clock
    double x = 0, y = 0, z = 0; // in g
};

class ShakeBurst {
public:
    static constexpr int readingsPerSecond = 60;
    static constexpr int readingCount = 30; // half a second
    static constexpr double peak = 2.5;     // g along x
    static constexpr double restZ = 1.0;    // g: the device lying face up

    // Starts a burst at `nowUs`; a burst still running is replaced.
    void start(std::int64_t nowUs);
    // Moves the readings due at or before `nowUs` to `out`, in time order.
    void takeDue(std::int64_t nowUs, std::vector<AccelReading>& out);
    bool running() const { return next_ < readingCount; }

private:
    std::int64_t startUs_ = 0;
    int next_ = readingCount;
};

} // namespace frontend
