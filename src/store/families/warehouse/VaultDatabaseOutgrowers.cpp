// Outgrower produce intake: the weighbridge's gross, tare and moisture deduction give the payable
// weight, the produce enters stock at the weighted average cost, and the farmer is paid by a paid
// bill on inventory (the produce is already in the stock value), less any earlier advance.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(OutgrowerProduceDelivery, ZUVENIKA_OUTGROWER_PRODUCE_DELIVERY);

namespace {

using ProduceDeliveries = FamilyList<OutgrowerProduceDelivery>;

// Gross less tare, less the moisture deduction (held to 0..90 %), never below 0.
double payableWeight(const OutgrowerProduceDelivery& d)
{
    const double deduction = std::clamp(d.moisture_deduction_percent, 0.0, 90.0);
    const double net = std::max(d.gross_weight_kg - d.tare_weight_kg, 0.0);
    return std::max(net * (1 - deduction / 100), 0.0);
}

// The first item (by name) that is the target or bears the commodity's name takes the produce; a
// new item in kilograms is made only when none does. A matched item that cannot be saved fails the
// intake rather than making a second one.
bool takeProduceIntoStock(VaultCore& store, const QString& tenant, OutgrowerProduceDelivery& d, double weight,
                          double cost, QString* error)
{
    const QString commodity = d.commodity_name.trimmed();
    for (InventoryItem item : store.getInventoryItems(tenant, false)) {
        const bool target = !d.target_item_id.isEmpty() && item.id == d.target_item_id;
        if (!target && item.name.trimmed().compare(commodity, Qt::CaseInsensitive) != 0)
            continue;
        if (!FamilyStock::refuseVariants(item, error)
            || !FamilyStock::receiveAtAverageCost(store, tenant, item, weight, cost, item.cost_price, error))
            return false;
        d.target_item_id = item.id;
        return true;
    }
    InventoryItem item;
    item.id = VaultCore::newUuid();
    item.tenant_id = tenant;
    item.sku = d.delivery_number;
    item.name = commodity;
    item.unit = QStringLiteral("kg");
    item.cost_price = cost;
    item.unit_price = d.price_per_kg * 1.25;
    item.track_inventory = true;
    if (!FamilyStock::createWithStock(store, tenant, item, weight, error))
        return false;
    d.target_item_id = item.id;
    return true;
}

FamilyPostings::Bill farmerPayoutBill(const OutgrowerProduceDelivery& d, double weight, double payout)
{
    const auto kg = [](double v) { return QString::number(v, 'f', 2); };
    FamilyPostings::Bill bill;
    bill.vendorName = d.farmer_name.trimmed();
    if (const QString code = d.farmer_member_code.trimmed(); !code.isEmpty())
        bill.vendorName += QStringLiteral(" [") + code + u']';
    bill.accountCode = QStringLiteral("1200");
    bill.accountName = QStringLiteral("Merchandise Inventory Asset");
    bill.paymentMethod = d.payment_method.isEmpty() ? QStringLiteral("M-Pesa") : d.payment_method;
    bill.paidFrom = cashAccountCodeForPaymentMethod(bill.paymentMethod);
    bill.currency = d.currency;
    bill.amount = payout;
    bill.notes = QStringLiteral("%1 \u2014 %2 (%3 kg net @ %4 %5/kg; Tare %6 kg; Moisture Ded %7%; Input Offset %4 %8)")
                     .arg(d.delivery_number, d.commodity_name, kg(weight), d.currency,
                          familyAmount(d.price_per_kg), kg(d.tare_weight_kg),
                          QString::number(d.moisture_deduction_percent, 'f', 1),
                          familyAmount(d.input_advance_deducted));
    return bill;
}

} // namespace

const FamilySpec<OutgrowerProduceDelivery> kOutgrowerProduceDeliveries{
    .family = FamilyRegistry::outgrowerProduceDeliveries,
    .require = {{.texts = {&OutgrowerProduceDelivery::farmer_name, &OutgrowerProduceDelivery::commodity_name},
                 .message = "Enter farmer name and commodity produce name."}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getOutgrowerProduceDeliveries, VaultCore::sharedOutgrowerProduceDeliveries,
                        kOutgrowerProduceDeliveries);

bool VaultCore::recordOutgrowerProduceIntake(const QString& tenantId, OutgrowerProduceDelivery& delivery,
                                             ExpenseBill* outBill, QString* error)
{
    const double weight = payableWeight(delivery);
    const auto check = [&](ProduceDeliveries&, const OutgrowerProduceDelivery& d) {
        return (weight > 0.001 && d.price_per_kg > 0)
            || failWith(error, QStringLiteral("Net payable weight after tare & moisture and buying price per kg must "
                                              "be positive."));
    };
    ExpenseBill bill;
    const auto intake = [&](ProduceDeliveries& list, OutgrowerProduceDelivery& done) {
        const QString& tenant = list.tenant();
        double cost = done.price_per_kg; // stock is kept in the shop's currency
        if (!BooksCurrency::costInBooks(*this, done.currency, &cost, error)
            || !takeProduceIntoStock(*this, tenant, done, weight, cost, error))
            return false;
        const double payout = std::max(done.price_per_kg * weight - done.input_advance_deducted, 0.0);
        if (payout > 0.005) { // an advance that takes the whole value leaves nothing to pay
            if (!FamilyPostings::paidBill(*this, tenant, farmerPayoutBill(done, weight, payout), &bill, error))
                return false;
            done.expense_number = bill.ref_number;
        }
        const QString summary = QStringLiteral("Weighed %1 from %2: %3 kg net %4 \u00b7 Net Farmer Payout %5 %6")
                                    .arg(done.delivery_number, done.farmer_name, QString::number(weight, 'f', 2),
                                         done.commodity_name, done.currency, familyAmount(payout));
        return FamilyPostings::audit(*this, tenant, QStringLiteral("outgrower_produce_intake"), QStringLiteral("info"),
                                     summary, error);
    };
    // No bill when the advance took the whole value.
    return familyPosted(ProduceDeliveries::create(*this, kOutgrowerProduceDeliveries, tenantId, delivery, error,
                                                  {.check = check, .step = intake}),
                        outBill, bill);
}

} // namespace zuvenika
