// Binds story 3's page classes to their scene symbols.
#pragma once

namespace stories {

// Registers the six pages of story 3 with the children each page's set-up reaches.
void registerStory3();

} // namespace stories
