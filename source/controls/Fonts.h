#pragma once

#include <juce_graphics/juce_graphics.h>

// Every text of the editor is cut from the one embedded display typeface. The fonts are
// made on first use: the framework's own statics are not ready while the module loads.
namespace vaskebrin::Fonts
{
const juce::Font& DINosaur();
const juce::Font& bigger();
const juce::Font& label();
const juce::Font& toggle();
const juce::Font& title();
const juce::Font& time();
const juce::Font& group();
} // namespace vaskebrin::Fonts
