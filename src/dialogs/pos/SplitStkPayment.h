#pragma once

#include <QString>

namespace zuvenika {

// A split tender's M-Pesa leg the customer confirmed through an STK prompt: kept by the sale screen
// while its sale is not yet committed, so a retry offers it again instead of prompting twice.
struct SplitStkPayment
{
    QString reference;
    double amount = 0;
    QString phone;
    double requested = 0; // what the prompt asked of M-Pesa, when that differs from amount
    bool isHeld() const { return !reference.isEmpty(); }
};

} // namespace zuvenika
