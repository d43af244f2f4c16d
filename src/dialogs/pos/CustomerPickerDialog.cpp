/*
 * Shows the saved customers in a searchable table and hands back the one the cashier accepts. pick
 * is the modal entry point: it reads customers and debts from the store, moves them into the
 * dialog and copies the choice out after the dialog is accepted. Inside the dialog, applyFilter
 * turns the search text into shown, a list of indexes into customers, and fills the table from it.
 * selectedCustomer goes the other way, from the current row through shown to the customer, so
 * shown and the table rows must always change together.
 */
#include "dialogs/pos/CustomerPickerDialog.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

// The parameters have the members' names and have been moved from by the time the body runs, so
// the body reaches the members through this->. build() must come before applyFilter(), which
// writes to the table; the empty search lists all customers.
CustomerPickerDialog::CustomerPickerDialog(QList<Customer> customers, std::vector<double> debts,
                                           const QString& currency, QWidget* parent)
    : QDialog(parent)
    , customers(std::move(customers))
    , debts(std::move(debts))
    , currency(currency)
{
    // Gives debts exactly one entry per customer, so applyFilter can index it without a check.
    // With 3 customers and 2 debts the third is shown as owing 0; surplus debts are dropped.
    this->debts.resize(size_t(this->customers.size()), 0.0);
    build();
    applyFilter(QString());
}

void CustomerPickerDialog::build()
{
    setWindowTitle(QStringLiteral("Select Saved Customer (Loyalty & Credit Account)"));
    setModal(true);
    resize(620, 420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);

    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("CustomerPickerSearch"));
    searchEdit->setPlaceholderText(QStringLiteral("Search customer by name or phone..."));
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#64748B")));
    column->addWidget(searchEdit);

    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("CustomerPickerTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Customer"), QStringLiteral("Phone"),
                                      QStringLiteral("Loyalty Pts"), QStringLiteral("Credit / Deni Owed")});
    UiKit::styleTable(table, 42);
    // Every row is one line of 42 px: a directory of thousands is never measured row by row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Narrower padding than other tables: in the picker's width the names keep their room.
    table->setStyleSheet(QStringLiteral("QTableView::item { padding: 8px 6px; } QHeaderView::section { padding: 10px 6px; }"));
    QHeaderView* header = table->horizontalHeader();
    // The name column takes the width that the three others, fitted to their contents, leave over.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With editing off, a double click on a cell has one meaning: it accepts the dialog through
    // the connection below.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(table, 1);

    QDialogButtonBox* buttons = TenderDialogParts::okCancelBox(this, QStringLiteral("Select Customer"), nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);

    // Each change of the search text refills the table at once, and this also moves the selection
    // back to the first row.
    connect(searchEdit, &QLineEdit::textChanged, this, &CustomerPickerDialog::applyFilter);
    connect(table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

void CustomerPickerDialog::applyFilter(const QString& text)
{
    // Only the ends of the search text are trimmed. Inner spaces count, for phones too, since both
    // fields are compared as plain text.
    const QString query = text.trimmed().toLower();
    shown.clear();
    for (int i = 0; i < customers.size(); ++i) {
        const Customer& c = customers.at(i);
        if (query.isEmpty() || c.name.toLower().contains(query) || c.phone.toLower().contains(query))
            shown.push_back(i);
    }
    // Painting is held back while the rows are replaced, so the half-filled table is not drawn. It
    // has to be switched on again below, or the table would stay frozen.
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(int(shown.size()));
    for (int row = 0; row < int(shown.size()); ++row) {
        // Row and customer index differ once a filter applies: if only customers 2 and 5 match,
        // shown is {2, 5} and row 1 takes its name and its debt from index 5.
        const int i = shown[size_t(row)];
        const Customer& c = customers.at(i);
        // A long name is cut at its end in the picker's width: its tip holds it whole.
        auto* name = new QTableWidgetItem(c.name);
        name->setToolTip(c.name);
        table->setItem(row, 0, name);
        table->setItem(row, 1, new QTableWidgetItem(c.phone.isEmpty() ? QStringLiteral("\u2014") : c.phone));
        table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("%1 pts").arg(c.loyalty_points)));
        table->setItem(row, 3, new QTableWidgetItem(moneyText(debts[size_t(i)], {.currency = currency})));
    }
    table->setUpdatesEnabled(true);
    // Selecting the first match lets the cashier type a name and accept without touching the
    // table. With no matches there is no current row, and selectedCustomer returns false.
    if (!shown.empty())
        table->selectRow(0);
}

bool CustomerPickerDialog::selectedCustomer(Customer* out) const
{
    // The row is checked against shown before it is used as an index; without a current row it is
    // -1. On false, out is left untouched.
    const int row = table->currentRow();
    if (row < 0 || row >= int(shown.size()))
        return false;
    if (out)
        *out = customers.at(shown[size_t(row)]);
    return true;
}

QString CustomerPickerDialog::noSavedCustomersTitle()
{
    return QStringLiteral("No Saved Customers Yet");
}

QString CustomerPickerDialog::noSavedCustomersDetail()
{
    return QStringLiteral("Type the customer's Name & Phone directly \u2014 they will be auto-enrolled into Loyalty "
                          "Points on checkout!");
}

void CustomerPickerDialog::showNoSavedCustomersToast(QWidget* parent)
{
    UiKit::showToast(parent, noSavedCustomersTitle(), noSavedCustomersDetail(), false);
}

CustomerPickerDialog::Result CustomerPickerDialog::pick(QWidget* parent, VaultDatabase* store, Customer* picked)
{
    // A null or closed store is reported as Cancelled, so the caller does not take it for a tenant
    // without customers.
    if (!store || !store->isOpen())
        return Result::Cancelled;
    const QString tenant = store->currentTenantId();
    QList<Customer> all = store->getCustomers(tenant);
    if (all.isEmpty())
        return Result::NoSavedCustomers;
    // The debts must be computed before the list is moved into the dialog below, as this call
    // still reads it. Their order has to match the list, because the dialog pairs the two by
    // index.
    std::vector<double> owed = store->computeCustomerDebtBalances(tenant, all);
    QString currency = store->tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    CustomerPickerDialog dialog(std::move(all), std::move(owed), currency, parent);
    Customer chosen;
    // Accepting while the search matches nobody also ends as Cancelled, and picked is then not
    // written.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedCustomer(&chosen))
        return Result::Cancelled;
    if (picked)
        *picked = chosen;
    return Result::Picked;
}

} // namespace zuvenika
