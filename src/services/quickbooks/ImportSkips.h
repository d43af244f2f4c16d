#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// What a reader met and did not take, counted by kind and reason, so that one warning says how
// many of a kind were left out (and what money they carried) instead of one warning per line or
// none at all: "1 IIF PAYMENT of 53.50 not imported: this kind is not read".
class ImportSkips
{
public:
    // One more of the kind left out for the reason; the amount, when there is one, adds to the
    // figure the warning gives. plural names two or more (the singular when empty).
    void add(const QString& singular, const QString& reason, const QString& plural = QString());
    void addWithAmount(const QString& singular, const QString& reason, double amount,
                       const QString& plural = QString());
    // One more row of a table (named by its source, "the table" when it has none) left out.
    void addRow(const QString& source, const QString& reason);
    // One warning per kind and reason, in the order first met.
    void appendTo(QStringList& warnings) const;
    bool isEmpty() const { return entries.isEmpty(); }

private:
    struct Entry
    {
        QString singular;
        QString plural;
        QString reason;
        int count = 0;
        double total = 0;
        bool hasAmount = false;
    };
    Entry& entryFor(const QString& singular, const QString& reason, const QString& plural);
    QList<Entry> entries;
};

} // namespace zuvenika
