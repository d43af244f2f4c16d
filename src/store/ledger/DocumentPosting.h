#pragma once

#include <QString>

#include <functional>

namespace zuvenika {

struct DocumentLineItem;
struct FinancialDocument;

// What one document adds to the books, by the account it lands on. Money received is kept by the
// kind of payment (cash, bank, mobile money): which account takes it depends on the chart at the
// time it is read (bank and mobile money fall back to cash without their own account). Amounts
// follow each account's nature: a debit for an asset, a credit for the others.
struct DocumentPosting
{
    // The metadata keys the books read of a document's money: the kind of revenue it bills (a
    // service's is service revenue), the part of its money that is a deposit held for the payer,
    // and a deposit held earlier that it applies.
    static constexpr const char* kRevenueKey = "revenue";
    static constexpr const char* kServiceRevenue = "service";
    static constexpr const char* kDepositHeldKey = "deposit_held";
    static constexpr const char* kDepositAppliedKey = "deposit_applied";

    double cash = 0;
    double bank = 0;
    double mobile = 0;
    double receivables = 0;
    double sales = 0;
    // The part of sales that is service revenue (a document that bills a service), the rest
    // being product revenue.
    double services = 0;
    double salesTax = 0;
    double unearned = 0;
    // The cost of the goods sold (a debit to cost of sales, against the stock they left), from the
    // costs the lines carry; lines written without one are costed by the caller (forEachUncostedLine).
    double costOfSales = 0;
    // Whether the figures were converted at the rate the document stores. Without one they are in
    // the document's own currency: the shop's, or (a document stored before rates were kept, with
    // no rate held for its currency) another one, added as written.
    bool rated = false;

    // In the shop's currency at the document's stored rate (BooksCurrency), the lines' own costs
    // being in it already. Zero for a document outside the books (a quotation, an order, a draft, a void, a statement,
    // a voucher, revenue a schedule posts). costDirection (may be null) receives which way the
    // document's goods moved: +1 sold, -1 put back on the shelf by a return, 0 neither.
    static DocumentPosting of(const FinancialDocument& doc, int* costDirection = nullptr);
    // One payment of `amount` by the method, as a document's payment posts it: onto its method's
    // money account, or (a wallet, a deposit held) off what is owed to the payer.
    static DocumentPosting received(const QString& paymentMethod, double amount);
    // Each line of a catalogue item that carries no cost of its own (written before costs were
    // kept), with its quantity signed by the document's cost direction.
    static void forEachUncostedLine(const FinancialDocument& doc, int costDirection,
                                    const std::function<void(const QString& itemId, double quantity)>& take);

    bool isZero() const;
};

} // namespace zuvenika
