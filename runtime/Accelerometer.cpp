// Accelerometers: every live one receives each reading of a device that has a sensor.
#include "RuntimeState.h"

#include <algorithm>

namespace rt {

// Registers accelerometers with the runtime as weak references and sends each reading to those
// still alive; one created while no runtime exists is never registered, so it gets no readings.
bool Accelerometer::isSupported() {
    return Runtime::exists() && Runtime::current().accelerometerSupported();
}

std::shared_ptr<Accelerometer> Accelerometer::create() {
    auto a = std::shared_ptr<Accelerometer>(new Accelerometer);
    if (Runtime::exists())
        Runtime::current().state()->accelerometers.push_back(a);
    return a;
}

Accelerometer::~Accelerometer() = default;

void Runtime::accelerometerReading(double x, double y, double z) {
    if (!options_.accelerometerSupported)
        return; // no sensor: nothing is reported
    auto& list = impl_->accelerometers;
    std::erase_if(list, [](const auto& w) { return w.expired(); });
    // Strong references keep each object alive until its dispatch is over, and a handler that
    // creates an accelerometer cannot disturb this loop.
    std::vector<std::shared_ptr<Accelerometer>> live;
    for (auto& w : list)
        if (auto a = w.lock())
            live.push_back(std::move(a));
    {
        // The inner scope ends the guard before deliverLater() runs.
        CallGuard guard(*impl_);
        for (auto& a : live) {
            AccelerometerEvent e;
            e.type = EventType::Accelerometer;
            e.accelerationX = x;
            e.accelerationY = y;
            e.accelerationZ = z;
            a->dispatch(e);
        }
    }
    deliverLater();
}

} // namespace rt
