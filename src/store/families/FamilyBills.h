#pragma once

#include "store/families/FamilyMoney.h"

#include <QString>

namespace zuvenika {

class VaultCore;
struct ExpenseBill;

// The expense bills that the supplier, fleet and referral families post inside their operation
// scope: an unpaid supplier bill ("bill", due later) or a paid expense ("expense", paid today from
// the cash account of its payment method).
class FamilyBills
{
public:
    struct Spec
    {
        QString recordType = QStringLiteral("expense");
        QString vendorName = {};
        QString accountCode = {};
        QString accountName = {}; // only for an account the chart lacks: the chart's name wins
        QString paymentMethod = {};
        QString currency = {};
        double amount = 0;
        int dueInDays = 0; // a bill's; an expense is due the day it is paid
        QString expenseDate = {}; // "yyyy-MM-dd"; empty: today
        QString notes = {};
    };
    // The account of a kind of money paid out (goods taken into stock, a commission, a fee).
    static void bookTo(Spec& spec, FamilyMoney::Kind kind);
    // Numbers ("BILL-" or "EXP-") and saves the bill, copied to out, under the chart's own name of
    // its account; false with "Could not save the bill; nothing was changed." when the store
    // refuses it.
    static bool post(VaultCore& store, const QString& tenantId, const Spec& spec, ExpenseBill& out, QString* error);
};

} // namespace zuvenika
