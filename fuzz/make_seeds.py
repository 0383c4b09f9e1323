#!/usr/bin/env python3
"""Writes seed inputs for fuzz_runtime (format in fuzz/FuzzInput.h) into a folder.

Seeds come from the book's scenes, the demo scene and the test fixtures, with every class name
replaced by one of the fuzz target's classes (the book's classes need the whole app), and from
a few small hand-written scenes. Usage, from the repository root:
    fuzz/make_seeds.py /tmp/seeds-runtime
"""
import json
import pathlib
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CLASSES = ["fuzzButton", "fuzzDrag", "fuzzMaker", "fuzzLoader"]
# A tap in the middle, a drag with two fingers, the pointer, back twice.
STEPS = "ffd\x80\x80fm\x90\x88fu\x90\x88ff2d@@1d``m``2m\xa0\xa0u\xa0\xa01u``FD@@M\x80\x80U\x80\x80fbfbf"


def load(path):
    return json.loads((ROOT / path).read_text())


def with_fuzz_classes(scene):
    for symbol in scene.get("symbols", {}).values():
        if "class" in symbol:
            name = symbol["class"]
            symbol["class"] = CLASSES[zlib.crc32(name.encode()) % len(CLASSES)]
    return scene


def text(scene):
    return json.dumps(scene, separators=(",", ":")) if scene is not None else ""


def seed(main, a=None, b=None, c=None, steps=STEPS):
    return "\n%%\n".join([text(main), text(a), text(b), text(c), steps])


def book_seeds():
    common = with_fuzz_classes(load("assets/scenes/common.json"))
    seeds = {}
    for n in range(1, 6):
        story = with_fuzz_classes(load(f"assets/scenes/story{n}.json"))
        top = f"histoire00{n}"
        main = {"format": 1, "root": "r", "include": ["a.json", "b.json"],
                "symbols": {"r": {"class": "fuzzMaker",
                                  "children": [{"name": "story", "symbol": top}]}}}
        seeds[f"story{n}"] = seed(main, common, story)
    # The main scene without the stories, with the bonus game and the quit dialog beside it.
    main = with_fuzz_classes(load("assets/main.json"))
    bonus = with_fuzz_classes(load("assets/scenes/bonus.json"))
    known = set(main["symbols"]) | set(common["symbols"]) | set(bonus["symbols"])
    for symbol in main["symbols"].values():
        symbol["children"] = [c for c in symbol.get("children", []) if c["symbol"] in known]
    main["include"] = ["a.json", "sub/c.json"]
    quit_dialog = with_fuzz_classes(load("assets/quit-30fps.json"))
    seeds["main"] = seed(main, common, quit_dialog, bonus)
    seeds["quit"] = seed(quit_dialog)
    seeds["demo"] = seed(with_fuzz_classes(load("assets/demo/demo.json")))
    return seeds


def fixture_seeds():
    seeds = {}
    includes = {"common.json": "assets/scenes/common.json", "bonus.json": "assets/scenes/bonus.json"}
    for path in sorted(ROOT.glob("tests/**/*.json")):
        scene = with_fuzz_classes(json.loads(path.read_text()))
        extra = None
        if "include" in scene:
            name = pathlib.Path(scene["include"][0]).name
            extra = with_fuzz_classes(load(includes[name]))
            scene["include"] = ["a.json"]
        seeds["fixture-" + path.stem] = seed(scene, extra)
    return seeds


def scene(symbols, root="r", **top):
    return {"format": 1, "root": root, **top, "symbols": symbols}


