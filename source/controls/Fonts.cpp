#include "controls/Fonts.h"

#include <KelvoResources.h>

namespace vaskebrin::Fonts
{
namespace
{
// Made on first use and freed when the framework shuts down, before its leak checks run:
// the glyphs it caches would otherwise be reported as leaked when the module unloads.
struct DisplayFonts : private juce::DeletedAtShutdown
{
    ~DisplayFonts() override { clearSingletonInstance(); }

    juce::Font DINosaur { juce::Typeface::createSystemTypefaceFor (BinaryData::HindMaduraiRegular_otf,
                                                                   static_cast<size_t> (BinaryData::HindMaduraiRegular_otfSize)) };
    juce::Font bigger = DINosaur.withPointHeight (12.0f);
    juce::Font label = DINosaur.withPointHeight (10.0f);
    juce::Font toggle = DINosaur.withPointHeight (13.0f);
    juce::Font title = DINosaur.withPointHeight (13.0f);
    juce::Font time = DINosaur.withPointHeight (14.0f);
    juce::Font group = DINosaur.withPointHeight (16.0f);

    // Fonts are used on the message thread only.
    JUCE_DECLARE_SINGLETON_SINGLETHREADED (DisplayFonts, false)
};

JUCE_IMPLEMENT_SINGLETON (DisplayFonts)

const DisplayFonts& displayFonts()
{
    return *DisplayFonts::getInstance();
}
} // namespace

const juce::Font& DINosaur() { return displayFonts().DINosaur; }
const juce::Font& bigger() { return displayFonts().bigger; }
const juce::Font& label() { return displayFonts().label; }
const juce::Font& toggle() { return displayFonts().toggle; }
const juce::Font& title() { return displayFonts().title; }
const juce::Font& time() { return displayFonts().time; }
const juce::Font& group() { return displayFonts().group; }
} // namespace vaskebrin::Fonts
