// Binds story 5's page classes to their scene symbols.
#pragma once

namespace stories {

// Registers the six pages of story 5 with the children each page's set-up reaches.
void registerStory5();

} // namespace stories
