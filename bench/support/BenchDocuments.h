#pragma once

#include "store/documents/FinancialDocument.h"

#include <QDateTime>
#include <QString>

namespace zuvenika::bench {

// An unsigned M-Pesa invoice of the given number of lines (varied quantities, prices, discounts
// and tax rates), its totals the sums of its lines: the document the scaling benchmarks render
// and sign.
FinancialDocument benchInvoiceWithLines(int lines);

// Sale number i of a shop's books, of one line: every fifth an invoice still open ("sent"), the
// rest paid receipts, by cash and M-Pesa in turn, for 700 customers and a catalogue of `items`
// products whose ids begin with itemIdPrefix. Its id is idPrefix and i.
FinancialDocument benchOneLineSale(const QString& tenantId, const QString& idPrefix, const QString& itemIdPrefix,
                                   int items, int i, const QDateTime& createdAt);

} // namespace zuvenika::bench
