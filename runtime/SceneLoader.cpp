// Reads a scene file and its includes into SceneData: first each file on its own (keys, types,
// ranges within a symbol), then the whole (templates, symbols, frame spans, cycles, classes).
#include "SceneLoader.h"

#include "ArtOverlap.h"
#include "BoundedFile.h"
#include "ClassRegistry.h"
#include "Config.h"
#include "EchoText.h"
#include "FrameActions.h"
#include "InstanceName.h"
#include "SceneJson.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace rt {

namespace fs = std::filesystem;
using scenejson::Document;
using scenejson::inQuotes;
using scenejson::Json;
using scenejson::ObjectReader;
using scenejson::typeName;
using scenejson::wholeNumber;

namespace {

// A line of 0 or less means that no line is known, and the name then stands alone: ("a.json", 12)
// gives "a.json:12", ("a.json", 0) gives "a.json". Document::lineOf also returns 0 for a value it
// does not know.
std::string placeText(const std::string& file, int line) {
    return line > 0 ? echo(file, echoPathLimit) + ":" + std::to_string(line)
                    : echo(file, echoPathLimit);
}

std::string errorText(const std::string& file, int line, const std::string& what) {
    return placeText(file, line) + ": " + what;
}

// Doubles as "no upper limit": wholeNumber words a range that ends at this value as ">= 1" instead
// of naming the huge number.
constexpr int maxFrames = std::numeric_limits<int>::max();

// A placement as written: its frames may be left to the parent's, its names may hold ${P}.
struct WrittenPlacement {
    Placement placement;
    // While this is false, firstFrame and lastFrame of the placement mean nothing yet.
    // SceneAssembler::place fills in 1 to the parent's frame count, which a template's placement
    // cannot know when it is read.
    bool framesGiven = false;
};

// A use is kept as written until every file has been read, because the template it names may stand
// in a file that is included later.
struct TemplateUse {
    std::string name;
    // Parameter name to replacement text. A parameter that the template does not mention is not an
    // error: substitute looks up just the names it meets.
    std::map<std::string, std::string> with;
    SourcePlace place;
};

// While the files are read, symbol.children stays empty and the placements wait in `children` and
// `uses`. SceneAssembler::expand then fills symbol.children, the placements made by templates
// first and the symbol's own after them.
struct WrittenSymbol {
    Symbol symbol;
    std::vector<TemplateUse> uses;
    std::vector<WrittenPlacement> children;
    int classLine = 0;
};

// The names in these placements may still hold ${...}, so neither their symbols nor their instance
// names are checked until a use fills them in.
struct WrittenTemplate {
    std::vector<WrittenPlacement> placements;
    SourcePlace place;
};

std::optional<std::string> readSceneFile(const fs::path& file, std::string& why) {
    return readBoundedFile<std::string>(file, config::maxSceneFileBytes, why);
}

// Resolves links and ".." as far as the path exists, so that two spellings of one file compare
// equal in the cycle and already-read checks. A path that does not exist is accepted, which
// parseScene needs for text that has no file; if the lookup itself fails, the path is normalised
// by its text.
fs::path identity(const fs::path& file) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(file, ec);
    return ec ? file.lexically_normal() : p;
}

// Returns an inclusive span: 5 becomes {5, 5} and [2, 4] becomes {2, 4}. `limit` is the symbol's
// frame count where it is known and maxFrames where it is not.
std::pair<int, int> frameSpan(const Document& doc, const Json& value, int limit) {
    if (value.is_number()) {
        int f = wholeNumber(doc, value, "the frame", 1, limit);
        return {f, f};
    }
    if (!value.is_array() || value.size() != 2)
        doc.fail(value, "\"frames\" must be a frame number or [first, last], not " +
                            (value.is_array() ? "a list of " + std::to_string(value.size())
                                              : typeName(value)));
    int first = wholeNumber(doc, value[0], "the first frame", 1, limit);
    int last = wholeNumber(doc, value[1], "the last frame", 1, limit);
    // Equal ends are allowed: [3, 3] is the same as the plain number 3.
    if (first > last)
        doc.fail(value, "\"frames\" [" + std::to_string(first) + ", " + std::to_string(last) +
                            "] ends before it starts");
    return {first, last};
}

std::uint32_t readColor(const ObjectReader& r) {
    auto text = r.string("color");
    if (!text)
        return Box{}.color;
    // The length is tested first: the index below and the pointers to the seventh character rely
    // on it, and an empty string stops here.
    bool ok = text->size() == 7 && (*text)[0] == '#';
    std::uint32_t value = 0;
    if (ok) {
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so the end must be compared too: "#12g456" would otherwise pass as 0x12.
        // "#ff8000" gives 0xff8000.
        auto [end, ec] = std::from_chars(text->data() + 1, text->data() + 7, value, 16);
        ok = ec == std::errc() && end == text->data() + 7;
    }
    if (!ok)
        r.fail("color", "\"color\" must be \"#rrggbb\", not " + inQuotes(*text));
    return value;
}

// Reads everything of each file that can be checked within that file.
class FileReader {
public:
    // `root`: the folder that the paths written in scene files must stay inside ("" for none).
    FileReader(fs::path root, LoadBudget& budget) : root_(std::move(root)), budget_(budget) {}

    // One set of names for all files. The map's nodes do not move as it grows, which keeps the
    // pointers in symbolOrder valid until SceneAssembler::assemble takes the nodes out.
    std::map<std::string, WrittenSymbol> symbols;
    // The symbols in the files' order, each as its entry of `symbols` (read without a look-up).
    std::vector<std::pair<const std::string, WrittenSymbol>*> symbolOrder;
    std::map<std::string, WrittenTemplate> templates;

    // Starts from the configured defaults and is written by the first file alone; included files
    // have their "stage" and "root" checked but not used.
    struct MainPart {
        double stageWidth = config::stageWidth, stageHeight = config::stageHeight;
        int frameRate = config::frameRate;
        std::string root;
        SourcePlace rootPlace;
    } main;

