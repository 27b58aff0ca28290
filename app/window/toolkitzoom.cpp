// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkitzoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr const char* menuBarClass = "QMenuBar";
constexpr const char* menuClass = "QMenu";
constexpr const char* toolTipClass = "QTipLabel"; // what QToolTip shows its text in

// While zoomed: the fonts the system gave, to go back to at 1:1.
struct SystemFonts {
    QFont menuBar, menu, toolTip;
};
std::optional<SystemFonts> systemFonts;
double shownScale = 1;
qreal warningPoints = 0; // zoomed: the warnings' size; else none of ours

QFont scaled(QFont font, double scale) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

// The menu bar's font at a scale of the layout, as zoomToolkit gives it.
QFont menuBarFontAt(double scale) {
    scale = std::max(1.0, scale);
    const QFont system = systemFonts ? systemFonts->menuBar : QApplication::font(menuBarClass);
    return scale == 1 ? system : scaled(system, scale);
}

// The height of the tallest caption of the menu bar, in these metrics.
int captionsHeight(const QMenuBar& bar, const QFontMetrics& metrics) {
    int height = metrics.height();
    const QList<QAction*> menus = bar.actions();
    for (const QAction* menu : menus)
        height = std::max(height, metrics.size(Qt::TextShowMnemonic, menu->text()).height());
    return height;
}

} // namespace

void zoomToolkit(double scale, qreal boxPoints) {
    scale = std::max(1.0, scale);
    warningPoints = scale > 1 ? boxPoints : 0;
    if (scale == shownScale) return;
    if (!systemFonts)
        systemFonts = SystemFonts{QApplication::font(menuBarClass), QApplication::font(menuClass),
                                  QApplication::font(toolTipClass)};
    // Class fonts reach the menus and the tooltip that the toolkit makes
    // from now on, such as a box's context menu; those made already keep
    // the font they were made with, and are given it.
    QApplication::setFont(scaled(systemFonts->menuBar, scale), menuBarClass);
    QApplication::setFont(scaled(systemFonts->menu, scale), menuClass);
    QApplication::setFont(scaled(systemFonts->toolTip, scale), toolTipClass);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QMenu*>(widget))
            widget->setFont(scale == 1 ? QFont() : QApplication::font(menuClass));
        else if (widget->inherits(toolTipClass))
            widget->setFont(QApplication::font(toolTipClass));
    }
    if (scale == 1) systemFonts.reset();
    shownScale = scale;
}

// The captions' lines grow with their font's size; measured at 1:1 and
// scaled, with a pixel to spare for the rounding of each size, rather than
// measured in a face of every size tried.
int menuBarHeightAt(const QMenuBar& bar, int width, double scale) {
    const int frame = bar.heightForWidth(width) - captionsHeight(bar, bar.fontMetrics());
    const int atOne = captionsHeight(bar, QFontMetrics(menuBarFontAt(1), &bar));
    return frame + (scale <= 1 ? atOne : int(std::ceil(atOne * scale)) + 1);
}

void zoomMessageBox(QMessageBox& box) {
    if (warningPoints <= 0) return;
    QFont font = QApplication::font(&box);
    const qreal system = font.pointSizeF() > 0 ? font.pointSizeF() * shownScale : 0;
    font.setPointSizeF(std::max(system, warningPoints));
    // Set on the box, so that its text and its button inherit it.
    box.setFont(font);
    for (QAbstractButton* button : box.buttons())
        button->setIconSize(button->iconSize() * shownScale);
    if (const QPixmap picture = box.iconPixmap(); !picture.isNull())
        box.setIconPixmap(picture.scaled(picture.size() * shownScale, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation));
    // QMessageBox wraps a text wider than 500 pixels, and never grows past
    // 1000 (less on a small screen) without breaking words: a large text
    // keeps whole lines up to a little short of that.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int screen = box.screen()->availableGeometry().width();
        const int widest = std::max(0, std::min(screen - 480, 1000) - 100);
        label->setMinimumWidth(
            std::min(widest, QFontMetrics(font).horizontalAdvance(box.text()) + 1));
    }
}
