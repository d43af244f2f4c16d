/*
 * Passes glyph and title up to the placeholder base; of the two services received, only the store
 * is kept.
 */
#include "pages/placeholders/CustomersPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

CustomersPage::CustomersPage(VaultDatabase* store, IntegrationGateway*, QWidget* parent)
    : PlaceholderPage(0xF0C0, QStringLiteral("Customers"), parent)
    , store(store)
{
}

} // namespace zuvenika