    // Reads the file started, then every file it includes, depth first in the order written.
    // The walk keeps a stack of its own, of the files still open: how deep includes go is the
    // files' say, not the call stack's; each file's parsed text is gone before its includes are
    // read.
    void readAll(const std::string& text, const std::string& fileName, const fs::path& dir,
                 const fs::path& self) {
        // The main file's own symbols are read here, before its includes, so they come first in
        // symbolOrder.
        open_.push_back(readFile(text, fileName, dir, self, true));
        while (!open_.empty()) {
            OpenFile& top = open_.back();
            // Once its includes are done the file is no longer open, so another file may include
            // it again without that counting as a cycle.
            if (top.next == top.includes.size()) {
                open_.pop_back();
                continue;
            }
            // `next` moves on before anything else, so that each `continue` below goes to the
            // following entry instead of meeting this one again.
            const Include& item = top.includes[top.next++];
            // The same text again in one file names the same file, read or being read: no
            // need to resolve it again.
            if (item.written && !top.written.insert(*item.written).second)
                continue;
            // The check of the text must come before identityOf, which asks the file system about
            // the path.
            fs::path file = includedFile(top, item);
            fs::path id = identityOf(file);
            // This must come before the look in seen_: an open file is in seen_ as well, and a
            // cycle would pass as a file already read. If a.json includes b.json and b.json
            // includes a.json, both are open when the second include is met, and the error names
            // the line in b.json. If two files include c.json one after the other, c.json is
            // closed by the second time and is merely skipped.
            for (const auto& open : open_)
                if (open.id == id)
                    throw SceneError(top.name, item.line,
                                     "the include " + inQuotes(*item.written, echoPathLimit) +
                                         " includes itself (through " +
                                         echo(file.string(), echoPathLimit) + ")");
            if (seen_.count(id.native()))
                continue; // already read through another include: its names are in
            // open_ counts the main file too, so its size is the depth that the new file would
            // have below the main one. With a limit of 2, a main file and two nested includes are
            // accepted; the next one finds three files open and fails.
            if (open_.size() > static_cast<std::size_t>(config::maxIncludeDepth))
                throw SceneError(top.name, item.line,
                                 "the include " + inQuotes(*item.written, echoPathLimit) +
                                     " nests includes more than " +
                                     std::to_string(config::maxIncludeDepth) + " deep");
            std::string why;
            auto included = readSceneFile(file, why);
            if (!included)
                throw SceneError(top.name, item.line,
                                 "cannot read the included file " +
                                     echo(file.string(), echoPathLimit) + ": " + why);
            // The size is counted before the text is parsed, under the line that asked for the
            // file. The file is then read with its own folder as `dir`, so its includes are
            // relative to itself and not to the main file.
            budget_.addFile(included->size(), top.name, item.line);
            // `top` and `item` are not used past here: the push may move them.
            open_.push_back(readFile(*included, file.string(), file.parent_path(), id, false));
        }
    }

private:
    // An entry of a file's "include" list, kept once the file's parsed text is gone.
    struct Include {
        // Copied out of the document because lineOf works by the address of a node, and the nodes
        // are gone when the include is followed.
        int line = 0;
        std::optional<std::string> written; // none when the entry is not a string
        std::string type;                   // of the entry, for the message
    };
    // A file whose includes are being read.
    struct OpenFile {
        // The result of identity(), compared to find a file that includes itself; `name` is the
        // spelling shown in messages.
        fs::path id;
        fs::path dir;
        std::string name;
        std::vector<Include> includes;
        // Index of the next include to follow; equal to includes.size() when the file is done.
        std::size_t next = 0;
        std::set<std::string> written; // the include texts met so far
    };

    // Includes are held inside this folder by the text of their paths; empty turns that check off.
    fs::path root_;
    LoadBudget& budget_;
    std::optional<fs::path> absoluteRoot_; // made at the first include
    // The chain from the main file at the front to the file being worked on at the back, each
    // included by the one before it.
    std::vector<OpenFile> open_;
    // Identities of the files whose reading has begun. Entries are not removed, so a file's
    // symbols and templates are read once however many files include it.
    std::set<fs::path::string_type> seen_;
    std::unordered_map<fs::path::string_type, fs::path> identities_; // file -> identity

    // A file's identity, found once per file named: a scene may include it many times.
    const fs::path& identityOf(const fs::path& file) {
        // The key is the path already joined to the including file's folder, so the same include
        // text written in two folders gives two entries.
        auto it = identities_.find(file.native());
        if (it == identities_.end())
            it = identities_.emplace(file.native(), identity(file)).first;
        return it->second;
    }

    // Counts a place kept for messages: each copies its file's name and its symbol's name.
    void keep(const SourcePlace& place) {
        budget_.addNames(place.file.size() + place.where.size(), place.file, place.line);
    }

    OpenFile readFile(const std::string& text, const std::string& fileName, const fs::path& dir,
                      const fs::path& self, bool isMain) {
        // Marked before parsing and for the main file as well, so seen_ holds every file that is
        // or was open.
        seen_.insert(self.native());
        OpenFile file{self, dir, fileName, {}, 0, {}};
        // The document lives until this method returns. Whatever outlasts it (lines, names, the
        // include list) is copied out; no pointer to one of its nodes may be kept.
        Document doc(text, fileName);
        ObjectReader top(doc, doc.root(), "a scene file",
                         {"format", "stage", "root", "include", "templates", "symbols"});
        // A missing key makes integer() return nothing, so this test is what allows the optional
        // to be dereferenced below.
        if (!top.has("format"))
            top.fail("a scene file must say \"format\": 1");
        // The range is wider than the one accepted value so that 0 or 2 gets the message about
        // format 1; a negative or fractional number is refused by integer() with its range.
        if (int f = *top.integer("format", 0, maxFrames); f != 1)
            top.fail("format", "\"format\" must be 1, not " + std::to_string(f));
        readStage(top, isMain);
        // An included file may have a "root" of its own, so that it can also be started by itself:
        // its type is checked and its value ignored.
        if (auto root = top.string("root"); root && isMain) {
            main.root = *root;
            main.rootPlace = {fileName, doc.lineOf(*top.get("root")), "root"};
        } else if (isMain) {
            top.fail("a scene that is started or loaded needs \"root\": the symbol of its "
                     "root clip");
        }
        // No reference between symbols and templates is checked at this stage, as either end may
        // be in a file not read yet; SceneAssembler does it.
        if (const Json* t = top.get("templates"))
            readTemplates(doc, *t);
        // Required of included files too: one that holds just templates still needs "symbols": {}.
        const Json* s = top.get("symbols");
        if (!s)
            top.fail("a scene file needs \"symbols\" (an object of symbol name to symbol)");
        readSymbols(doc, *s);
        // The entries are noted and not opened here. A wrong type is reported when its turn comes,
        // from the type text kept with it.
        if (const Json* inc = top.get("include")) {
            if (!inc->is_array())
                doc.fail(*inc, "\"include\" must be a list of file names, not " + typeName(*inc));
            for (const Json& item : *inc)
                file.includes.push_back(
                    {doc.lineOf(item),
                     item.is_string() ? std::optional(item.get<std::string>()) : std::nullopt,
                     typeName(item)});
        }
        return file;
    }

