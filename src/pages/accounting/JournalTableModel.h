#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/ledger/JournalEntry.h"

#include <QList>
#include <QString>

namespace zuvenika {

// The journal entries of every source, newest first: number, date, memo, the lines summary
// ("1000 (Dr) · 3000 (Cr)") and the two totals. Cells are made when a row is drawn.
class JournalTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { NumberColumn, DateColumn, MemoColumn, LinesColumn, DebitColumn, CreditColumn, ColumnCount };

    explicit JournalTableModel(QObject* parent = nullptr);

    // Each line as its account code and its side: "Dr" with a debit above 0, else "Cr".
    static QString linesSummary(const JournalEntry& entry);

    void setRows(QList<JournalEntry> entries, const QString& currency);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(entries.size()); }

private:
    QList<JournalEntry> entries;
    QString currency;
};

} // namespace zuvenika
