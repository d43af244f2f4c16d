/*
 * Routes a style change to the adaptation of that single widget, and the showing of a window or
 * label to the one for its whole tree.
 */
#include "ui/theme/DarkModeContrastFilter.h"

#include "ui/theme/DarkModeAdaptation.h"
#include "ui/theme/Theme.h"

#include <QEvent>
#include <QLabel>

namespace zuvenika {

bool DarkModeContrastFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!Theme::isDark())
        return false;
    const QEvent::Type type = event->type();
    // The widget check must precede the cast below, since other objects' events can arrive too.
    if ((type != QEvent::StyleChange && type != QEvent::Show) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::StyleChange)
        adaptStyleSheetForTheme(widget, true);
    else if (widget->isWindow() || qobject_cast<QLabel*>(widget))
        Theme::adaptWidgetTree(widget, true);
    return false;
}

} // namespace zuvenika
