// The composer's behaviour, the messages, the feedback dialogs and the customer registers, which
// come with later work: until then their buttons open nothing.
#include "pages/customers/CustomersPage.h"

namespace zuvenika {

// clang-format off
void CustomersPage::openLoyaltyRulesDialog() {}
void CustomersPage::openCustomerWalletDialog() {}
void CustomersPage::openMembershipsDialog() {}
void CustomersPage::openCustomerCreditNotesDialog() {}
// clang-format on

} // namespace zuvenika
