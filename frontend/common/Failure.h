// How the app ends when something fails that it cannot go on from: room kept for unwinding an
// allocation that failed, and the words a message gives for the exception.
#pragma once

#include <exception>
#include <string>

namespace frontend {

// Sets aside address space that is given back when an allocation first fails, before its
// std::bad_alloc is thrown: destructors that allocate while the stack unwinds (a JSON
// document's does) then find room, instead of ending the process by std::terminate.
void keepMemoryReserve();

// "out of memory" for std::bad_alloc, else the exception's own text.
std::string describeFailure(const std::exception& e);

} // namespace frontend
