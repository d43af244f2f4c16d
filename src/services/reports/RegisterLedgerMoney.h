#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;

// What the books posted to the money accounts (cash 1000, bank and card 1010, mobile money 1020)
// in a register period, read from the records the chart is made of by the chart's own rules: the
// documents' postings, the bills paid, the salaries paid and the journals. Each account's
// movement is its takings (the sales the register counts), the other money that came in (money
// on account, a deposit held, a principal paid back) and the money paid out (refunds, bills,
// salaries, an advance or a margin paid): so the register tells each method what its account holds.
class RegisterLedgerMoney
{
public:
    struct Account
    {
        double takings = 0;
        double otherIn = 0;
        double paidOut = 0;

        double movement() const { return takings + otherIn - paidOut; }
    };

    Account cash;
    Account bank;
    Account mobile;
    // The net (before tax) of the period's sales lines that carry tax.
    double taxableSales = 0;

    // The period after startIso up to endIso (ISO 8601; an empty or unreadable start: from the
    // first record; an empty or unreadable end: up to the last). A record whose time does not
    // read is in no period.
    static RegisterLedgerMoney read(const VaultCore& store, const QString& tenantId, const QString& startIso,
                                    const QString& endIso = QString());

    // The account of the money code ("1000", "1010", "1020"); null for any other code.
    Account* accountOf(const QString& code);
};

} // namespace zuvenika
