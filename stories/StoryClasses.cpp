// Registers the story page classes of the five stories.
#include "stories/StoryClasses.h"

#include "stories/story1/Story1Classes.h"
#include "stories/story2/Story2Classes.h"
#include "stories/story3/Story3Classes.h"
#include "stories/story4/Story4Classes.h"
#include "stories/story5/Story5Classes.h"

namespace stories {

void registerClasses() {
    registerStory1();
    registerStory2();
    registerStory3();
    registerStory4();
    registerStory5();
}

} // namespace stories
