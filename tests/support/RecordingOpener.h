#pragma once

#include "support/TemporaryHome.h"

#include <juce_core/juce_core.h>

namespace vaskebrin::test
{
// Puts a stand-in xdg-open first on PATH, in a temporary HOME, that records the arguments
// it was started with.
class RecordingOpener
{
public:
    RecordingOpener();
    ~RecordingOpener();

    // The arguments of the one start, or nothing when the opener was not started in time.
    juce::StringArray waitForArguments (int milliseconds) const;

    TemporaryHome home;

private:
    juce::File bin = home.getFolder().getChildFile ("bin");
    juce::File record = home.getFolder().getChildFile ("opened.txt");
    juce::String previousPath;

    JUCE_DECLARE_NON_COPYABLE (RecordingOpener)
};
} // namespace vaskebrin::test
