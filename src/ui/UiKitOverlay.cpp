/*
 * Runs a widget's opacity from 0 to 1 on an effect that owns its animation, so a newer fade, by
 * replacing the effect, ends the older one too.
 */
#include "ui/UiKit.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPointer>
#include <QWidget>

namespace zuvenika {

void UiKit::fadeIn(QWidget* widget, int durationMs)
{
    if (!widget)
        return;
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.0);
    widget->setGraphicsEffect(effect); // replaces (and deletes) the effect of an earlier fade
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(durationMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(fade, &QPropertyAnimation::finished, effect, [widget = QPointer<QWidget>(widget), effect] {
        // Takes off this fade's own effect and leaves one that was set in the meantime.
        if (widget && widget->graphicsEffect() == effect)
            widget->setGraphicsEffect(nullptr);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace zuvenika
