// The synthetic shake: times and values of its readings.
#include "ShakeBurst.h"

namespace frontend {

void ShakeBurst::start(std::int64_t nowUs) {
    startUs_ = nowUs;
    next_ = 0;
}

void ShakeBurst::takeDue(std::int64_t nowUs, std::vector<AccelReading>& out) {
    while (running()) {
        std::int64_t at = startUs_ + next_ * 1'000'000LL / readingsPerSecond;
        if (at > nowUs)
            return;
        // First and last at rest, so that a listener can take its gravity baseline from the
        // first one and sees the device settle after the shake.
        double x = 0;
        if (next_ > 0 && next_ < readingCount - 1)
            x = next_ % 2 ? peak : -peak;
        out.push_back({at, x, 0, restZ});
        ++next_;
    }
}

} // namespace frontend
