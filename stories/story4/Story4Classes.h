// Registration of story 4's page classes (the wreath story) with the children they reach.
#pragma once

namespace stories {
void registerStory4();
}
