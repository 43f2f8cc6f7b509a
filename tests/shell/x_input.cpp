/*
 * Finds a viewable window of a given size on the default X display and sends it synthetic key and
 * pointer events. The public calls forward to State, which owns the connection and remembers the
 * window. find_window has to return true before key, move or button is called, because those use
 * the connection and the window without checking either. Every event leaves through send, which
 * waits for the server before it returns.
 */
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace yw::test {

struct XInput::State {
    State() : display_(XOpenDisplay(nullptr)) {}
    ~State() {
        if (display_) XCloseDisplay(display_);
    }
    bool find_window(int width, int height) {
        if (!display_) return false;
        window_ = search(DefaultRootWindow(display_), width, height);
        return window_ != 0;
    }
    void key(KeySym sym, bool down) {
        XEvent e{};
        e.xkey.type = down ? KeyPress : KeyRelease;
        fill(e.xkey);
        // The event carries a keycode, not a symbol, so the symbol is looked up in the keyboard
        // map of this connection.
        e.xkey.keycode = XKeysymToKeycode(display_, sym);
        send(e, down ? KeyPressMask : KeyReleaseMask);
    }
    // Motion and button events share their leading fields, so one filling serves both.
    void pointer(int type, int x, int y, long mask) {
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.display = display_;
        e.xbutton.window = window_;
        e.xbutton.root = DefaultRootWindow(display_);
        e.xbutton.time = CurrentTime;
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.same_screen = True;
        // A motion event keeps its is_hint flag in this place, so the field stays zero for motion.
        if (type != MotionNotify) e.xbutton.button = Button1;
        send(e, mask);
    }
    void move(int x, int y) { pointer(MotionNotify, x, y, PointerMotionMask); }
    void button(int x, int y, bool down) {
        pointer(down ? ButtonPress : ButtonRelease, x, y, down ? ButtonPressMask : ButtonReleaseMask);
    }

    // Depth first, starting with w itself: a parent of the right size wins over its children, and
    // the first match ends the loop. Windows that are not viewable are passed over, yet their
    // children are still searched. Zero means no match.
    Window search(Window w, int width, int height) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable && a.width == width &&
            a.height == height) {
            return w;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (XQueryTree(display_, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i) found = search(children[i], width, height);
            // Xlib allocates the child list and leaves it to the caller to free; it is null when
            // there are no children.
            if (children) XFree(children);
        }
        return found;
    }
    void fill(XKeyEvent& k) {
        k.display = display_;
        k.window = window_;
        k.root = DefaultRootWindow(display_);
        k.time = CurrentTime;
        k.same_screen = True;
    }
    void send(XEvent& e, long mask) {
        XSendEvent(display_, window_, True, mask, &e);
        XSync(display_, False);  // the server has made the event before we go on
    }
    Display* display_ = nullptr;
    Window window_ = 0;
};


XInput::XInput() : s_(std::make_unique<State>()) {}
XInput::~XInput() = default;
bool XInput::find_window(int width, int height) { return s_->find_window(width, height); }
void XInput::key(XKey key, bool down) {
    KeySym sym = XK_space;
    switch (key) {
        case XKey::escape: sym = XK_Escape; break;
        case XKey::d: sym = XK_d; break;
        case XKey::space: sym = XK_space; break;
        case XKey::e: sym = XK_e; break;
        case XKey::j: sym = XK_j; break;
        case XKey::enter: sym = XK_Return; break;
    }
    s_->key(sym, down);
}
void XInput::move(int x, int y) { s_->move(x, y); }
void XInput::button(int x, int y, bool down) { s_->button(x, y, down); }

}  // namespace yw::test
