#pragma once

#include "parameters/ParameterMapping.h"
#include "parameters/ParameterUnit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace vaskebrin
{
// Each factory builds the parameter's juce::ParameterID from the identifier and the
// version hint; the caller moves the result into the parameter tree.
std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (int versionHint,
                                                                      juce::String identifier,
                                                                      juce::String name,
                                                                      juce::Range<float> range,
                                                                      float defaultValue,
                                                                      ParameterUnit unit,
                                                                      ParameterMapping mapping);

// A typed text picks the choice it names, whatever its case and surrounding spaces, or else the
// choice that reads as the number nearest to the one it holds.
std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (int versionHint,
                                                                   juce::String identifier,
                                                                   juce::String name,
                                                                   juce::StringArray choices,
                                                                   int defaultIndex);

std::unique_ptr<juce::AudioParameterInt> createIntParameter (int versionHint,
                                                             juce::String identifier,
                                                             juce::String name,
                                                             juce::Range<int> range,
                                                             int defaultValue,
                                                             ParameterUnit unit);

std::unique_ptr<juce::AudioParameterBool> createBoolParameter (int versionHint,
                                                               juce::String identifier,
                                                               juce::String name,
                                                               bool defaultValue);
} // namespace vaskebrin
