/*
 * Paints a rounded gradient tile and centres the application icon on it, leaving the tile bare
 * when the icon cannot be loaded.
 */
#include "ui/widgets/BrandBadgeWidget.h"

#include "ui/Resources.h"

#include <QLinearGradient>
#include <QPainter>

namespace zuvenika {

void BrandBadgeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor("#4F46E5"));
    g.setColorAt(1, QColor("#059669"));
    p.setPen(QPen(QColor("#818CF8"), 1.2));
    p.setBrush(g);
    // Inset by 1 because the 1.2 wide outline reaches 0.6 outside its path and would otherwise be
    // clipped.
    p.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 18, 18);

    ensureResources();
    const QPixmap icon(QStringLiteral(":/icons/zuvenika.png"));
    if (icon.isNull())
        return;
    const QPixmap scaled = icon.scaled(42, 42, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

} // namespace zuvenika
