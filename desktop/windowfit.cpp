#include "windowfit.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> XcbReply<Reply> owned(Reply* reply) {
    return XcbReply<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the window manager has let go of an unmapped window: it removes
// WM_STATE or sets it to WithdrawnState (0).
bool withdrawn(const QWindow& window) {
    xcb_connection_t* c = x11Connection();
    if (!c) return true;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const auto reply = owned(xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), wmState, wmState, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return true;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) == 0;
}

// Forgets the state that a window manager left on a withdrawn window, as
// the window manager should have done itself.
void forgetState(const QWindow& window) {
    xcb_connection_t* c = x11Connection();
    if (!c) return;
    xcb_delete_property(c, static_cast<xcb_window_t>(window.winId()), atom(c, "_NET_WM_STATE"));
    xcb_flush(c);
}

QList<xcb_atom_t> netWmState(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 32), nullptr));
    QList<xcb_atom_t> atoms;
    if (!reply || reply->format != 32) return atoms;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        atoms.append(values[i]);
    return atoms;
}

// The frame around the window as the window manager reports it now; Qt may
// hold on to an earlier report.
QMargins frameExtents(const QWindow& window) {
    xcb_connection_t* c = x11Connection();
    if (!c) return window.frameMargins();
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const auto reply = owned(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()),
                                                extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return window.frameMargins();
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const qreal dpr = window.devicePixelRatio();
    const auto logical = [dpr](std::uint32_t pixels) {
        return static_cast<int>(std::ceil(pixels / dpr));
    };
    return {logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3])};
}

// Rolled up to its title bar by the window manager, the window hides every
// control; it is unrolled.
void unshade(const QWindow& window) {
    xcb_connection_t* c = x11Connection();
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t shaded = atom(c, "_NET_WM_STATE_SHADED");
    if (!netWmState(c, id).contains(shaded)) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(c, "_NET_WM_STATE");
    message.data.data32[0] = 0; // remove
    message.data.data32[1] = shaded;
    message.data.data32[3] = 1; // from an application
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// How long the window manager gets to answer one request before the next
// look; how many looks it gets at start to maximize the window; how often a
// window that it kept maximized is mapped maximized again before the window
// fills the work area itself instead. Together well under a second.
constexpr int answerMs = 60;
constexpr int maximizeLooks = 2;
constexpr int maximizeRemaps = 3;
// How often to look whether the window manager has let go of a window.
constexpr int withdrawPollMs = 20;
// Corrections in a row that do not settle the window; then it waits for the
// next change from outside rather than fight a window manager that refuses.
// A look after this long a quiet spell answers a new change from outside,
// which gets a fresh set of corrections.
constexpr int correctionLimit = 6;
constexpr int quietMs = 500;

// How often to look whether the window manager rolled the window up: Qt
// tells nothing of it.
constexpr int shadePollMs = 500;

// Rounding of scaled coordinates may leave a pixel of the work area bare.
constexpr int slack = 1;

bool fillsArea(QRect frame, QRect area) {
    return area.contains(frame) && frame.width() >= area.width() - slack &&
           frame.height() >= area.height() - slack;
}

} // namespace

WindowFit::WindowFit(QWidget& window) : QObject(&window), window_(window) {
    soon_.setSingleShot(true);
    connect(&soon_, &QTimer::timeout, this, &WindowFit::check);
    shade_.setInterval(shadePollMs);
    connect(&shade_, &QTimer::timeout, this, [this] {
        if (window_.isVisible() && !window_.isMinimized() && !remapping_)
            unshade(*window_.windowHandle());
    });
}

// The window is mapped maximized and at a fixed size: window managers that
// can hold both keep it so; for the others check() falls back to filling.
void WindowFit::show() {
    window_.winId();
    QWindow* handle = window_.windowHandle();
    connect(handle, &QWindow::screenChanged, this, &WindowFit::followScreen);
    followScreen(handle->screen());
    const QRect area = workArea();
    // Smaller than the maximized window will be: a window manager that
    // maximizes a window of fixed size still keeps it at its least size.
    const QRect half(area.topLeft(), area.size() / 2);
    window_.setFixedSize(half.size());
    window_.setGeometry(half);
    window_.setWindowState(Qt::WindowMaximized);
    window_.show();
    soon_.start(answerMs);
    shade_.start();
}

