// The report centre's two guarded tools: the end-of-day Z closure and the owner's audit log.
#include "pages/reports/ReportsPage.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/reports/SecurityAuditLogDialog.h"
#include "pages/reports/ZClosureDialog.h"
#include "services/reports/TypesetReportEngine.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/ActionRights.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QPushButton>

namespace zuvenika {

void ReportsPage::applyHeaderRights(const PermissionMatrix& rights)
{
    const AccessLevel registers = rights.effectiveLevel(QStringLiteral("reports.register_xyz"));
    const AccessLevel closing = rights.effectiveLevel(QStringLiteral("reports.z_close"));
    zCloseButton->setVisible(registers >= AccessLevel::ViewOnly || closing >= AccessLevel::ViewOnly);
    const bool mayClose = closing == AccessLevel::FullAccess;
    zCloseButton->setEnabled(mayClose);
    zCloseButton->setToolTip(
        mayClose ? QStringLiteral("Count physical cash in drawer and seal an official sequential Z-Report")
                 : QStringLiteral("Your current role has view-only access and cannot seal end-of-day Z-Reports"));
    auditButton->setVisible(ActionRights::allows(*core, QStringLiteral("audit.trail")));
}

QString ReportsPage::defaultCloserName() const
{
    QString name = core->activeOperatorName();
    AttendanceRecord shift;
    if (core->activeShiftForSession(&shift) && !shift.staff_name.trimmed().isEmpty())
        name = shift.staff_name.trimmed();
    return name.isEmpty() ? QStringLiteral("Store Manager") : name;
}

void ReportsPage::onRunZClosureWizard()
{
    ensureBuilt();
    // Checked here as well as on the button: the slot can be reached without it.
    if (!storeReady()
        || core->activePermissions().effectiveLevel(QStringLiteral("reports.z_close")) != AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("Restricted action"),
                         QStringLiteral("Your role cannot issue End-of-Day Z-Reports."), true);
        return;
    }
    const ZReportRecord shown = TypesetReportEngine::computeLiveRegisterState(core, -1, QString(), QString());
    ZClosureDialog dialog(store, shown, defaultCloserName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    ZReportRecord record = dialog.sealedRecord();
    QString error;
    if (!core->saveZReport(record, true, &error)) {
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
        return;
    }
    const bool floatStored = core->setOpeningFloatAmount(dialog.nextOpeningFloat());
    if (sync)
        sync->pushOutboxFast();
    populateFilterCombos();
    const int item = zPicker->findData(record.id);
    if (item >= 0) {
        refilling = true;
        zPicker->setCurrentIndex(item);
        refilling = false;
    }
    selectKindAndRebuild(ReportKind::ZReport);
    sealBackup.clear();
    sealBackupFailed = false;
    emit zReportSealed(record.z_number);
    const QString saved = QStringLiteral("Fiscal end-of-day register closure saved and synced.");
    UiKit::showToast(this, QStringLiteral("Official %1 Sealed").arg(record.z_number),
                     sealBackup.isEmpty() ? saved : saved + u'\n' + sealBackup, sealBackupFailed);
    if (!floatStored)
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         QStringLiteral("The next shift's opening float could not be stored."), true);
}

void ReportsPage::noteSealBackup(const QString& outcome, bool failed)
{
    sealBackup = outcome;
    sealBackupFailed = failed;
}

void ReportsPage::openSecurityAuditLogDialog()
{
    ensureBuilt();
    if (!storeReady())
        return;
    if (const QString refused = ActionRights::refusal(*core, QStringLiteral("audit.trail")); !refused.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Restricted action"), refused, true);
        return;
    }
    const QString tenant = core->currentTenantId();
    int verified = 0;
    const bool intact = core->verifySecurityAuditChain(tenant, &verified);
    SecurityAuditLogDialog dialog(core->getSecurityAuditLog(tenant, SecurityAuditLogDialog::kEventLimit), intact,
                                  verified, core->tenantConfig().name, this);
    dialog.exec();
}

} // namespace zuvenika
