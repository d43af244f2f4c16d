#include "BenchReports.h"

#include "services/reports/ReportCommonTail.h"

namespace zuvenika::bench {

TypesetDocument benchJournalReport(int rows)
{
    TypesetDocument d;
    d.businessName = QStringLiteral("Savannah Mini Mart");
    d.reference = QStringLiteral("FIN-JNL");
    d.title = QStringLiteral("Sales, Invoices & VAT Tax Journal");
    d.periodText = QStringLiteral("01 Jan 2026 — 31 Dec 2026");
    d.generatedAt = QStringLiteral("10 Mar 2026, 14:05:09");
    d.preparedBy = QStringLiteral("Amina Wanjiru (Owner / Administrator)");
    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Document Register");
    t.columns = {{.title = "Number", .weight = 1.2, .alignment = 129, .monospace = true},
                 {.title = "Customer", .weight = 2.4},
                 {.title = "Status", .weight = 1, .alignment = 132},
                 {.title = "Amount", .weight = 1.2, .alignment = 130, .monospace = true}};
    t.rows.reserve(rows);
    for (int i = 0; i < rows; ++i)
        t.rows.append({.cells = {QStringLiteral("RCP-2026-%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("Walk-in Customer %1").arg(i % 97),
                                 i % 3 == 0 ? QStringLiteral("Paid") : QStringLiteral("Unpaid"),
                                 QStringLiteral("%1.00").arg(100 + i % 9000)}});
    d.tables << t;
    ReportCommonTail::finish(d);
    return d;
}

} // namespace zuvenika::bench