    // The file that an include names, checked by its text alone before anything is opened:
    // a file name, never absolute, and never out of the root folder through "..".
    fs::path includedFile(const OpenFile& from, const Include& item) {
        // This lambda throws on each call, so the code after a check may rely on what was checked,
        // such as `written` holding a value.
        auto fail = [&](const std::string& what) { throw SceneError(from.name, item.line, what); };
        if (!item.written)
            fail("an include must be a file name (a string), not " + item.type);
        const std::string& written = *item.written;
        if (written.empty())
            fail("an include is empty: it must name a file");
        fs::path path(written);
        // Both parts are asked because on Windows a path can have one without the other:
        // "C:a.json" has a root name but no root directory, "\a.json" the reverse. Joining such a
        // path to from.dir could drop the folder.
        if (path.has_root_name() || path.has_root_directory())
            fail("the include " + inQuotes(written, echoPathLimit) +
                 " is an absolute path: a scene file names files relative to itself");
        // Normalised so that ".." is worked out in the text: from "ui", "../a.json" becomes
        // "a.json".
        fs::path file = (from.dir / path).lexically_normal();
        if (!root_.empty()) {
            std::error_code ec;
            if (!absoluteRoot_)
                absoluteRoot_ = fs::absolute(root_, ec).lexically_normal();
            // With the root /g/assets, /g/assets/ui/a.json gives "ui/a.json" and passes, while
            // /g/x.json gives "../x.json" and is refused. The first component is compared whole,
            // so a file named "..a" is not mistaken for a step up. An empty result means that no
            // relative path exists, as between two drives.
            fs::path rel =
                fs::absolute(file, ec).lexically_normal().lexically_relative(*absoluteRoot_);
            if (ec || rel.empty() || *rel.begin() == "..")
                fail("the include " + inQuotes(written, echoPathLimit) +
                     " leaves the assets folder " + echo(root_.string(), echoPathLimit));
        }
        return file;
    }

    void readStage(const ObjectReader& top, bool isMain) {
        // Without "stage" the defaults in `main` stand. An included file's stage goes through the
        // same checks, so a mistake in it is still reported.
        const Json* stage = top.get("stage");
        if (!stage)
            return;
        ObjectReader r(top.document(), *stage, "\"stage\"", {"width", "height", "frameRate"});
        // Returns the fallback for an absent key, so {"width": 800} leaves the height at its
        // default. Zero and negative sizes get the shorter message; 0.5 passes that test and is
        // caught by the range.
        auto side = [&](std::string_view key, double fallback) {
            auto v = r.number(key);
            if (v && *v <= 0)
                r.fail(key, inQuotes(key) + " must be greater than 0");
            if (v && (*v < 1 || *v > config::maxStageSide))
                r.fail(key, inQuotes(key) + " must be from 1 to " +
                                std::to_string(static_cast<int>(config::maxStageSide)) +
                                " (the sides of a picture the renderer draws), not " +
                                Json(*v).dump());
            return v.value_or(fallback);
        };
        double w = side("width", config::stageWidth);
        double h = side("height", config::stageHeight);
        int rate = r.integer("frameRate", 1, 1000).value_or(config::frameRate);
        if (isMain) // the stage of an included file has no say
            main.stageWidth = w, main.stageHeight = h, main.frameRate = rate;
    }

    void readTemplates(const Document& doc, const Json& all) {
        if (!all.is_object())
            doc.fail(all, "\"templates\" must be an object of template name to a list of "
                          "placements, not " +
                              typeName(all));
        for (const auto& member : all.items()) {
            const std::string& name = member.key();
            const Json& list = member.value();
            SourcePlace place{doc.file(), doc.lineOf(list), "templates." + name};
            // This catches a name used in two files; twice within one file is already refused by
            // Document. It runs before the list is read, so the repeated definition is what gets
            // reported.
            if (auto it = templates.find(name); it != templates.end())
                doc.fail(list, "template " + inQuotes(name) + " is defined twice (also at " +
                                   placeText(it->second.place.file, it->second.place.line) + ")");
            if (!list.is_array())
                doc.fail(list, "template " + inQuotes(name) +
                                   " must be a list of placements, not " + typeName(list));
            WrittenTemplate t;
            t.place = place;
            keep(t.place);
            // The index goes into the placement's `where`, for example "placements[0]", which
            // expand later joins to the place of the use.
            for (std::size_t i = 0; i < list.size(); ++i)
                t.placements.push_back(
                    readPlacement(doc, list[i], "placements[" + std::to_string(i) + "]"));
            templates.emplace(name, std::move(t));
        }
    }

    void readSymbols(const Document& doc, const Json& all) {
        if (!all.is_object())
            doc.fail(all, "\"symbols\" must be an object of symbol name to symbol, not " +
                              typeName(all));
        for (const auto& member : all.items()) {
            const std::string& name = member.key();
            if (name.empty())
                doc.fail(member.value(), "a symbol needs a name");
            // The entry is made first and filled afterwards. If the name exists, its symbol has
            // already been read in full, so its place can be quoted in the message.
            auto [it, added] = symbols.try_emplace(name);
            if (!added)
                doc.fail(member.value(),
                         "symbol " + inQuotes(name) + " is defined twice (also at " +
                             placeText(it->second.symbol.place.file, it->second.symbol.place.line) +
                             ")");
            it->second = readSymbol(doc, name, member.value());
            // The address of the map's entry, not a copy: what expand later adds to the symbol is
            // seen through both containers.
            symbolOrder.push_back(&*it);
        }
    }

    // The order of the steps matters. The frame count comes before labels, art and actions, whose
    // frames are checked against it, and the labels come before the actions, which may name them.
    WrittenSymbol readSymbol(const Document& doc, const std::string& name, const Json& value) {
        ObjectReader r(doc, value, "symbol " + inQuotes(name),
                       {"class", "frames", "labels", "autoplay", "traced", "art", "actions", "use",
                        "children"});
        WrittenSymbol w;
        Symbol& s = w.symbol;
        s.name = name;
        s.place = {doc.file(), r.line(), "symbols." + name};
        keep(s.place);
        if (auto c = r.string("class")) {
            // Clip classes must be registered before a scene that uses them is loaded; a scene is
            // refused here rather than when the clip is built.
            if (!ClassRegistry::instance().has(*c))
                r.fail("class", "unknown class " + inQuotes(*c) + " for symbol " + inQuotes(name) +
                                    " (no clip class of that name is registered)");
            s.className = *c;
            w.classLine = doc.lineOf(*r.get("class"));
        }
        s.frameCount = r.integer("frames", 1, maxFrames).value_or(1);
        // Without "autoplay", a symbol of several frames plays and a symbol of one frame does not,
        // as it has nowhere to go.
        s.autoplay = r.boolean("autoplay").value_or(s.frameCount > 1);
        s.traced = r.boolean("traced").value_or(false);
        if (const Json* labels = r.get("labels"))
            readLabels(doc, s, *labels);
        if (const Json* art = r.get("art"))
            readArt(doc, s, *art);
        if (const Json* actions = r.get("actions"))
            readActions(doc, s, *actions);
        if (const Json* uses = r.get("use"))
            readUses(doc, w, *uses);
        if (const Json* children = r.get("children")) {
            if (!children->is_array())
                doc.fail(*children,
                         "\"children\" must be a list of placements, not " + typeName(*children));
            for (std::size_t i = 0; i < children->size(); ++i)
                w.children.push_back(
                    readPlacement(doc, (*children)[i], "children[" + std::to_string(i) + "]"));
        }
        return w;
    }

