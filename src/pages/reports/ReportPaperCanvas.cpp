/*
 * Draws one page of a typeset document as a shadowed sheet of paper. The setters store the
 * document, page and zoom and ask for a repaint; a change of document or zoom also resizes the
 * widget, and paintEvent then draws from that stored state.
 */
#include "pages/reports/ReportPaperCanvas.h"

#include "services/reports/TypesetReportEngine.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// An A4 sheet at 96 dots per inch.
constexpr double kSheetWidth = 794;
constexpr double kSheetHeight = 1123;

} // namespace

ReportPaperCanvas::ReportPaperCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportPaperCanvas"));
    applySize();
}

void ReportPaperCanvas::setDocument(const TypesetDocument& document, int pageIndex)
{
    doc = document;
    // A document without pages is treated as having one, giving index 0; with 3 pages, an index of
    // 7 becomes 2.
    page = std::clamp(pageIndex, 0, std::max(doc.pageCount, 1) - 1);
    applySize();
    update();
}

void ReportPaperCanvas::setPageIndex(int pageIndex)
{
    page = std::clamp(pageIndex, 0, std::max(doc.pageCount, 1) - 1);
    update();
}

void ReportPaperCanvas::setZoom(double zoom)
{
    factor = std::clamp(zoom, 0.55, 2.25);
    applySize();
    update();
}

void ReportPaperCanvas::applySize()
{
    // Leaves 14 pixels at each side, 20 above and 24 below for the shadows. At zoom 0.85 the sheet
    // is 675 by 955, so the widget needs 703 by 999. A wider widget keeps its width.
    const QSize size(int(std::round(factor * kSheetWidth)) + 28, int(std::round(factor * kSheetHeight)) + 44);
    setMinimumSize(size);
    resize(std::max(width(), size.width()), size.height());
}

QRectF ReportPaperCanvas::pageRect() const
{
    const double w = factor * kSheetWidth;
    const double h = factor * kSheetHeight;
    // Centres the sheet, but never closer than 14 pixels to the left edge.
    const double x = std::max((width() - w) * 0.5, 14.0);
    return QRectF(x, 20, w, h);
}

void ReportPaperCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool dark = Theme::isDark();
    p.fillRect(rect(), QColor(dark ? "#0B1120" : "#E2E8F0"));

    // Both shadows come before the page, which covers all but their rims; the edge line goes last.
    const QRectF sheet = pageRect();
    p.setPen(Qt::NoPen);
    QColor shade("#0F172A");
    shade.setAlpha(dark ? 110 : 34);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(sheet.x(), 28, sheet.width() + 4, sheet.height() + 4), 3, 3);
    shade.setAlpha(dark ? 70 : 18);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(sheet.x() - 2, 23, sheet.width() + 4, sheet.height() + 3), 3, 3);

    TypesetReportEngine::paintPage(&p, sheet, doc, page);

    QColor edge("#94A3B8");
    edge.setAlpha(90);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(sheet);
}

} // namespace zuvenika
