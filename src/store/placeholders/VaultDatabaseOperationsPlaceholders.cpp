// Placeholder: stands in for the business-operations record families (layaway plans, job cards,
// delivery dispatches, returnable containers, appointments, promotion and voucher rules, customer
// wallets, membership passes), which later work builds as stored families. Until then each member
// answers as for a tenant that keeps no such records, unless a test has set its hook
// (store/placeholders/OperationsPlaceholderHooks.h) to accept or refuse.
#include "store/VaultDatabase.h"

#include "store/common/OperationHelpers.h"
#include "store/placeholders/OperationsPlaceholderHooks.h"

namespace zuvenika {

std::vector<LayawayRecord> VaultDatabase::getLayawayRecords(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->layawayRecords ? hooks->layawayRecords(tenantOr(tenantId)) : std::vector<LayawayRecord>();
}

std::vector<ServiceJobCard> VaultDatabase::getServiceJobCards(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->serviceJobCards ? hooks->serviceJobCards(tenantOr(tenantId)) : std::vector<ServiceJobCard>();
}

std::vector<DeliveryDispatchOrder> VaultDatabase::getDeliveryDispatches(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->deliveryDispatches ? hooks->deliveryDispatches(tenantOr(tenantId))
                                              : std::vector<DeliveryDispatchOrder>();
}

std::vector<ReturnableContainerRecord> VaultDatabase::getReturnableContainers(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->returnableContainers ? hooks->returnableContainers(tenantOr(tenantId))
                                                : std::vector<ReturnableContainerRecord>();
}

std::vector<ServiceAppointment> VaultDatabase::getServiceAppointments(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->serviceAppointments ? hooks->serviceAppointments(tenantOr(tenantId))
                                               : std::vector<ServiceAppointment>();
}

double VaultDatabase::computeAutoCartPromotions(const QString& tenantId, const std::vector<PosCartItem>& cart,
                                                QString* labelOut) const
{
    if (labelOut)
        labelOut->clear();
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->autoCartPromotions ? hooks->autoCartPromotions(tenantOr(tenantId), cart, labelOut) : 0.0;
}

bool VaultDatabase::redeemPromoOrGiftVoucher(const QString& tenantId, const QString& code, double amount,
                                             double* discountOut, PromoVoucherRule* matchedRule, bool commit)
{
    if (discountOut)
        *discountOut = 0;
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->redeemVoucher
        && hooks->redeemVoucher(tenantOr(tenantId), code, amount, discountOut, matchedRule, commit);
}

double VaultDatabase::getCustomerWalletBalance(const QString& tenantId, const QString& customerId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->walletBalance ? hooks->walletBalance(tenantOr(tenantId), customerId) : 0.0;
}

bool VaultDatabase::deductCustomerWalletForSale(const QString& tenantId, const QString& customerId, double amount,
                                                const QString& saleDocNumber, QString* error)
{
    const auto* hooks = operationsPlaceholderHooks.get();
    if (hooks && hooks->walletDrawdown)
        return hooks->walletDrawdown(tenantOr(tenantId), customerId, amount, saleDocNumber, error);
    return failWith(error, QStringLiteral("Customer wallets are not available yet; nothing was drawn from a wallet."));
}

bool VaultDatabase::findActiveCustomerMembership(const QString& tenantId, const QString& customerId,
                                                 CustomerMembershipPass* outPass) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->activeMembership && hooks->activeMembership(tenantOr(tenantId), customerId, outPass);
}

} // namespace zuvenika
