// Placeholder openers: the shift cash count and the HR registers other than the advances, the
// welfare passbook and the statutory remittances, whose dialogs come with later work. Each records
// its call in PlaceholderCalls and shows a stand-in dialog naming what it stands for; nothing changes.
#include "pages/staff/StaffPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

namespace {

void staffStandIn(QWidget* page, const QString& call, const QString& title)
{
    PlaceholderCalls::record(QStringLiteral("StaffPage::") + call);
    PlaceholderModuleDialog::runModal(page, title);
}

} // namespace

void StaffPage::openShiftCashCountDialog()
{
    ensureBuilt();
    staffStandIn(this, QStringLiteral("openShiftCashCountDialog()"), QStringLiteral("Shift Cash-Count Sheet"));
}

} // namespace zuvenika
