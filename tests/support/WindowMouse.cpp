/*
 * Puts a component on the desktop and turns each gesture into raw events for its window peer.
 * Every gesture ends in send, which remembers the latest position and modifiers; later moves,
 * releases and the destructor build on that state.
 */
#include "support/WindowMouse.h"

#include "support/DisplayErrors.h"

namespace vaskebrin::test
{
WindowMouse::WindowMouse (juce::Component& target)
    : component (target)
{
    ignoreDisplayErrors();

    // Away from the middle of the screen, where the virtual display keeps its real pointer.
    component.setTopLeftPosition (40, 40);
    component.setVisible (true);
    component.addToDesktop (0);
}

WindowMouse::~WindowMouse()
{
    // Has to happen while the window still exists, since send needs its peer.
    if (held.isAnyMouseButtonDown())
        release (lastPosition);

    component.removeFromDesktop();
}

void WindowMouse::send (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    lastPosition = position;
    held = modifiers;

    // The platform layer keeps the current modifiers up to date before it forwards an event.
    juce::ModifierKeys::currentModifiers = modifiers;

    // Without a peer no event goes out, though the state above has already changed.
    if (auto* peer = component.getPeer())
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                position,
                                modifiers,
                                juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
}

void WindowMouse::moveTo (juce::Point<float> position)
{
    send (position, held);
}

void WindowMouse::press (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    // Moving first lets the framework find the component under the pointer before the button goes
    // down.
    moveTo (position);
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void WindowMouse::dragTo (juce::Point<float> position)
{
    // The same call as moveTo: the button in held is what makes it a drag.
    send (position, held);
}

void WindowMouse::release (juce::Point<float> position)
{
    // Keyboard modifiers given to press stay in held until the next press replaces them.
    send (position, held.withoutMouseButtons());
}

void WindowMouse::click (juce::Point<float> position)
{
    press (position);
    release (position);
}

void WindowMouse::doubleClick (juce::Point<float> position)
{
    // Both clicks fall on one spot in quick succession, as the framework's own click counting
    // needs.
    click (position);
    click (position);
}
} // namespace vaskebrin::test
