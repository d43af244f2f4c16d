#pragma once

#include "services/reports/ReportKind.h"

#include <QDate>
#include <QString>

namespace zuvenika {

// A report request, filled by the caller. A member with nothing to say stays empty (countedCash at
// -1); invalid dates resolve to the 30 days before today and today.
struct ReportFilterParams
{
    ReportKind kind = ReportKind::XReport;
    QDate fromDate;
    QDate toDate;
    QString shiftId;         // Y-report: the attendance record of the shift; empty: the default shift
    QString operatorName;    // Y-report: the cashier shown; empty keeps the preparer
    QString zReportId;       // Z-report: the stored Z report; empty: the live closure
    double countedCash = -1; // physical cash count; -1: not counted
    QString closedBy;
    QString closureNotes;
};

} // namespace zuvenika
