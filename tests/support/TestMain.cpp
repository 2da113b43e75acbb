#include "support/TemporaryHome.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Before the framework starts, so nothing it does can reach the real user's files.
    const vaskebrin::test::TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI framework;

    return RUN_ALL_TESTS();
}
