#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin::test
{
// Paints a component (and its children) into an image of its own size, on a transparent
// or given background, without a window.
juce::Image paintComponent (juce::Component& component, juce::Colour background = juce::Colours::transparentBlack);

// Whether nothing at all was drawn into the picture.
bool isBlank (const juce::Image& image);

// Keeps a picture in the build folder (tests/pictures) for a person to look at.
void savePicture (const juce::Image& image, const juce::String& name);
} // namespace vaskebrin::test
