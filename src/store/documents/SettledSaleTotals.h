#pragma once

namespace zuvenika {

// The all-time sums of a tenant's settled sales: receipts and paid invoices that are sales at all
// (not void, not money taken on account), in the documents' own amounts.
struct SettledSaleTotals
{
    double grand_total = 0;
    double tax_total = 0;
    int count = 0;
};

} // namespace zuvenika
