// The picture book's class registration and statics, gathered from every area that has them.
#include "app/PictureBook.h"

#include "audio/soundZorviV05.h"
#include "shell/ShellClasses.h"

#include "bonus/BonusClasses.h"
#include "stories/StoryClasses.h"

namespace app {

void registerClasses() {
    shell::registerClasses();
    stories::registerClasses();
    bonus::registerClasses();
}

void resetStatics() {
    soundZorviV05::reset();
    shell::resetStatics();
    bonus::resetStatics();
}

} // namespace app
