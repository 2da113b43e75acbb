/*
 * Plots one curve across the component, inset by two pixels on each side. A parameter change
 * arrives through the attachment, is stored as the mode and triggers a repaint; paint then picks
 * the exponent from the mode and computes the points afresh.
 */
#include "controls/Vaskebrin_Waveform.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/GlyphStroke.h"

#include <cmath>

namespace vaskebrin
{
Vaskebrin_Waveform::Vaskebrin_Waveform (juce::AudioProcessorValueTreeState& tree, juce::String parameterId)
    : attachment (tree, std::move (parameterId))
{
    setColour (displayColourId, Colours::grey);
    attachment.setListener (this);
}

Vaskebrin_Waveform::~Vaskebrin_Waveform()
{
    attachment.setListener (nullptr);
}

void Vaskebrin_Waveform::parameterChanged (juce::RangedAudioParameter*, float plainValue)
{
    mode = static_cast<int> (plainValue);
    repaint();
}

void Vaskebrin_Waveform::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth()) - 4.0f;
    const auto height = static_cast<float> (getHeight()) - 4.0f;

    g.setColour (findColour (displayColourId));

    auto exponent = 1.0f;

    // Any other mode keeps the plain rectified cosine. An exponent below 1 lifts the middle
    // values: 0.5 becomes about 0.66 in mode 1 and 0.81 in mode 2.
    if (mode == 1)
        exponent = 1.0f / 1.666f;
    else if (mode == 2)
        exponent = 1.0f / 3.333f;

    juce::Path path;

    for (int i = 0; static_cast<float> (i) <= width; ++i)
    {
        const auto angle = static_cast<float> (juce::MathConstants<double>::twoPi * i / width);
        const auto x = static_cast<float> (i + 2);
        // y grows downwards, so the cosine's peaks lie at the bottom edge and its zeros form the
        // spikes at the top.
        const auto y = height * std::pow (std::abs (std::cos (angle)), exponent) + 2.0f;

        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }

    g.strokePath (path, kGlyphStroke);
}
} // namespace vaskebrin
