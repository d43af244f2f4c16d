#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

class RegisterDialog;
struct RecurringInvoiceSchedule;
class VaultDatabase;

// The register of recurring invoice schedules (rent, retainers, subscriptions): lists them, adds
// one through its form, removes one at once and issues every invoice that has fallen due.
class RecurringInvoicesDialog
{
public:
    // Runs the register on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page);

    // A schedule's amount as listed: its lines net of discount, with their tax.
    static double amountWithTax(const RecurringInvoiceSchedule& schedule);

private:
    explicit RecurringInvoicesDialog(RegisterDialog& dialog);
    void fill();
    void runDue();
    void newSchedule();
    bool saveFrom(QWidget* form);

    RegisterDialog& dialog;
};

} // namespace zuvenika