void WindowFit::windowChanged() {
    if (window_.isVisible()) soon_.start(answerMs);
}

void WindowFit::followScreen(QScreen* screen) {
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::screenChanged);
        connect(screen, &QScreen::geometryChanged, this, &WindowFit::screenChanged);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &WindowFit::screenChanged);
    }
    screenChanged();
}

// A new screen or a new size of it: the window gets a fresh set of tries.
void WindowFit::screenChanged() {
    attempts_ = 0;
    windowChanged();
}

QRect WindowFit::workArea() const {
    return screen_ ? screen_->availableGeometry() : QRect();
}

void WindowFit::check() {
    if (lastCheck_.isValid() && lastCheck_.elapsed() > quietMs) attempts_ = 0;
    lastCheck_.restart();
    if (finishRemap()) return;
    if (!window_.isVisible() || window_.isMinimized() || workArea().isEmpty()) return;
    const QRect area = workArea();
    const bool maximized = window_.isMaximized();
    const QMargins frame = frameExtents(*window_.windowHandle());
    // Once the window manager has shown that it keeps this window maximized,
    // only maximized counts as settled.
    const bool wanted = mode_ == Mode::Filled || maximized;
    if (fillsArea(window_.geometry().marginsAdded(frame), area) && wanted) {
        settle();
        return;
    }
    if (attempts_ >= correctionLimit) return;
    ++attempts_;
    if (mode_ == Mode::Starting && attempts_ <= maximizeLooks) {
        soon_.start(answerMs); // the window manager may still be answering
        return;
    }
    if (mode_ == Mode::Maximized && attempts_ <= maximizeRemaps) {
        // Unmaximized, moved or resized: this window manager maximizes a
        // window that is mapped maximized, so map it so again.
        remap(Qt::WindowMaximized, area, frame);
        return;
    }
    setMode(Mode::Filled);
    if (maximized) {
        // Marked maximized without covering the work area: the window
        // manager would keep the frame of a maximized window around a
        // window that is not, so it manages the window afresh.
        remap(Qt::WindowNoState, area, frame);
        return;
    }
    fill(area, frame);
}

void WindowFit::setMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    emit modeChanged(mode_);
}

void WindowFit::settle() {
    attempts_ = 0;
    setMode(window_.isMaximized() ? Mode::Maximized : Mode::Filled);
    const QSize size = window_.size();
    if (size != clientSize_) {
        clientSize_ = size;
        emit clientSizeChanged(size);
    }
}

// Fills the work area as a maximized window would, at a fixed size, so that
// the window manager offers neither resizing nor maximizing.
void WindowFit::fill(QRect area, QMargins frame) {
    // At a fractional scale a place rounds to the nearest screen pixel: the
    // window keeps one pixel clear at the right and the bottom.
    const qreal dpr = window_.devicePixelRatio();
    const int rounding = dpr == std::floor(dpr) ? 0 : 1;
    const QRect inside = area.marginsRemoved(frame + QMargins(0, 0, rounding, rounding));
    window_.setFixedSize(inside.size());
    window_.setGeometry(inside);
    soon_.start(answerMs);
}

// The window manager manages the window afresh, in the given state. Some
// window managers leave the state of a withdrawn window as it was, and Qt
// adds to whatever it finds there on mapping: so once the window manager
// has let go of the window, its state is cleared, then it is mapped again.
void WindowFit::remap(Qt::WindowState state, QRect area, QMargins frame) {
    window_.hide();
    remapping_ = Remap{state, area, frame};
    soon_.start(withdrawPollMs);
}

bool WindowFit::finishRemap() {
    if (!remapping_) return false;
    if (!withdrawn(*window_.windowHandle())) {
        soon_.start(withdrawPollMs);
        return true;
    }
    const Remap r = *remapping_;
    remapping_.reset();
    forgetState(*window_.windowHandle());
    window_.setWindowState(r.state);
    if (r.state == Qt::WindowNoState) {
        // Mapped smaller than the work area: a window manager may maximize
        // a window mapped as large as the work area (xfwm4 does, marking it
        // only); the next look fills the work area.
        const QRect half(r.area.topLeft() + QPoint(r.frame.left(), r.frame.top()),
                         r.area.size() / 2);
        window_.setFixedSize(half.size());
        window_.setGeometry(half);
    } else {
        fill(r.area, r.frame);
    }
    window_.show();
    return true;
}
