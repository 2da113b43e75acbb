#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vaskebrin
{
// Every glyph and curve of the editor is stroked alike.
inline const juce::PathStrokeType kGlyphStroke { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
} // namespace vaskebrin
