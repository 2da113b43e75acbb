/*
 * Turns four parameters into one picture of a coil. Each attachment reports its changes to
 * parameterChanged, which caches the plain value and asks for a repaint. When painting, coilSpeed
 * reduces the cached values to one signed speed, whose size sets the spacing of the turns and
 * whose sign sets the winding.
 */
#include "controls/Vaskebrin_Canvas.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/GlyphStroke.h"

#include <cmath>

namespace vaskebrin
{
Vaskebrin_Canvas::Vaskebrin_Canvas (juce::AudioProcessorValueTreeState& tree,
                                    juce::String frequencyId,
                                    juce::String numeratorId,
                                    juce::String denominatorId,
                                    juce::String syncId)
    : frequencyAttachment (tree, std::move (frequencyId))
    , numeratorAttachment (tree, std::move (numeratorId))
    , denominatorAttachment (tree, std::move (denominatorId))
    , syncAttachment (tree, std::move (syncId))
{
    setColour (displayColourId, Colours::grey);
    setColour (displaySecondaryColourId, Colours::grey);

    frequencyAttachment.setListener (this);
    numeratorAttachment.setListener (this);
    denominatorAttachment.setListener (this);
    syncAttachment.setListener (this);
}

Vaskebrin_Canvas::~Vaskebrin_Canvas()
{
    // Detached while the members are still whole, so that no attachment calls back into a
    // component being destroyed.
    frequencyAttachment.setListener (nullptr);
    numeratorAttachment.setListener (nullptr);
    denominatorAttachment.setListener (nullptr);
    syncAttachment.setListener (nullptr);
}

// One listener serves all four attachments, so the parameter's identifier decides which cached
// value changes. An unknown identifier returns before the repaint.
void Vaskebrin_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    const auto identifier = parameter->getParameterID();

    if (identifier == frequencyAttachment.getParameterID())
        frequency = plainValue;
    else if (identifier == numeratorAttachment.getParameterID())
        numeratorIndex = plainValue;
    else if (identifier == denominatorAttachment.getParameterID())
        denominator = plainValue;
    else if (identifier == syncAttachment.getParameterID())
        sync = plainValue != 0.0f;
    else
        return;

    repaint();
}

float Vaskebrin_Canvas::coilSpeed() const noexcept
{
    if (! sync)
        return frequency / 20.0f;

    // Choices 0 to 15 are -16 to -1, choices 16 to 31 are +1 to +16: there is no zero.
    auto numerator = numeratorIndex - 16.0f;

    if (numerator >= 0.0f)
        numerator += 1.0f;

    // Choice 16 means +1, so with a denominator of 16 the result is 1; choice 17 means +2 and
    // gives 0.5, which the cube root lifts to about 0.79. The root is taken of the positive size
    // and the sign put back, since pow of a negative base with a fractional exponent is not a
    // number.
    const auto cycles = denominator / numerator / 16.0f;
    return cycles >= 0.0f ? std::pow (cycles, 0.3333f) : -std::pow (-cycles, 0.3333f);
}

void Vaskebrin_Canvas::paint (juce::Graphics& g)
{
    const auto speed = coilSpeed();
    const auto direction = speed < 0.0f ? -1.0f : 1.0f;

    const auto width = static_cast<float> (getWidth());
    const auto radius = width / 10.0f;
    // At a width of 100 the turns stand 30 apart at speed 0 and 10 apart at speed 1 or -1.
    const auto pitch = (width / 5.0f) * (1.0f - std::abs (speed)) + width / 10.0f;
    const auto shift = width / 20.0f;
    const auto centreLine = static_cast<float> (getHeight()) / 2.0f;

    g.setColour (findColour (displayColourId));

    juce::Path path;
    auto first = true;

    // Each whole step of t takes the point once around a circle whose centre moves along the
    // centre line: through the bottom first when wound forwards, through the top when backwards.
    for (auto t = 0.0f; t < 12.0f; t += 0.001f)
    {
        const auto turn = t - std::floor (t);
        // x runs from -1 to 1 in the first half turn and back in the second, so the root below
        // never gets a negative argument. Wound forwards, a turn of 0.25 gives x 0 and y 1, the
        // lowest point, as y grows downwards.
        const auto x = turn < 0.5f ? 4.0f * turn - 1.0f : 3.0f - 4.0f * turn;
        const auto side = turn < 0.5f ? direction : -direction;
        const auto y = side * std::sqrt (1.0f - x * x);

        // At t = 0, x is -1, so the line starts 0.15 of the width left of the edge and the coil
        // enters from outside.
        const auto pointX = pitch * t + radius * x - shift;
        const auto pointY = radius * y + centreLine;

        if (first)
            path.startNewSubPath (pointX, pointY);
        else
            path.lineTo (pointX, pointY);

        first = false;
    }

    g.strokePath (path, kGlyphStroke);
}
} // namespace vaskebrin
