#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// The editor's geometry: the base size, the scale with its step and limits, and the
// component whose size follows the scale. The window owns and fills it; the panel's
// scale buttons use it without knowing the window's class.
struct Vaskebrin_EditorInfo
{
    juce::Component* component;
    int width;
    int height;
    float scale;
    float scaleStep;
    float minScale;
    float maxScale;

    // Clamps (a value that is not a number counts as too small), stores, and resizes the
    // component to the base size times the scale, each product truncated.
    void setScale (float newScale);
};
} // namespace vaskebrin
