#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/ledger/ExpenseBill.h"

#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

// The payments made from one money account, as the reconciliation lists them: date, reference,
// payee with the notes, the "OUTFLOW" pill, "Cleared" or "Reconciled", and the amount paid.
class PaymentTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { DateColumn, RefColumn, PayeeColumn, TypeColumn, StatusColumn, AmountColumn, ColumnCount };

    explicit PaymentTableModel(QObject* parent = nullptr);

    // A payment the reconciliation of that account lists: not void, more than half a cent paid,
    // paid from it.
    static bool isListedPayment(const ExpenseBill& bill, const QString& accountCode);

    void setRows(QList<ExpenseBill> records, std::vector<int> shown, const QString& currency);
    const ExpenseBill* billAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(shown.size()); }

private:
    QList<ExpenseBill> records;
    std::vector<int> shown;
    QString currency;
};

} // namespace zuvenika
