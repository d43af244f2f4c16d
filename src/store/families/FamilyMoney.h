#pragma once

#include "store/ledger/DocumentPosting.h"

#include <QString>

namespace zuvenika {

class VaultCore;

// What a family's money is, and so which accounts it moves. The rule of each kind lives here once:
// a family's posting names only the kind of its money, and the postings, the books and the
// conformance checks read the accounts from here.
class FamilyMoney
{
public:
    enum class Kind : unsigned char {
        Goods,      // goods sold: product revenue, a catalogue item's line at that item's tax rate
        Service,    // a service billed (washing, a stay, rent, lessons, tests, care): service revenue
        Hire,       // an item hired out: its fee is service revenue and the item never leaves stock
        Deposit,    // a refundable deposit: owed to the payer until it is returned or applied
        Intake,     // goods bought into stock: stock at the price paid, never a cost until sold
        Commission, // a commission or crew share paid to staff: wages
        Referral,   // a commission or referral fee paid to someone outside the staff (a broker, an agent)
        Fees,       // what a bank or mobile-money service charges
        Margin,     // a cash margin or collateral paid out: held by the issuer until it comes back
        CostOfGoods, // goods bought and used up or kept by no item: a cost of the goods sold
    };

    struct Account
    {
        const char* code;
        const char* name;
        const char* type;
        const char* subType;
    };
    // The account a kind's money lands on besides the money account: the revenue credited (goods,
    // service, hire), the liability credited (a deposit) or the account debited (the others).
    static Account account(Kind kind);
    // Whether the revenue of a document of the kind is service revenue.
    static bool isService(Kind kind);

    // The metadata keys a document carries for the books: what kind of revenue it bills, the part
    // of its money that is a deposit held for the payer, and a deposit held earlier now applied to it.
    static constexpr const char* kRevenueKey = DocumentPosting::kRevenueKey;
    static constexpr const char* kServiceRevenue = DocumentPosting::kServiceRevenue;
    static constexpr const char* kDepositHeldKey = DocumentPosting::kDepositHeldKey;
    static constexpr const char* kDepositAppliedKey = DocumentPosting::kDepositAppliedKey;

    // Money handed over against what is still owed (a deposit on a price, a payment on a balance)
    // is taken whole or refused, never cut to what is owed: the rest would be in hand and on no
    // record. True when `amount` is at most `owed` and a half cent; else false with the refusal,
    // which names both figures in the currency.
    enum class Taken : unsigned char { Payment, Deposit };
    static bool withinOwed(Taken taken, double amount, double owed, const QString& currency, QString* error);

    // The chart's own name of an account code for the tenant (its chart, else the default chart's),
    // or empty when neither has the code.
    static QString chartName(const VaultCore& store, const QString& tenantId, const QString& code);
};

} // namespace zuvenika
