#pragma once

#include "core/AppConstants.h"
#include "services/reports/ReportChartSlice.h"
#include "services/reports/ReportKind.h"
#include "services/reports/ReportSummaryTile.h"
#include "services/reports/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// A finished report: everything its pages print, with its texts final (figures, dates and codes
// formatted). It refers to nothing in the store, so it stays printable after the books change; the
// painter and the exports read nothing else.
struct TypesetDocument
{
    ReportKind kind = ReportKind::XReport;

    // Letterhead.
    QString businessName;
    QString logoBase64; // base64 text, or a data URI whose payload follows "base64,"
    QString addressLine;
    QString taxId;
    QString taxAuthorityLabel;
    QString contactLine;
    QString jurisdictionLine;
    QString currency = AppConstants::defaultCurrency();
    QString themeKey = QStringLiteral("navy_gold"); // "navy_gold", "emerald", "indigo", "crimson", "charcoal"

    // Identity.
    QString reference; // the kind's code or the Z number
    QString badgeText;
    QString title;
    QString subtitle;
    QString periodText;
    QString generatedAt;
    QString preparedBy;
    QString digest;    // upper-case hexadecimal seal of everything printed
    QString qrPayload; // the text of the verification QR code

    QList<ReportSummaryTile> tiles;
    QList<ReportChartSlice> chartSlices; // no chart when empty
    QString chartTitle;
    QList<ReportTable> tables; // in print order
    QStringList notes;

    // Signature block.
    QString preparerCaption;
    QString preparerName;
    QString reviewerCaption;

    int pageCount = 1; // the pages of the document's layout, at least 1
};

} // namespace zuvenika
