/*
 * Shows one image in a scroll area, scaled down when the viewport is narrower than it. A new image
 * and a resize both end in fit, which scales from the kept original, so shrinking and widening
 * again loses no sharpness.
 */
#include "ui/widgets/PageImageView.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace zuvenika {

PageImageView::PageImageView(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its scroll bar always there: the page's width does not change as it comes and goes.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label = new QLabel(this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(label);
}

void PageImageView::setImage(const QImage& page)
{
    source = page;
    // Forgets the last width; otherwise a new page fitted to that same width would leave the old
    // picture standing.
    fittedWidth = -1;
    fit();
}

void PageImageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fit();
}

void PageImageView::fit()
{
    const int room = std::max(1, viewport()->width() - 8);
    const int width = std::min(room, source.width());
    if (source.isNull() || width == fittedWidth)
        return;
    fittedWidth = width;
    label->setPixmap(QPixmap::fromImage(
        width == source.width() ? source : source.scaledToWidth(width, Qt::SmoothTransformation)));
}

} // namespace zuvenika
