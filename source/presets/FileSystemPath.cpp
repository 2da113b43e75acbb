/*
 * Carries file names between juce::File and std::filesystem::path, with the text form chosen per
 * platform at compile time. Neither conversion checks the text, so a path of unknown content goes
 * through vaskebrinIsValidPathText before vaskebrinToFile.
 */
#include "presets/FileSystemPath.h"

#include "presets/Utf8Text.h"

namespace vaskebrin
{
namespace
{
#if JUCE_WINDOWS
// Accepts d83d de00 as one pair; rejects de00 alone, and d83d at the end, where the step forward
// reaches the size before anything is read.
bool isValidUtf16 (const std::wstring& text) noexcept
{
    const auto isHighSurrogate = [] (wchar_t unit) { return unit >= 0xd800 && unit <= 0xdbff; };
    const auto isLowSurrogate = [] (wchar_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; };

    for (size_t position = 0; position < text.size(); ++position)
    {
        // A low surrogate met here is unpaired, because a complete pair is stepped over as a whole
        // below.
        if (isLowSurrogate (text[position]))
            return false;

        // A high surrogate takes the low one that must follow it along.
        if (isHighSurrogate (text[position]) && (++position == text.size() || ! isLowSurrogate (text[position])))
            return false;
    }

    return true;
}
#endif
} // namespace

std::filesystem::path vaskebrinToFileSystemPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return std::filesystem::path (file.getFullPathName().toWideCharPointer());
#else
    return std::filesystem::path (file.getFullPathName().toRawUTF8());
#endif
}

juce::File vaskebrinToFile (const std::filesystem::path& path)
{
#if JUCE_WINDOWS
    return juce::File (juce::String (path.c_str()));
#else
    const auto& name = path.native();
    return juce::File (juce::String::fromUTF8 (name.data(), static_cast<int> (name.size())));
#endif
}

bool vaskebrinIsValidPathText (const std::filesystem::path& path) noexcept
{
#if JUCE_WINDOWS
    return isValidUtf16 (path.native());
#else
    return vaskebrinIsValidUtf8 (path.native());
#endif
}
} // namespace vaskebrin
