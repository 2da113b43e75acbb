#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin
{
// Implemented by every parameter-bound control; called on the message thread only.
class Vaskebrin_ParameterListener
{
public:
    virtual ~Vaskebrin_ParameterListener() = default;

    virtual void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) = 0;
};
} // namespace vaskebrin
