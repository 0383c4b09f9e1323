// Replaces the global allocation functions with ones that count every allocation, for tests
// that show a piece of code allocates nothing. Include it in one file of a test program only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {

// Allocations made so far by the whole program.
inline std::atomic<long>& allocationCount() {
    static std::atomic<long> count{0};
    return count;
}

} // namespace testsupport

// They pair malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++testsupport::allocationCount();
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
