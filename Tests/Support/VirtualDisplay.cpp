/*
 * Runs an Xvfb server of its own and reads its screen. The constructor starts the server and
 * learns its display number, which xdotool() and close() then use to reach it, while screen()
 * needs no connection and reads the file that the server keeps in the folder.
 */
#include "Support/VirtualDisplay.h"

#include <X11/Xlib.h>

#include "Host/Shared/BigEndian.h"

VirtualDisplay::VirtualDisplay(int width, int height)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder.path(), "-screen", "0",
              std::to_string(width) + 'x' + std::to_string(height) + "x24"}) {
    // With -displayfd the server picks a free number and writes it with a line end. Waiting for
    // the line end keeps a half-written number, such as the 1 of 12, from being read.
    if (!eventually([this] { return server.output().ends_with('\n'); })) throw std::runtime_error(server.errors());
    displayName = ':' + std::to_string(std::stoi(server.output()));
}

std::string VirtualDisplay::xdotool(const std::string& words) const {
    Process::Words command{"xdotool"};
    std::istringstream stream(words);
    for (std::string word; stream >> word;) command.push_back(word);
    Process tool(command, {"DISPLAY=" + displayName, "LC_ALL=C.UTF-8"});
    if (tool.finish() != 0) throw std::runtime_error("xdotool " + words + ": " + tool.errors());
    return tool.output();
}

// The server keeps its screen in a window-dump file: a header, a palette, and then rows of blue, green, red and
// nothing.
engine::Bitmap VirtualDisplay::screen() const {
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20, PIXEL_BYTES = 4;
    const std::string dump = folder.read("Xvfb_screen0");
    engine::Bitmap bitmap{int(host::bigEndian(dump, WIDTH_AT, 4)), int(host::bigEndian(dump, HEIGHT_AT, 4)), {}};
    // Pixels are counted back from the end, so the lengths of header and palette need not be
    // known: 100 by 50 pixels are the last 20000 bytes.
    for (size_t at = dump.size() - PIXEL_BYTES * bitmap.width * bitmap.height; at < dump.size(); at += PIXEL_BYTES) {
        bitmap.pixels.push_back({uint8_t(dump[at + 2]), uint8_t(dump[at + 1]), uint8_t(dump[at])});
    }
    return bitmap;
}

void VirtualDisplay::close(const std::string& window) const {
    ::Display* connection = XOpenDisplay(displayName.c_str());
    if (!connection) throw std::runtime_error("cannot reach " + displayName);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(window);
    request.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(connection);  // which sends it
}
