#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// An on/off control: a small ring, filled while the parameter is on. Every press turns the
// parameter to the other state inside one host gesture.
class Vaskebrin_DotSwitch : public juce::Component, public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_DotSwitch (juce::AudioProcessorValueTreeState& tree, juce::String parameterID);
    ~Vaskebrin_DotSwitch() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Vaskebrin_ParameterAttachment attachment;
    bool switchedOn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vaskebrin_DotSwitch)
};
} // namespace vaskebrin
