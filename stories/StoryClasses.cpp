// Registers the story page classes with the children each page's set-up reaches.
#include "stories/StoryClasses.h"

#include "runtime/ClassRegistry.h"
#include "stories/PageChildren.h"
#include "stories/story1/page01_61.h"
#include "stories/story1/page02_84.h"
#include "stories/story1/page03_120.h"
#include "stories/story1/page04_147.h"
#include "stories/story1/page05_185.h"
#include "stories/story1/page06_211.h"
#if __has_include("stories/story2/Story2Classes.h")
#include "stories/story2/Story2Classes.h"
#endif
#if __has_include("stories/story3/Story3Classes.h")
#include "stories/story3/Story3Classes.h"
#endif
#if __has_include("stories/story4/Story4Classes.h")
#include "stories/story4/Story4Classes.h"
#endif
#if __has_include("stories/story5/Story5Classes.h")
#include "stories/story5/Story5Classes.h"
#endif

namespace stories {

namespace {

void registerStory1() {
    auto& registry = rt::ClassRegistry::instance();
    registry.add<page01_61>(
        "page01_61", pageChildren("01", {"sapinPage01", "zonePage01", "zorviPage01", "sapin2Page01",
                                         "ACTportePage01", "ACTzorviPage01", "ACTecureuilPage01",
                                         "ACTlapinPage01", "ACTsapinPage01"}));
    registry.add<page02_84>(
        "page02_84",
        pageChildren("02",
                     joined({numbered("boule%d", 8),
                             numbered("bouleSapin%d", 8),
                             {"zonePage02", "boite", "zorviPage02", "ACTzorviPage02",
                              "ACTecureuilPage02", "ACTlapinPage02", "ACTzorvi02Page02",
                              "ACTecureuil02Page02", "ACTlapin02Page02", "ACTsapinPage02"}})));
    registry.add<page03_120>(
        "page03_120",
        pageChildren("03",
                     joined({numbered("guirlande.noeud%d", 3),
                             numbered("ACTnoeud%dPage03", 3),
                             {"zorviPage03", "lapinPage03", "ecureuilPage03", "ACTzorviPage03",
                              "ACTecureuilPage03", "ACTlapinPage03", "ACTzorvi02Page03",
                              "ACTecureuil02Page03", "ACTlapin02Page03", "ACTsapinPage03"}})));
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
    registry.add<page06_211>(
        "page06_211",
        pageChildren("06",
                     {"interupteur", "interupteur02", "guirlandeLumineuse",
                      "guirlandeLumineuse.ACTzorviPage06", "guirlandeLumineuse.ACTgrimacePage06",
                      "guirlandeLumineuse.ACTecureuilPage06", "guirlandeLumineuse.ACTlapinPage06",
                      "ACTsapinPage06", "ACTetoilePage06"}));
}

} // namespace

void registerClasses() {
    registerStory1();
#if __has_include("stories/story2/Story2Classes.h")
    registerStory2();
#endif
#if __has_include("stories/story3/Story3Classes.h")
    registerStory3();
#endif
#if __has_include("stories/story4/Story4Classes.h")
    registerStory4();
#endif
#if __has_include("stories/story5/Story5Classes.h")
    registerStory5();
#endif
}

} // namespace stories
