// Binds story 1's page classes to their scene symbols.
#pragma once

namespace stories {

void registerStory1();

} // namespace stories
