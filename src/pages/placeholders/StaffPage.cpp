#include "pages/placeholders/StaffPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

StaffPage::StaffPage(VaultDatabase* store, QWidget* parent)
    : PlaceholderPage(0xF508, QStringLiteral("Team & Payroll"), parent)
    , store(store)
{
}

} // namespace zuvenika
