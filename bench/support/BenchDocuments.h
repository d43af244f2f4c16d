#pragma once

#include "store/documents/FinancialDocument.h"

namespace zuvenika::bench {

// An unsigned M-Pesa invoice of the given number of lines (varied quantities, prices, discounts
// and tax rates), its totals the sums of its lines: the document the scaling benchmarks render
// and sign.
FinancialDocument benchInvoiceWithLines(int lines);

} // namespace zuvenika::bench