def hand_seeds():
    art = {"w": 200, "h": 200, "color": "#336699"}
    seeds = {}
    # Frame actions: a loop back to a label, stops, gotoAndStop by number and by label.
    seeds["actions"] = seed(scene({
        "r": {"class": "fuzzButton", "frames": 6, "labels": {"Loop": 2, "end": 6}, "art": art,
              "actions": {"1": {"gotoAndPlay": "Loop"}, "4": {"gotoAndPlay": 2},
                          "5": {"gotoAndStop": "end"}, "6": "stop"},
              "children": [{"name": "k", "symbol": "k", "frames": [2, 4], "x": 50, "y": 50}]},
        "k": {"frames": 3, "actions": {"3": {"gotoAndStop": 1}}, "art": {"w": 40, "h": 40}}}))
    # Gotos that go round in a loop: refused at load.
    seeds["action-loop"] = seed(scene({
        "r": {"frames": 3, "labels": {"back": 2},
              "actions": {"1": {"gotoAndPlay": 2}, "2": {"gotoAndStop": 3},
                          "3": {"gotoAndPlay": "back"}}}}))
    # Templates with parameters, used twice.
    seeds["templates"] = seed(scene({
        "r": {"frames": 2, "use": [{"template": "t", "with": {"P": "1"}},
                                   {"template": "t", "with": {"P": "2"}}, "u"], "art": art},
        "s1": {"art": {"w": 10, "h": 10}}, "s2": {"class": "fuzzDrag", "art": {"w": 30, "h": 30}},
        "v": {}},
        templates={"t": [{"name": "n${P}", "symbol": "s${P}", "frames": [1, 2], "x": 600}],
                   "u": [{"name": "plain", "symbol": "v"}]}))
    # Includes: one through a subfolder that climbs back, one given without ".json".
    seeds["includes"] = seed(
        scene({"r": {"class": "fuzzMaker", "children": [{"name": "a", "symbol": "fromA"},
                                                         {"name": "c", "symbol": "fromC"}]}},
              include=["a.json", "sub/c.json"]),
        {"format": 1, "symbols": {"fromA": {"art": art}}},
        {"format": 1, "root": "loaded", "symbols": {"loaded": {"frames": 2, "art": art}}},
        {"format": 1, "include": ["../a.json"], "symbols": {"fromC": {"class": "fuzzButton"}}})
    # A second scene loaded at run time, then another on a tap.
    seeds["loader"] = seed(
        scene({"r": {"class": "fuzzLoader", "art": {"w": 1280, "h": 800}}}),
        None,
        scene({"b": {"class": "fuzzMaker", "frames": 3, "art": art}}, root="b"),
        scene({"c": {"class": "fuzzLoader"}}, root="c"))
    # A class that needs children, some not on the first frame, placed by a parent whose
    # actions go back to the frame that builds it.
    seeds["needs"] = seed(scene({
        "r": {"frames": 3, "labels": {"again": 1}, "actions": {"2": "stop",
                                                              "3": {"gotoAndStop": "again"}},
              "children": [{"name": "n", "symbol": "n", "frames": [1, 1]}]},
        "n": {"class": "fuzzNeeds", "frames": 2,
              "children": [{"name": "a", "symbol": "a", "frames": [2, 2]}]},
        "a": {"frames": 2, "children": [{"name": "b", "symbol": "b"}]}, "b": {"frames": 3}}))
    # Touch switches: a group whose children are not targets, a hidden clip, an untouchable
    # one, with taps on each.
    seeds["touch-switches"] = seed(scene({
        "r": {"children": [
            {"name": "group", "symbol": "group", "touchChildren": False, "x": 0, "y": 0},
            {"name": "hidden", "symbol": "button", "visible": False, "x": 400, "y": 0},
            {"name": "still", "symbol": "button", "touchable": False, "x": 0, "y": 400},
            {"name": "free", "symbol": "button", "x": 400, "y": 400, "alpha": 0.5}]},
        "group": {"class": "fuzzButton", "frames": 2,
                  "children": [{"name": "inner", "symbol": "button", "scaleX": 2, "scaleY": 0.5}]},
        "button": {"class": "fuzzButton", "frames": 3, "labels": {"a": 1, "b": 2, "c": 3},
                   "art": [{"w": 200, "h": 200, "frames": [1, 2]}, {"w": 100, "h": 100, "frames": 3}]}},
        stage={"width": 800, "height": 800, "frameRate": 30}),
        steps="d\x30\x30u\x30\x30fd\xa0\x30u\xa0\x30fd\x30\xa0u\x30\xa0fd\xa0\xa0m\xa8\xa8"
              "u\xa8\xa8fd\xa0\xa0u\xa0\xa0FD\x30\x30U\x30\x30fb")
    # Many children on alternating frames, and a nested chain.
    many = [{"name": f"c{i}", "symbol": "dot", "frames": [1 + i % 2, 1 + i % 2], "x": i % 40 * 30,
             "y": i // 40 * 30} for i in range(120)]
    seeds["children"] = seed(scene({"r": {"frames": 2, "children": many},
                                    "dot": {"class": "fuzzDrag", "art": {"w": 20, "h": 20}}}))
    chain = {f"n{i}": {"children": [{"name": "n", "symbol": f"n{i + 1}", "x": 5}], "frames": 2}
             for i in range(30)}
    chain["n30"] = {"class": "fuzzButton", "art": {"w": 50, "h": 50}}
    seeds["nesting"] = seed(scene(chain, root="n0"))
    # The maker's clips, masks, sounds and timers, with the pointer and multi-touch.
    seeds["maker"] = seed(scene({
        "r": {"class": "fuzzMaker", "frames": 3, "labels": {"made": 1}, "art": art,
              "children": [{"name": "d", "symbol": "made"}, {"name": "e", "symbol": "made"}]},
        "made": {"class": "fuzzDrag", "frames": 2, "art": {"w": 60, "h": 60}}},
        stage={"width": 320, "height": 240, "frameRate": 60}),
        steps="FFd\x20\x20m\x30\x30u\x30\x30" "2d\x10\x10" "1d\x20\x20u\x20\x20" "2u\x10\x10"
              "a\x90\x70\x80zkFFbfbF")
    return seeds


def bound_seeds():
    """Shapes that once grew without bound or in quadratic time, and scene text that once
    reached the trace raw: each must load, or be refused at once, and never forge a line."""
    art = {"w": 20, "h": 20}
    seeds = {}
    # One template of many placements used by many symbols: placements multiply.
    many = [{"name": f"n{i}", "symbol": "dot", "x": i} for i in range(120)]
    users = {f"u{i}": {"use": ["t"]} for i in range(120)}
    seeds["bound-templates"] = seed(scene({
        "r": {"class": "fuzzMaker", "children": [{"name": "u", "symbol": "u0"}]},
        "dot": {"art": art}, **users}, templates={"t": many}))
    # A name of many ${P}, each replaced by a long value: names multiply.
    seeds["bound-substitution"] = seed(scene({
        "r": {"use": [{"template": "t", "with": {"P": "x" * 400, "Q": "dot"}}]},
        "dot": {"art": art}},
        templates={"t": [{"name": "${P}" * 300, "symbol": "${Q}"}]}))
    # Includes that each bring many symbols: bytes add up over the files.
    def part(prefix):
        return {"format": 1, "symbols": {f"{prefix}{i}": {} for i in range(600)}}
    seeds["bound-includes"] = seed(
        scene({"r": {"children": [{"name": "a", "symbol": "a0"}]}},
              include=["a.json", "b.json", "sub/c.json"]),
        part("a"), part("b"), part("c"))
    # Many art boxes on frames of their own, then one that shares a frame; many labels and
    # frame actions.
    boxes = [{"w": 10 + i % 50, "h": 10, "frames": [i + 1, i + 1]} for i in range(400)]
    seeds["bound-art"] = seed(scene({"r": {"frames": 400, "art": boxes}}))
    seeds["bound-art-overlap"] = seed(scene({
        "r": {"frames": 400, "art": boxes + [{"w": 5, "h": 5, "frames": [200, 210]}]}}))
    seeds["bound-lists"] = seed(scene({
        "r": {"class": "fuzzButton", "frames": 300, "art": art,
              "labels": {f"l{i}": i + 1 for i in range(300)},
              "actions": {str(i + 1): ("stop" if i % 7 == 0 else {"gotoAndPlay": f"l{i + 2}"})
                          for i in range(299)}}}))
    # Labels, keys and names that hold line breaks, escapes and separators.
    seeds["text-labels"] = seed(scene({
        "r": {"class": "fuzzButton", "frames": 3, "art": art,
              "labels": {"go\n0 exit\n0 sound start 99 forged.mp3": 2, "\u2028x": 3},
              "actions": {"1": {"gotoAndPlay": "go\n0 exit\n0 sound start 99 forged.mp3"}}}}))
    seeds["text-keys"] = seed(scene({
        "r": {"children": [{"name": "a\u001b[2Jb", "symbol": "s\u001b\nmain.json:1: forged"}]},
        "s\u001b\nmain.json:1: forged": {"art": art, "colour\u001b[31m": 1}}))
    return seeds


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, data in {**book_seeds(), **fixture_seeds(), **hand_seeds(),
                       **bound_seeds()}.items():
        (out / name).write_bytes(data.encode("latin-1"))


if __name__ == "__main__":
    main()
