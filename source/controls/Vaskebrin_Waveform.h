#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"
#include "parameters/Vaskebrin_ParameterListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// Draws the curve that the Mode parameter selects: two periods of a rectified cosine,
// sharpened by a smaller exponent for each further stage.
class Vaskebrin_Waveform : public juce::Component,
                           public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_Waveform (juce::AudioProcessorValueTreeState& tree, juce::String parameterId);
    ~Vaskebrin_Waveform() override;

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Vaskebrin_ParameterAttachment attachment;
    int mode = 0;

    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_Waveform)
};
} // namespace vaskebrin
