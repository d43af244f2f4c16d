#include "services/reports/ReportCommonTail.h"

#include "services/reports/ReportDigest.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zuvenika {

namespace {

const char* const kChartPalette[] = {"#2563EB", "#059669", "#D97706", "#7C3AED", "#E11D48"};
constexpr int kChartPaletteSize = int(std::size(kChartPalette));

// The figure of a table cell or a tile once the currency and the marks are taken out; false when
// what is left is not a finite number.
bool chartFigure(QString text, const QString& currency, const QStringList& marks, double* value)
{
    // A text without a digit is never a finite figure: a long column of status words is passed
    // over without being rewritten.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    if (!currency.isEmpty())
        text.remove(currency, Qt::CaseSensitive);
    for (const QString& mark : marks)
        text.remove(mark);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// A kind that charts nothing of its own gets the plain rows of its first table (at most five), or
// else its first four tiles.
void addFallbackChart(TypesetDocument& d)
{
    if (!d.chartSlices.isEmpty() || d.tables.isEmpty())
        return;
    d.chartTitle = QStringLiteral("EXECUTIVE VISUAL PROPORTION & COMPONENT DISTRIBUTION");
    static const QStringList rowMarks{QStringLiteral(","), QStringLiteral("("), QStringLiteral(")"),
                                      QStringLiteral("%"), QStringLiteral(" h")};
    for (const ReportTableRow& row : d.tables.first().rows) {
        if (row.style != ReportRowStyle::Normal || row.cells.size() < 2)
            continue;
        double value = 0;
        if (!chartFigure(row.cells.last(), d.currency, rowMarks, &value) || std::abs(value) <= 0.005
            || d.chartSlices.size() > 4)
            continue;
        const int n = int(d.chartSlices.size());
        d.chartSlices.append({.label = row.cells.first(),
                              .amount = std::abs(value),
                              .amountText = row.cells.last(),
                              .colorHex = QString::fromLatin1(kChartPalette[n % kChartPaletteSize])});
    }
    if (!d.chartSlices.isEmpty())
        return;
    static const QStringList tileMarks{QStringLiteral(","), QStringLiteral("("), QStringLiteral(")")};
    for (int i = 0; i < std::min<qsizetype>(4, d.tiles.size()); ++i) {
        const ReportSummaryTile& tile = d.tiles.at(i);
        double value = 0;
        if (!chartFigure(tile.valueText, d.currency, tileMarks, &value))
            value = 0;
        d.chartSlices.append({.label = tile.caption,
                              .amount = std::max(std::abs(value), 1.0),
                              .amountText = tile.valueText,
                              .colorHex = QString::fromLatin1(kChartPalette[i % kChartPaletteSize])});
    }
}

} // namespace

void ReportCommonTail::finish(TypesetDocument& d, const QString& booksNote)
{
    addFallbackChart(d);
    if (d.notes.isEmpty())
        d.notes << QStringLiteral("Audit Certification: Generated from the self-balancing double-entry SQLite3 General "
                                  "Ledger with cryptographic SHA-256 verification.");
    if (!booksNote.isEmpty())
        d.notes << booksNote;
    d.digest = ReportDigest::of(d);
    d.qrPayload =
        QStringLiteral("ZUVENIKA-REPORT|%1|%2|%3|%4").arg(d.reference, d.businessName, d.generatedAt, d.digest);
    d.pageCount = std::max(1, TypesetReportEngine::layoutPageCount(d));
}

} // namespace zuvenika
