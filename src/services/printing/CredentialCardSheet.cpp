/*
 * Places cards on a centred A4 grid worked out in millimetres and paints them into a PDF page by
 * page. exportA4SheetPdf gets the page total from pageCountFor and hands PdfFileWriter a callback
 * that runs once per page. There slotRectMm gives each card's place, which is scaled to printer
 * dots before the card is painted. No state is kept between calls.
 */
#include "services/printing/CredentialCardSheet.h"

#include "core/CredentialCardRenderer.h"
#include "services/printing/PdfFileWriter.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"

#include <QPainter>
#include <QPrinter>

namespace zuvenika {

namespace {

constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;
constexpr double kColumnGapMm = 8.0;
constexpr double kRowGapMm = 2.0;
// Fine enough for the card's smallest text and the QR modules, small enough to stay quick.
constexpr int kSheetDpi = 300;

} // namespace

QRectF CredentialCardSheet::slotRectMm(int slot)
{
    const double w = CredentialCardRenderer::kCardWidthMm;
    const double h = CredentialCardRenderer::kCardHeightMm;
    // What the cards and gaps leave over is split evenly. With a card 85.6 mm wide the grid takes
    // 2 * 85.6 + 8 = 179.2 mm, which leaves 15.4 mm on either side.
    const double left = (kA4WidthMm - (kColumns * w + (kColumns - 1) * kColumnGapMm)) / 2.0;
    const double top = (kA4HeightMm - (kRows * h + (kRows - 1) * kRowGapMm)) / 2.0;
    const int column = slot % kColumns;
    // The row wraps, so slot 13 lands on the place of slot 3: column 1, row 1.
    const int row = (slot / kColumns) % kRows;
    return QRectF(left + column * (w + kColumnGapMm), top + row * (h + kRowGapMm), w, h);
}

int CredentialCardSheet::pageCountFor(int cards)
{
    // Rounds up: 10 cards give 19 / 10 = 1 page, 11 give 20 / 10 = 2.
    return cards <= 0 ? 0 : (cards + kCardsPerPage - 1) / kCardsPerPage;
}

bool CredentialCardSheet::exportA4SheetPdf(const QString& path, const std::vector<StaffMember>& members,
                                           const TenantConfig& tenant, const CredentialOptions& options, QString* error)
{
    if (path.trimmed().isEmpty() || members.empty()) {
        if (error)
            *error = path.trimmed().isEmpty() ? QStringLiteral("No file name was given.")
                                              : QStringLiteral("There are no cards to write.");
        return false;
    }
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.marginsMm = QMarginsF(0, 0, 0, 0); // the slots are placed from the page's own corner
    page.dotsPerInch = kSheetDpi;
    const int cards = int(members.size());
    return PdfFileWriter::writePainted(
        path.trimmed(), page, pageCountFor(cards),
        [&](QPainter& p, QPrinter& printer, int pageIndex) {
            // Dots per millimetre, taken from the resolution the printer really has; 300 dpi gives
            // about 11.8.
            const double unit = printer.resolution() / 25.4;
            const int first = pageIndex * kCardsPerPage;
            // The last page may be partly filled: of 23 cards, page index 2 paints cards 20 to 22.
            const int last = qMin(cards, first + kCardsPerPage);
            for (int i = first; i < last; ++i) {
                const QRectF mm = slotRectMm(i - first);
                const QRectF slot(mm.x() * unit, mm.y() * unit, mm.width() * unit, mm.height() * unit);
                CredentialCardRenderer::paintCard(
                    p, slot, CredentialCardRenderer::faceOf(members[size_t(i)], tenant.name), options);
            }
        },
        error);
}

} // namespace zuvenika
