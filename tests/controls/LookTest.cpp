/*
 * Pins the shared palette and fonts to exact values, so a changed shade, opacity or point size
 * fails here. The colour tests compare ARGB values with literals and with the framework's own
 * constants. The font test takes one typeface pointer from the base font, proves that it can draw,
 * and then holds the named fonts against that same pointer.
 */
#include "controls/Colours.h"
#include "controls/Fonts.h"

#include <gtest/gtest.h>

using namespace vaskebrin;

TEST (Look, PaletteKeepsItsOwnWhiteAndTheFrameworksGrey)
{
    EXPECT_EQ (Colours::white.getARGB(), 0xFFDCDCDCu);
    EXPECT_NE (Colours::white, juce::Colours::white);
    EXPECT_EQ (Colours::grey, juce::Colours::grey);
    EXPECT_EQ (Colours::background.getARGB(), 0xFF2A2A2Au);
}

TEST (Look, DarkColoursAreTheirHueAtAnEighthOpacity)
{
    const std::pair<juce::Colour, juce::Colour> pairs[] = {
        { Colours::red, Colours::darkRed },
        { Colours::orange, Colours::darkOrange },
        { Colours::yellow, Colours::darkYellow },
        { Colours::green, Colours::darkGreen },
        { Colours::blue, Colours::darkBlue },
    };

    for (const auto& [hue, dark] : pairs)
    {
        EXPECT_EQ (hue.getAlpha(), 0xFF);
        EXPECT_EQ (dark.getAlpha(), 0x20);
        // Raising the alpha back to 0xFF must give the hue bit for bit, so a dark colour may
        // differ from its hue in opacity alone; 0x20 is 32 of 255, about an eighth.
        EXPECT_EQ (dark.withAlpha (static_cast<juce::uint8> (0xFF)), hue);
    }
}

TEST (Look, EveryFontIsCutFromTheEmbeddedTypeface)
{
    const auto typeface = Fonts::DINosaur().getTypefacePtr();
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (Fonts::DINosaur().getTypefaceName(), "Hind Madurai");
    EXPECT_EQ (Fonts::DINosaur().getTypefaceStyle(), "Regular");
    EXPECT_FLOAT_EQ (Fonts::DINosaur().getHeight(), 14.0f);

    // A glyph outline proves the face itself loaded, not a fallback.
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface->getGlyphPositions ("K", glyphs, offsets);
    ASSERT_EQ (glyphs.size(), 1);
    juce::Path outline;
    EXPECT_TRUE (typeface->getOutlineForGlyph (glyphs[0], outline));
    EXPECT_FALSE (outline.isEmpty());

    // The table keeps addresses, so these functions must return references to fonts that outlive
    // the loop.
    const std::pair<const juce::Font*, float> sized[] = {
        { &Fonts::bigger(), 12.0f }, { &Fonts::label(), 10.0f }, { &Fonts::toggle(), 13.0f },
        { &Fonts::title(), 13.0f }, { &Fonts::time(), 14.0f }, { &Fonts::group(), 16.0f },
    };

    for (const auto& [font, points] : sized)
    {
        // Compares pointers, so an equal face loaded a second time would fail as well.
        EXPECT_EQ (font->getTypefacePtr(), typeface);
        EXPECT_NEAR (font->getHeightInPoints(), points, 1.0e-4f);
    }

    EXPECT_NE (Fonts::time().getHeight(), Fonts::DINosaur().getHeight()) << "14 points is not a font height of 14";
}
