#include "pages/placeholders/DashboardPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

DashboardPage::DashboardPage(VaultDatabase* store, SyncEngine*, QWidget* parent)
    : PlaceholderPage(0xF200, QStringLiteral("Overview"), parent)
    , store(store)
{
}

} // namespace zuvenika
