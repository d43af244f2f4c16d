/*
 * Paints a switch whose knob and track follow one number, the offset, and keeps that number in
 * step with the checked state. A click goes through nextCheckState, which runs the offset to its
 * new end by animation; a state set from code goes through checkStateSet, which jumps there.
 */
#include "ui/widgets/ModernToggle.h"

#include "ui/theme/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPropertyAnimation>

namespace zuvenika {

namespace {

int blend(int off, int on, qreal t)
{
    return int(off + (on - off) * t);
}

} // namespace

ModernToggle::ModernToggle(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    // Made before setChecked, which can reach checkStateSet, where this pointer is used.
    animation = new QPropertyAnimation(this, "offset", this);
    animation->setDuration(170);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    setCheckable(true);
    setChecked(false);
    setText(text);
    setCursor(Qt::PointingHandCursor);
}

void ModernToggle::setOffset(qreal value)
{
    offsetValue = value;
    update();
}

QSize ModernToggle::sizeHint() const
{
    if (text().isEmpty())
        return {44, 24};
    const QFontMetrics fm(font());
    const int line = fm.height();
    return {fm.horizontalAdvance(text()) + 60, line <= 20 ? 24 : line + 4};
}

void ModernToggle::checkStateSet()
{
    QAbstractButton::checkStateSet();
    // A state set from code shows at once; only clicks animate.
    animation->stop();
    setOffset(isChecked() ? 1.0 : 0.0);
}

void ModernToggle::nextCheckState()
{
    QAbstractButton::nextCheckState();
    animateTo(isChecked());
}

void ModernToggle::animateTo(bool on)
{
    animation->stop();
    // Starts from where the knob stands, so a click in mid-run turns it back without a jump.
    animation->setStartValue(offsetValue);
    animation->setEndValue(on ? 1.0 : 0.0);
    animation->start();
}

void ModernToggle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor off(Theme::darkMode_ ? "#334155" : "#94A3B8");
    const QColor on = Theme::accentIndigo();
    const QColor track(blend(off.red(), on.red(), offsetValue), blend(off.green(), on.green(), offsetValue),
                       blend(off.blue(), on.blue(), offsetValue));
    const int top = (height() - 24) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(0, top, 44, 24), 12, 12);

    // The 18 pixel knob runs from x 3 to 23 and so ends at 41 of 44: the same gap of 3 on both
    // sides.
    const qreal x = 3 + 20 * offsetValue;
    const qreal y = top + 3;
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QRectF(x, y + 1, 18, 18));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, y, 18, 18));

    if (!text().isEmpty()) {
        p.setPen(Theme::textPrimary());
        p.setFont(font());
        p.drawText(QRect(54, 0, width() - 54, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text());
    }
}

} // namespace zuvenika
