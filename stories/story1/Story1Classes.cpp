// Registers story 1's page classes with the children each page's set-up reaches.
#include "stories/story1/Story1Classes.h"

#include "runtime/ClassRegistry.h"
#include "stories/PageChildren.h"
#include "stories/story1/page01_61.h"
#include "stories/story1/page02_84.h"
#include "stories/story1/page03_120.h"
#include "stories/story1/page04_147.h"
#include "stories/story1/page05_185.h"
#include "stories/story1/page06_211.h"

namespace stories {

// Registers the six page classes of story 1, each under its symbol name with a list of required
// children. Each list starts from the page's own clips, and pageChildren then appends the
// narration clips, bubble, star bursts and arrow that story pages share. The names must match,
// letter for letter, the strings the page classes pass to child(), hide(), show() and their
// hotspots, so a clip renamed in a page has to be renamed here as well.
void registerStory1() {
    auto& registry = rt::ClassRegistry::instance();
    // The page number is passed as text because it is pasted into clip names: "01" gives
    // "bullePage01", where a plain 1 would lose the zero.
    registry.add<page01_61>(
        "page01_61", pageChildren("01", {"sapinPage01", "zonePage01", "zorviPage01", "sapin2Page01",
                                         "ACTportePage01", "ACTzorviPage01", "ACTecureuilPage01",
                                         "ACTlapinPage01", "ACTsapinPage01"}));
    // The two numbered families give boule1 to boule8 and bouleSapin1 to bouleSapin8. With the ten
    // names after them that makes 26 clips of the page's own. The count 8 must agree with
    // baubleCount in the page class, which builds the same names in its loops.
    registry.add<page02_84>(
        "page02_84",
        pageChildren("02",
                     joined({numbered("boule%d", 8),
                             numbered("bouleSapin%d", 8),
                             {"zonePage02", "boite", "zorviPage02", "ACTzorviPage02",
                              "ACTecureuilPage02", "ACTlapinPage02", "ACTzorvi02Page02",
                              "ACTecureuil02Page02", "ACTlapin02Page02", "ACTsapinPage02"}})));
    // A dot walks into a nested clip: guirlande.noeud1 is the child noeud1 inside guirlande. The
    // touch targets ACTnoeud1Page03 to ACTnoeud3Page03 sit directly on the page.
    registry.add<page03_120>(
        "page03_120",
        pageChildren("03",
                     joined({numbered("guirlande.noeud%d", 3),
                             numbered("ACTnoeud%dPage03", 3),
                             {"zorviPage03", "lapinPage03", "ecureuilPage03", "ACTzorviPage03",
                              "ACTecureuilPage03", "ACTlapinPage03", "ACTzorvi02Page03",
                              "ACTecureuil02Page03", "ACTlapin02Page03", "ACTsapinPage03"}})));
    // The format pads to two digits, giving page04Collision01 to page04Collision16. The page
    // subscribes its checkpoints with the same format and count, so change both together.
    registry.add<page04_147>(
        "page04_147",
        pageChildren("04", joined({numbered("page04Collision%02d", 16),
                                   {"guirlandeNonPointille", "mouse", "etat1", "zorviPage04",
                                    "ACTzorviPage04", "ACTecureuilPage04", "ACTlapinPage04",
                                    "ACTzorvi02Page04", "ACTecureuil02Page04", "ACTlapin02Page04",
                                    "ACTsapinPage04"}})));
    registry.add<page05_185>(
        "page05_185",
        pageChildren("05", {"ecureuilPage05", "lapinPage05", "zoneEcureuil", "zoneLapin",
                            "ecureuilTete", "lapinTete", "zorviPage05", "ACTzorviPage05",
                            "ACTlapin02Page05", "ACTsapinPage05", "ACTzorvi02Page05",
                            "ACTecureuilPage05", "ACTlapinPage05", "ACTetoilePage05"}));
    // Four of the hotspots live inside guirlandeLumineuse and need the dotted path; the fir tree
    // and star hotspots are direct children of the page.
    registry.add<page06_211>(
        "page06_211",
        pageChildren("06",
                     {"interupteur", "interupteur02", "guirlandeLumineuse",
                      "guirlandeLumineuse.ACTzorviPage06", "guirlandeLumineuse.ACTgrimacePage06",
                      "guirlandeLumineuse.ACTecureuilPage06", "guirlandeLumineuse.ACTlapinPage06",
                      "ACTsapinPage06", "ACTetoilePage06"}));
}

} // namespace stories
