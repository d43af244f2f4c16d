/*
 * Proposes document numbers and records the ones that were used, as two separate steps. next()
 * works out a free number without storing anything, so two calls with no record written between
 * them give the same one. The writer then stores its row and calls keep(), which moves the series'
 * counter forward. Both steps start from issued(), which prefers the stored counter and otherwise
 * scans the tenant's records.
 */
#include "store/ledger/AccountingNumbering.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/common/StatementGuard.h"

#include <algorithm>

namespace zuvenika {

namespace {

const QString kJournalSeries = QStringLiteral("journal");
const QString kJournalPrefix = QStringLiteral("JRN");

QString padded(qint64 n)
{
    // Four digits are the least, not the limit: 42 becomes "0042" and 12345 stays as it is.
    return QString::number(n).rightJustified(4, u'0');
}

// The digits of text from `from` on as a counter, 0 unless they are all digits (and some).
qint64 digitsFrom(QStringView text, qsizetype from)
{
    const QStringView digits = text.mid(from);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    // A run of digits too long for 64 bits fails to convert and gives 0, the same as no number.
    const qint64 n = digits.toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// The series of a bill or expense number: its upper-case letters before the first "-".
QString seriesOf(const QString& number)
{
    const qsizetype dash = number.indexOf(u'-');
    // "EXP-202612-0007" gives "EXP". A number with no dash, a leading dash, or anything but A to Z
    // before the dash has no series.
    if (dash <= 0)
        return QString();
    const QString prefix = number.left(dash);
    return std::all_of(prefix.begin(), prefix.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }) ? prefix
                                                                                                       : QString();
}

} // namespace

QString AccountingNumbering::counterKey(const QString& tenantId, const QString& series)
{
    return QStringLiteral("accounting_number_counter:%1:%2").arg(series, tenantId);
}

qint64 AccountingNumbering::journalSequence(const QString& number)
{
    return number.startsWith(kJournalPrefix + u'-') ? digitsFrom(number, kJournalPrefix.size() + 1) : 0;
}

qint64 AccountingNumbering::monthlySequence(const QString& prefix, const QString& number)
{
    // PREFIX-yyyyMM-digits
    const qsizetype at = prefix.size() + 1;
    // For "EXP" at is 4: the month fills positions 4 to 9, the second dash is at 10 and the
    // counter starts at 11. The shortest valid number therefore has 12 characters, which also
    // keeps the indexing below in range.
    if (!number.startsWith(prefix + u'-') || number.size() < at + 8 || number[at + 6] != u'-')
        return 0;
    for (qsizetype i = at; i < at + 6; ++i)
        if (!number[i].isDigit())
            return 0;
    return digitsFrom(number, at + 7);
}

namespace {

// The highest counter the tenant has issued in the series, from its stored counter, or for a
// store from before the counters from the records it holds. stored: whether a counter is kept.
qint64 issued(const VaultCore& store, sqlite3* db, const QString& tenantId, bool journal, const QString& series,
              bool* stored)
{
    bool ok = false;
    const qint64 counter = store.getSecret(AccountingNumbering::counterKey(tenantId, journal ? kJournalSeries : series))
                               .trimmed()
                               .toLongLong(&ok);
    *stored = ok;
    // A missing counter, or one that does not parse as a number, falls through to the scan of
    // records.
    if (ok)
        return counter;
    qint64 base = 0;
    if (journal) {
        // The count acts as a floor: 12 entries whose highest number is JRN-0009 give 12, so the
        // next is JRN-0013.
        StatementGuard count(db, "SELECT COUNT(*) FROM journal_entries WHERE tenant_id = ?;");
        if (count.bindAll(tenantId).next())
            base = count.int64(0);
        StatementGuard held(db, "SELECT entry_number FROM journal_entries WHERE tenant_id = ? AND entry_number LIKE ?;");
        held.bindAll(tenantId, kJournalPrefix + QStringLiteral("-%"));
        while (held.next())
            base = std::max(base, AccountingNumbering::journalSequence(held.text(0)));
        return base;
    }
    StatementGuard held(db, "SELECT ref_number FROM expenses_bills WHERE tenant_id = ? AND ref_number LIKE ?;");
    held.bindAll(tenantId, series + QStringLiteral("-%"));
    // LIKE only narrows the rows; monthlySequence checks the exact form. The highest counter of
    // any month counts, so the series does not restart: after EXP-202611-0009 comes
    // EXP-202612-0010.
    while (held.next())
        base = std::max(base, AccountingNumbering::monthlySequence(series, held.text(0)));
    return base;
}

} // namespace

QString AccountingNumbering::next(const VaultCore& store, const QString& tenantId, const QString& prefix)
{
    const QString month = Clock::today().toString(QStringLiteral("yyyyMM"));
    const bool journal = prefix == kJournalPrefix;
    const QString series = prefix.toUpper();
    const auto number = [&](qint64 n) {
        return journal ? kJournalPrefix + u'-' + padded(n) : series + u'-' + month + u'-' + padded(n);
    };
    // With no database there is nothing to look up, so the first number is given.
    if (!store.db)
        return series + u'-' + month + u'-' + padded(1);
    bool stored = false;
    qint64 n = issued(store, store.db, tenantId, journal, series, &stored) + 1;
    // A number held already (a record that came from elsewhere) is passed over.
    StatementGuard held(store.db, journal
                                      ? "SELECT 1 FROM journal_entries WHERE tenant_id = ? AND entry_number = ? LIMIT 1;"
                                      : "SELECT 1 FROM expenses_bills WHERE tenant_id = ? AND ref_number = ? LIMIT 1;");
    // With a counter of 7 the first try is 8; if that number is held, 9 is tried. The reset lets
    // the one statement be bound again for each try.
    for (;; ++n) {
        held.reset();
        if (!held.bindAll(tenantId, number(n)).next())
            return number(n);
    }
}

bool AccountingNumbering::keep(VaultCore& store, const QString& tenantId, bool journal, const QString& number)
{
    const QString series = journal ? kJournalPrefix : seriesOf(number);
    const qint64 sequence = journal ? journalSequence(number) : series.isEmpty() ? 0 : monthlySequence(series, number);
    // No series or no counter in the number means there is nothing to advance, which is not an
    // error.
    if (sequence == 0)
        return true;
    bool stored = false;
    // The row has been written by now, so a scan for a series without a stored counter includes
    // it.
    const qint64 base = issued(store, store.db, tenantId, journal, series, &stored);
    const qint64 counter = std::max(base, sequence);
    // A lower number leaves the counter alone: 5 after 9 keeps 9 and writes nothing. Without a
    // stored counter the value is written even when it equals the base, which ends the scanning
    // for this series.
    if (stored && counter == base)
        return true;
    return store.setSecret(counterKey(tenantId, journal ? kJournalSeries : series), QString::number(counter));
}

} // namespace zuvenika
