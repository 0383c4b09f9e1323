// Binds story 2's page classes and the snowflake to their scene symbols.
#pragma once

namespace stories {

void registerStory2();

} // namespace stories
