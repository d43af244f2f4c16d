#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/customers/Customer.h"

#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

// The rows of the customer directory: the customers of the last refresh that pass the filter and
// the search, each with its debt balance, in store order. Cells are made when a row is drawn, so
// a directory of thousands costs only the rows on screen.
class CustomerTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { CustomerColumn, PhoneColumn, LoyaltyColumn, DebtColumn, ActionsColumn, ColumnCount };
    enum Button { PayDebtButton = 1, StatementButton, MessageButton, EditButton, RemoveButton };

    struct Row
    {
        int position = 0; // in the customers read
        double balance = 0.0;
    };

    explicit CustomerTableModel(QObject* parent = nullptr);

    // manage: the pay, edit and remove buttons (full access to the directory); message: the
    // message button (full access to the campaigns).
    void setRows(QList<Customer> customers, std::vector<Row> shown, const QString& currency, bool manage,
                 bool message);
    const Customer* customerAt(int row) const;
    double balanceAt(int row) const;

    // "Name  ·  tax id" and the price-tier tag, as the directory shows a customer.
    static QString customerText(const Customer& c);
    // "Settled", or the balance with "  /  limit" after it when a limit is set.
    static QString debtText(const Customer& c, double balance, const QString& currency);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(shown.size()); }

private:
    QVariant buttonsFor(const Customer& c, double balance) const;

    QList<Customer> customers; // the page's read, shared with it
    std::vector<Row> shown;
    QString currency;
    bool manage = false;
    bool message = false;
};

} // namespace zuvenika