    // Needs s.frameCount, and fills s.labels for readTarget to look names up in.
    void readLabels(const Document& doc, Symbol& s, const Json& labels) {
        if (!labels.is_object())
            doc.fail(labels, "\"labels\" must be an object of label to frame number, not " +
                                 typeName(labels));
        std::map<int, std::string> byFrame;
        for (const auto& member : labels.items()) {
            if (member.key().empty())
                doc.fail(member.value(), "a label needs a name");
            // An empty answer means that the label is acceptable; otherwise it is the reason, put
            // at the end of the message.
            if (std::string why = labelFault(member.key()); !why.empty())
                doc.fail(member.value(), "the label " + inQuotes(member.key()) +
                                             " cannot be told apart in the trace: " + why);
            int f = wholeNumber(doc, member.value(), "the frame of label " + inQuotes(member.key()),
                                1, s.frameCount);
            // The reverse map exists for this check: a frame carries at most one label, so {"a":
            // 3, "b": 3} fails on "b" and names both.
            if (auto [it, added] = byFrame.emplace(f, member.key()); !added)
                doc.fail(member.value(), "labels " + inQuotes(it->second) + " and " +
                                             inQuotes(member.key()) + " both stand on frame " +
                                             std::to_string(f));
            s.labels[member.key()] = f;
        }
    }

    void readArt(const Document& doc, Symbol& s, const Json& art) {
        // Reads one box. `inList` decides whether "frames" is a known key: a single box given as
        // an object covers the whole symbol, so "frames" in it is reported as an unknown key.
        auto readBox = [&](const Json& v, bool inList) {
            ObjectReader r(doc, v, "an art box",
                           inList ? std::initializer_list<std::string_view>{"w", "h", "x", "y",
                                                                            "color", "caption",
                                                                            "frames"}
                                  : std::initializer_list<std::string_view>{"w", "h", "x", "y",
                                                                            "color", "caption"});
            ArtSpan span;
            // A box that gives no frames stands on the whole symbol. In a list it can therefore
            // have no other box beside it, or the overlap check refuses the pair.
            span.firstFrame = 1;
            span.lastFrame = s.frameCount;
            if (const Json* f = r.get("frames"))
                std::tie(span.firstFrame, span.lastFrame) = frameSpan(doc, *f, s.frameCount);
            // Both sizes are required, unlike x, y, color and caption, which have defaults. The
            // first letter of the key picks the field to fill.
            for (const char* key : {"w", "h"}) {
                auto size = r.number(key);
                if (!size)
                    r.fail(std::string("an art box needs ") + inQuotes(key) +
                           " (its width and height)");
                if (*size <= 0)
                    r.fail(key, inQuotes(key) + " must be greater than 0");
                (key[0] == 'w' ? span.box.rect.width : span.box.rect.height) = *size;
            }
            span.box.rect.x = r.number("x").value_or(0);
            span.box.rect.y = r.number("y").value_or(0);
            span.box.color = readColor(r);
            span.box.caption = r.string("caption").value_or("");
            return span;
        };
        if (art.is_object()) {
            s.art.push_back(readBox(art, false));
            return;
        }
        if (!art.is_array())
            doc.fail(art, "\"art\" must be a box or a list of boxes, not " + typeName(art));
        // Collects the spans taken so far, so that each new box is compared with those before it
        // and the error falls on the later one. An empty list passes and leaves the symbol without
        // art.
        ArtFrames frames;
        for (const Json& v : art) {
            ArtSpan span = readBox(v, true);
            if (auto shared = frames.add(span.firstFrame, span.lastFrame))
                doc.fail(v, "two art boxes stand on frame " + std::to_string(*shared) +
                                " (a frame shows one box)");
            s.art.push_back(span);
        }
    }

    // A string is a label and anything else must be a frame number. Just one of `label` and
    // `frame` is set, so an empty label means that the frame counts. Labels must have been read
    // before this.
    FrameAction readTarget(const Document& doc, const Symbol& s, const Json& v,
                           FrameAction::Kind kind, const std::string& verb) {
        FrameAction a;
        a.kind = kind;
        if (v.is_string()) {
            a.label = v.get<std::string>();
            if (!s.labels.count(a.label))
                doc.fail(v, verb + " names the label " + inQuotes(a.label) + ", which symbol " +
                                inQuotes(s.name) + " does not have");
        } else {
            a.frame = wholeNumber(doc, v, verb + "'s frame", 1, s.frameCount);
        }
        return a;
    }

