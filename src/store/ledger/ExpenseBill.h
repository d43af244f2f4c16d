#pragma once

#include "core/AppConstants.h"

#include <QString>

namespace zuvenika {

// An expense (paid when recorded) or a supplier bill (owed, paid off later). "void" takes a record
// out of balances, statements and payments without deleting it.
struct ExpenseBill
{
    QString id;
    QString tenant_id;
    QString record_type = QStringLiteral("expense");
    QString ref_number;
    QString vendor_id;
    QString vendor_name;
    QString expense_account_code = QStringLiteral("6000");
    QString expense_account_name = QStringLiteral("Rent & Lease");
    QString paid_from_account_code = QStringLiteral("1000");
    QString payment_method = QStringLiteral("Cash");
    QString status = QStringLiteral("paid");
    QString currency = AppConstants::defaultCurrency();
    // Units of the shop's currency for one of the bill's, kept when it is issued in another
    // currency (BooksCurrency); 0 for a bill in the shop's currency or one stored before.
    double exchange_rate = 0.0;
    double subtotal = 0.0;
    double tax_amount = 0.0;
    double total_amount = 0.0;
    double amount_paid = 0.0;
    // The part of amount_paid that supplier debit notes settled: no money left for it.
    double credit_offset = 0.0;
    QString expense_date;
    QString due_date;
    QString notes;
    bool is_reconciled = false;
    QString updated_at;
};

} // namespace zuvenika
