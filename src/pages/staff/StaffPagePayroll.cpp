// The team page's pay: the payroll run, the payslip of a recorded pay and the statutory
// remittance register.
#include "pages/staff/StaffPage.h"

#include "pages/staff/PayrollRunDialog.h"
#include "pages/staff/StaffPayDocuments.h"
#include "pages/staff/StatutoryRemittanceDialog.h"

#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/payroll/PayrollRecord.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

// Runs payroll and shows what was recorded, as a payslip PDF or in the remittance register.
// Recording needs the right to write "staff.payroll", while the payslip and the register need it
// merely above Locked, which payrollVisible tests, telling the user when it fails. A payslip goes
// from the record through its breakdown and the member to HTML, then to the PDF, which is opened
// once written.
bool StaffPage::payrollVisible()
{
    if (core->activePermissions().effectiveLevel(QStringLiteral("staff.payroll")) > AccessLevel::Locked)
        return true;
    UiKit::showToast(this, QStringLiteral("Restricted"), QStringLiteral("Your current role cannot open this register."),
                     true);
    return false;
}

void StaffPage::runPayrollDialog()
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.payroll"), this))
        return;
    const QList<StaffMember> staff = core->getStaffMembers(core->currentTenantId());
    if (!staffOrEditor(staff, QStringLiteral("Create a staff profile before recording payroll.")))
        return;
    PayrollRunDialog dialog(db, staff, true, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The reference points into the dialog, so it must be used while the dialog is still in scope.
    const PayrollRecord& r = dialog.savedRecord();
    UiKit::showToast(this, QStringLiteral("Salary & Statutory Payslip Recorded"),
                     r.staff_name + QStringLiteral(" · ") + r.pay_period);
}

void StaffPage::exportPayslipPdf(const PayrollRecord& record)
{
    ensureBuilt();
    if (!storeReady() || !payrollVisible())
        return;
    const QString tenant = core->currentTenantId();
    const TenantConfig config = core->tenantConfig();
    // A blank base currency falls back to KES, so the amounts are not left without a currency.
    const QString currency =
        config.base_currency.trimmed().isEmpty() ? QStringLiteral("KES") : config.base_currency.trimmed();
    QString name = record.staff_name;
    name.replace(u' ', u'_');
    const QString path = RegisterDialog::askSavePath(this, QStringLiteral("Export Official Employee Payslip (PDF)"),
                                                     QStringLiteral("Payslip_%1_%2.pdf").arg(name, record.pay_period),
                                                     QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    StatutoryPayrollBreakdown breakdown;
    // A record without a stored breakdown gets one computed from its own figures under "NONE", so
    // the payslip can still be made.
    if (!core->getPayrollStatutoryMeta(tenant, record.id, &breakdown))
        breakdown = VaultCore::computeStatutoryPayroll(record.basic_salary, record.allowances, record.deductions,
                                                       QStringLiteral("NONE"));
    StaffMember member;
    // A member who is no longer found passes as null, and the payslip then rests on the record
    // alone.
    const bool found = core->findStaffMember(tenant, record.staff_member_id, &member);
    const QString html =
        StaffPayDocuments::payslipHtml(record, breakdown, found ? &member : nullptr, config.name, currency);
    if (!StaffPayDocuments::writePdf(path, html)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Payslip PDF Exported"), path);
    WrittenFileOpener::open(path);
}

void StaffPage::openStatutoryRemittanceDialog()
{
    ensureBuilt();
    if (!storeReady() || !payrollVisible())
        return;
    const bool mayWrite =
        core->activePermissions().effectiveLevel(QStringLiteral("staff.payroll")) >= AccessLevel::FullAccess;
    // The callback lets the register refresh this page's tables and figures while it is still
    // open.
    StatutoryRemittanceDialog dialog(
        db, mayWrite, [this] { refresh(); }, this);
    dialog.exec();
}

} // namespace zuvenika