    void readActions(const Document& doc, Symbol& s, const Json& actions) {
        if (!actions.is_object())
            doc.fail(actions, "\"actions\" must be an object of frame number to action, not " +
                                  typeName(actions));
        std::map<int, const Json*> written; // frame -> its action, for the line of a fault
        for (const auto& member : actions.items()) {
            const std::string& key = member.key();
            const Json& v = member.value();
            int frame = 0;
            // JSON keys are text, so the frame is parsed from the key, and the whole key must be
            // used up: "3" gives 3, "3a" stops early, "" and a number too large for an int give an
            // error code, and "-1" parses but fails the range.
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), frame);
            if (ec != std::errc() || end != key.data() + key.size() || frame < 1 ||
                frame > s.frameCount)
                doc.fail(v, "the action frame " + inQuotes(key) +
                                " must be a frame number from 1 to " +
                                std::to_string(s.frameCount));
            FrameAction a;
            if (v.is_string()) {
                if (v.get<std::string>() != "stop")
                    doc.fail(v, "an action must be \"stop\", {\"gotoAndPlay\": F} or "
                                "{\"gotoAndStop\": F}, not " +
                                    inQuotes(v.get<std::string>()));
                a.kind = FrameAction::Kind::Stop;
            } else {
                ObjectReader r(doc, v, "an action", {"gotoAndPlay", "gotoAndStop"});
                // The reader has already refused unknown keys, so a size of one means exactly one
                // of the two. That is what lets the else branch dereference "gotoAndStop" without
                // a test.
                if (v.size() != 1)
                    r.fail("an action must be \"stop\", {\"gotoAndPlay\": F} or "
                           "{\"gotoAndStop\": F}");
                if (const Json* t = r.get("gotoAndPlay"))
                    a = readTarget(doc, s, *t, FrameAction::Kind::GotoAndPlay, "gotoAndPlay");
                else
                    a = readTarget(doc, s, *r.get("gotoAndStop"), FrameAction::Kind::GotoAndStop,
                                   "gotoAndStop");
            }
            s.actions[frame] = a;
            written[frame] = &v;
        }
        // Done after the loop because a chain of gotos runs through several frames and needs all
        // the actions in place. The frame reported must be one that has an action: at() would
        // otherwise throw std::out_of_range, which carries no file or line.
        if (auto fault = findActionChainFault(s))
            doc.fail(*written.at(fault->frame), fault->what);
    }

    void readUses(const Document& doc, WrittenSymbol& w, const Json& uses) {
        if (!uses.is_array())
            doc.fail(uses, "\"use\" must be a list of template uses, not " + typeName(uses));
        // The order of the list is kept, as it becomes the order of the children that the
        // templates place.
        for (std::size_t i = 0; i < uses.size(); ++i) {
            const Json& v = uses[i];
            TemplateUse u;
            u.place = {doc.file(), doc.lineOf(v), "use[" + std::to_string(i) + "]"};
            keep(u.place);
            // A plain string is the short form of a use that gives no parameters: "row" means the
            // same as {"template": "row"}.
            if (v.is_string()) {
                u.name = v.get<std::string>();
            } else {
                ObjectReader r(doc, v, "a template use", {"template", "with"});
                auto name = r.string("template");
                if (!name)
                    r.fail("a template use needs \"template\": the template's name");
                u.name = *name;
                if (const Json* with = r.get("with")) {
                    if (!with->is_object())
                        doc.fail(*with, "\"with\" must be an object of parameter to text, not " +
                                            typeName(*with));
                    for (const auto& p : with->items()) {
                        if (!p.value().is_string())
                            doc.fail(p.value(), "the parameter " + inQuotes(p.key()) +
                                                    " must be a string, not " +
                                                    typeName(p.value()));
                        u.with[p.key()] = p.value().get<std::string>();
                    }
                }
            }
            w.uses.push_back(std::move(u));
        }
    }

    // Shared by a symbol's children and a template's list. What depends on the parent or on
    // parameters (that the symbol exists, the instance name, the last frame) is left to
    // SceneAssembler::place.
    WrittenPlacement readPlacement(const Document& doc, const Json& v, const std::string& where) {
        ObjectReader r(doc, v, "a placement",
                       {"name", "symbol", "frames", "x", "y", "scale", "scaleX", "scaleY", "alpha",
                        "visible", "touchable", "touchChildren"});
        WrittenPlacement w;
        Placement& p = w.placement;
        p.place = {doc.file(), r.line(), where};
        p.name = r.string("name").value_or("");
        auto symbol = r.string("symbol");
        if (!symbol || symbol->empty())
            r.fail("a placement needs \"symbol\": the symbol to build");
        p.symbol = *symbol;
        if (const Json* f = r.get("frames")) {
            // The parent's frame count is not known here, so the upper limit is open. The span is
            // still sure to start at 1 or later and not to end before it starts, which place()
            // relies on.
            std::tie(p.firstFrame, p.lastFrame) = frameSpan(doc, *f, maxFrames);
            w.framesGiven = true;
        }
        p.x = r.number("x").value_or(0);
        p.y = r.number("y").value_or(0);
        // "scale" sets both axes and excludes the other two keys. Without it, {"scaleX": 2}
        // changes one axis and leaves scaleY at the default of Placement, since value_or below
        // falls back on the field itself.
        if (auto scale = r.number("scale")) {
            if (r.has("scaleX") || r.has("scaleY"))
                r.fail("scale", "give \"scale\" or \"scaleX\" and \"scaleY\", not both");
            p.scaleX = p.scaleY = *scale;
        }
        p.scaleX = r.number("scaleX").value_or(p.scaleX);
        p.scaleY = r.number("scaleY").value_or(p.scaleY);
        p.alpha = r.number("alpha").value_or(1);
        p.visible = r.boolean("visible").value_or(true);
        p.mouseEnabled = r.boolean("touchable").value_or(true);
        p.mouseChildren = r.boolean("touchChildren").value_or(true);
        // A placement in a template is counted here once as written, and again in expand for each
        // use that copies it.
        budget_.addPlacement(p.place.file, p.place.line);
        budget_.addNames(p.name.size() + p.symbol.size() + p.place.file.size() +
                             p.place.where.size(),
                         p.place.file, p.place.line);
        return w;
    }
};

// A name for messages: quoted, escaped as in JSON (a name that holds a line break must not
// break the message), non-ASCII as \uXXXX, cut to a readable length.
std::string shownName(const std::string& name) {
    // The arguments ask for one line of pure ASCII and for invalid UTF-8 to be replaced, where
    // dump would throw by default. In ASCII a cut after any byte cannot split a character.
    std::string shown = Json(name).dump(-1, ' ', true, Json::error_handler_t::replace);
    constexpr std::size_t most = 60;
    // 56 characters are kept and the three dots and closing quote add 4, so a long name comes out
    // at exactly 60.
    return shown.size() <= most ? shown : shown.substr(0, most - 4) + "...\"";
}

// Replaces ${NAME} with the use's parameters; a parameter the use does not give is an error.
// Counted in `budget`: the text read, before it is read (a long name of empty values costs its
// length each time), and the text made, as it grows.
std::string substitute(const std::string& text, const TemplateUse& use, LoadBudget& budget) {
    budget.addNames(text.size(), use.place.file, use.place.line);
    // Counts before it grows the string, so a use that repeats a long value is charged before the
    // memory is taken.
    auto append = [&](std::string& out, std::string_view more) {
        budget.addNames(more.size(), use.place.file, use.place.line);
        out += more;
    };
    std::string out;
    std::size_t at = 0;
    while (true) {
        // With P given as "ok", "btn_${P}_up" appends "btn_", then "ok", and the last append after
        // the loop adds "_up". A text without "${" skips the loop and is copied whole by that last
        // append.
        std::size_t open = text.find("${", at);
        if (open == std::string::npos)
            break;
        std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw SceneError(use.place.file, use.place.line,
                             "template " + inQuotes(use.name) + " has an unclosed \"${\" in " +
                                 inQuotes(text));
        std::string param = text.substr(open + 2, close - open - 2);
        // An empty value is allowed; just a missing one is an error. The error is placed at the
        // use, since that is where the parameter has to be added.
        auto it = use.with.find(param);
        if (it == use.with.end())
            throw SceneError(use.place.file, use.place.line,
                             "template " + inQuotes(use.name) + " uses ${" + echo(param) +
                                 "} but this use gives no " + inQuotes(param) + " in \"with\"");
        append(out, std::string_view(text).substr(at, open - at));
        append(out, it->second);
        // The scan goes on in the original text, behind the brace. A value that itself holds "${"
        // is copied as it is and not expanded, so substitution cannot loop.
        at = close + 1;
    }
    append(out, std::string_view(text).substr(at));
    return out;
}

