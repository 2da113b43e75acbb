#include "support/TemporaryHome.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vaskebrin::test
{
namespace
{
// Made atomically: test processes run side by side, and two must never share a folder.
juce::File createUniqueFolder()
{
    const auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("kelvo-home-XXXXXX").getFullPathName();
    std::vector<char> name (pattern.toRawUTF8(), pattern.toRawUTF8() + pattern.getNumBytesAsUTF8() + 1);

    if (::mkdtemp (name.data()) == nullptr)
        return {};

    return juce::File (juce::CharPointer_UTF8 (name.data()));
}
} // namespace

TemporaryHome::TemporaryHome()
    : folder (createUniqueFolder())
{
    if (const auto* home = std::getenv ("HOME"))
    {
        previousHome = home;
        hadPreviousHome = true;
    }

    ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (hadPreviousHome)
        ::setenv ("HOME", previousHome.toRawUTF8(), 1);
    else
        ::unsetenv ("HOME");

    // Not the framework's deletion, which overruns a buffer on names that are not valid UTF-8.
    std::error_code error;
    std::filesystem::remove_all (folder.getFullPathName().toRawUTF8(), error);
}

juce::StringArray TemporaryHome::listContents() const
{
    juce::StringArray paths;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        paths.add (entry.getFile().getRelativePathFrom (folder));

    paths.sort (false);
    return paths;
}
} // namespace vaskebrin::test
