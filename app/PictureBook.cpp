// The picture book's class registration and statics, gathered from every area that has them.
#include "app/PictureBook.h"

#include "audio/soundZorviV05.h"
#include "shell/RootClip.h"
#include "shell/ShellClasses.h"

#include "bonus/BonusClasses.h"
#include "stories/StoryClasses.h"

namespace app {

std::vector<std::string> laterScenes() {
    return {std::string(shell::quitSceneFile) + ".json"};
}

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
