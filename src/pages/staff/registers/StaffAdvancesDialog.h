#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class RegisterDialog;
class StaffPage;
class VaultDatabase;
struct StaffSalaryAdvance;

// The register of salary advances and staff loans: a manager issues one to a team member, and the
// following payroll runs recover it in monthly instalments. The table lists each with what is
// recovered and what is left.
class StaffAdvancesDialog
{
public:
    static void run(VaultDatabase* db, StaffPage* page);

    // The "Balance & Status" cell, and whether it reads as settled.
    static QString balanceText(const StaffSalaryAdvance& advance, bool* settled = nullptr);
    // The recovery a type starts with: the principal for an advance, a third of it (at least 100)
    // for a loan.
    static double recoveryFor(bool loan, double principal);

private:
    StaffAdvancesDialog(RegisterDialog& dialog, StaffPage& page);
    void takeForm();
    void fill();
    void issue();

    RegisterDialog& dialog;
    StaffPage& page;
    QComboBox* member = nullptr;
    QComboBox* type = nullptr;
    QComboBox* method = nullptr;
    QDoubleSpinBox* principal = nullptr;
    QDoubleSpinBox* recovery = nullptr;
    QLineEdit* reason = nullptr;
};

} // namespace zuvenika
