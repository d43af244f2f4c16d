#pragma once

#include "store/ledger/ExpenseBill.h"

#include "pages/accounting/AccountingTableModel.h"

#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

// The rows of the expenses table: the records of the last refresh that pass the search and the
// two filters, in store order. Texts, pills and the painted action buttons are made when a row is
// drawn, so fifty thousand bills cost what the rows on screen cost.
class ExpenseTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column {
        RefColumn,
        TypeColumn,
        PayeeColumn,
        AccountColumn,
        StatusColumn,
        TotalColumn,
        DueColumn,
        ActionsColumn,
        ColumnCount
    };
    enum Button { PayButton = 1, EditButton, DeleteButton };

    explicit ExpenseTableModel(QObject* parent = nullptr);

    // What is still owed: nothing on a "paid" or "void" record, else the total less what was paid,
    // never below 0.
    static double balanceDue(const ExpenseBill& bill);
    // Owes more than half a cent.
    static bool isOpen(const ExpenseBill& bill) { return balanceDue(bill) > 0.005; }

    // Replaces every row: the records read, the positions of those shown, the money currency and
    // whether the row actions are offered (full access to the expenses).
    void setRows(QList<ExpenseBill> records, std::vector<int> shown, const QString& currency, bool actions);
    // The record shown in that row; null outside.
    const ExpenseBill* billAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(shown.size()); }

private:
    QVariant actionButtons(const ExpenseBill& bill) const;

    QList<ExpenseBill> records;
    std::vector<int> shown;
    QString currency;
    bool actions = false;
};

} // namespace zuvenika
