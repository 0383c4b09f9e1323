// The snowflake's draws at set-up and its fall and sway on every frame.
#include "stories/story2/Snowflake.h"

#include "runtime/Runtime.h"

#include <cmath>

namespace {

// Art height times the current scale: the flake's displayed height.
double displayedHeight(const rt::Clip& flake) {
    const auto own = flake.ownBounds();
    return own ? own->height * flake.scaleY() : 0;
}

} // namespace

void Snowflake::construct() {
    // A finger that lands on a flake reaches the hotspot beneath it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Snowflake::SetInitialProperties() {
    auto& runtime = rt::Runtime::current();
    xSpeed = 0.05 + 0.1 * runtime.random();
    ySpeed = 0.1 + 3 * runtime.random();
    radius = 0.1 + 2 * runtime.random();
    scale = 0.01 + runtime.random();
    alphaValue = 0.1 + runtime.random();
    maxWidth = runtime.stage().stageWidth() - 128;
    maxHeight = runtime.stage().stageHeight();
    setX(runtime.random() * maxWidth);
    setY(runtime.random() * maxHeight);
    xPos = x();
    setScale(scale);
    setAlpha(alphaValue);
    if (onStage())
        subscribe(rt::EventType::EnterFrame, this, &Snowflake::MoveSnowFlake);
    else
        subscribe(rt::EventType::EnterFrame, this, &Snowflake::leaveUnseen);
}

void Snowflake::release() {
    unsubscribe(rt::EventType::EnterFrame, this, &Snowflake::MoveSnowFlake);
    unsubscribe(rt::EventType::EnterFrame, this, &Snowflake::leaveUnseen);
    if (auto* page = parent())
        page->removeChild(*this); // may end this flake
}

void Snowflake::leaveUnseen(rt::Event&) {
    release();
}

void Snowflake::MoveSnowFlake(rt::Event&) {
    xPos += xSpeed;
    setX(x() + radius * std::cos(xPos));
    setY(y() + ySpeed);
    const double h = displayedHeight(*this);
    if (y() - h > maxHeight) {
        setY(-10 - h);
        setX(rt::Runtime::current().random() * maxWidth);
    }
}
