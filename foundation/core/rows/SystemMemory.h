#pragma once

#include <cstddef>
#include <new>

// Large blocks taken straight from the system and given straight back to it.
// malloc keeps memory that is freed for the thread that took it (glibc gives
// each thread an arena of its own): a long list is read on threads that end
// with the read, and what they took, freed by the next reload, would stay in
// their arenas, to be used by no one. A block of this kind returns to the
// system the moment it is given back, whichever thread took it.
namespace system_memory {

// At least this many bytes come from the system; fewer from the ordinary heap.
constexpr size_t kLeastMapped = 64 * 1024;

// Throws std::bad_alloc where the system has no memory left.
void* take(size_t bytes);
// `bytes` as passed to take().
void give(void* block, size_t bytes) noexcept;

// For tests: the take() on this thread that comes after `successes` more throws
// std::bad_alloc, as where the system has no memory left; negative for none.
void failOnThisThreadAfter(int successes);

// For containers whose elements take large blocks.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept
    {
    }
    T* allocate(size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { give(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace system_memory
