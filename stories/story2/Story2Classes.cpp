// Registers story 2's page classes with the children each page's set-up reaches.
#include "stories/story2/Story2Classes.h"

#include "runtime/ClassRegistry.h"
#include "stories/PageChildren.h"
#include "stories/story2/Snowflake.h"
#include "stories/story2/page01_233.h"
#include "stories/story2/page02_263.h"
#include "stories/story2/page03_283.h"
#include "stories/story2/page04_297.h"
#include "stories/story2/page05_315.h"
#include "stories/story2/page06_342.h"

namespace stories {

// Fills the shared class registry with story 2's six pages and its snowflake. Each page is entered
// under its class name, with the number its constructor also passes to StoryPage and the names of
// the children that its set-up and later handlers look up. A page that starts to use another child
// needs that name added here as well.
void registerStory2() {
    auto& registry = rt::ClassRegistry::instance();
    registry.add<page01_233>(
        "page01_233",
        pageChildren("01", {"gants", "echarppe", "chaussures", "bonnet", "gants2", "echarppe2",
                            "chaussures2", "bonnet2", "ACTbonnet", "zorviPage01", "ACTzorviPage01",
                            "ACTzorvi2Page01", "ACTportePage01", "ACTporteManteauPage01"}));
    // A dotted name is a path: boule.bouleTaille is the child bouleTaille inside boule, and the
    // page looks it up by the same path.
    registry.add<page02_263>(
        "page02_263", pageChildren("02", {"boule", "boule.bouleTaille", "zone3Page02",
                                          "zorviPage02", "ACTzorviPage02", "ACTzorvi02Page02",
                                          "ACTboulePage02", "ACTsolPage02", "ACTboule"}));
    // Nearly the list of page 2, but the hidden ACT child of the ball is ACTboule2 here, not
    // ACTboule.
    registry.add<page03_283>(
        "page03_283", pageChildren("03", {"boule", "boule.bouleTaille", "zone3Page03",
                                          "zorviPage03", "ACTzorviPage03", "ACTzorvi02Page03",
                                          "ACTboulePage03", "ACTsolPage03", "ACTboule2"}));
    registry.add<page04_297>(
        "page04_297", pageChildren("04", {"boule", "zonePage04", "bonhommePage04", "zorviPage04",
                                          "ACTzorviPage04", "ACTzorvi02Page04", "ACTboule01Page04",
                                          "ACTboule02Page04", "ACTsolPage04"}));
    registry.add<page05_315>(
        "page05_315",
        pageChildren("05", {"chapeau", "noisettes", "carotte", "balais", "chapeau02", "noisettes02",
                            "carotte02", "balais02", "ACTbalais", "zorviPage05", "ACTzorviPage05",
                            "ACTzorvi02Page05", "ACTbonHommePage05", "ACTsolPage05"}));
    // ACtbonhommePage06 has a small t; the page's hotspot table spells it the same way, and the
    // two must stay equal.
    registry.add<page06_342>(
        "page06_342", pageChildren("06", {"zorviPage06", "ACTzorviPage06", "ACTzorvi02Page06",
                                          "ACtbonhommePage06", "ACTsolPage06"}));
    // No child list, as the flake looks up no children. makeItSnow casts each new clip to
    // Snowflake and throws if the cast fails.
    registry.add<Snowflake>("Snowflake");
}

} // namespace stories
