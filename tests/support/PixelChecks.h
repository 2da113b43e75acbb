#pragma once

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace vaskebrin::test
{
// Whether a pixel shows the colour: at least half opaque, and each channel within a few steps,
// since a shape's edge blends into its neighbours.
testing::AssertionResult showsColourAt (const juce::Image& image, int x, int y, juce::Colour expected);

// Whether a pixel is left (nearly) transparent.
testing::AssertionResult isClearAt (const juce::Image& image, int x, int y);

// Whether two pictures are alike to the pixel.
testing::AssertionResult samePicture (const juce::Image& a, const juce::Image& b);

// The smallest rectangle inside the area that holds every pixel at least half opaque;
// empty when there is none.
juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area);
} // namespace vaskebrin::test
