#pragma once

#include "store/customers/Customer.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class QLineEdit;
class QTableWidget;

namespace zuvenika {

class VaultDatabase;

// Lets the cashier choose one of the saved customers instead of typing a name and phone: a search
// over names and phones and a table of every customer with points and debt.
class CustomerPickerDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Result {
        NoSavedCustomers, // nothing opened: the tenant has no customers (the page says so in a toast)
        Cancelled,
        Picked,
    };

    // debts: one per customer, in the same order (VaultDatabase::computeCustomerDebtBalances).
    CustomerPickerDialog(QList<Customer> customers, std::vector<double> debts, const QString& currency,
                         QWidget* parent = nullptr);

    // Reads the current tenant's customers and their debts (one pass over the documents) and runs
    // the picker modally. Picked: the chosen customer went to picked (may be null).
    static Result pick(QWidget* parent, VaultDatabase* store, Customer* picked);
    // The information toast for Result::NoSavedCustomers.
    static void showNoSavedCustomersToast(QWidget* parent);
    static QString noSavedCustomersTitle();
    static QString noSavedCustomersDetail();

    // Rebuilds the table for a search text: customers whose name or phone holds it, ignoring case.
    void applyFilter(const QString& text);
    // The customer of the current row; false when there is none.
    bool selectedCustomer(Customer* out) const;

private:
    void build();

    QList<Customer> customers;
    std::vector<double> debts;
    QString currency;
    std::vector<int> shown; // indexes into customers, one per table row
    QLineEdit* searchEdit = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
