#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin::test
{
// Shows a component in a window of its own and feeds mouse input into that window the way
// the platform's events arrive. The framework's mouse source then keeps track of the held
// button, the component under the pointer, drags and double clicks as for a real mouse, so
// a juce::Button goes through its real states. Positions are in the component's coordinates.
// Needs a display.
class WindowMouse
{
public:
    explicit WindowMouse (juce::Component& target);

    // Lets go of a button still held, so the next test starts with the mouse up.
    ~WindowMouse();

    void moveTo (juce::Point<float> position);
    void press (juce::Point<float> position, juce::ModifierKeys modifiers = {});
    void dragTo (juce::Point<float> position);
    void release (juce::Point<float> position);

    void click (juce::Point<float> position);
    void doubleClick (juce::Point<float> position);

private:
    void send (juce::Point<float> position, juce::ModifierKeys modifiers);

    juce::Component& component;
    juce::ModifierKeys held;
    juce::Point<float> lastPosition;

    JUCE_DECLARE_NON_COPYABLE (WindowMouse)
};
} // namespace vaskebrin::test