// Puts the files together: template uses expanded, every reference and span checked.
class SceneAssembler {
public:
    SceneAssembler(FileReader& files, LoadBudget& budget) : files_(files), budget_(budget) {}

    // The steps build on one another: expand fills the children and proves that each names a known
    // symbol, which checkCycles and checkRequiredChildren need for their look-ups. The symbols are
    // moved out last, as the checks read them in files_. The reader is left without symbols, so
    // this can run once per reader.
    SceneData assemble(const std::string& mainFile) {
        SceneData scene;
        scene.file = mainFile;
        scene.stageWidth = files_.main.stageWidth;
        scene.stageHeight = files_.main.stageHeight;
        scene.frameRate = files_.main.frameRate;
        scene.rootSymbol = files_.main.root;
        for (auto* entry : files_.symbolOrder)
            expand(entry->second);
        const SourcePlace& rp = files_.main.rootPlace;
        // Tested after expansion, so a bad placement anywhere is reported before a bad root.
        if (!files_.symbols.count(scene.rootSymbol))
            throw SceneError(rp.file, rp.line,
                             "the root symbol " + inQuotes(scene.rootSymbol) + " is not defined");
        // The root clip is named after its symbol.
        if (std::string why = instanceNameFault(scene.rootSymbol); !why.empty())
            throw SceneError(rp.file, rp.line,
                             "the root symbol " + shownName(scene.rootSymbol) +
                                 " cannot name the root clip in the trace: " + why);
        // Has to follow the expansion of the last symbol: a cycle may run through placements that
        // templates made.
        checkCycles();
        for (auto* entry : files_.symbolOrder)
            checkRequiredChildren(entry->second);
        // Each written symbol is let go as it moves: a scene at the budget is held once, not twice.
        while (!files_.symbols.empty()) {
            // From here on the pointers in symbolOrder no longer hold: each entry is destroyed
            // with its node at the end of the round. Nothing may walk symbolOrder after this loop.
            auto node = files_.symbols.extract(files_.symbols.begin());
            // The names leave the sorted map in ascending order, so the end is the right hint for
            // each insertion.
            scene.symbols.emplace_hint(
                scene.symbols.end(), std::move(node.key()),
                std::make_shared<const Symbol>(std::move(node.mapped().symbol)));
        }
        return scene;
    }

private:
    FileReader& files_;
    LoadBudget& budget_;

    void expand(WrittenSymbol& w) {
        Symbol& s = w.symbol;
        // Template placements come before the symbol's own children in s.children, wherever "use"
        // and "children" stand in the file.
        for (const TemplateUse& use : w.uses) {
            auto t = files_.templates.find(use.name);
            if (t == files_.templates.end())
                throw SceneError(use.place.file, use.place.line,
                                 "unknown template " + inQuotes(use.name));
            for (const WrittenPlacement& written : t->second.placements) {
                // Counted before any of it is made: the file name and the place it keeps, then
                // its names as they are substituted.
                const SourcePlace& at = written.placement.place;
                budget_.addPlacement(use.place.file, use.place.line);
                // The length of the file name and of the `where` text built below, with 2 for " ("
                // and 1 for ")". "use[0]" and "placements[1]" make "use[0] (placements[1])": 6 + 2
                // + 13 + 1 = 22 characters.
                std::uint64_t kept =
                    at.file.size() + use.place.where.size() + 2 + at.where.size() + 1;
                budget_.addNames(kept, use.place.file, use.place.line);
                std::string name = substitute(written.placement.name, use, budget_);
                std::string symbol = substitute(written.placement.symbol, use, budget_);
                // A copy, because the template has to stay as written for its other uses. The copy
                // keeps the template's file and line in its place, while errors are reported at
                // the use.
                WrittenPlacement wp = written;
                wp.placement.name = std::move(name);
                wp.placement.symbol = std::move(symbol);
                wp.placement.place.where = use.place.where + " (" + at.where + ")";
                place(s, wp, use.place, {&use, &written.placement.place});
            }
        }
        // The symbol's own placements are moved rather than copied, so w.children holds emptied
        // entries afterwards and expand must run once per symbol.
        for (WrittenPlacement& wp : w.children)
            place(s, wp, wp.placement.place, {});
    }

    // The template that placed a placement, told in its messages; made only for a message, as a
    // template's name would be copied for each placement it makes.
    struct PlacedBy {
        // Null for a placement written directly in the symbol, in which case text() adds nothing
        // to the message.
        const TemplateUse* use = nullptr;
        const SourcePlace* at = nullptr; // of the placement in the template
        std::string text() const {
            return use ? " (placed by template " + inQuotes(use->name) + " at " +
                             placeText(at->file, at->line) + ")"
                       : "";
        }
    };

    // Checks one placement against its parent and moves it into the parent's children. `errorAt`
    // is the use for a template's placement and the placement's own place otherwise.
    void place(Symbol& s, WrittenPlacement& wp, const SourcePlace& errorAt, PlacedBy by) {
        Placement& p = wp.placement;
        // Later steps count on this: checkCycles, clipsAtOnce and placedDepth look up the symbol
        // of each child without handling a miss.
        if (!files_.symbols.count(p.symbol))
            throw SceneError(errorAt.file, errorAt.line,
                             "unknown symbol " + inQuotes(p.symbol) + by.text());
        // Checked here, once a template's parameters are in.
        if (std::string why = instanceNameFault(p.name); !why.empty())
            throw SceneError(errorAt.file, errorAt.line,
                             "the instance name " + shownName(p.name) +
                                 " cannot be told apart in the trace: " + why + by.text());
        if (!wp.framesGiven) {
            p.firstFrame = 1;
            // Testing the last frame is enough, because frameSpan made sure that 1 <= first <=
            // last. [2, 6] in a symbol of 5 frames is refused.
            p.lastFrame = s.frameCount;
        } else if (p.lastFrame > s.frameCount) {
            // A placement without a name is described by the symbol that it places.
            std::string what =
                p.name.empty() ? "a placement of " + inQuotes(p.symbol) : inQuotes(p.name);
            throw SceneError(errorAt.file, errorAt.line,
                             "frames [" + std::to_string(p.firstFrame) + ", " +
                                 std::to_string(p.lastFrame) + "] of " + what +
                                 " lie outside the frames of symbol " + inQuotes(s.name) +
                                 " (1 to " + std::to_string(s.frameCount) + ")" + by.text());
        }
        // Must stay the last step: for a symbol's own placement `errorAt` refers into `p`, and the
        // move empties it.
        s.children.push_back(std::move(p));
    }

