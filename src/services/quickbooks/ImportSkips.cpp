/*
 * Tallies left-out records in a list that is searched from the start on each add, so the list's
 * own order is the order of the warnings. Every add goes through entryFor, and appendTo only reads
 * the tallies, so calling it twice appends the same lines twice.
 */
#include "services/quickbooks/ImportSkips.h"

#include <cmath>

namespace zuvenika {

ImportSkips::Entry& ImportSkips::entryFor(const QString& singular, const QString& reason, const QString& plural)
{
    for (Entry& e : entries) {
        if (e.singular == singular && e.reason == reason)
            return e;
    }
    // The first plural given for a singular and reason stays; later calls find the entry and their
    // plural is ignored.
    entries.append(Entry{singular, plural.isEmpty() ? singular : plural, reason});
    return entries.last();
}

void ImportSkips::add(const QString& singular, const QString& reason, const QString& plural)
{
    ++entryFor(singular, reason, plural).count;
}

void ImportSkips::addWithAmount(const QString& singular, const QString& reason, double amount, const QString& plural)
{
    Entry& e = entryFor(singular, reason, plural);
    ++e.count;
    // The absolute value keeps a refund of -20 and a sale of 50 from offsetting each other: the
    // total is 70.
    e.total += std::abs(amount);
    e.hasAmount = true;
}

void ImportSkips::addRow(const QString& source, const QString& reason)
{
    const QString table = source.isEmpty() ? QStringLiteral("the table") : source;
    add(QStringLiteral("row of ") + table, reason, QStringLiteral("rows of ") + table);
}

void ImportSkips::appendTo(QStringList& warnings) const
{
    for (const Entry& e : entries) {
        QString text = QString::number(e.count) + QLatin1Char(' ') + (e.count == 1 ? e.singular : e.plural);
        if (e.hasAmount)
            text += QStringLiteral(" of ") + QString::number(e.total, 'f', 2);
        warnings.append(text + QStringLiteral(" not imported: ") + e.reason);
    }
}

} // namespace zuvenika
