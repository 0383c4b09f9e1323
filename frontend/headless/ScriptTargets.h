// Finds what a script command aims at: a point, or a clip on the stage by name or path suffix.
#pragma once

#include "Script.h"

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace headless {

// The clip on the stage whose dotted path is `name` or ends with "." + `name`; throws
// ScriptError (naming the target and the line) when there is none or more than one.
rt::Clip& findTargetClip(rt::Runtime& runtime, const std::string& name, const std::string& file,
                         int line);
// The topmost shown clip whose own art covers the stage point (touchable or not), for print.
rt::Clip& clipDrawnAt(rt::Runtime& runtime, const ScriptTarget& point, const std::string& file,
                      int line);
// The stage point a target means: the point itself, or the centre of the clip's bounding box.
rt::Point targetPoint(rt::Runtime& runtime, const ScriptTarget& target, const std::string& file,
                      int line);

} // namespace headless
