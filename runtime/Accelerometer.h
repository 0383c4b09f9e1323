// The device's accelerometer: readings in g along three axes, at the device's own rate.
#pragma once

#include "Events.h"

#include <memory>

namespace rt {

// Subscribers of EventType::Accelerometer get every reading. A device without a sensor
// reports nothing and raises no error.
class Accelerometer : public EventSource {
public:
    static bool isSupported();
    static std::shared_ptr<Accelerometer> create();
    ~Accelerometer() override;

private:
    Accelerometer() = default;
};

} // namespace rt
