#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class RegisterDialog;
class StaffPage;
class VaultDatabase;
struct StaffExpenseClaim;

// The register of staff expense claims: a manager logs what a team member spent for the business,
// and each pending claim's row pays it back by the method chosen in the form, posting a paid
// operating expense (and, for cash, a payout from the drawer).
class StaffExpenseClaimsDialog
{
public:
    static void run(VaultDatabase* db, StaffPage* page);

    // The "Category & Receipt Ref" cell and the "Status & Accounting Ref" one (and whether it is paid).
    static QString categoryText(const StaffExpenseClaim& claim);
    static QString statusText(const StaffExpenseClaim& claim, bool* reimbursed = nullptr);

private:
    StaffExpenseClaimsDialog(RegisterDialog& dialog, StaffPage& page);
    void takeForm();
    void fill();
    void submit();
    void approve(const StaffExpenseClaim& claim);

    RegisterDialog& dialog;
    StaffPage& page;
    QComboBox* member = nullptr;
    QComboBox* category = nullptr;
    QComboBox* method = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QLineEdit* receipt = nullptr;
    QLineEdit* purpose = nullptr;
};

} // namespace zuvenika
