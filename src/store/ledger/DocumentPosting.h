#pragma once

namespace zuvenika {

struct FinancialDocument;

// What one document adds to the books, by the account it lands on. Money received is kept by the
// kind of payment (cash, bank, mobile money): which account takes it depends on the chart at the
// time it is read (bank and mobile money fall back to cash without their own account). Amounts
// follow each account's nature: a debit for an asset, a credit for the others.
struct DocumentPosting
{
    double cash = 0;
    double bank = 0;
    double mobile = 0;
    double receivables = 0;
    double sales = 0;
    double salesTax = 0;
    double unearned = 0;

    // Zero for a document outside the books (a quotation, an order, a draft, a void, a statement,
    // revenue a schedule posts).
    static DocumentPosting of(const FinancialDocument& doc);

    bool isZero() const;
};

} // namespace zuvenika
