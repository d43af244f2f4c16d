#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;

// The number series of the books: journals ("JRN-0042") and, one series a prefix, expenses and
// bills ("EXP-202612-0007", "BILL-202612-0003"). A number once given is never given again, after a
// delete or a restore: each series keeps the highest counter the tenant has issued in the store,
// advanced inside the transaction that writes the record, carried by a backup and never lowered by
// a restore. A store from before the counters goes on from what it holds: for journals the larger
// of their count and the highest journal number, for a prefix the highest number of its form.
class AccountingNumbering
{
public:
    // The next number of the prefix's series; a number the tenant already holds is passed over.
    // "JRN" (exactly) is the journals' series; any other prefix, upper-cased, a monthly-stamped one.
    static QString next(const VaultCore& store, const QString& tenantId, const QString& prefix);
    // Inside the writer's transaction, after the row of a journal (journal true) or of an expense or
    // bill is written: its series goes on after the number written. A number of no series (an
    // imported "QB-BILL-20") changes nothing. False when the counter could not be stored.
    static bool keep(VaultCore& store, const QString& tenantId, bool journal, const QString& number);

    // The secure_kv key of a series' counter ("journal" or the upper-case prefix).
    static QString counterKey(const QString& tenantId, const QString& series);
    // The counter a number holds: "JRN-" and digits for a journal; the prefix, "-", six digits, "-"
    // and digits otherwise. 0 for a number of another form.
    static qint64 journalSequence(const QString& number);
    static qint64 monthlySequence(const QString& prefix, const QString& number);
};

} // namespace zuvenika
