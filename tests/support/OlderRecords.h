#pragma once

#include <QString>

namespace zuvenika {
class VaultCore;
struct ExpenseBill;
struct FinancialDocument;
} // namespace zuvenika

namespace zuvenika::test {

// A record in another currency saved as a store written before records kept their exchange rate
// holds it: without a rate while none is held for its currency (it takes the rate once one is
// saved, or when the store is opened with one held), as those stores' records do. Only these are
// in another currency without a rate: a new one is refused.
bool saveAsStoredBefore(VaultCore& store, const FinancialDocument& doc, bool queueSync = true);
bool saveAsStoredBefore(VaultCore& store, const ExpenseBill& bill, bool queueSync = true);
// A record in the shop's currency, or one whose currency has a rate held, is saved as ever.

} // namespace zuvenika::test
