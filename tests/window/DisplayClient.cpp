/*
 * Drives an X display as a client of its own: it looks through the root's children for the window
 * whose process id property matches, copies its pixels into a Frame, and sends fake pointer and
 * key events through XTest. The constructor leaves display_ null on failure, and the other calls
 * pass it straight to Xlib, so Connected must be checked first. Windows may vanish at any time, so
 * look-ups and captures report that as an empty result.
 */
#include "window/DisplayClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace varnhold::window {
namespace {

// A window that goes away between a look-up and a use raises an X error; by default Xlib ends the
// process on one. Here it only makes that call come back empty.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

std::optional<pid_t> PidOf(Display* display, Window window) {
  // True means the atom is looked up but not created; None then says that no client on this
  // display has used the property yet.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && format == 32 && count == 1) {
    // Xlib hands over format 32 data as an array of long, even where long has 64 bits, so it has
    // to be read as unsigned long and not as a 32-bit integer.
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

}  // namespace

DisplayClient::DisplayClient(const std::string& displayName) {
  // The handler applies to the whole process, not to this connection alone.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(displayName.c_str());
  if (display_ == nullptr) {
    error_ = "cannot open the display " + displayName;
    return;
  }
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  // The four outputs are required by the call but not used; only the extension's presence matters.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    error_ = "the display " + displayName + " has no XTest extension";
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

DisplayClient::~DisplayClient() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::optional<DisplayClient::WindowId> DisplayClient::FindWindowOf(pid_t pid) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) return std::nullopt;
  // Copied so that Xlib's list can be freed at once and the loop may return early. With no
  // children the range is empty.
  const std::vector<Window> windows(children, children + count);
  if (children != nullptr) XFree(children);
  for (const Window window : windows) {
    XWindowAttributes attributes;
    // Windows that have gone or are not on screen yet are skipped, so a caller can simply ask
    // again until the program's window appears.
    if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) continue;
    if (PidOf(display_, window) == pid) return window;
  }
  return std::nullopt;
}

Frame DisplayClient::Capture(WindowId window) {
  XWindowAttributes attributes;
  // XGetImage needs a viewable window, and the size read here sets how much is fetched.
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) return {};
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<Rgb> pixels;
  pixels.reserve(static_cast<std::size_t>(attributes.width) * static_cast<std::size_t>(attributes.height));
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x00D4A017
      // becomes 212, 160, 23.
      pixels.push_back({static_cast<std::uint8_t>((pixel & image->red_mask) >> 16U),
                        static_cast<std::uint8_t>((pixel & image->green_mask) >> 8U),
                        static_cast<std::uint8_t>(pixel & image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return Frame(attributes.width, attributes.height, std::move(pixels));
}

void DisplayClient::Tap(WindowId window, int x, int y) {
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  // XTest moves the pointer in root coordinates: (10, 20) in a window placed at (100, 50) becomes
  // (110, 70).
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  // Sends the press before the pause. Left in Xlib's buffer, it would reach the server together
  // with the release.
  XFlush(display_);
  // A finger rests a moment: the game must see the press and the release in separate frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void DisplayClient::Type(const std::string& text) {
  for (const char c : text) {
    const std::string name(1, c);
    // A letter or digit is its own keysym name, so the one-character string can be looked up
    // directly. Characters without a key code are skipped.
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
    if (key == 0) continue;
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XFlush(display_);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void DisplayClient::Move(WindowId window, int x, int y) {
  XMoveWindow(display_, window, x, y);
  // Waits until the server has handled the move, so that a following Tap translates its point from
  // the new position.
  XSync(display_, False);
}

}  // namespace varnhold::window
