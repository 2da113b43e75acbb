#include "editor/FileManagerReveal.h"
#include "support/RecordingOpener.h"

#include <gtest/gtest.h>

using namespace vaskebrin;

TEST (FileManagerReveal, HandsAHostileFolderNameToTheOpenerAsOneArgument)
{
    test::RecordingOpener opener;
    const auto marker = opener.home.getFolder().getChildFile ("injected");
    // A shell that parsed this name would split it at the spaces or run the touch command, which
    // would create the marker file.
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
    test::RecordingOpener opener;
    const auto folder = opener.home.getFolder().getChildFile ("User");
    ASSERT_TRUE (folder.createDirectory());

    revealInFileManager (folder);

    EXPECT_EQ (opener.waitForArguments (5000), juce::StringArray (folder.getFullPathName()));
}

TEST (FileManagerReveal, DoesNothingWhenTheFolderIsMissing)
{
    test::RecordingOpener opener;

    revealInFileManager (opener.home.getFolder().getChildFile ("Gone/Default.vk"));

    // Waits a while before it trusts the empty result, since a call could arrive late.
    EXPECT_TRUE (opener.waitForArguments (300).isEmpty());
}
