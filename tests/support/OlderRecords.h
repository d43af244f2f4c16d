#pragma once

#include <QString>

namespace zuvenika {
class VaultDatabase;
struct ExpenseBill;
struct FinancialDocument;
} // namespace zuvenika

namespace zuvenika::test {

// A record in another currency saved as a store written before records kept their exchange rate
// holds it: without a rate, whether or not one is held now. Such a record stays as written until
// a rate for its currency is saved (or the store is opened with one held), as those stores' do.
// Only these records are in another currency without a rate: a new one is refused.
bool saveAsStoredBefore(VaultDatabase& store, const FinancialDocument& doc, bool queueSync = true);
bool saveAsStoredBefore(VaultDatabase& store, const ExpenseBill& bill, bool queueSync = true);
// The record saved as the store saves it now when it is in the shop's currency, else as above: what
// a fixture's records in any currency, with a rate held or not, stand for.
bool saveInAnyCurrency(VaultDatabase& store, const FinancialDocument& doc, bool queueSync = true);
bool saveInAnyCurrency(VaultDatabase& store, const ExpenseBill& bill, bool queueSync = true);

} // namespace zuvenika::test
