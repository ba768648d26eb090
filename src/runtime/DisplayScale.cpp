// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#if defined(ORBALIS_HAVE_XCB)
#include <xcb/randr.h>
#include <xcb/xcb.h>
#endif

namespace rt::displayscale {
namespace {
QStringList gSetHere;  // the variables set for this process alone
double gChosen = 1.0;  // before the toolkit runs
}

double chooseScale(QSize available)
{
    if (available.width() <= 0 || available.height() <= 0)
        return 1.0;
    const double room =
        std::min(0.9 * available.width() / kDesign.width(), 0.9 * available.height() / kDesign.height());
    // Steps of a half: 1.5 is the first that makes a visible difference, and
    // halves keep the design's even pixel sizes whole or half.
    const double steps = std::floor(room * 2.0 + 1e-9) / 2.0;
    return std::max(1.0, steps);
}

#if defined(ORBALIS_HAVE_XCB)
namespace {
// The connection of the query, kept until the toolkit has its own: the last
// client leaving resets a display server that has no other (a virtual one),
// and the toolkit would wait for that.
xcb_connection_t* gHeld = nullptr;

void release()
{
    if (gHeld)
        xcb_disconnect(gHeld);
    gHeld = nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The primary monitor (RandR 1.5), where the toolkit puts its first window.
std::optional<QRect> primaryMonitor(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_randr_id);
    if (!ext || !ext->present)
        return std::nullopt;
    xcb_randr_query_version_reply_t* v = xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr);
    const bool has15 = v && (v->major_version > 1 || v->minor_version >= 5);
    std::free(v);
    if (!has15)
        return std::nullopt;
    xcb_randr_get_monitors_reply_t* m = xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr);
    if (!m)
        return std::nullopt;
    std::optional<QRect> found;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(m); it.rem; xcb_randr_monitor_info_next(&it)) {
        const QRect r(it.data->x, it.data->y, it.data->width, it.data->height);
        if (it.data->primary || !found)
            found = r;
        if (it.data->primary)
            break;
    }
    std::free(m);
    return found;
}
}

std::optional<QRect> queryAvailableArea()
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return std::nullopt;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    const xcb_screen_t* screen = it.data;
    QRect area(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (std::optional<QRect> monitor = primaryMonitor(c, screen->root); monitor && monitor->isValid())
        area = *monitor;
    // The window manager's free area (panels left out), of the first desktop.
    if (const xcb_atom_t name = atom(c, "_NET_WORKAREA"); name != XCB_ATOM_NONE) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, name, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        if (p && p->format == 32 && xcb_get_property_value_length(p) >= 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p));
            const QRect workArea{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
            if (const QRect both = area & workArea; both.isValid())
                area = both;
        }
        std::free(p);
    }
    release();
    gHeld = c;
    return area;
}
#else
std::optional<QRect> queryAvailableArea() { return std::nullopt; }
namespace {
void release() { }
}
#endif

double applyBeforeToolkit()
{
    // The user's own choice wins.
    if (!qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        return 1.0;
    if (const QByteArray own = qgetenv("QT_SCALE_FACTOR"); !own.isEmpty()) {
        bool ok = false;
        const double s = own.toDouble(&ok);
        gChosen = ok && s > 0 ? s : 1.0;
        return gChosen;
    }
    // Only the X11 display can be asked before the toolkit connects. In a
    // Wayland session the toolkit may take Wayland, whose compositor scales
    // the windows itself: the program leaves it to it.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return 1.0;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 1.0;
    const std::optional<QRect> area = queryAvailableArea();
    const double scale = area ? chooseScale(area->size()) : 1.0;
    // The scale is the whole of it: no second factor from the screen's dots
    // per inch, and no rounding of ours to whole numbers.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        gSetHere << "QT_ENABLE_HIGHDPI_SCALING";
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (scale != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        gSetHere << "QT_SCALE_FACTOR";
    }
    gChosen = scale;
    return scale;
}

double current()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return gChosen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : gChosen;
}

void toolkitStarted()
{
    for (const QString& name : std::exchange(gSetHere, {}))
        qunsetenv(name.toLatin1().constData());
    release();
}
}
