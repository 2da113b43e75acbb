#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's palette. Note that white is a light grey, not the framework's pure white.
namespace vaskebrin::Colours
{
inline const juce::Colour background { 0xFF2A2A2A };
inline const juce::Colour white { 0xFFDCDCDC };
inline const juce::Colour grey { 0xFF808080 };
inline const juce::Colour dark { 0xFF404040 };
inline const juce::Colour black { 0xFF000000 };
inline const juce::Colour red { 0xFFE65758 };
inline const juce::Colour darkRed { 0x20E65758 };
inline const juce::Colour orange { 0xFFF4824B };
inline const juce::Colour darkOrange { 0x20F4824B };
inline const juce::Colour yellow { 0xFFD9E360 };
inline const juce::Colour darkYellow { 0x20D9E360 };
inline const juce::Colour green { 0xFF7FEE48 };
inline const juce::Colour darkGreen { 0x207FEE48 };
inline const juce::Colour blue { 0xFF52B4EB };
inline const juce::Colour darkBlue { 0x2052B4EB };
} // namespace vaskebrin::Colours
