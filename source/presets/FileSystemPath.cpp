#include "presets/FileSystemPath.h"

namespace vaskebrin
{
std::filesystem::path vaskebrinToFileSystemPath (const juce::File& file)
{
    return std::filesystem::u8path (file.getFullPathName().toRawUTF8());
}

juce::File vaskebrinToFile (const std::filesystem::path& path)
{
    const auto name = path.u8string();
    return juce::File (juce::String::fromUTF8 (name.data(), static_cast<int> (name.size())));
}
} // namespace vaskebrin
