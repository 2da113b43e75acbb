/*
 * Talks to the X server over a connection of its own to find, click and capture windows. Window
 * handles come in and go out as void pointers that carry the X identifier itself. Connection holds
 * the display, the root window and the tree searches that the public methods share. Callers check
 * isOpen first, as the other methods take the display as given. To capture a window that others
 * may cover, redirect it beforehand; that lasts as long as the connection.
 */
#include "support/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xcomposite.h>

#include <unistd.h>

namespace vaskebrin::test
{
namespace
{
::Window toWindow (void* window)
{
    // The pointer is never followed: its value is the window's number.
    return static_cast<::Window> (reinterpret_cast<juce::pointer_sized_uint> (window));
}

// One colour channel of a true-colour pixel, scaled to eight bits.
juce::uint8 channel (unsigned long pixel, unsigned long mask)
{
    // An empty mask has no lowest set bit, so the search below would not end properly.
    if (mask == 0)
        return 0;

    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;

    const auto maximum = mask >> shift;
    const auto value = (pixel & mask) >> shift;
    // Scales by the channel's own maximum: with mask 0xf800 the shift is 11 and the maximum 31, so
    // a value of 16 becomes 131.
    return static_cast<juce::uint8> (value * 255 / maximum);
}

// While it lives, the server handles no other client's requests, so the window stack cannot change
// between a check and the click that relies on it.
class ServerGrab
{
public:
    explicit ServerGrab (Display* displayToGrab)
        : display (displayToGrab)
    {
        XGrabServer (display);
    }

    ~ServerGrab()
    {
        XUngrabServer (display);
        // Sends the buffered ungrab and waits for it; otherwise other clients could stay blocked
        // until the next flush.
        XSync (display, False);
    }

private:
    Display* display;

    JUCE_DECLARE_NON_COPYABLE (ServerGrab)
};
} // namespace

struct XScreen::Connection
{
    Display* display = nullptr;
    ::Window root = 0;
    // True only when both XTest, for clicks, and Composite, for redirection, are present.
    bool hasExtensions = false;

    // The child of the root that holds the window: the window itself without a window
    // manager, its frame with one.
    ::Window topLevelOf (::Window window) const
    {
        // Climbs one parent at a time. With a window inside a frame on the root, the first pass
        // moves to the frame and the second returns it. A failed query gives 0.
        for (;;)
        {
            ::Window windowRoot = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned int numChildren = 0;

            if (XQueryTree (display, window, &windowRoot, &parent, &children, &numChildren) == 0)
                return 0;

            // The server's answer includes a child list that the caller must free, though only the
            // parent matters here.
            if (children != nullptr)
                XFree (children);

            // A parent of 0 means the window is itself a root.
            if (parent == root || parent == 0)
                return window;

            window = parent;
        }
    }

