#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// The rotary control: a pointer dot swept round a disc, turned by vertical drags and set
// back to the parameter's default by a double click or an Alt click. Every press is one
// host gesture.
class Vaskebrin_Knob : public juce::Component, public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_Knob (juce::AudioProcessorValueTreeState& tree, juce::String parameterID);
    ~Vaskebrin_Knob() override;

    // A mark at twelve o'clock, for bipolar parameters.
    void enableCentreMark() noexcept;

    // Only a ring, so that a display beneath shows through, and a coarser drag for a
    // parameter of few steps.
    void enableModeStyle() noexcept;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Vaskebrin_ParameterAttachment attachment;
    bool centreMark = false;
    bool modeStyle = false;
    float value = 0.0f;
    float lastMouseY = 0.0f;
    bool resetting = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vaskebrin_Knob)
};
} // namespace vaskebrin
