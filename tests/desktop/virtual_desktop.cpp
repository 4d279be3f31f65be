/*
 * Runs an Xvfb server as a child process and drives it from outside, as a user would. The
 * constructor starts the server, waits for its display number and publishes that in DISPLAY. The
 * static methods hold no connection of their own and find the server through that variable, so a
 * desktop must exist before one of them is called or a window is opened. Input goes through
 * xdotool, key mapping and closing through Xlib, and the screen is read from the framebuffer file
 * in the temporary folder. Ending the desktop stops the server first and then removes that folder.
 */
#include "desktop/virtual_desktop.h"

#include "base/files.h"

#include <X11/Xlib.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace mj {

VirtualDesktop::VirtualDesktop(PixelSize size)
    : m_size(size), m_folder(std::filesystem::temp_directory_path() / "mahjong-desktop-XXXXXX") {
    int ends[2];
    // mkdtemp() replaces the six X's in place, so m_folder holds the real path from here on.
    if (!mkdtemp(m_folder.data()) || pipe(ends) != 0) throw std::runtime_error("cannot prepare the desktop");
    const std::string screen = fmt::format("{}x{}x24", size.width, size.height);
    const std::string answerTo = std::to_string(ends[1]);
    m_server = fork();
    if (m_server == 0) {
        // Ends the server when its parent dies, so that a crashed test, which runs no destructor,
        // leaves none behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               m_folder.c_str(), "-nolisten", "tcp", "-noreset", nullptr);
        // Reached only when execlp() failed. _exit() skips the exit handlers and stream buffers
        // copied from the parent, and the closed pipe tells the parent of the failure.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would wait for ever if the server died
    // without writing.
    close(ends[1]);
    // The server picks a free display, and writes its number on a line when it is ready.
    std::string display = ":";
    // "99" and a line end give ":99"; the end of the pipe stops the loop too.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") {
        // The destructor does not run for a constructor that throws, so the cleaning up is done by
        // hand.
        stop();
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDesktop::~VirtualDesktop() {
    stop();
}

void VirtualDesktop::stop() {
    // A failed fork() leaves -1 here, and kill() with -1 would signal all processes it may reach.
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        // Besides reaping the child, this makes sure that the server no longer uses the folder
        // when it is removed.
        waitpid(m_server, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void VirtualDesktop::click(Vec2 point) {
    xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
}

void VirtualDesktop::xdotool(const std::string& arguments, bool wait) {
    // In the background the shell returns at once, so the caller can go on running frames; the
    // check below then sees the shell's status and not that of xdotool.
    const std::string command = "xdotool " + arguments + (wait ? "" : " &");
    if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + arguments);
}

void VirtualDesktop::addKeys(std::u32string_view text) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw std::runtime_error("cannot reach the desktop's keyboard");
    int first = 0;
    int last = 0;
    int perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    auto character = text.begin();
    for (int code = first; code <= last && character != text.end(); ++code) {
        const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - first) * perKey;
        // Only a key with no symbol in any of its columns is free; others keep their meaning.
        if (std::any_of(syms, syms + perKey, [](KeySym sym) { return sym != NoSymbol; })) continue;
        // Unicode characters have key symbols of their own, above this bit.
        KeySym sym = 0x01000000 | *character++;
        // The character 中, U+4E2D, becomes the symbol 0x01004E2D. Each key code is visited once,
        // so the map fetched before the loop need not be read again.
        XChangeKeyboardMapping(display, code, 1, &sym, 1);
    }
    XFree(map);
    // Waits until the server has handled the changes, so that typing started after the return
    // finds the keys.
    XSync(display, False);
    XCloseDisplay(display);
    if (character != text.end()) throw std::runtime_error("the desktop's keyboard has no free keys left");
}

bool VirtualDesktop::requestClose(std::string_view title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw std::runtime_error("cannot reach the desktop");
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The length is asked for in units of four bytes, so titles are compared up to 4096 bytes.
    // Xlib allocates the text, which is released on both outcomes of the comparison.
    const auto titled = [&](::Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long length = 0;
        unsigned long left = 0;
        unsigned char* text = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &length, &left, &text) !=
            Success)
            return false;
        const bool same = text != nullptr && std::string_view(reinterpret_cast<char*>(text), length) == title;
        if (text != nullptr) XFree(text);
        return same;
    };
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    // Only direct children of the root are searched. Top-level windows stay there because no
    // window manager is started that could put them into frames of its own.
    const ::Window* found = std::find_if(children, children + count, titled);
    const bool sent = found != children + count;
    if (sent) {
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = *found;
        close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the message goes to the client that created the window. It must
        // be sent before the children are freed, since `found` points into them.
        XSendEvent(display, *found, False, NoEventMask, &close);
    }
    if (children != nullptr) XFree(children);
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

Bitmap VirtualDesktop::screen() const {
    // The file ends with the pixels: blue, green, red and a spare byte each.
    const std::string file = readFile(m_folder + "/Xvfb_screen0").value();
    Bitmap picture = Bitmap::filled(m_size, kBlack);
    // Counts back from the end, so the length of the header does not matter: a screen of 2 by 1
    // pixels would take the last 8 bytes.
    std::size_t at = file.size() - 4 * picture.pixels.size();
    // Captures `at` by reference, so the same offsets 0 to 2 read the next pixel after each step
    // of 4.
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(file.at(at + offset)); };
    for (Color& pixel : picture.pixels) {
        pixel = {byte(2), byte(1), byte(0)};
        at += 4;
    }
    return picture;
}

} // namespace mj
