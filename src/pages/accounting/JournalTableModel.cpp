/*
 * Turns a list of journal entries into table cells on demand. setRows() swaps the whole list and
 * its currency in one reset; a view then asks data() cell by cell, and the table row is directly
 * the index into the list. Nothing here sorts or filters, so the rows keep the order in which they
 * are handed over.
 */
#include "pages/accounting/JournalTableModel.h"

#include "ui/registers/RegisterDialog.h"

#include <QStringList>

namespace zuvenika {

namespace {

// In the order of the Column enum, since data() chooses by that enum; a moved column has to move
// in both.
const char* const kJournalTitles[] = {"ENTRY #",       "DATE",        "MEMO / NARRATION",
                                      "LINES SUMMARY", "TOTAL DEBIT", "TOTAL CREDIT"};

} // namespace

JournalTableModel::JournalTableModel(QObject* parent)
    : AccountingTableModel(kJournalTitles, parent)
{
}

QString JournalTableModel::linesSummary(const JournalEntry& entry)
{
    QStringList pieces;
    // Both values go into a single arg() call, so a percent sign with a digit inside an account
    // code is not taken for a place marker.
    for (const JournalLine& l : entry.lines)
        pieces << QStringLiteral("%1 (%2)").arg(l.account_code,
                                                l.debit > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
    return pieces.join(QStringLiteral(" \u00B7 "));
}

void JournalTableModel::setRows(QList<JournalEntry> entries_, const QString& currency_)
{
    // Entries and currency change inside the same reset, so no cell is drawn with the new amounts
    // under the old currency.
    beginResetModel();
    entries = std::move(entries_);
    currency = currency_;
    endResetModel();
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const JournalEntry& e = entries.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell's text, so a memo or summary cut short by its column can be
    // read in full.
    case Qt::ToolTipRole:
        switch (column) {
        case NumberColumn:
            return e.entry_number;
        case DateColumn:
            return e.entry_date;
        case MemoColumn:
            return e.memo;
        case LinesColumn:
            return linesSummary(e);
        case DebitColumn:
            return RegisterDialog::money(currency, e.total_debit);
        case CreditColumn:
            return RegisterDialog::money(currency, e.total_credit);
        default:
            return QVariant();
        }
    case Qt::FontRole:
        return column == NumberColumn || column == DebitColumn || column == CreditColumn ? boldFont() : QVariant();
    case Qt::TextAlignmentRole:
        if (column == DebitColumn || column == CreditColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

} // namespace zuvenika
