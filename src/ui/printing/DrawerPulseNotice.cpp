#include "ui/printing/DrawerPulseNotice.h"

#include "ui/UiKit.h"

#include <QPointer>
#include <QWidget>

namespace zuvenika {

void DrawerPulseNotice::show(QWidget* over, const DrawerPulse& pulse, const QString& openedTitle,
                             const QString& otherTitle)
{
    if (!over)
        return;
    const bool opening = pulse.state() == DrawerPulse::State::Opening;
    UiKit::showToast(over, pulse.opened() ? openedTitle : otherTitle, pulse.message(), !pulse.opened() && !opening,
                     pulse.systemReason());
    if (!opening)
        return;
    QPointer<QWidget> widget(over);
    pulse.whenEnded(over, [widget, openedTitle, otherTitle](const DrawerPulse& ended) {
        if (widget)
            show(widget, ended, openedTitle, otherTitle);
    });
}

} // namespace zuvenika
