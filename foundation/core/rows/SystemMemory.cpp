#include "foundation/core/rows/SystemMemory.h"

#include <sys/mman.h>

namespace system_memory {

namespace {

thread_local int takesBeforeFailure = -1;

}  // namespace

void failOnThisThreadAfter(int successes)
{
    takesBeforeFailure = successes;
}

void* take(size_t bytes)
{
    if (takesBeforeFailure >= 0 && takesBeforeFailure-- == 0)
        throw std::bad_alloc();
    if (bytes < kLeastMapped)
        return ::operator new(bytes);
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void give(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < kLeastMapped)
        ::operator delete(block);
    else
        ::munmap(block, bytes);
}

}  // namespace system_memory
