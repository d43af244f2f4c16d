/*
 * Draws the text shortened to the present width and, from the same paint event, keeps the tool tip
 * in step with it.
 */
#include "ui/widgets/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace zuvenika {

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(QStringLiteral("Ab\u2026")) + m.left() + m.right(),
                 HeightCachedLabel::minimumSizeHint().height());
}

bool ElidedLabel::isElided() const
{
    // Measures against the same rectangle that paintEvent() draws in, so tip and drawing agree.
    return QFontMetrics(font()).horizontalAdvance(text()) > contentsRect().width();
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    const bool elided = isElided();
    // The tip follows the text as it is drawn; a tip given by the label's owner is left alone.
    if (elided && toolTip() != text()) {
        // With tipIsOurs set, a tip left from an earlier text is replaced; an owner's tip leaves
        // it false and stays.
        if (toolTip().isEmpty() || tipIsOurs) {
            setToolTip(text());
            tipIsOurs = true;
        }
    } else if (!elided && tipIsOurs) {
        setToolTip(QString());
        tipIsOurs = false;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace zuvenika
