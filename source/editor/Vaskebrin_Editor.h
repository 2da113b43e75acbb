#pragma once

#include "controls/Vaskebrin_Canvas.h"
#include "controls/Vaskebrin_DotSwitch.h"
#include "controls/Vaskebrin_Knob.h"
#include "controls/Vaskebrin_Label.h"
#include "controls/Vaskebrin_RatioKnob.h"
#include "controls/Vaskebrin_ShapeButton.h"
#include "controls/Vaskebrin_Waveform.h"
#include "editor/PresetController.h"
#include "editor/Vaskebrin_EditorInfo.h"

#include <juce_gui_basics/juce_gui_basics.h>

class VaskebrinTemplateAudioProcessor;

namespace vaskebrin
{
class PreferenceManager;

// The editor's face, laid out once at the base size; the window scales it as a whole.
// It shows the host tempo under the rate knob and swaps the Frequency knob for it when
// asked, and its corner buttons step the editor scale.
class Vaskebrin_Editor : public juce::Component
    , public juce::Button::Listener
    , public juce::Timer
{
public:
    Vaskebrin_Editor (VaskebrinTemplateAudioProcessor& processor, Vaskebrin_EditorInfo& info);
    ~Vaskebrin_Editor() override;

    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;

    void showRateControls (bool showRate);

private:
    void addKnobSection (Vaskebrin_Knob& knob, juce::Label& caption, Vaskebrin_Label& valueLabel, const juce::String& captionText, juce::Colour colour, int x);
    void addCaption (juce::Label& caption, const juce::String& text, const juce::Font& font, juce::Colour colour, juce::Rectangle<int> bounds, bool visible);

    juce::AudioProcessorValueTreeState* parameters;
    PreferenceManager* preferences;
    VaskebrinTemplateAudioProcessor* processor;
    float lastTempo = 0.0f;
    Vaskebrin_EditorInfo* info;
    Vaskebrin_Canvas canvas;
    Vaskebrin_ShapeButton scaleDownButton;
    Vaskebrin_ShapeButton scaleUpButton;
    juce::Label titleLabel;
    PresetController presetController;
    Vaskebrin_Knob knobs[6];
    Vaskebrin_RatioKnob rateKnob;
    juce::Label labels[9];
    Vaskebrin_Label valueLabels[6];
    Vaskebrin_DotSwitch syncSwitch;
    Vaskebrin_Waveform waveform;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vaskebrin_Editor)
};
} // namespace vaskebrin
