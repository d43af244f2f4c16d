#pragma once

#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/StaffMember.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class VaultDatabase;

// One month's pay for one team member: the profile salary, allowances (the month's commission
// where the profile has a rate), the deductions of one of three regimes and the scheduled advance
// recovery. Save checks the month and the deductions, asks before a second pay for the month and
// stores the record, its breakdown and the recovery together before the dialog closes.
class PayrollRunDialog : public QDialog
{
    Q_OBJECT
public:
    PayrollRunDialog(VaultDatabase* db, const QList<StaffMember>& staff, bool mayWrite, QWidget* parent);

    // The pay as stored by Save.
    const PayrollRecord& savedRecord() const { return saved; }

    // A breakdown's statutory deductions: pension, health, housing levy and income tax.
    static double statutoryDeductions(const StatutoryPayrollBreakdown& b);

private:
    const StaffMember* currentMember() const;
    QString currency() const;
    void computeCommissionHint();
    void formatStatutoryBreakdown();
    void trySave();
    void refuse(const QString& title, const QString& detail);

    VaultDatabase* db = nullptr;
    QString tenant;
    QList<StaffMember> staff;
    StatutoryPayrollBreakdown breakdown;
    double scheduledRecovery = 0;
    PayrollRecord saved;

    QComboBox* memberBox = nullptr;
    QLineEdit* monthEdit = nullptr;
    QLabel* commissionLabel = nullptr;
    QDoubleSpinBox* allowancesBox = nullptr;
    QComboBox* regimeBox = nullptr;
    QDoubleSpinBox* deductionsBox = nullptr;
    QLabel* breakdownLabel = nullptr;
    QPushButton* saveButton = nullptr;
};

} // namespace zuvenika
