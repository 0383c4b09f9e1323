// Registers story 5's page classes with the children each page's set-up reaches.
#include "stories/story5/Story5Classes.h"

#include "runtime/ClassRegistry.h"
#include "shell/LanguageSelection.h"
#include "stories/PageChildren.h"
#include "stories/story5/page01_691.h"
#include "stories/story5/page02_726.h"
#include "stories/story5/page03_759.h"
#include "stories/story5/page04_776.h"
#include "stories/story5/page05_793.h"
#include "stories/story5/page06_827.h"

#include <string>
#include <vector>

namespace stories {

namespace {

// textePage06FR.texteZorviFR .. textePage06ZH.texteCochonZH and the bubble's three sub-bubbles.
std::vector<std::string> page06Lines() {
    // The list starts with the three sub-bubbles, written as dotted paths from parent to child.
    // They carry no language suffix, so they are listed once.
    std::vector<std::string> paths = {"bullePage06.bulleZorvi", "bullePage06.bulleLapin",
                                      "bullePage06.bulleCochon"};
    // Adds three paths per language, one for each speaker. The suffix is used twice, on the parent
    // and on the child: "FR" with "Lapin" gives "textePage06FR.texteLapinFR". The total is 3 plus
    // 3 times the number of suffixes, and a suffix added to the shared list extends this one
    // without a change here.
    for (auto suffix : shell::languageSuffixes)
        for (const char* owner : {"Zorvi", "Lapin", "Cochon"})
            paths.push_back("textePage06" + std::string(suffix) + ".texte" + owner +
                            std::string(suffix));
    // Returned by value, so the caller owns the list and can join it with the fixed names.
    return paths;
}

} // namespace

// Makes one add call per page, each tying a C++ type to its name as text and to its list of
// children. The compiler checks the type but not the strings, so renaming a class or a clip means
// changing the text here by hand.
void registerStory5() {
    auto& registry = rt::ClassRegistry::instance();
    // Each shoe is listed twice, plain and with the suffix 02, as are the three characters'
    // hotspots. The two are separate clips, and each needs its own entry.
    registry.add<page01_691>(
        "page01_691",
        pageChildren("01", {"soulierJaune",     "soulierMarron",     "soulierRouge",
                            "soulierJaune02",   "soulierMarron02",   "soulierRouge02",
                            "zonePage01",       "zorviPage01",       "lapinPage01",
                            "cochonPage01",     "lapinCorpsPage01",  "ACTzorviPage01",
                            "ACTlapinPage01",   "ACTcochonPage01",   "ACTzorvi02Page01",
                            "ACTlapin02Page01", "ACTcochon02Page01", "ACTchaussurePage01",
                            "ACTsapinPage01",   "ACTetoilePage01",   "ACTchaussettePage01"}));
    // The nine collision clips come from a pattern whose %02d pads the number to two digits, so 3
    // becomes "colision03". The spelling with one l is part of the name and has to stay. The other
    // names follow no such series and are written out, then joined to the generated ones.
    registry.add<page02_726>(
        "page02_726",
        pageChildren("02",
                     joined({numbered("colision%02d", 9),
                             {"persoCacher", "mouse", "zorviPage02", "lapinPage02", "cochonPage02",
                              "ACTzorviPage02", "ACTlapinPage02", "ACTcochonPage02",
                              "ACTzorvi02Page02", "ACTlapin02Page02", "ACTcochon02Page02",
                              "ACTcookies", "ACTbol", "ACTsapinPage02", "ACTetoilePage02",
                              "ACTchaussettePage02", "ACTchaussurePage02"}})));
    // A plain list is enough here, with no numbered series and no nested paths. The page number is
    // given as text, "03", with its leading zero.
    registry.add<page03_759>(
        "page03_759",
        pageChildren("03", {"ACTzorviPage03", "ACTlapinPage03", "ACTcochonPage03", "zorviPage03",
                            "lapinPage03", "cochonPage03", "ACTsapinPage03", "ACTetoilePage03",
                            "ACTchaussettePage03", "ACTchaussurePage03", "ACTbolPage03",
                            "ACTcookiesPage03"}));
    // Not every name ends in the page number: ACTbol, ACTcookies and noir stand without it, while
    // page 3 has ACTbolPage03 and ACTcookiesPage03. An entry copied from one page to another must
    // be checked for this.
    registry.add<page04_776>(
        "page04_776",
        pageChildren("04", {"zorviPage04", "lapinPage04", "cochonPage04", "ACTzorviPage04",
                            "ACTlapinPage04", "ACTcochonPage04", "ACTsapinPage04",
                            "ACTetoilePage04", "ACTchaussettePage04", "ACTchaussurePage04",
                            "ACTbol", "ACTcookies", "ACTtousDortPage04", "noir"}));
    // The gifts come in threes, one per character: the gift, its zone and the received gift. A
    // change for one character usually concerns the same entry of the other two.
    registry.add<page05_793>(
        "page05_793",
        pageChildren("05", {"cadeauLapin",         "cadeauCochon",      "cadeauZorvi",
                            "zoneLapinPage05",     "zoneCochonPage05",  "zoneZorviPage05",
                            "cadeauRecuLapin",     "cadeauRecuCochon",  "cadeauRecuZorvi",
                            "lapinPage05",         "cochonPage05",      "zorviPage05",
                            "chaussettePage05",    "ACTzorviPage05",    "ACTlapinPage05",
                            "ACTcochonPage05",     "ACTzorvi02Page05",  "ACTlapin02Page05",
                            "ACTcochon02Page05",   "ACTcadeau01Page05", "ACTcadeau02Page05",
                            "ACTcadeau03Page05",   "ACTsapinPage05",    "ACTetoilePage05",
                            "ACTchaussettePage05", "ACTbolPage05"}));
    // Joins the computed bubble and text paths with the fixed names. Only the computed part
    // depends on the languages, so this call stays the same when their number changes.
    registry.add<page06_827>(
        "page06_827",
        pageChildren("06", joined({page06Lines(),
                                   {"cadeauZorviPage06", "cadeauLapinPage06", "cadeauCochonPage06",
                                    "zorviPage06", "lapinPage06", "cochonPage06", "ACTzorviPage06",
                                    "ACTlapinPage06", "ACTcochonPage06", "ACTzorvi02Page06",
                                    "ACTlapin02Page06", "ACTcochon02Page06", "ACTcerfVolantPage06",
                                    "ACTpoupeePage06", "ACTvoiturePage06", "ACTsapinPage06",
                                    "ACTetoilePage06"}})));
}

} // namespace stories
