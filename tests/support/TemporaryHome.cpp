#include "support/TemporaryHome.h"

#include <cstdlib>

namespace vaskebrin::test
{
TemporaryHome::TemporaryHome()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getNonexistentChildFile ("kelvo-home-", {}, false))
{
    folder.createDirectory();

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

    folder.deleteRecursively();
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
