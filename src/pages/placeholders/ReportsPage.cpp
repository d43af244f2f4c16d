/*
 * Records a request for a shift's report together with its shift id, without producing a report.
 * The sync engine argument is not kept.
 */
#include "pages/placeholders/ReportsPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

ReportsPage::ReportsPage(VaultDatabase* store, SyncEngine*, QWidget* parent)
    : PlaceholderPage(0xF56C, QStringLiteral("Reports Center"), parent)
    , store(store)
{
}

void ReportsPage::openShiftYReport(const QString& shiftId)
{
    PlaceholderCalls::record(QStringLiteral("ReportsPage::openShiftYReport(%1)").arg(shiftId));
}

} // namespace zuvenika
