#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace zuvenika {

struct Customer;
class RegisterDialog;
class VaultDatabase;

// The prepayment wallets register: a deposit into one customer's wallet (a paid receipt and a
// deposit line of the ledger), and the wallet ledger of every customer of the tenant, newest first.
class CustomerWalletsDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning; nothing without a saved customer, after its own warning). `changed` runs after every
    // deposit (the page refreshes); `openAcademy` opens the academy fee register on top.
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed,
                    const std::function<void()>& openAcademy);

private:
    CustomerWalletsDialog(RegisterDialog& dialog, std::function<void()> changed);
    // The selector, one entry a customer with its wallet balance; the customer chosen stays chosen.
    void refillCustomers(const QList<Customer>& customers);
    void fill();
    void deposit();

    RegisterDialog& dialog;
    std::function<void()> changed;
};

} // namespace zuvenika
