#include "colori.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace colori {

namespace {

QByteArray propertyName(QPalette::ColorRole role) { return "colore:" + QByteArray::number(role); }

void apply(QWidget* widget, QPalette::ColorRole role, std::uint32_t value)
{
    const QPalette system = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, resolve(value, system, group));
    widget->setPalette(palette);
}

void applyAll(QWidget* widget)
{
    for (const QByteArray& name : widget->dynamicPropertyNames())
        if (name.startsWith("colore:"))
            apply(widget, QPalette::ColorRole(name.mid(7).toInt()),
                  widget->property(name).toUInt());
}

// Looks system colours up again when the application's palette changes.
// Qt tells only the application object, so one watcher keeps the list.
class Follower final : public QObject {
public:
    using QObject::QObject;

    void add(QWidget* widget)
    {
        if (!followed_.contains(widget))
            followed_.append(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            followed_.removeAll(nullptr);
            for (const QPointer<QWidget>& widget : std::as_const(followed_))
                applyAll(widget);
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> followed_;
};

void follow(QWidget* widget)
{
    static Follower* follower = [] {
        auto* f = new Follower(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    follower->add(widget);
}

} // namespace

QPalette::ColorRole systemRole(std::uint32_t value)
{
    switch (value & 0xFF) {
    case 4: return QPalette::Window;      // menu bar
    case 5: return QPalette::Base;        // window background
    case 7: return QPalette::WindowText;  // menu text
    case 8: return QPalette::Text;        // window text
    case 10: return QPalette::Mid;        // active border: the nearest frame tone
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;     // button face
    case 16: return QPalette::Dark;       // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;      // 3D highlight
    case 21: return QPalette::Shadow;     // 3D dark shadow
    case 22: return QPalette::Midlight;   // 3D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

QColor resolve(std::uint32_t value, const QPalette& system, QPalette::ColorGroup group)
{
    if (isSystem(value))
        return system.color(group, systemRole(value));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t value)
{
    widget->setProperty(propertyName(role), uint(value));
    apply(widget, role, value);
    if (isSystem(value))
        follow(widget);
}

std::optional<std::uint32_t> colourOf(const QWidget* widget, QPalette::ColorRole role)
{
    const QVariant stored = widget->property(propertyName(role));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toUInt();
}

} // namespace colori
