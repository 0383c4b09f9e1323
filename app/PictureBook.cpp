// The picture book's class registration and statics, gathered from every area that has them.
#include "app/PictureBook.h"

#include "audio/soundZorviV05.h"
#include "shell/ShellClasses.h"

#if __has_include("stories/StoryClasses.h")
#include "stories/StoryClasses.h"
#define PB_HAS_STORIES 1
#endif
#if __has_include("bonus/BonusClasses.h")
#include "bonus/BonusClasses.h"
#define PB_HAS_BONUS 1
#endif

namespace app {

void registerClasses() {
    shell::registerClasses();
#ifdef PB_HAS_STORIES
    stories::registerClasses();
#endif
#ifdef PB_HAS_BONUS
    bonus::registerClasses();
#endif
}

void resetStatics() {
    soundZorviV05::reset();
    shell::resetStatics();
#ifdef PB_HAS_BONUS
    bonus::resetStatics();
#endif
}

} // namespace app