    // What the walk knows of each symbol, found by name once per placement (a symbol is not
    // looked up by its own name for each of its children: names may be long).
    struct Walked {
        // Points at the key in files_.symbols, as do the string_view keys of Walk, so the walk's
        // data must not outlive that map's entries.
        const std::string* name = nullptr;
        const Symbol* symbol = nullptr;
        int state = 0;           // 0 unseen, 1 on the path, 2 done
        int depth = 0;           // levels of clips a done symbol builds, itself included
        std::uint64_t clips = 0; // clips a done symbol builds at once, at most the cap
    };
    using Walk = std::unordered_map<std::string_view, Walked>;

    // Depth-first over "places" edges with a stack of its own: a long chain of symbols must
    // not exhaust the call stack. Building clips recurses, so nesting is bounded here too.
    void checkCycles() {
        Walk walked;
        walked.reserve(files_.symbols.size());
        std::vector<Walked*> inOrder; // each symbol's, in the files' order
        inOrder.reserve(files_.symbolOrder.size());
        // Each symbol is entered before the walk starts, so the find() and at() calls below
        // succeed. Pointers to the elements of an unordered_map survive a rehash, which lets
        // inOrder and the path hold them.
        for (auto* entry : files_.symbolOrder)
            inOrder.push_back(
                &walked.emplace(entry->first, Walked{&entry->first, &entry->second.symbol})
                     .first->second);
        struct Step {
            Walked* at;           // its name is at->name
            std::size_t next = 0; // the next child placement to follow
        };
        // The symbols in state 1, from where this walk began to the one being looked at, each
        // placed by the one before it.
        std::vector<Step> path;
        // Each symbol is tried as a start, since some may not be reachable from the root. Going in
        // the files' order makes the first error found the same on every run.
        for (Walked* first : inOrder) {
            if (first->state != 0)
                continue;
            first->state = 1;
            path.push_back({first});
            while (!path.empty()) {
                Step& top = path.back();
                const auto& children = top.at->symbol->children;
                // All children are done by now, so their depth and clips are known and the
                // symbol's own can be worked out from them.
                if (top.next == children.size()) {
                    // A symbol without children counts 1. If "a" places "b" and "b" places "c",
                    // then c has 1, b has 2 and a has 3.
                    int levels = 1;
                    for (const Placement& c : children)
                        levels = std::max(levels, walked.at(c.symbol).depth + 1);
                    if (levels > config::maxNesting) {
                        // The walk may have begun in the middle of a chain, so the front of the
                        // path need not be its top; outermost climbs the rest of the way.
                        const std::string& outer = outermost(*path.front().at->name);
                        const SourcePlace& at = files_.symbols.at(outer).symbol.place;
                        throw SceneError(at.file, at.line,
                                         "symbol " + inQuotes(outer) +
                                             " holds clips nested more than " +
                                             std::to_string(config::maxNesting) + " deep");
                    }
                    top.at->depth = levels;
                    // Throws when the symbol holds too many clips, so a symbol in state 2 is known
                    // to be within both limits.
                    top.at->clips = clipsAtOnce(*top.at->symbol, walked);
                    top.at->state = 2;
                    path.pop_back();
                    continue;
                }
                // The index moves before the push below, which may relocate the steps and leave
                // `top` dangling; `top` is not touched after it.
                const Placement& p = children[top.next++];
                auto child = walked.find(p.symbol);
                // A child already on the path closes a cycle. This includes a symbol that places
                // itself, which is found while it is the single step of the path.
                if (child->second.state == 1)
                    throw SceneError(p.place.file, p.place.line,
                                     "symbol " + inQuotes(p.symbol) + " contains itself: " +
                                         chainFrom(path, p.symbol) + inQuotes(p.symbol));
                // A child in state 2 is passed over, so a symbol placed a thousand times is still
                // walked once.
                if (child->second.state == 0) {
                    child->second.state = 1;
                    path.push_back({&child->second});
                }
            }
        }
    }

    // The top of the chain above `start`: climbing from it by each symbol's first placer (in
    // the files' order) to a symbol that none places. Every symbol above one nested too deep is
    // nested too deep, and the top says best where the chain starts. (The symbols above `start`
    // are not walked yet: a cycle among them ends the climb where it closes.)
    const std::string& outermost(const std::string& start) const {
        std::map<std::string_view, const std::string*> placer;
        // emplace keeps the first entry for a name, which makes the first symbol in the files'
        // order the placer.
        for (auto* entry : files_.symbolOrder)
            for (const Placement& p : entry->second.symbol.children)
                placer.emplace(p.symbol, &entry->first);
        const std::string* at = &start;
        std::set<std::string_view> climbed{start};
        // If "a" places "b" and "b" places "c", a climb from "c" goes to "b" and then "a", where
        // no placer is found. A failed insert means that the symbol was climbed before, and `at`
        // stays where it was.
        for (auto it = placer.find(*at); it != placer.end() && climbed.insert(*it->second).second;
             it = placer.find(*at))
            at = it->second;
        return *at;
    }

