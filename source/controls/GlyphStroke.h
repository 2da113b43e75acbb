#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vaskebrin
{
// Every stroked glyph, curve and ring of the editor: a line 2 wide, curved joints, rounded ends.
inline const juce::PathStrokeType kGlyphStroke { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
} // namespace vaskebrin
