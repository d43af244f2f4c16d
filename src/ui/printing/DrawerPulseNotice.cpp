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
    // A queue that holds its printer's connection, or asks the printer first, is named with what to
    // change, as a warning.
    QString text = pulse.message();
    for (const QString& remedy : pulse.remedies())
        if (!text.contains(remedy))
            text += QStringLiteral("  ·  ") + remedy;
    UiKit::showToast(over, pulse.opened() ? openedTitle : otherTitle, text,
                     (!pulse.opened() && !opening) || !pulse.remedies().isEmpty(), pulse.systemReason());
    if (!pulse.onItsWay())
        return;
    QPointer<QWidget> widget(over);
    pulse.whenEnded(over, [widget, openedTitle, otherTitle](const DrawerPulse& ended) {
        if (widget)
            show(widget, ended, openedTitle, otherTitle);
    });
}

} // namespace zuvenika
