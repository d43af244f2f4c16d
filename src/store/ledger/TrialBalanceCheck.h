#pragma once

#include <QStringList>

namespace zuvenika {

// How the computed chart of accounts adds up: the debit-natured and credit-natured totals, what
// is left between them and the account codes that records posted to but the active chart lacks
// (their amounts could not be placed, which is what usually explains a difference).
struct TrialBalanceCheck
{
    double debit_total = 0;
    double credit_total = 0;
    double difference = 0; // debit_total - credit_total
    QStringList missing_codes;

    bool balanced() const { return difference < 0.005 && difference > -0.005; }
};

} // namespace zuvenika
