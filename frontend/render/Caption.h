// The text a box shows: the scene's caption, else the instance name; a clip of several frames
// adds its current frame ("textePage01EN 2"), so that a person can follow its timeline.
#pragma once

#include "runtime/DisplayObject.h"

#include <string>

namespace render {

std::string captionOf(const rt::DisplayObject& object, const rt::Box& box);

} // namespace render
