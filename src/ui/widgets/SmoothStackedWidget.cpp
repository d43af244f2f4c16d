#include "ui/widgets/SmoothStackedWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace zuvenika {

SmoothStackedWidget::SmoothStackedWidget(QWidget* parent) : QStackedWidget(parent) {}

void SmoothStackedWidget::setCurrentIndexSmooth(int index)
{
    if (index < 0 || index >= count() || index == currentIndex()) {
        setCurrentIndex(index);
        return;
    }
    if (fadeRunning) {
        // Removing the effect deletes it, and with it the animation that drives it.
        if (QWidget* page = currentWidget())
            page->setGraphicsEffect(nullptr);
        setCurrentIndex(index);
        fadeRunning = false;
        return;
    }
    QWidget* page = widget(index);
    setCurrentIndex(index);
    if (!page)
        return;
    fadeRunning = true;
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.32);
    page->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", page);
    anim->setDuration(140);
    anim->setStartValue(0.32);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    // Tied to the effect: a cancelled fade removes the effect and so drops this connection too.
    connect(anim, &QPropertyAnimation::finished, effect, [this, page] {
        page->setGraphicsEffect(nullptr);
        fadeRunning = false;
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace zuvenika
