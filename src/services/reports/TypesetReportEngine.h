#pragma once

#include "services/printing/PrintOutcome.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/ReportKind.h"
#include "services/reports/ReportPageLayout.h"
#include "services/reports/TypesetDocument.h"
#include "store/counter/ZReportRecord.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace zuvenika {

class VaultCore;

// The report engine: builds a TypesetDocument from the store, lays it out on A4 pages and paints
// them. A class of static functions that keeps nothing between calls and only reads the store.
class TypesetReportEngine
{
public:
    TypesetReportEngine() = delete;

    // "Business Report" for a number outside 0 to 10.
    static QString reportDisplayName(ReportKind kind);
    // Empty for a number outside 0 to 10.
    static QString reportShortDescription(ReportKind kind);

    // The finished document of a request: the letterhead, the kind's body, the chart fallback, the
    // default note, the seal, the QR text and the page count. Never fails: a null or closed store
    // gives the default document with the request's kind and nothing else.
    static TypesetDocument buildReport(const VaultCore* store, const ReportFilterParams& request);

    // A stored ISO 8601 time in local time with the pattern (English month names); "—" for a blank
    // text, and any text that is not a time stamp back as it was.
    static QString formatIsoTimestamp(const QString& timestamp, const QString& pattern);

    // Which blocks go on which page, in page units of the 2100 x 2970 sheet.
    static ReportPageLayout layoutPages(const TypesetDocument& document);
    // How many pages that layout has, counted without placing the blocks.
    static int layoutPageCount(const TypesetDocument& document);

    // Paints page pageIndex (from 0) so that the whole sheet fills target. Nothing is drawn for a
    // null or inactive painter, a target 4 units or less in either direction, or a page the layout
    // does not have. The painter's state is restored afterwards.
    static void paintPage(QPainter* painter, const QRectF& target, const TypesetDocument& document, int pageIndex);

    // One page in A4 proportions at the resolution (at least 210 x 297 pixels); a white image of that
    // size for a page the report does not have.
    static QImage renderPageImage(const TypesetDocument& document, int pageIndex, int dotsPerInch);
    // The pages as an A4 PDF at the path, laid out once for all of them, with the report's title and
    // the program as its creator. True only when the whole file was written; a failed write leaves
    // an earlier file at the path as it was.
    static bool exportPdf(const QString& path, const TypesetDocument& document);
    // True when the dialog was accepted and the pages printed. outcome (may be null) tells where
    // they went; with a spooler program, pages for a queue of the printing system are given to it
    // as a job that is followed to its answer.
    static bool printReportDialog(QWidget* parent, const TypesetDocument& document, PrintOutcome* outcome = nullptr,
                                  const QString& spooler = QString());
    // The letterhead line, the generation and seal line, then each table (heading line, column
    // titles, its rows whole) as UTF-8 CSV, every field quoted and guarded against being run as a
    // formula. True only when the whole file was written; a failed write leaves an earlier file.
    static bool exportCsv(const QString& path, const TypesetDocument& document);

    // The figures of the register period open now, as the record a Z closure would seal (not
    // stored). A negative countedCash means no count was made. A null or closed store gives the
    // default record.
    static ZReportRecord computeLiveRegisterState(const VaultCore* store, double countedCash,
                                                  const QString& closedBy, const QString& notes);

private:
    // paintPage with a layout already made, so a document of many pages is laid out once.
    static void paintLaidOutPage(QPainter* painter, const QRectF& target, const TypesetDocument& document,
                                 const ReportPageLayout& layout, int pageIndex);
};

} // namespace zuvenika
