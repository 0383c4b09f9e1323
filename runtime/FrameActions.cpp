// Loops and long chains of frame actions, followed without recursion.
#include "FrameActions.h"

#include "Config.h"
#include "EchoText.h"

#include <map>
#include <vector>

namespace rt {

namespace {

// The frame that entering `frame` moves on to at once through its action, or 0: none, a stop,
// or a goto to the frame itself (going to the frame shown does nothing).
int nextFrame(const Symbol& s, int frame) {
    auto it = s.actions.find(frame);
    if (it == s.actions.end() || it->second.kind == FrameAction::Kind::Stop)
        return 0;
    const FrameAction& a = it->second;
    int to = a.label.empty() ? a.frame : s.labels.at(a.label);
    return to == frame ? 0 : to;
}

// "1 -> 2 -> 1"; a long loop is shortened.
std::string loopText(const std::vector<int>& loop) {
    std::string text;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (loop.size() > 8 && i == 4) {
            text += "... -> ";
            i = loop.size() - 3;
        }
        text += std::to_string(loop[i]) + " -> ";
    }
    return text + std::to_string(loop.front());
}

} // namespace

std::optional<ActionChainFault> findActionChainFault(const Symbol& s) {
    std::map<int, int> chain; // frame -> frames its entry leads through (itself included)
    for (const auto& entry : s.actions) {
        const int start = entry.first;
        std::vector<int> path;
        std::map<int, std::size_t> onPath; // frame -> its place in path
        int f = start;
        while (f != 0 && !chain.count(f)) {
            if (auto seen = onPath.find(f); seen != onPath.end()) {
                std::vector<int> loop(path.begin() + static_cast<std::ptrdiff_t>(seen->second),
                                      path.end());
                return ActionChainFault{f, "the frame actions of symbol " + inQuotes(s.name) +
                                               " go round in a loop (" + loopText(loop) +
                                               "): entering one of these frames would never end"};
            }
            onPath[f] = path.size();
            path.push_back(f);
            f = nextFrame(s, f);
        }
        int length = f == 0 ? 0 : chain[f];
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            chain[*it] = ++length;
        // Named at the frame the chain starts from, whose entry goes deepest.
        if (length > config::maxActionChain)
            return ActionChainFault{
                start, "the frame actions of symbol " + inQuotes(s.name) + " lead from frame " +
                           std::to_string(start) + " through more than " +
                           std::to_string(config::maxActionChain) + " frames at once"};
    }
    return std::nullopt;
}

} // namespace rt
