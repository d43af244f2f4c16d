#pragma once

#include "store/common/PayoutWatch.h"

#include <QString>

class QWidget;

namespace zuvenika {

class VaultCore;

// What a register asks when a payout would take a money account below 0, as the till asks about
// money: a question with both figures, Yes or No, opening on No.
class PayoutQuestion
{
public:
    PayoutQuestion() = delete;

    static constexpr const char* kObjectName = "PayoutAboveBalanceQuestion";

    // The tenant's cash, bank and mobile-money accounts as the books hold them now (the default
    // chart made first, so a shop that has posted nothing yet reads them at 0).
    static PayoutWatch::Balances moneyAccounts(VaultCore& store, const QString& tenantId);

    // Asks over `over` whether to pay past the balance; true on Yes.
    static bool payAnyway(QWidget* over, const PayoutWatch::Shortfall& shortfall, const QString& currency);
    // The line a payout made past the balance adds to its notice: the account's balance as the books
    // now hold it, when below 0 (empty otherwise).
    static QString belowZeroText(const PayoutWatch::Balances& read, const PayoutWatch::Shortfall& shortfall,
                                 const QString& currency);
    // The notice of a payout left unpaid.
    static QString notPaidText(const PayoutWatch::Shortfall& shortfall, const QString& currency);
};

} // namespace zuvenika