    // The process that the window's client says it runs in, from the property the framework
    // sets on its windows; 0 when it sets none.
    unsigned long processOf (::Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        unsigned long pid = 0;

        // Asks for a single item of the property, which is all a process number takes.
        if (XGetWindowProperty (display, window, XInternAtom (display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                                &type, &format, &count, &remaining, &data)
                == Success
            && data != nullptr)
        {
            // Xlib hands out 32-bit items as an array of longs, even where a long has 64 bits,
            // hence the type of the read.
            if (format == 32 && count == 1)
                pid = *reinterpret_cast<unsigned long*> (data);

            XFree (data);
        }

        return pid;
    }

    juce::String titleOf (::Window window) const
    {
        XTextProperty name {};

        if (XGetWMName (display, window, &name) == 0 || name.value == nullptr)
            return {};

        // The text is copied before Xlib's buffer is freed, and nitems bounds its length.
        const juce::String title (juce::CharPointer_UTF8 (reinterpret_cast<const char*> (name.value)), name.nitems);
        XFree (name.value);
        return title;
    }

    // Whether the point lands in the window or one of its children, going down the stack of
    // mapped windows that hold it.
    bool isHitAt (::Window window, juce::Point<int> screenPoint) const
    {
        for (auto current = root;;)
        {
            ::Window child = 0;
            int x = 0, y = 0;

            // Only child is of use here: the mapped child of current that holds the point, or 0
            // when there is none, which means that something else is on top or the spot is bare.
            if (XTranslateCoordinates (display, root, current, screenPoint.x, screenPoint.y, &x, &y, &child) == 0 || child == 0)
                return false;

            // Stops at the window itself, so a point over one of its own children counts as well.
            if (child == window)
                return true;

            current = child;
        }
    }
};

XScreen::XScreen()
    : connection (std::make_unique<Connection>())
{
    auto& c = *connection;
    // A null name takes the display from the DISPLAY variable.
    c.display = XOpenDisplay (nullptr);

    if (c.display == nullptr)
        return;

    const auto screen = XDefaultScreen (c.display);
    c.root = XRootWindow (c.display, screen);

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The version and base numbers are required by the calls but not used.
    c.hasExtensions = XTestQueryExtension (c.display, &eventBase, &errorBase, &major, &minor) != 0
                      && XCompositeQueryExtension (c.display, &eventBase, &errorBase) != 0;
}

XScreen::~XScreen()
{
    // Closing the connection ends its redirections.
    if (connection->display != nullptr)
        XCloseDisplay (connection->display);
}

bool XScreen::isOpen() const noexcept
{
    return connection->display != nullptr && connection->hasExtensions;
}

juce::Rectangle<int> XScreen::getBounds() const
{
    const auto screen = XDefaultScreen (connection->display);
    return { XDisplayWidth (connection->display, screen), XDisplayHeight (connection->display, screen) };
}

juce::Rectangle<int> XScreen::getWindowArea (void* window) const
{
    auto& c = *connection;
    ::Window windowRoot = 0, child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;

    if (XGetGeometry (c.display, toWindow (window), &windowRoot, &x, &y, &width, &height, &border, &depth) == 0)
        return {};

    // XGetGeometry gives a position relative to the parent, so the window's origin is translated
    // to the root. In a frame at (100, 80) that holds the window at (4, 24), the result is (104,
    // 104).
    XTranslateCoordinates (c.display, toWindow (window), c.root, 0, 0, &x, &y, &child);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

bool XScreen::clickAt (void* window, juce::Point<int> screenPoint)
{
    auto& c = *connection;
    // Held until return, on the early way out too, so raising, checking and clicking happen as one
    // step.
    const ServerGrab grab (c.display);

    // The top-level window is raised, since raising a framed window would only reorder it within
    // its frame.
    XRaiseWindow (c.display, c.topLevelOf (toWindow (window)));

    // If another window still covers the point, no input is sent, so the click cannot land
    // elsewhere.
    if (! c.isHitAt (toWindow (window), screenPoint))
        return false;

    ::Window root = 0, child = 0;
    int pointerX = 0, pointerY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // Remembers where the pointer was, so that it can be put back; the query fails when the
    // pointer is on another screen.
    const auto knowsPointer = XQueryPointer (c.display, c.root, &root, &child, &pointerX, &pointerY, &x, &y, &mask) != 0;

    // Screen -1 stands for the one the pointer is on.
    XTestFakeMotionEvent (c.display, -1, screenPoint.x, screenPoint.y, CurrentTime);
    XTestFakeButtonEvent (c.display, 1, True, CurrentTime);
    XTestFakeButtonEvent (c.display, 1, False, CurrentTime);

    if (knowsPointer)
        XTestFakeMotionEvent (c.display, -1, pointerX, pointerY, CurrentTime);

    return true;
}

bool XScreen::redirect (void* window)
{
    XWindowAttributes attributes;

    if (XGetWindowAttributes (connection->display, toWindow (window), &attributes) == 0)
        return false;

    // The window's contents now live in off-screen storage, so covered parts keep their pixels,
    // while automatic mode still has the server show them.
    XCompositeRedirectWindow (connection->display, toWindow (window), CompositeRedirectAutomatic);
    // Waits until the server has handled the redirection, so that a capture can follow at once.
    XSync (connection->display, False);
    return true;
}

juce::Image XScreen::capture (void* window) const
{
    const auto& c = *connection;
    const auto target = toWindow (window);
    XWindowAttributes attributes;

    // Reading the pixels of a window that is not viewable is an X error, so that case ends here
    // with an empty image.
    if (XGetWindowAttributes (c.display, target, &attributes) == 0 || attributes.map_state != IsViewable)
        return {};

    auto* pixels = XGetImage (c.display, target, 0, 0,
                              static_cast<unsigned int> (attributes.width), static_cast<unsigned int> (attributes.height),
                              ~0UL, ZPixmap);

    if (pixels == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);
    // The masks tell which bits of a pixel hold each colour, so no fixed pixel format is assumed.
    const auto& visual = *attributes.visual;

    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
        {
            const auto pixel = XGetPixel (pixels, x, y);
            image.setPixelAt (x, y, juce::Colour (channel (pixel, visual.red_mask), channel (pixel, visual.green_mask), channel (pixel, visual.blue_mask)));
        }

    // Frees the pixel data along with the structure, so it comes after the last read.
    XDestroyImage (pixels);
    return image;
}

juce::Array<void*> XScreen::findWindowsTitled (const juce::String& title) const
{
    const auto& c = *connection;
    ::Window windowRoot = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int numChildren = 0;
    juce::Array<void*> found;

    // Lists direct children of the root only; a window inside a window manager's frame is not
    // looked at.
    if (XQueryTree (c.display, c.root, &windowRoot, &parent, &children, &numChildren) == 0)
        return found;

    for (unsigned int index = 0; index < numChildren; ++index)
    {
        const auto window = children[index];
        XWindowAttributes attributes;

        // The process must match as well as the title, since another process may show a window of
        // the same name.
        if (XGetWindowAttributes (c.display, window, &attributes) != 0 && attributes.map_state == IsViewable
            && c.processOf (window) == static_cast<unsigned long> (getpid()) && c.titleOf (window) == title)
            found.add (reinterpret_cast<void*> (static_cast<juce::pointer_sized_uint> (window)));
    }

    // The array belongs to the caller, and is null when the root has no children.
    if (children != nullptr)
        XFree (children);

    return found;
}
} // namespace vaskebrin::test
