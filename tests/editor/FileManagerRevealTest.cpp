#include "editor/FileManagerReveal.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vaskebrin;

namespace
{
// Puts a stand-in xdg-open first on PATH that records the arguments it was started with.
class RecordingOpener
{
public:
    RecordingOpener()
    {
        bin.createDirectory();
        const auto opener = bin.getChildFile ("xdg-open");
        opener.replaceWithText ("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"" + record.getFullPathName() + ".partial\"\n"
                                "mv \"" + record.getFullPathName() + ".partial\" \"" + record.getFullPathName() + "\"\n",
                                false, false, "\n");
        opener.setExecutePermission (true);

        previousPath = std::getenv ("PATH");
        ::setenv ("PATH", (bin.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
    }

    ~RecordingOpener() { ::setenv ("PATH", previousPath.toRawUTF8(), 1); }

    // The arguments of the one start, or nothing when the opener was not started in time.
    juce::StringArray waitForArguments (int milliseconds) const
    {
        for (int waited = 0; waited < milliseconds && ! record.existsAsFile(); waited += 10)
            juce::Thread::sleep (10);

        return juce::StringArray::fromLines (record.loadFileAsString().trimEnd());
    }

    test::TemporaryHome home;

private:
    juce::File bin = home.getFolder().getChildFile ("bin");
    juce::File record = home.getFolder().getChildFile ("opened.txt");
    juce::String previousPath;
};
} // namespace

TEST (FileManagerReveal, HandsAHostileFolderNameToTheOpenerAsOneArgument)
{
    RecordingOpener opener;
    const auto marker = opener.home.getFolder().getChildFile ("injected");
    const auto folder = opener.home.getFolder().getChildFile ("Presets $(touch '" + marker.getFullPathName() + "') \" `touch x` ; ls");
    ASSERT_TRUE (folder.createDirectory());
    const auto preset = folder.getChildFile ("Bright.vk");
    preset.replaceWithText ("");

    revealInFileManager (preset);

    EXPECT_EQ (opener.waitForArguments (5000), juce::StringArray (folder.getFullPathName()));
    EXPECT_FALSE (marker.exists());
}

TEST (FileManagerReveal, OpensAFolderItself)
{
    RecordingOpener opener;
    const auto folder = opener.home.getFolder().getChildFile ("User");
    ASSERT_TRUE (folder.createDirectory());

    revealInFileManager (folder);

    EXPECT_EQ (opener.waitForArguments (5000), juce::StringArray (folder.getFullPathName()));
}

TEST (FileManagerReveal, DoesNothingWhenTheFolderIsMissing)
{
    RecordingOpener opener;

    revealInFileManager (opener.home.getFolder().getChildFile ("Gone/Default.vk"));

    EXPECT_TRUE (opener.waitForArguments (300).isEmpty());
}