    // The most clips that one clip of `s` holds at once, itself included: on each frame, the
    // clips inside those of the children standing on it, the children's counts known. Counts
    // stop just past the limit, so that no sum can overflow. Throws past the limit.
    static std::uint64_t clipsAtOnce(const Symbol& s, const Walk& known) {
        // One more than the limit is enough to tell "too many" from the exact counts that are
        // allowed.
        constexpr std::uint64_t cap = config::maxClipsAtOnce + 1;
        struct Change {
            std::int64_t frame;
            std::int64_t clips; // added where a span starts, taken where it has ended
        };
        std::vector<Change> changes;
        changes.reserve(s.children.size() * 2);
        for (const Placement& p : s.children) {
            auto n = static_cast<std::int64_t>(known.at(p.symbol).clips);
            changes.push_back({p.firstFrame, n});
            // The clips leave on the frame after the last one. The sum is made in 64 bits because
            // lastFrame may be the largest int.
            changes.push_back({std::int64_t{p.lastFrame} + 1, -n});
        }
        // On the same frame the departures (negative) sort before the arrivals, so a child that
        // ends on frame 4 and one that starts on frame 5 are not counted as standing together.
        std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
            return a.frame != b.frame ? a.frame < b.frame : a.clips < b.clips;
        });
        // Three children of 3, 2 and 1 clips on [1, 4], [5, 8] and [3, 5] give +3 at 1, +1 at 3,
        // -3 and +2 at 5, -1 at 6 and -2 at 9. The running count is 3, 4, 1, 3, 2, 0: the most is
        // 4, on frame 3.
        std::int64_t now = 0, most = 0, mostFrame = 1;
        for (const Change& c : changes) {
            now += c.clips; // each term is below the cap: no overflow for any real scene size
            if (now > most)
                most = now, mostFrame = c.frame;
        }
        // The added 1 is the clip of `s` itself, so a symbol without children counts 1, and the
        // example above gives 5.
        std::uint64_t total = std::min<std::uint64_t>(static_cast<std::uint64_t>(most) + 1, cap);
        if (total > config::maxClipsAtOnce)
            throw SceneError(s.place.file, s.place.line,
                             "symbol " + inQuotes(s.name) + " would build more than " +
                                 std::to_string(config::maxClipsAtOnce) +
                                 " clips at once (on its frame " + std::to_string(mostFrame) +
                                 ", counting the clips inside clips)");
        return total;
    }

    // "a" places "b" places ... for the symbols of the cycle; a long cycle is shortened.
    template <class Path>
    static std::string chainFrom(const Path& path, const std::string& first) {
        std::vector<const std::string*> names;
        bool on = false;
        for (const auto& step : path) {
            // Steps before the repeated symbol merely lead to the cycle and are left out. For the
            // path x, a, b where "b" places "a", the text is "a" places "b" places, and the caller
            // adds the closing "a".
            on = on || *step.at->name == first;
            if (on)
                names.push_back(step.at->name);
        }
        std::string chain;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Beyond 8 names the first four and the last three are shown. With 10 names, i jumps
            // from 4 to 7, and names 7, 8 and 9 follow the dots.
            if (names.size() > 8 && i == 4) {
                chain += "... ";
                i = names.size() - 3;
            }
            chain += inQuotes(*names[i]) + " places ";
        }
        return chain;
    }

    // The depth found below each symbol reached at each part of one path: many children of one
    // name and symbol are walked into once.
    using Depths = std::map<std::pair<const Symbol*, std::size_t>, std::size_t>;

    // How many leading parts of `parts` the symbol places, on any of its frames.
    std::size_t placedDepth(const Symbol& s, const std::vector<std::string>& parts, std::size_t i,
                            Depths& known) const {
        // The answer depends on the symbol and the position in the path alone, so many children
        // with the same name and symbol cost one walk.
        if (auto it = known.find({&s, i}); it != known.end())
            return it->second;
        // The result if no child here has the wanted name: the parts before i were found, and this
        // one was not.
        std::size_t best = i;
        for (const Placement& p : s.children) {
            if (p.name != parts[i])
                continue;
            // The last part needs just a child of that name; what that child holds does not
            // matter.
            if (i + 1 == parts.size()) {
                best = parts.size();
                break;
            }
            // Several children may share the name, for example on different frames, and the one
            // that leads furthest counts. The recursion goes one part further each time, so it is
            // no deeper than the path is long.
            best = std::max(best,
                            placedDepth(files_.symbols.at(p.symbol).symbol, parts, i + 1, known));
            if (best == parts.size())
                break;
        }
        known.emplace(std::pair(&s, i), best);
        return best;
    }

    void checkRequiredChildren(const WrittenSymbol& w) {
        const Symbol& s = w.symbol;
        if (s.className.empty())
            return;
        // Each path is a chain of instance names joined by dots: "panel.ok" asks for a child
        // "panel" whose symbol places a child "ok".
        for (const std::string& path : ClassRegistry::instance().requiredChildren(s.className)) {
            std::vector<std::string> parts;
            std::string part;
            std::istringstream in(path);
            while (std::getline(in, part, '.'))
                parts.push_back(part);
            if (parts.empty())
                continue;
            // Made anew for each path, because the positions stored in it refer to this path's
            // parts.
            Depths known;
            std::size_t depth = placedDepth(s, parts, 0, known);
            if (depth == parts.size())
                continue;
            // depth is the index of the first part not found. If "panel" is placed but holds no
            // "ok", depth is 1, the missing child is "ok" and `under` becomes "panel". At depth 0
            // `under` is empty and left out of the message.
            std::string missing = inQuotes(parts[depth]);
            std::string under;
            for (std::size_t i = 0; i < depth; ++i)
                under += (i ? "." : "") + parts[i];
            throw SceneError(s.place.file, s.place.line,
                             "symbol " + inQuotes(s.name) + " (class " + inQuotes(s.className) +
                                 ") must place a child " + missing +
                                 (under.empty() ? "" : " under " + inQuotes(under)) +
                                 ": the class needs " + inQuotes(path));
        }
    }
};

SceneData readScene(const std::string& text, const std::string& fileName, const fs::path& dir,
                    const fs::path& self, const fs::path& root, const LoadLimits& limits) {
    // One budget for the whole load, shared by the reader and the assembler, so that included
    // files and expanded templates count together with the main file.
    LoadBudget budget(limits);
    budget.addFile(text.size(), fileName, 0);
    FileReader files(root, budget);
    files.readAll(text, fileName, dir, self);
    SceneData scene = SceneAssembler(files, budget).assemble(fileName);
    // Taken after assembly, so that the counts include what the templates made.
    scene.loaded = budget.counts();
    return scene;
}

} // namespace

// The message holds the shown form of the file name, while the members keep the name and line as
// they were passed in.
SceneError::SceneError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(errorText(file, line, what)), file_(file), line_(line) {}

SceneData loadScene(const fs::path& file, const fs::path& assetsDir, const LoadLimits& limits) {
    fs::path path = file;
    std::error_code ec;
    // ".json" may be left out: "menu" opens "menu.json" if there is no "menu". The ending is
    // appended, not swapped in, so "level.1" becomes "level.1.json". If neither exists, the path
    // stays as given and the error names it that way.
    if (!fs::exists(path, ec) && path.extension() != ".json" &&
        fs::exists(path.string() + ".json", ec))
        path += ".json";
    std::string why;
    auto text = readSceneFile(path, why);
    if (!text)
        throw SceneError(path.string(), 0, "cannot read the scene file: " + why);
    return readScene(*text, path.string(), path.parent_path(), identity(path), assetsDir, limits);
}

SceneData parseScene(const std::string& text, const std::string& fileName,
                     const fs::path& includeDir, const fs::path& assetsDir,
                     const LoadLimits& limits) {
    // The text gets the identity of a file of that name inside includeDir, whether or not one
    // exists. An include in it that names this same file is then found to be a cycle.
    return readScene(text, fileName, includeDir,
                     identity(includeDir / fs::path(fileName).filename()), assetsDir, limits);
}

} // namespace rt
