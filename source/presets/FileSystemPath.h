#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

namespace vaskebrin
{
std::filesystem::path vaskebrinToFileSystemPath (const juce::File& file);

// By length: a name on disk need not be valid UTF-8, and the framework sizes a copy from a
// single pointer by decoding it, which comes out short for such bytes.
juce::File vaskebrinToFile (const std::filesystem::path& path);
} // namespace vaskebrin
