#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// The parameter tree's keys: hosts store them with automation, so they never change.
static const juce::String kParameter_Mode ("Mode");
static const juce::String kParameter_Frequency ("Frequency");
static const juce::String kParameter_RateN ("RateNumerator");
static const juce::String kParameter_RateD ("RateDenominator");
static const juce::String kParameter_Sync ("Sync");
static const juce::String kParameter_Feedback ("Feedback");
static const juce::String kParameter_Stereo ("Stereo");
static const juce::String kParameter_Level ("Level");
static const juce::String kParameter_Mix ("Mix");
} // namespace vaskebrin
