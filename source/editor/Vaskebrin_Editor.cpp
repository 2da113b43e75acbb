/*
 * Lays out the panel at fixed base coordinates and ties its controls to the processor's
 * parameters. A corner button changes the shared scale through info, which resizes the window; the
 * window then applies the scale to this panel as a transform, so no position here depends on it.
 * The Frequency and Rate groups occupy the same place, and showRateControls keeps just one of them
 * visible. A timer polls the tempo and writes it into the Rate group's label.
 */
#include "editor/Vaskebrin_Editor.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"

namespace vaskebrin
{
namespace
{
constexpr int knobRowY = 212;
constexpr int knobSize = 62;

// Captions and value labels hang below their control.
juce::Rectangle<int> captionBounds (juce::Rectangle<int> control) { return { control.getX(), control.getY() + 61, 62, 20 }; }
// For the knob row at 212 the caption starts at 273 and the value at 287. The boxes are 20 high
// and so overlap by six pixels.
juce::Rectangle<int> valueLabelBounds (juce::Rectangle<int> control) { return { control.getX(), control.getY() + 75, 62, 20 }; }
} // namespace

// Members are built in the order of their declaration, so parameters has to stay declared before
// the controls that dereference it here. The preset controller adds its buttons to this component
// while it is being built, which works because the Component base already exists.
Vaskebrin_Editor::Vaskebrin_Editor (VaskebrinTemplateAudioProcessor& processorToUse, Vaskebrin_EditorInfo& infoToUse)
    : parameters (&processorToUse.parameters)
    , preferences (&processorToUse.preferences)
    , processor (&processorToUse)
    , info (&infoToUse)
    , canvas (*parameters, kParameter_Frequency, kParameter_RateN, kParameter_RateD, kParameter_Sync)
    , presetController (*this, processorToUse.presetManager, infoToUse.width)
    , knobs { { *parameters, kParameter_Mode },
              { *parameters, kParameter_Feedback },
              { *parameters, kParameter_Frequency },
              { *parameters, kParameter_Stereo },
              { *parameters, kParameter_Level },
              { *parameters, kParameter_Mix } }
    , rateKnob (*parameters, kParameter_RateN, kParameter_RateD)
    , valueLabels { { *parameters, kParameter_Mode },
                    { *parameters, kParameter_Feedback },
                    { *parameters, kParameter_Frequency },
                    { *parameters, kParameter_Stereo },
                    { *parameters, kParameter_Level },
                    { *parameters, kParameter_Mix } }
    , syncSwitch (*parameters, kParameter_Sync)
    , waveform (*parameters, kParameter_Mode)
{
    const struct
    {
        Vaskebrin_ShapeButton& button;
        juce::Rectangle<int> bounds;
        int shape;
    } scaleButtons[] = {
        { scaleDownButton, { 0, 0, 20, 20 }, Vaskebrin_ShapeButton::topLeftCorner },
        { scaleUpButton, { info->width - 20, info->height - 20, 20, 20 }, Vaskebrin_ShapeButton::bottomRightCorner },
    };

    for (const auto& corner : scaleButtons)
    {
        corner.button.setBounds (corner.bounds);
        corner.button.setShape (corner.shape);
        corner.button.setColour (buttonColourId, Colours::grey);
        corner.button.setColour (buttonDownColourId, Colours::white);
        corner.button.addListener (this);
        addAndMakeVisible (corner.button);
    }

    titleLabel.setBounds (15, 15, 150, 20);
    titleLabel.setText (juce::String ("Kelvo ") + "2.1.1", juce::dontSendNotification);
    titleLabel.setFont (Fonts::title());
    titleLabel.setJustificationType (juce::Justification::left);
    titleLabel.setColour (juce::Label::textColourId, Colours::grey);
    addAndMakeVisible (titleLabel);

    canvas.setBounds (0, 70, info->width, 108);
    canvas.setColour (displayColourId, Colours::blue);
    addAndMakeVisible (canvas);

    // Beneath the Mode knob, which draws only a ring over it.
    waveform.setBounds (43, 236, 32, 14);
    waveform.setColour (displayColourId, Colours::blue);
    // Children added later are drawn on top, so this must come before the Mode knob is added. Both
    // are centred on (59, 243).
    addAndMakeVisible (waveform);

    knobs[0].enableModeStyle();
    addKnobSection (knobs[0], labels[0], valueLabels[0], "Mode", Colours::blue, 28);
    addKnobSection (knobs[1], labels[1], valueLabels[1], "Feedback", Colours::blue, 96);
    knobs[2].enableCentreMark();
    addKnobSection (knobs[2], labels[2], valueLabels[2], "Frequency", Colours::blue, 164);

    // The rate group takes the Frequency group's place while Sync is on.
    rateKnob.setBounds (knobs[2].getBounds());
    rateKnob.setColour (knobColourId, Colours::blue);
    // Added without being made visible; showRateControls decides below which group appears.
    addChildComponent (rateKnob);
    addCaption (labels[3], "Rate", Fonts::bigger(), Colours::blue, labels[2].getBounds(), false);
    addCaption (labels[4], {}, Fonts::label(), Colours::blue, valueLabels[2].getBounds(), false);

    syncSwitch.setBounds (240, 232, 22, 22);
    syncSwitch.setColour (switchColourId, Colours::blue);
    addAndMakeVisible (syncSwitch);
    // The offsets centre the caption under the smaller switch, at x 251, and put it at 273, level
    // with the knob captions.
    addCaption (labels[5], "Sync", Fonts::bigger(), Colours::blue, { syncSwitch.getX() - 20, syncSwitch.getY() + 41, 62, 20 }, true);

    // Sets the group that matches the current Sync value; later changes come in as calls from the
    // window.
    showRateControls (parameters->getRawParameterValue (kParameter_Sync)->load() != 0.0f);

    // From here the label index runs three ahead of the knob index, because labels 3 to 5 belong
    // to Rate, tempo and Sync. Value labels keep the knob's index.
    knobs[3].enableCentreMark();
    addKnobSection (knobs[3], labels[6], valueLabels[3], "Stereo", Colours::blue, 276);
    addKnobSection (knobs[4], labels[7], valueLabels[4], "Output", Colours::red, 344);
    addKnobSection (knobs[5], labels[8], valueLabels[5], "Mix", Colours::red, 412);

    // About 30 polls a second.
    startTimer (33);
}

Vaskebrin_Editor::~Vaskebrin_Editor()
{
    stopTimer();
    scaleUpButton.removeListener (this);
    scaleDownButton.removeListener (this);
}

// Places one knob with its caption and value label. Only x varies, since the row and the size are
// shared and both labels take their bounds from the knob.
void Vaskebrin_Editor::addKnobSection (Vaskebrin_Knob& knob, juce::Label& caption, Vaskebrin_Label& valueLabel, const juce::String& captionText, juce::Colour colour, int x)
{
    knob.setBounds (x, knobRowY, knobSize, knobSize);
    knob.setColour (knobColourId, colour);
    knob.setColour (knobBackgroundColourId, Colours::background);
    addAndMakeVisible (knob);

    addCaption (caption, captionText, Fonts::bigger(), colour, captionBounds (knob.getBounds()), true);

    valueLabel.setBounds (valueLabelBounds (knob.getBounds()));
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setColour (juce::Label::textColourId, colour);
    addAndMakeVisible (valueLabel);
}

void Vaskebrin_Editor::addCaption (juce::Label& caption, const juce::String& text, const juce::Font& font, juce::Colour colour, juce::Rectangle<int> bounds, bool visible)
{
    caption.setBounds (bounds);
    caption.setText (text, juce::dontSendNotification);
    caption.setFont (font);
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::textColourId, colour);

