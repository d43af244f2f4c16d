// The customer registers, which come with later work: until then their buttons open nothing.
#include "pages/customers/CustomersPage.h"

namespace zuvenika {

// clang-format off
void CustomersPage::openCustomerWalletDialog() {}
void CustomersPage::openMembershipsDialog() {}
void CustomersPage::openCustomerCreditNotesDialog() {}
// clang-format on

} // namespace zuvenika
