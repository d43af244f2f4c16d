#pragma once

#include <QString>

namespace zuvenika {

// Where an imported ledger account lands in the chart: its class ("Asset", "Liability", "Equity",
// "Income", "COGS", "Expense"), its sub type, and the three-digit code prefix that a reader
// finding no code in the file completes with a running number.
struct ImportedAccountMapping
{
    QString accountType;
    QString subType;
    QString codePrefix;
};

} // namespace zuvenika
