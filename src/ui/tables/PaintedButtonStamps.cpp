/*
 * Renders push buttons into pixmaps and remembers them, with their sizes, in two caches bounded by
 * the number of looks. A caller asks for the size first and passes it to stamp.
 */
#include "ui/tables/PaintedButtonStamps.h"

#include <QPushButton>
#include <QRegion>

namespace zuvenika {

PaintedButtonStamps::PaintedButtonStamps(int looks)
    : pixmaps(looks)
    , sizes(looks)
{
}

QSize PaintedButtonStamps::size(const QString& look, const std::function<QSize()>& measure)
{
    if (const QSize* known = sizes.object(look))
        return *known;
    const QSize measured = measure();
    // The cache owns the new object and may delete it at once if it does not fit, so the local
    // copy is returned.
    sizes.insert(look, new QSize(measured));
    return measured;
}

QPixmap PaintedButtonStamps::stamp(const QString& look, const Make& make, const QSize& size, bool hovered,
                                   bool pressed, qreal pixelRatio)
{
    // An 80 by 24 hovered button at ratio 2 ends its key in "|80x24|10|2".
    const QString key = look + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height()) + u'|'
        + QString::number(int(hovered)) + QString::number(int(pressed)) + u'|' + QString::number(pixelRatio);
    if (const QPixmap* known = pixmaps.object(key))
        return *known;
    const std::unique_ptr<QPushButton> button = make();
    button->setFixedSize(size);
    // The button gets no real mouse events, so the hover state is set by hand.
    button->setAttribute(Qt::WA_UnderMouse, hovered && button->isEnabled());
    button->setDown(pressed && button->isEnabled());
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps rounded corners transparent.
    button->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    pixmaps.insert(key, new QPixmap(pixmap));
    return pixmap;
}

} // namespace zuvenika
