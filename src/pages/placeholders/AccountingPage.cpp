#include "pages/placeholders/AccountingPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

AccountingPage::AccountingPage(VaultDatabase* store, SyncEngine*, QWidget* parent)
    : PlaceholderPage(0xF24E, QStringLiteral("Accounting & Bills"), parent)
    , store(store)
{
}

} // namespace zuvenika
