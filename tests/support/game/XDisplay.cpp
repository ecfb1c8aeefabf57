/*
 * Drives an X display through Xlib. The constructor opens one connection that all the methods
 * share and the destructor closes it. Find turns a title into a window id, which the other three
 * methods take: to send a close request, to locate the pointer or to copy the window's pixels.
 */
#include "support/game/XDisplay.h"

#include <stdexcept>

// Last, since it defines words such as None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qs {
namespace {

// The header keeps the connection as a void*, so Xlib's macros stay out of the files that include
// it.
Display* Of(void* display) { return static_cast<Display*>(display); }

}  // namespace

XDisplay::XDisplay(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
    // A throw here skips the destructor, so XCloseDisplay never gets a null connection.
    if (!display_) throw std::runtime_error("cannot open the display " + name);
}

XDisplay::~XDisplay() { XCloseDisplay(Of(display_)); }

unsigned long XDisplay::Find(const std::string& title) {
    Display* display = Of(display_);
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    // This lists direct children of the root alone. A window manager that wraps windows in frames
    // would put the titled window one level deeper, beyond this search.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

void XDisplay::AskToClose(unsigned long window) {
    Display* display = Of(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // No reply is awaited, so without the flush the event could stay in the client's buffer.
    XFlush(display);
}

std::pair<int, int> XDisplay::PointerIn(unsigned long window) {
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned buttons = 0;
    XQueryPointer(Of(display_), window, &root, &child, &rootX, &rootY, &x, &y, &buttons);
    return {x, y};
}

Bitmap XDisplay::Picture(unsigned long window) {
    Display* display = Of(display_);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window's picture");
    Bitmap picture = Bitmap::Filled(attributes.width, attributes.height, Colour::black);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The image starts at the top row, the bitmap at the bottom one: with a height of 4, y
            // = 0 goes to row 3.
            const std::size_t row = std::size_t(picture.height - 1 - y);
            const std::size_t at = (row * std::size_t(picture.width) + std::size_t(x)) * 4;
            picture.rgba[at] = std::uint8_t(pixel >> 16);
            picture.rgba[at + 1] = std::uint8_t(pixel >> 8);
            picture.rgba[at + 2] = std::uint8_t(pixel);
        }
    }
    XDestroyImage(image);
    return picture;
}

}  // namespace qs
