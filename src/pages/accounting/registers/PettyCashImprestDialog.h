#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The petty cash box on the imprest system: payouts on numbered vouchers, each a paid expense that
// lowers the float, and one action that tops the box up to its ceiling from the bank or the till.
class PettyCashImprestDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `changed` runs after every payout and top-up (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed);

private:
    PettyCashImprestDialog(RegisterDialog& dialog, std::function<void()> changed);
    void fill();
    void setCeiling();
    void replenish();
    void issue();

    RegisterDialog& dialog;
    std::function<void()> changed;
    QLabel* status = nullptr;
};

} // namespace zuvenika
