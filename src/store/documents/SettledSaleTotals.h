#pragma once

#include "store/counter/CurrencyTotal.h"

namespace zuvenika {

// The all-time sums of a tenant's settled sales: receipts and paid invoices that are sales at all
// (not void, not money taken on account), each document's amounts kept in its own currency.
struct SettledSaleTotals
{
    // base: the shop's currency, which a document without a currency is in.
    explicit SettledSaleTotals(const QString& base)
        : grand_total(base)
        , tax_total(base)
    {
    }

    CurrencyTotal grand_total;
    CurrencyTotal tax_total;
    int count = 0;
};

} // namespace zuvenika
