#include "ui/widgets/SmoothStackedWidget.h"

#include <QEvent>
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
        endFade();
        setCurrentIndex(index);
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
    connect(anim, &QPropertyAnimation::finished, effect, [this] { endFade(); });
    // A modal dialog opened over the page hides the fade, which would only repaint the whole page
    // behind the dialog while it opens.
    fadingPage = page;
    fadingUnder = window();
    fadingUnder->installEventFilter(this);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void SmoothStackedWidget::endFade()
{
    if (fadingUnder)
        fadingUnder->removeEventFilter(this);
    fadingUnder = nullptr;
    fadeRunning = false;
    // Removing the effect deletes it, and with it the animation that drives it.
    if (fadingPage)
        fadingPage->setGraphicsEffect(nullptr);
    fadingPage = nullptr;
}

bool SmoothStackedWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fadingUnder && event->type() == QEvent::WindowBlocked && fadeRunning)
        endFade();
    return QStackedWidget::eventFilter(watched, event);
}

} // namespace zuvenika
