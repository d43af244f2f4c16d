#pragma once

#include "core/AppConstants.h"

#include <QString>

namespace zuvenika {

// A ready-to-send reminder of money a customer still owes on a credit invoice or a layaway plan.
struct DuePaymentReminder
{
    QString kind;      // "deni_invoice" or "lipa_pole_pole"
    QString reference; // the invoice or plan number
    QString customerName;
    QString customerPhone;
    QString currency = AppConstants::defaultCurrency();
    double balanceDue = 0;
    QString referenceDate; // the invoice's date, or the plan's due date as stored
    QString message;
};

} // namespace zuvenika
