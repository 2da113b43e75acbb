#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"
#include "parameters/Vaskebrin_ParameterListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// Draws a coil of twelve turns: close together when the shift is fast, far apart when it is
// slow, wound the way of its sign. The speed is Frequency, or the rate fraction under Sync.
class Vaskebrin_Canvas : public juce::Component,
                         public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_Canvas (juce::AudioProcessorValueTreeState& tree,
                      juce::String frequencyId,
                      juce::String numeratorId,
                      juce::String denominatorId,
                      juce::String syncId);
    ~Vaskebrin_Canvas() override;

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    float coilSpeed() const noexcept;

    Vaskebrin_ParameterAttachment frequencyAttachment;
    Vaskebrin_ParameterAttachment numeratorAttachment;
    Vaskebrin_ParameterAttachment denominatorAttachment;
    Vaskebrin_ParameterAttachment syncAttachment;
    float frequency = 0.0f;
    float numeratorIndex = 0.0f;
    float denominator = 0.0f;
    bool sync = false;

    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_Canvas)
};
} // namespace vaskebrin
