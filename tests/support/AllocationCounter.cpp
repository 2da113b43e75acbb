/*
 * Replaces the program's global operator new and delete with forms built on malloc and free that
 * report to the counter most recently constructed on the calling thread and still alive. Live
 * counters form a per-thread stack linked through previous, so they must be destroyed in reverse
 * order of construction, on the thread that made them.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace vaskebrin::test
{
namespace
{
thread_local AllocationCounter* activeCounter = nullptr;
}

AllocationCounter::AllocationCounter() noexcept
    : previous (activeCounter)
{
    activeCounter = this;
}

AllocationCounter::~AllocationCounter()
{
    activeCounter = previous;
}

void AllocationCounter::countAllocation() noexcept
{
    // With counters nested, the inner one alone is credited; its counts are not added to the outer
    // one.
    if (activeCounter != nullptr)
        ++activeCounter->allocations;
}

void AllocationCounter::countRelease() noexcept
{
    if (activeCounter != nullptr)
        ++activeCounter->releases;
}
} // namespace vaskebrin::test

// The replaceable allocation functions. The standard library's array and nothrow forms come
// down to these.
void* operator new (std::size_t size)
{
    vaskebrin::test::AllocationCounter::countAllocation();

    // malloc may answer a zero size with null, which would be taken here for exhausted memory.
    if (auto* memory = std::malloc (size == 0 ? 1 : size))
        return memory;

    throw std::bad_alloc();
}

void* operator new (std::size_t size, std::align_val_t alignment)
{
    vaskebrin::test::AllocationCounter::countAllocation();
    const auto bytes = static_cast<std::size_t> (alignment);
    // aligned_alloc wants a multiple of the alignment: 70 bytes at 64 become 128.
    const auto rounded = (size + bytes - 1) / bytes * bytes;

    if (auto* memory = std::aligned_alloc (bytes, rounded == 0 ? bytes : rounded))
        return memory;

    throw std::bad_alloc();
}

void operator delete (void* memory) noexcept
{
    if (memory != nullptr)
        vaskebrin::test::AllocationCounter::countRelease();

    std::free (memory);
}

void operator delete (void* memory, std::align_val_t) noexcept
{
    if (memory != nullptr)
        vaskebrin::test::AllocationCounter::countRelease();

    std::free (memory);
}

void operator delete (void* memory, std::size_t) noexcept
{
    ::operator delete (memory);
}

void operator delete (void* memory, std::size_t, std::align_val_t alignment) noexcept
{
    ::operator delete (memory, alignment);
}
