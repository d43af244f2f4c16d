#pragma once

#include <QString>

namespace zuvenika {
class VaultCore;
struct JournalEntry;
}

namespace zuvenika::test {

// The tenant's computed balances (the default chart seeded first) as "code=amount" for every account
// that is not at 0, by code, amounts with two decimals; a difference left between debits and
// credits is added as "difference=amount".
QString nonZeroBalances(VaultCore& store, const QString& tenantId);

// A journal's lines as "code debit/credit" (two decimals each), joined by ", ".
QString journalLinesText(const JournalEntry& entry);

} // namespace zuvenika::test
