// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11frames.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The server creates the atom when the name is unknown (the 0 argument), so XCB_ATOM_NONE comes
// back only when the request fails. xcb allocates replies with malloc, hence std::free.
xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists the atom among the hints it supports.
bool supported(xcb_connection_t* c, xcb_atom_t atom) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atomNamed(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    // A property that is not set comes back with format 0, so a root window without the list
    // counts as supporting nothing.
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

} // namespace

// Off X11 there is no native interface: the filter is then not installed, and announced() stays
// false. Support is read once, here.
X11Frames::X11Frames(QWindow& window) : QObject(&window), window_(window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    atom_ = atomNamed(x11->connection(), "_NET_FRAME_EXTENTS");
    announced_ = supported(x11->connection(), atom_);
    qGuiApp->installNativeEventFilter(this);
}

X11Frames::~X11Frames() {
    qGuiApp->removeNativeEventFilter(this);
}

bool X11Frames::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masked off, 0x9c reads as 0x1c,
    // XCB_PROPERTY_NOTIFY.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom != atom_ || property->window != xcb_window_t(window_.winId())) return false;
    // Qt hears of the property after this filter. Some window managers
    // write the same frame again after a move (xfwm4).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Compared when the queued call runs, by which time Qt has the new margins. told_
            // starts at zero margins, so a first report of no frame emits nothing.
            if (window_.frameMargins() == told_) return;
            told_ = window_.frameMargins();
            emit changed();
        },
        Qt::QueuedConnection);
    // False lets the event go on to Qt, which has to handle it to renew frameMargins().
    return false;
}
