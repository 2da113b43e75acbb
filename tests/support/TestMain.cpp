#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
 #include "support/TemporaryHome.h"
#endif

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

#if ! JUCE_WINDOWS
    // Before the framework starts, so nothing it does can reach the real user's files. Windows
    // keeps them where the system says, whatever HOME is: those tests run in a throwaway Wine
    // prefix instead.
    const vaskebrin::test::TemporaryHome home;
#endif
    const juce::ScopedJuceInitialiser_GUI framework;

    return RUN_ALL_TESTS();
}
