#pragma once

#include "services/printing/PrintOutcome.h"

#include <QDate>
#include <QImage>
#include <QString>

class QWidget;

namespace zuvenika {

class VaultDatabase;

// The kinds of financial report the documents page asks for, with their engine numbers.
enum class ReportKind : int {
    SalesTaxJournal = 3,
    ProfitAndLoss = 4,
    ReceivablesAging = 7,
    BalanceSheet = 8,
    TrialBalance = 9,
    PayablesAging = 10,
};

// A report request: the kind and the period; the other fields stay at their defaults.
struct ReportFilterParams
{
    ReportKind kind = ReportKind::TrialBalance;
    QDate fromDate;
    QDate toDate;
};

// A laid-out report. The code serves as a file name.
struct TypesetDocument
{
    ReportKind kind = ReportKind::TrialBalance;
    QString reportCode;
    QString title;
    QString periodLine;
    QString currency = QStringLiteral("KES");
    QString theme = QStringLiteral("navy_gold");
};

// Stands in for the report engine until it is built: the calls are recorded in PlaceholderCalls,
// and the one page it lays out names the report and its period, without figures. Its PDF goes
// through the one PDF writer and its printing through the print dialog, as the engine's will.
class TypesetReportEngine
{
public:
    TypesetReportEngine() = delete;

    static TypesetDocument buildReport(const VaultDatabase* store, const ReportFilterParams& params);
    // One page in A4 proportions at the resolution (at least 210 x 297 pixels); a null image for a
    // page the report does not have.
    static QImage renderPageImage(const TypesetDocument& doc, int pageIndex, int dotsPerInch);
    static bool exportPdf(const QString& path, const TypesetDocument& doc);
    // True when the dialog was accepted and the pages printed. outcome (may be null) tells where
    // they went; with a spooler program, pages for a queue of the printing system are given to it
    // as a job that is followed to its answer.
    static bool printReportDialog(QWidget* parent, const TypesetDocument& doc, PrintOutcome* outcome = nullptr,
                                  const QString& spooler = QString());
};

} // namespace zuvenika