    if (visible)
        addAndMakeVisible (caption);
    else
        addChildComponent (caption);
}

void Vaskebrin_Editor::buttonClicked (juce::Button* button)
{
    // Without this check any other button would count as a step down.
    if (button != &scaleDownButton && button != &scaleUpButton)
        return;

    const auto step = button == &scaleUpButton ? info->scaleStep : -info->scaleStep;
    info->setScale (info->scale + step);
    // Saved after setScale, so the preference holds the clamped scale: with a maximum of 2.0, a
    // step up from 2.0 stores 2.0 again.
    preferences->setPreference (kEditorScaleKey, static_cast<double> (info->scale));
}

void Vaskebrin_Editor::timerCallback()
{
    const auto currentTempo = processor->tempo.load();

    // The label is rewritten only when the tempo differs from the last one shown. lastTempo starts
    // at 0, so the label stays empty until a tempo other than 0 arrives.
    if (currentTempo == lastTempo)
        return;

    lastTempo = currentTempo;
    // Two decimals, so 120 reads "120.00 BPM". The text is updated even while the label is hidden
    // and is therefore current when the Rate group appears.
    labels[4].setText (juce::String (currentTempo, 2) + " BPM", juce::dontSendNotification);
}

// Both groups share the same bounds, so each part of one must be hidden when the other is shown,
// or they would be drawn over each other.
void Vaskebrin_Editor::showRateControls (bool showRate)
{
    knobs[2].setVisible (! showRate);
    labels[2].setVisible (! showRate);
    valueLabels[2].setVisible (! showRate);

    rateKnob.setVisible (showRate);
    labels[3].setVisible (showRate);
    labels[4].setVisible (showRate);
}
} // namespace vaskebrin
