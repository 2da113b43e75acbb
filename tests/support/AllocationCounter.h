#pragma once

namespace vaskebrin::test
{
// Counts the allocations and releases made on the constructing thread for as long as it lives.
// The executable that uses it replaces the global allocation functions (AllocationCounter.cpp),
// so every new and delete is seen, the framework's and the standard library's included.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter();

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

    int getAllocations() const noexcept { return allocations; }
    int getReleases() const noexcept { return releases; }

    static void countAllocation() noexcept;
    static void countRelease() noexcept;

private:
    AllocationCounter* previous;
    int allocations = 0;
    int releases = 0;
};
} // namespace vaskebrin::test
