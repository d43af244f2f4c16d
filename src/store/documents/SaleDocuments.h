#pragma once

#include <QJsonObject>

namespace zuvenika {

struct FinancialDocument;

// Whether a document is a sale for the revenue figures (budget actuals, margins, leaderboards): a
// receipt or invoice that is not void, and not money received on a debt or paid into a wallet.
// meta is the document's parsed metadata when the caller has it; else it is parsed when needed.
bool countsAsSale(const FinancialDocument& doc, const QJsonObject* meta = nullptr);

} // namespace zuvenika
