/*
 * Calls a component's mouse handlers with hand-made events. press stores the position, time and
 * click count that makeEvent puts into its own event and into those that follow, so a press has to
 * come before a drag or release.
 */
#include "support/SyntheticMouse.h"

namespace vaskebrin::test
{
namespace
{
juce::ModifierKeys withLeftButton (juce::ModifierKeys modifiers)
{
    // A button already given, such as the right one, is kept; the left is only the default.
    return modifiers.isAnyMouseButtonDown() ? modifiers : modifiers.withFlags (juce::ModifierKeys::leftButtonModifier);
}
} // namespace

SyntheticMouse::SyntheticMouse (juce::Component& target)
    : component (target)
{
}

juce::MouseEvent SyntheticMouse::makeEvent (juce::Point<float> position, juce::ModifierKeys modifiers, bool dragged) const
{
    // The component is both receiver and origin, so positions need no conversion.
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             modifiers,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             juce::Time::getCurrentTime(),
             pressPosition,
             pressTime,
             clicks,
             dragged };
}

void SyntheticMouse::press (juce::Point<float> position, juce::ModifierKeys modifiers, int clickCount)
{
    // These are stored first because makeEvent reads them.
    pressPosition = position;
    pressTime = juce::Time::getCurrentTime();
    clicks = clickCount;
    component.mouseDown (makeEvent (position, withLeftButton (modifiers), false));
}

void SyntheticMouse::drag (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    // The stored press is left alone, so the event can still tell its distance from the start.
    component.mouseDrag (makeEvent (position, withLeftButton (modifiers), true));
}

// A release away from the press position is marked as the end of a drag.
void SyntheticMouse::release (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    // On release the button flag is already gone, as the framework reports it.
    component.mouseUp (makeEvent (position, modifiers.withoutMouseButtons(), position != pressPosition));
}

void SyntheticMouse::click (juce::Point<float> position, juce::ModifierKeys modifiers, int clickCount)
{
    // Both events carry clickCount as given, so 2 marks the second click of a pair.
    press (position, modifiers, clickCount);
    release (position, modifiers);
}
} // namespace vaskebrin::test
