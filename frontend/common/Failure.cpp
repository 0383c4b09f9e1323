// The reserve is one anonymous mapping: it counts against an address-space limit, which is what
// a failed allocation meets first, but no page of it is ever touched.
#include "Failure.h"

#include <atomic>
#include <new>
#include <sys/mman.h>

namespace frontend {

namespace {

constexpr std::size_t reserveBytes = 64 * 1024 * 1024;

std::atomic<void*> reserve{nullptr};

void releaseReserve() {
    if (void* kept = reserve.exchange(nullptr))
        ::munmap(kept, reserveBytes);
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

} // namespace

void keepMemoryReserve() {
    void* kept = ::mmap(nullptr, reserveBytes, PROT_NONE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (kept == MAP_FAILED)
        return;
    reserve = kept;
    std::set_new_handler(&releaseReserve);
}

std::string describeFailure(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "out of memory";
    return e.what();
}

} // namespace frontend
