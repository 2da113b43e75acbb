#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

namespace vaskebrin
{
// Both conversions take the file system's own form of a name, UTF-16 on Windows and bytes
// elsewhere: the standard library's conversion between UTF-8 and UTF-16 throws for a name that
// does not convert.
std::filesystem::path vaskebrinToFileSystemPath (const juce::File& file);

// Bytes are copied by their length: a name on disk need not be valid UTF-8, and the framework
// sizes a copy from a single pointer by decoding it, which comes out short for such bytes.
juce::File vaskebrinToFile (const std::filesystem::path& path);

// Whether the path is valid UTF-8, or valid UTF-16 on Windows, which the framework holds as it
// is: it overruns its copy of other bytes and pairs a lone surrogate with whatever follows it.
bool vaskebrinIsValidPathText (const std::filesystem::path& path) noexcept;
} // namespace vaskebrin
