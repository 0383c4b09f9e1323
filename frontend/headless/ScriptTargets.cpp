// Target look-up by walking the stage's display tree.
#include "ScriptTargets.h"

#include "runtime/EchoText.h"

#include <vector>

namespace headless {

namespace {

using rt::echoPathLimit;
using rt::inQuotes;

// Finds clips by recursing through the display tree from the stage, either by dotted path or by
// the point where they are drawn. A name must lead to exactly one clip; otherwise a ScriptError
// with the command's file and line is thrown, and no clip is picked by guess. A name matches a
// whole path or a tail of it that starts after a dot: "menu.play" is matched by "play" but not by
// "lay".
bool pathMatches(const std::string& path, const std::string& name) {
    if (path == name)
        return true;
    // The length is tested first, because the unsigned subtractions after it would wrap for a name
    // longer than the path.
    return path.size() > name.size() &&
           path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '.';
}

// Hidden clips count too, and a match does not end the search, since clips inside it may also
// match. A clip without a name is no result, but its children are still searched.
void collect(const rt::DisplayObject& o, const std::string& name, std::vector<rt::Clip*>& found) {
    for (const auto& child : o.children()) {
        if (auto* clip = dynamic_cast<rt::Clip*>(child.get());
            clip && !child->name().empty() && pathMatches(clip->path(), name))
            found.push_back(clip);
        collect(*child, name, found);
    }
}

// Front to back: the last child is drawn on top; a hidden object hides its subtree.
rt::Clip* topmostAt(const rt::DisplayObject& o, rt::Point p) {
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // A mask is skipped together with everything inside it, as a hidden object is.
        if (!(*it)->visible() || (*it)->isMask())
            continue;
        // Children are asked before the clip itself, so its own art counts only where no clip
        // inside it is hit.
        if (rt::Clip* inner = topmostAt(**it, p))
            return inner;
        if (auto* clip = dynamic_cast<rt::Clip*>(it->get()); clip && clip->hitsOwnArt(p))
            return clip;
    }
    return nullptr;
}

} // namespace

rt::Clip& clipDrawnAt(rt::Runtime& runtime, const ScriptTarget& point, const std::string& file,
                      int line) {
    rt::Clip* clip = topmostAt(runtime.stage(), {point.x, point.y});
    if (!clip)
        throw ScriptError(file, line, "no clip is drawn at " + point.text());
    return *clip;
}

rt::Clip& findTargetClip(rt::Runtime& runtime, const std::string& name, const std::string& file,
                         int line) {
    std::vector<rt::Clip*> found;
    collect(runtime.stage(), name, found);
    if (found.empty())
        throw ScriptError(file, line, "no clip " + inQuotes(name) + " is on the stage");
    if (found.size() > 1) {
        std::string list;
        // With 7 matches the message gives the number 7, five paths and "...".
        for (std::size_t i = 0; i < found.size() && i < 5; ++i)
            list += (i ? ", " : "") + rt::echo(found[i]->path(), echoPathLimit);
        if (found.size() > 5)
            list += ", ...";
        throw ScriptError(file, line,
                          inQuotes(name) + " names " + std::to_string(found.size()) +
                              " clips on the stage (" + list + "); give more of the path");
    }
    return *found.front();
}

rt::Point targetPoint(rt::Runtime& runtime, const ScriptTarget& target, const std::string& file,
                      int line) {
    if (target.isPoint)
        return {target.x, target.y};
    rt::Clip& clip = findTargetClip(runtime, target.name, file, line);
    auto box = clip.bounds();
    if (!box)
        throw ScriptError(file, line,
                          "clip " + inQuotes(clip.path(), echoPathLimit) +
                              " has nothing drawn to aim at on this frame");
    // A box at x = 10 with a width of 40 gives x = 30; this centre need not lie on the clip's art.
    return {box->x + box->width / 2, box->y + box->height / 2};
}

} // namespace headless
