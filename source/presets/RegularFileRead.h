#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace vaskebrin
{
struct RegularFileContent
{
    enum class Status
    {
        // Nothing of that name: no file, or a link that points nowhere.
        missing,
        // A folder, FIFO, device or socket (or a link to one), a file that cannot be read, or
        // one larger than the limit.
        refused,
        read
    };

    Status status = Status::missing;
    juce::MemoryBlock data;
};

// Reads a regular file whole, with one open that never blocks and never more than one byte past
// the limit, so what is checked and parsed afterwards is exactly what was read: a second open
// could meet a FIFO that hangs, a device without end or a file changed in between.
RegularFileContent vaskebrinReadRegularFile (const juce::File& file, size_t maximumSize);
} // namespace vaskebrin
