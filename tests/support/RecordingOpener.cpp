/*
 * Writes a small shell script named xdg-open and puts its folder at the front of PATH, so that
 * programs started later find it first, then polls for the record it leaves.
 */
#include "support/RecordingOpener.h"

#include <cstdlib>

namespace vaskebrin::test
{
RecordingOpener::RecordingOpener()
{
    bin.createDirectory();

    // Written whole and then moved into place, so a reader never sees half a record.
    const auto opener = bin.getChildFile ("xdg-open");
    // Written without a byte order mark, so that #! stays at the very start.
    opener.replaceWithText ("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"" + record.getFullPathName() + ".partial\"\n"
                            "/bin/mv \"" + record.getFullPathName() + ".partial\" \"" + record.getFullPathName() + "\"\n",
                            false, false, "\n");
    opener.setExecutePermission (true);

    previousPath = std::getenv ("PATH");
    ::setenv ("PATH", (bin.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
}

RecordingOpener::~RecordingOpener()
{
    ::setenv ("PATH", previousPath.toRawUTF8(), 1);
}

juce::StringArray RecordingOpener::waitForArguments (int milliseconds) const
{
    // Looks before it sleeps, so a record already there returns at once.
    for (int waited = 0; waited < milliseconds && ! record.existsAsFile(); waited += 10)
        juce::Thread::sleep (10);

    // A missing record loads as empty text and gives an empty array.
    return juce::StringArray::fromLines (record.loadFileAsString().trimEnd());
}
} // namespace vaskebrin::test
