#pragma once

#include "parameters/Vaskebrin_ParameterAttachment.h"
#include "parameters/Vaskebrin_ParameterListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// A read-only label that shows its parameter's own value text, the text the host shows too.
class Vaskebrin_Label : public juce::Label,
                        public Vaskebrin_ParameterListener
{
public:
    Vaskebrin_Label (juce::AudioProcessorValueTreeState& tree, juce::String parameterID);
    ~Vaskebrin_Label() override;

    // A click must never open the framework label's text editor.
    void mouseUp (const juce::MouseEvent&) override {}

    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Vaskebrin_ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_Label)
};
} // namespace vaskebrin
