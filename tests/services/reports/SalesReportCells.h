#pragma once
// Reading the sales reports' documents in their tests: a report of the shop built for a request,
// a table's row by its first cell, and the money texts the reports print.

#include "RegisterShop.h"

#include "core/MoneyText.h"
#include "services/reports/TypesetReportEngine.h"

#include <QDate>

namespace zuvenika::test {

inline TypesetDocument salesReport(RegisterShop& s, ReportKind kind, const QDate& from = QDate(),
                                   const QDate& to = QDate(), const QString& shiftId = QString(),
                                   const QString& operatorName = QString())
{
    ReportFilterParams request;
    request.kind = kind;
    request.fromDate = from;
    request.toDate = to;
    request.shiftId = shiftId;
    request.operatorName = operatorName;
    return TypesetReportEngine::buildReport(&s.store(), request);
}

// The cells of the first row whose first cell is the text; empty when there is none.
inline QStringList cellsOfRow(const ReportTable& table, const QString& first)
{
    for (const ReportTableRow& row : table.rows)
        if (row.cells.value(0) == first)
            return row.cells;
    return {};
}

inline QStringList firstCellsOf(const ReportTable& table)
{
    QStringList cells;
    for (const ReportTableRow& row : table.rows)
        cells << row.cells.value(0);
    return cells;
}

inline QString plainAmount(double amount)
{
    return moneyText(amount, {.bracketNegative = true});
}

inline QString kesAmount(double amount)
{
    return moneyText(amount, {.currency = QStringLiteral("KES"), .bracketNegative = true});
}

// The tile of that caption; a default tile when there is none.
inline ReportSummaryTile tileOf(const TypesetDocument& d, const QString& caption)
{
    for (const ReportSummaryTile& tile : d.tiles)
        if (tile.caption == caption)
            return tile;
    return {};
}

} // namespace zuvenika::test
