#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vaskebrin::test
{
// The X server as a person in front of it meets it: the real pointer and button, driven
// through the XTEST extension, and the pixels of a window. A connection of the test's own,
// apart from the framework's, so it sees what any client draws, an embedded plug-in window
// included. Windows are X window ids, as a peer's native handle gives them.
//
// Other test processes may share the server and its one pointer: a click runs while the
// server serves no other client, so no window can come over the spot and nobody can move
// the pointer in between, and it puts the pointer back where it was.
class XScreen
{
public:
    XScreen();
    ~XScreen();

    // Whether the display opened and offers XTEST and Composite.
    bool isOpen() const noexcept;

    juce::Rectangle<int> getBounds() const;

    // Where the window is on the screen, and its size.
    juce::Rectangle<int> getWindowArea (void* window) const;

    // Raises the window's top-level window and clicks the left button at the screen point;
    // false, and nothing pressed, when the point does not land in the window.
    bool clickAt (void* window, juce::Point<int> screenPoint);

    // Has the server draw a top-level window and everything inside it into a picture of its
    // own, so that its pixels stay whole while other windows lie over it. Call it before the
    // window is shown; until its clients draw, it holds what the screen showed where it
    // appeared. False while the server does not know the window yet (its client has not
    // sent it).
    bool redirect (void* window);

    // The pixels of a window with everything inside it: as the screen shows them, or, for a
    // redirected window, its own picture whatever lies over it.
    juce::Image capture (void* window) const;

    // The shown top-level windows of this process with the title, whichever copy of the
    // framework made them: the test's own or the plug-in's.
    juce::Array<void*> findWindowsTitled (const juce::String& title) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;

    JUCE_DECLARE_NON_COPYABLE (XScreen)
};
} // namespace vaskebrin::test
