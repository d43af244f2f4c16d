#pragma once

#include "store/ledger/Vendor.h"

#include "pages/accounting/AccountingTableModel.h"

#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

// The rows of the suppliers table: the suppliers of the last refresh that pass the search, each
// with its payable balance, in store order (by name). Cells are made when a row is drawn.
class VendorTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        ContactColumn,
        PhoneEmailColumn,
        TaxIdColumn,
        TermsColumn,
        PayableColumn,
        ActionsColumn,
        ColumnCount
    };
    enum Button { StatementButton = 1, BillButton, EditButton };

    struct Row
    {
        int position = 0; // in the suppliers read
        double payable = 0.0;
    };

    explicit VendorTableModel(QObject* parent = nullptr);

    // billAction: " + Bill" is offered (full access to the expenses); editAction: the edit button
    // (full access to the suppliers).
    void setRows(QList<Vendor> suppliers, std::vector<Row> shown, const QString& currency, bool billAction,
                 bool editAction);
    const Vendor* vendorAt(int row) const;
    double payableAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(shown.size()); }

private:
    QList<Vendor> suppliers;
    std::vector<Row> shown;
    QString currency;
    QVariant buttons; // the same on every row, made when the rows are set
};

} // namespace zuvenika
