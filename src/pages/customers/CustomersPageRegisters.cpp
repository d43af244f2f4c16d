// The composer's behaviour, the messages, the feedback dialogs and the customer registers, which
// come with later work: until then their buttons open nothing.
#include "pages/customers/CustomersPage.h"

namespace zuvenika {

// clang-format off
void CustomersPage::updateCampaignPreviewMetrics() {}
void CustomersPage::launchPromotionalCampaign() {}
void CustomersPage::openBatchDebtRemindersDialog() {}
void CustomersPage::openDirectMessageDialog(const Customer&, const QString&) {}
void CustomersPage::openLogFeedbackDialog() {}
void CustomersPage::openReplyFeedbackDialog(const CustomerFeedback&) {}
void CustomersPage::syncFeedbackInbox() {}
void CustomersPage::openLoyaltyRulesDialog() {}
// clang-format on

} // namespace zuvenika
