// Placeholder openers: the staff member editor, the shift and task dialogs, the payroll run, the
// payslip and the HR registers other than the advances and the welfare passbook, whose dialogs
// come with later work. Each records its call in PlaceholderCalls and shows a stand-in dialog
// naming what it stands for; nothing changes.
#include "pages/staff/StaffPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/StaffMember.h"

namespace zuvenika {

namespace {

void staffStandIn(QWidget* page, const QString& call, const QString& title)
{
    PlaceholderCalls::record(QStringLiteral("StaffPage::") + call);
    PlaceholderModuleDialog::runModal(page, title);
}

} // namespace

void StaffPage::openStaffDialog(const StaffMember* member)
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openStaffDialog(%1)").arg(member ? member->id : QStringLiteral("new")),
                 member ? QStringLiteral("Edit Team Member") : QStringLiteral("Add Team Member"));
}

void StaffPage::clockInDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("clockInDialog()"), QStringLiteral("Clock In Team Member"));
}

void StaffPage::addTaskDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("addTaskDialog()"), QStringLiteral("Assign Task"));
}

void StaffPage::openShiftCashCountDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openShiftCashCountDialog()"), QStringLiteral("Shift Cash-Count Sheet"));
}

void StaffPage::runPayrollDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("runPayrollDialog()"), QStringLiteral("Record Salary Payment"));
}

void StaffPage::exportPayslipPdf(const PayrollRecord& record)
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("exportPayslipPdf(%1)").arg(record.id), QStringLiteral("Employee Payslip"));
}

void StaffPage::openStatutoryRemittanceDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openStatutoryRemittanceDialog()"),
                 QStringLiteral("Statutory Remittance & P9 Cards"));
}

void StaffPage::openSalesQuotasDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openSalesQuotasDialog()"), QStringLiteral("Sales Quotas & Bonus"));
}

void StaffPage::openStaffExpenseClaimsDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openStaffExpenseClaimsDialog()"),
                 QStringLiteral("Staff Expense Claims & Petty Imprest"));
}

} // namespace zuvenika
