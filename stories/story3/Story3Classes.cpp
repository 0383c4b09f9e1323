// Registers story 3's page classes with the children their set-ups reach.
#include "stories/story3/Story3Classes.h"

#include "runtime/ClassRegistry.h"
#include "stories/PageChildren.h"
#include "stories/story3/page01_358.h"
#include "stories/story3/page02_382.h"
#include "stories/story3/page03_406.h"
#include "stories/story3/page04_422.h"
#include "stories/story3/page05_446.h"
#include "stories/story3/page06_468.h"

namespace stories {

namespace {
// The fireplace that pages 3 to 6 hold again.
const std::vector<std::string> fireplace = {"feu", "ACTcheminee", "ACTfeu"};
} // namespace

// Enters story 3's six pages in the shared registry, each under its class name with its page
// number and child names. Page 1 gives a plain list; the others join their own names with the
// shared fireplace list, whose names carry no page number and so fit each of them. Call it only
// after static initialisation, because fireplace is a vector built at start-up.
void registerStory3() {
    auto& registry = rt::ClassRegistry::instance();
    registry.add<page01_358>(
        "page01_358", pageChildren("01", {"porte", "tempeteNeige", "zorviPage01", "ACTzorviPage01",
                                          "ACTzorvi02Page01", "ACTcochonPage01", "ACTportePage01",
                                          "ACTtempetePage01"}));
    // %02d pads to two digits, so number 1 gives buche01 and its partner buche01Chemine. Both
    // patterns take the count 3; change them together or some names lose their partner.
    registry.add<page02_382>(
        "page02_382", pageChildren("02", joined({numbered("buche%02d", 3),
                                                 numbered("buche%02dChemine", 3),
                                                 {"zonePage02", "zorviPage02", "ACTzorviPage02",
                                                  "ACTzorvi02Page02", "ACTcochonPage02"},
                                                 fireplace})));
    registry.add<page03_406>(
        "page03_406",
        pageChildren("03", joined({{"cochonPage03", "zonePage03", "zorviPage03", "ACTzorviPage03",
                                    "ACTzorvi02Page03", "ACTcochonPage03"},
                                   fireplace})));
    // Colours tell the three blankets apart, so no number pattern fits and the names are written
    // out. Each has a partner ending in Cochon, to be added or removed with it.
    registry.add<page04_422>(
        "page04_422",
        pageChildren("04", joined({{"couvertureRouge", "couvertureViolette", "couvertureVerte",
                                    "couvertureRougeCochon", "couvertureVioletteCochon",
                                    "couvertureVerteCochon", "ACTcouvertureViolette", "zorviPage04",
                                    "ACTzorviPage04", "ACTzorvi02Page04", "ACTcochonPage04",
                                    "ACTcochon02Page04"},
                                   fireplace})));
    // Only the cloche names come from a pattern; the two ACTbol names are spelled out, so a
    // further bowl needs its own entry.
    registry.add<page05_446>(
        "page05_446",
        pageChildren("05", joined({numbered("cloche%02d", 3),
                                   {"zorviPage05", "cochonPage05", "ACTmuffinPage05",
                                    "ACTbol01Page05", "ACTbol02Page05", "ACTzorviPage05",
                                    "ACTzorvi02Page05", "ACTcochonPage05", "ACTcochon02Page05"},
                                   fireplace})));
    // The three patterns share the count 2: number 2 gives bol02, muffin02 and bol02Vider. A
    // change to the number of bowls has to reach both bol patterns.
    registry.add<page06_468>(
        "page06_468",
        pageChildren("06", joined({numbered("bol%02d", 2),
                                   numbered("muffin%02d", 2),
                                   numbered("bol%02dVider", 2),
                                   {"zoneZorvi", "zoneCochon", "zorviPage06", "cochonPage06",
                                    "ACTzorviPage06", "ACTzorvi02Page06", "ACTzorvi03Page06",
                                    "ACTzorvi04Page06", "ACTcochonPage06", "ACTcochon02Page06",
                                    "ACTcochon03Page06", "ACTcochon04Page06", "ACTplateauPage06"},
                                   fireplace})));
}

} // namespace stories
