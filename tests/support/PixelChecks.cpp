/*
 * Checks on rendered pictures as GoogleTest results, whose failure messages give the pixel at
 * fault or say that the sizes differ. The single-pixel checks allow for blending and rounding
 * through the thresholds below, while samePicture demands equal pixels.
 */
#include "support/PixelChecks.h"

#include <cstdlib>

namespace vaskebrin::test
{
namespace
{
constexpr int channelTolerance = 4;
// Alpha from 0x11 to 0x7f lies between the two limits, so such a pixel passes neither as clear nor
// as showing a colour.
constexpr juce::uint8 nearlyClear = 0x10;
constexpr juce::uint8 halfOpaque = 0x80;

bool closeTo (juce::uint8 a, juce::uint8 b)
{
    // Widened to int so that the difference can go negative: 100 matches 96 to 104.
    return std::abs (static_cast<int> (a) - static_cast<int> (b)) <= channelTolerance;
}

juce::String describe (juce::Colour colour)
{
    return "0x" + colour.toDisplayString (true);
}
} // namespace

testing::AssertionResult showsColourAt (const juce::Image& image, int x, int y, juce::Colour expected)
{
    const auto pixel = image.getPixelAt (x, y);

    // The alpha of the expected colour is not compared, so red at alpha 0x80 matches opaque red.
    if (pixel.getAlpha() >= halfOpaque
        && closeTo (pixel.getRed(), expected.getRed())
        && closeTo (pixel.getGreen(), expected.getGreen())
        && closeTo (pixel.getBlue(), expected.getBlue()))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (pixel)
                                       << ", not " << describe (expected);
}

testing::AssertionResult isClearAt (const juce::Image& image, int x, int y)
{
    const auto pixel = image.getPixelAt (x, y);

    if (pixel.getAlpha() <= nearlyClear)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (pixel) << ", not clear";
}

testing::AssertionResult samePicture (const juce::Image& a, const juce::Image& b)
{
    // The loops below take their limits from one picture, so the sizes must agree first.
    if (a.getBounds() != b.getBounds())
        return testing::AssertionFailure() << "the pictures differ in size";

    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return testing::AssertionFailure() << "the pictures first differ at (" << x << ", " << y << ")";

    return testing::AssertionSuccess();
}

juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area)
{
    // The result is the smallest rectangle around the pixels found, empty if there are none: ink
    // at (2, 3) and (5, 3) gives x 2, y 3, width 4, height 1.
    juce::RectangleList<int> ink;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() >= halfOpaque)
                ink.addWithoutMerging ({ x, y, 1, 1 });

    return ink.getBounds();
}
} // namespace vaskebrin::test
