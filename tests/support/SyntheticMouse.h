#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin::test
{
// Drives a component's mouse callbacks directly, as the framework would deliver them,
// without a window or a real pointer. Positions are in the component's own coordinates.
class SyntheticMouse
{
public:
    explicit SyntheticMouse (juce::Component& target);

    void press (juce::Point<float> position, juce::ModifierKeys modifiers = {}, int clickCount = 1);
    void drag (juce::Point<float> position, juce::ModifierKeys modifiers = {});
    void release (juce::Point<float> position, juce::ModifierKeys modifiers = {});

    // A press and release at one place; a second call soon after counts as a double click.
    void click (juce::Point<float> position, juce::ModifierKeys modifiers = {}, int clickCount = 1);

private:
    juce::MouseEvent makeEvent (juce::Point<float> position, juce::ModifierKeys modifiers, bool dragged) const;

    juce::Component& component;
    juce::Point<float> pressPosition;
    juce::Time pressTime;
    int clicks = 1;
};

inline const juce::ModifierKeys withAlt { juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys withShift { juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys withCtrl { juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier };
} // namespace vaskebrin::test
