#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/ledger/LedgerAccount.h"

#include <QList>
#include <QString>

namespace zuvenika {

// The chart of accounts as the store computes it: code, name, the type pill, sub-type, opening
// and live balances, in code order.
class AccountTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { CodeColumn, NameColumn, TypeColumn, SubTypeColumn, OpeningColumn, BalanceColumn, ColumnCount };

    explicit AccountTableModel(QObject* parent = nullptr);

    void setRows(QList<LedgerAccount> accounts, const QString& currency);
    const LedgerAccount* accountAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(accounts.size()); }

private:
    QList<LedgerAccount> accounts;
    QString currency;
};

} // namespace zuvenika
