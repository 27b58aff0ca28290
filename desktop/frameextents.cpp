// SPDX-License-Identifier: GPL-3.0-or-later
#include "frameextents.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Null when Qt runs on a platform other than X11; the constructor then leaves atom_ at 0 and
// margins() returns nothing.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// xcb hands out replies allocated with malloc, so the caller frees them; a null reply is held
// without calling free.
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, &std::free};
}

// The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE comes back only when
// the request fails.
xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists the atom among the hints it supports.
bool supported(xcb_connection_t* c, xcb_atom_t atom) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atomNamed(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, and each atom takes four.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

} // namespace

FrameExtents::FrameExtents(QWindow& window) : QObject(&window), window_(window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    atom_ = atomNamed(c, "_NET_FRAME_EXTENTS");
    announced_ = supported(c, atom_);
    qGuiApp->installNativeEventFilter(this);
}

FrameExtents::~FrameExtents() {
    qGuiApp->removeNativeEventFilter(this);
}

std::optional<QMargins> FrameExtents::margins() const {
    xcb_connection_t* c = connection();
    if (!c || !atom_) return std::nullopt;
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window_.winId()), atom_, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Exactly four 32-bit values, 16 bytes, make a frame; a property that is absent or of another
    // shape counts as not told.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const qreal dpr = window_.devicePixelRatio();
    const auto logical = [dpr](std::uint32_t pixels) { return int(std::ceil(pixels / dpr)); };
    // The property holds left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // At a ratio of 1.5, the values 1, 1, 25, 5 become left 1, top 17, right 1, bottom 4, rounded
    // up so that the frame is not underestimated.
    return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
}

bool FrameExtents::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; it is masked off before comparing the type.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom != atom_ || property->window != xcb_window_t(window_.winId())) return false;
    // Some window managers write the same frame again after a move (xfwm4).
    const std::optional<QMargins> now = margins();
    if (now != known_) {
        known_ = now;
        emit changed();
    }
    // Qt still has to handle the event itself, so it is not swallowed.
    return false;
}
