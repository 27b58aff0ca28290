#include "colori.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMap>
#include <QList>
#include <QWidget>

namespace colori {

namespace {

// One palette change for all the roles: each change costs an event round.
template <typename Roles> void paint(QWidget* widget, const Roles& roles)
{
    const QPalette system = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (const Colour& c : roles)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, c.role, resolve(c.value, system, group));
    widget->setPalette(palette);
}

// Remembers the colour value of every coloured widget and role, and looks
// system colours up again when the application's palette changes (Qt tells
// only the application object of that).
class Registry final : public QObject {
public:
    using QObject::QObject;

    static Registry& instance()
    {
        static Registry* registry = [] {
            auto* r = new Registry(qApp);
            qApp->installEventFilter(r);
            return r;
        }();
        return *registry;
    }

    void set(QWidget* widget, QPalette::ColorRole role, std::uint32_t value)
    {
        auto it = colours_.find(widget);
        if (it == colours_.end()) {
            it = colours_.insert(widget, {});
            connect(widget, &QObject::destroyed, this, [this, widget] { colours_.remove(widget); });
        }
        (*it)[role] = value;
    }

    std::optional<std::uint32_t> get(const QWidget* widget, QPalette::ColorRole role) const
    {
        const auto it = colours_.constFind(const_cast<QWidget*>(widget));
        if (it == colours_.cend() || !it->contains(role))
            return std::nullopt;
        return it->value(role);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp)
            for (auto it = colours_.cbegin(); it != colours_.cend(); ++it) {
                QList<Colour> system;
                for (auto role = it->cbegin(); role != it->cend(); ++role)
                    if (isSystem(role.value()))
                        system.append({role.key(), role.value()});
                if (!system.isEmpty())
                    paint(it.key(), system);
            }
        return false;
    }

private:
    QHash<QWidget*, QMap<QPalette::ColorRole, std::uint32_t>> colours_;
};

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

void setColours(QWidget* widget, std::initializer_list<Colour> colours)
{
    for (const Colour& c : colours)
        Registry::instance().set(widget, c.role, c.value);
    paint(widget, colours);
}

std::optional<std::uint32_t> colourOf(const QWidget* widget, QPalette::ColorRole role)
{
    return Registry::instance().get(widget, role);
}

} // namespace colori
