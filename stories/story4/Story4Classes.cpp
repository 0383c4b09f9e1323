// Registers story 4's six page classes with the children each page's set-up reaches.
#include "stories/story4/Story4Classes.h"

#include "runtime/ClassRegistry.h"
#include "stories/PageChildren.h"
#include "stories/story4/page01_496.h"
#include "stories/story4/page02_531.h"
#include "stories/story4/page03_563.h"
#include "stories/story4/page04_589.h"
#include "stories/story4/page05_624.h"
#include "stories/story4/page06_652.h"

namespace stories {

// Fills the shared class registry with story 4's pages, one add call per page. Each call ties a
// C++ class to its symbol name and to a list of child names built by pageChildren from the page
// number and the names. Lists with numbered series are put together by joined and numbered, the
// others are written out in full. The calls do not depend on one another, but the function has to
// run before the registry is asked for these pages.
void registerStory4() {
    // The reference matters: plain auto would deduce a value, and the pages would not be added to
    // the shared instance.
    auto& registry = rt::ClassRegistry::instance();
    // The class is given twice, as a type and as a string. The compiler checks the type alone, so
    // renaming a page means changing the string by hand.
    registry.add<page01_496>(
        "page01_496",
        pageChildren("01",
                     {"ACTsolNeigePage01", "neige", "solCreuse", "zorviPage01", "cochonPage01",
                      "lugePage01", "ACTpommeDePin", "ACTsol02Page01", "ACTzorviPage01",
                      "ACTzorvi02Page01", "ACTcochonPage01", "ACTcochon02Page01", "ACTlugePage01",
                      "ACTluge02Page01", "ACTsolPage01", "ACTpommeDePinPage01"}));
    // The %02d pattern pads to two digits, so number 3 gives "lettre03" and "lettreRanger03". The
    // second argument is the length of the series and has to follow the scene if letters are
    // added.
    registry.add<page02_531>(
        "page02_531",
        pageChildren("02", joined({numbered("lettre%02d", 4),
                                   numbered("lettreRanger%02d", 4),
                                   {"zonePage02", "zorviPage02", "lugePage02", "lapinPage02",
                                    "ACTzorviPage02", "ACTzorvi02Page02", "ACTlapinPage02",
                                    "ACTlapin02Page02", "ACTlugePage02", "ACTlettreLapinPage02",
                                    "ACTboitePage02", "ACTpommeDePinPage02"}})));
    registry.add<page03_563>(
        "page03_563",
        pageChildren("03",
                     {"gui01", "gui02", "zorviPage03", "ecureuilPage03", "zoneZorviPage03",
                      "zoneEcureuilPage03", "ACTzorviPage03", "ACTzorvi02Page03",
                      "ACTecureuilPage03", "ACTecureuil02Page03", "ACTlugePage03",
                      "ACTlettrePage03", "ACTarbrePage03", "ACTpommeDePinPage03", "ACTguiPage03"}));
    // A number can also sit inside a name: "zone%02dPage04" with 2 gives "zone02Page04", while the
    // hotspots beside it are spelled out.
    registry.add<page04_589>(
        "page04_589",
        pageChildren("04", joined({numbered("zone%02dPage04", 3),
                                   numbered("houx%02d", 3),
                                   {"secateur", "secateurPoser", "zorviPage04", "renardPage04",
                                    "ACTzorviPage04", "ACTzorvi02Page04", "ACTrenardPage04",
                                    "ACTrenard02Page04", "ACTlugePage04", "ACTlettrePage04",
                                    "ACTsecateurPage04", "ACThouxPage04", "ACTguiPage04",
                                    "ACTbuissonPage04"}})));
    // The plain and 02 forms are separate children, as with "houxPage05" and "houx02Page05". The
    // first has no number, so the pair does not fit a numbered pattern.
    registry.add<page05_624>(
        "page05_624",
        pageChildren("05", {"guiPage05", "gingermanPage05", "pommeDePinPage05", "houxPage05",
                            "gui02Page05", "gingerman02Page05", "pommeDePin02Page05",
                            "houx02Page05", "zonePage05", "couronnePage05", "zorviPage05",
                            "ACTzorviPage05", "ACTzorvi02Page05", "ACTcouronnePage05",
                            "ACTcouronne02Page05", "ACTlugePage05", "ACTlettrePage05"}));
    // Names must match letter for letter, and not all of them end in the page number:
    // "couronnePlacer", the bubbles and the zones have no Page06 suffix.
    registry.add<page06_652>(
        "page06_652",
        pageChildren(
            "06",
            {"couronnePage06",    "couronnePlacer",      "zorviPage06",     "cochonPage06",
             "ecureuilPage06",    "lapinPage06",         "renardPage06",    "bulleCochon",
             "bulleEcureuil",     "bulleLapin",          "bulleRenard",     "zoneCochon",
             "zoneEcureuil",      "zoneLapin",           "zoneRenard",      "zonePorte",
             "ACTzorviPage06",    "ACTzorvi02Page06",    "ACTrenardPage06", "ACTrenard02Page06",
             "ACTlapinPage06",    "ACTlapin02Page06",    "ACTcochonPage06", "ACTcochon02Page06",
             "ACTecureuilPage06", "ACTecureuil02Page06", "ACTportePage06",  "ACTporte02Page06"}));
}

} // namespace stories
