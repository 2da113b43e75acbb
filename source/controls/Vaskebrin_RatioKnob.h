#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// The tempo-synced rate as a fraction in a ring: the numerator's digits over a bar with its
// sign beside it, the denominator below. A vertical drag on the upper half changes the
// numerator, on the lower half the denominator; a double click or an Alt click resets both.
class Vaskebrin_RatioKnob : public juce::Component, public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_RatioKnob (juce::AudioProcessorValueTreeState& tree, juce::String numeratorID, juce::String denominatorID);
    ~Vaskebrin_RatioKnob() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    enum class DragTarget
    {
        none,
        numerator,
        denominator
    };

    // The attachment of the half that the last press picked, if any.
    Vaskebrin_ParameterAttachment* targetAttachment() noexcept;

    Vaskebrin_ParameterAttachment numeratorAttachment;
    Vaskebrin_ParameterAttachment denominatorAttachment;
    juce::String numeratorText { "0" };
    juce::String denominatorText { "0" };
    float numeratorValue = 0.0f;
    float denominatorValue = 0.0f;
    DragTarget dragTarget = DragTarget::none;
    float lastMouseY = 0.0f;
    bool resetting = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vaskebrin_RatioKnob)
};
} // namespace vaskebrin
