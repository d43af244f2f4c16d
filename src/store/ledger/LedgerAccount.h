#pragma once

#include "core/AppConstants.h"

#include <QString>

namespace zuvenika {

// One account of a tenant's chart. "Asset", "COGS" and "Expense" accounts are debit-natured, the
// other types credit-natured. The balance is not stored: a read account carries its opening balance.
struct LedgerAccount
{
    QString id;
    QString tenant_id;
    QString code;
    QString name;
    QString account_type;
    QString sub_type;
    QString currency = AppConstants::defaultCurrency();
    double opening_balance = 0.0;
    double balance = 0.0;
    double reconciled_balance = 0.0;
    QString last_reconciled_date;
    bool is_system = false;
    bool is_active = true;
    QString updated_at;
};

} // namespace zuvenika
