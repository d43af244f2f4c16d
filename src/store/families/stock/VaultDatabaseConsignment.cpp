// Consignment loadouts: stock that an agent or van takes out and settles in the evening (a receipt
// for what sold, a warning for cash short), or that a supplier leaves in the shop and is owed for
// once it sells (an unpaid bill). Dispatch and reconciliation each commit whole.
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ConsignmentLoadout, ZUVENIKA_CONSIGNMENT_LOADOUT);

namespace {

using Loadouts = FamilyList<ConsignmentLoadout>;

bool outward(const ConsignmentLoadout& l)
{
    return l.direction == QLatin1String("outward_agent");
}

// What sold on the route is a paid receipt; a shortfall in the cash handed over is a warning.
bool settleOutward(VaultCore& store, const QString& tenant, ConsignmentLoadout& l, const QString& paymentMethod,
                   FinancialDocument* receipt)
{
    const double expected = l.sold_qty * l.unit_price;
    l.shortage_amount = std::max(expected - l.cash_remitted, 0.0);
    if (l.sold_qty > 0.0005) {
        DocumentLineItem line = FamilyPostings::line(l.item_name, l.unit, l.sold_qty, l.unit_price);
        line.item_id = l.item_id;
        const FamilyPostings::Document sold{
            .currency = l.currency,
            .customerName = QStringLiteral("Route / Van Sales — ") + l.party_name,
            .customerPhone = l.party_phone,
            .paymentMethod = paymentMethod.isEmpty() ? QStringLiteral("Cash") : paymentMethod,
            .notes = QStringLiteral("Consignment Reconciliation %1 (Loaded %2, Returned %3, Sold %4)")
                         .arg(l.consignment_number, QString::number(l.loaded_qty, 'f', 0),
                              QString::number(l.returned_qty, 'f', 0), QString::number(l.sold_qty, 'f', 0)),
            .amount = expected,
            .lines = {line}};
        if (!FamilyPostings::document(store, tenant, sold, receipt, nullptr))
            return false;
        l.settlement_doc_number = receipt->doc_number;
    }
    if (l.shortage_amount <= 0.01)
        return true;
    return FamilyPostings::audit(store, tenant, QStringLiteral("van_shortage"), QStringLiteral("warning"),
                                 QStringLiteral("%1 (%2) remitted %3 %4 vs expected %3 %5 — Shortage: %3 %6")
                                     .arg(l.consignment_number, l.party_name, l.currency, familyAmount(l.cash_remitted),
                                          familyAmount(expected), familyAmount(l.shortage_amount)),
                                 nullptr);
}

// What was kept of a supplier's goods is bought when it is settled: owed to the supplier, due in
// two weeks, and stock at the price paid. The goods came into the item's stock with the loadout
// (and may be sold by now), so the price is weighted into its cost price over the units kept and
// the stock held beside them; the till has costed those sold, so nothing more is a cost of goods.
bool settleInward(VaultCore& store, const QString& tenant, ConsignmentLoadout& l)
{
    const double owed = l.sold_qty * l.unit_price;
    if (owed <= 0.005)
        return true;
    InventoryItem item;
    if (!FamilyStock::find(store, tenant, l.item_id, QStringLiteral("Selected product not found."), &item, nullptr))
        return false;
    const double beside = std::max(std::max(item.stock_qty, 0.0) - l.sold_qty, 0.0);
    item.cost_price = (beside * std::max(item.cost_price, 0.0) + owed) / (beside + l.sold_qty);
    if (!FamilyStock::saveItem(store, item, nullptr))
        return false;
    FamilyBills::Spec spec{.recordType = QStringLiteral("bill"),
                           .vendorName = l.party_name,
                           .paymentMethod = QStringLiteral("Bank Transfer"),
                           .currency = l.currency,
                           .amount = owed,
                           .dueInDays = 14,
                           .notes = QStringLiteral("Supplier Consignment Settlement %1 (%2 %3 kept)")
                                        .arg(l.consignment_number, QString::number(l.sold_qty, 'g', 15), l.unit)};
    FamilyBills::bookTo(spec, FamilyMoney::Kind::Intake);
    ExpenseBill bill;
    if (!FamilyBills::post(store, tenant, spec, bill, nullptr))
        return false;
    l.settlement_doc_number = bill.ref_number;
    return true;
}

} // namespace

// A loadout is reconciled once.
const FamilySpec<ConsignmentLoadout> kConsignmentLoadouts{
    .family = FamilyRegistry::consignmentLoadouts,
    .initialStatus = "dispatched",
    .require = {{.texts = {&ConsignmentLoadout::party_name, &ConsignmentLoadout::item_id},
                 .above = {{&ConsignmentLoadout::loaded_qty, 0}},
                 .message = "Specify agent/supplier, product, and quantity > 0."}},
    .guard = {.member = &ConsignmentLoadout::status, .never = {"reconciled"}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getConsignmentLoadouts, VaultCore::sharedConsignmentLoadouts, kConsignmentLoadouts);

bool VaultCore::dispatchConsignmentLoadout(const QString& tenantId, ConsignmentLoadout& loadout, QString* error)
{
    InventoryItem item;
    const auto check = [&](Loadouts& list, ConsignmentLoadout& done) {
        if (outward(done))
            return FamilyStock::available(*this, list.tenant(), done.item_id, done.loaded_qty,
                                          QStringLiteral("Insufficient warehouse stock for van loadout."), &item, error);
        return FamilyStock::find(*this, list.tenant(), done.item_id, QStringLiteral("Selected product not found."),
                                 &item, error);
    };
    const auto load = [&](Loadouts& list, ConsignmentLoadout& done) {
        if (!FamilyPostings::stock(*this, list.tenant(), item.id, outward(done) ? -done.loaded_qty : done.loaded_qty,
                                   QString(), error))
            return false;
        if (!outward(done))
            done.unit_price = FamilyStock::unitCost(done.unit_price, item, 0.7);
        else if (done.unit_price <= 0)
            done.unit_price = item.unit_price;
        done.item_name = item.name;
        done.unit = FamilyStock::unitOf(item);
        return true;
    };
    return Loadouts::create(*this, kConsignmentLoadouts, tenantId, loadout, error, {.check = check, .step = load});
}

bool VaultCore::reconcileConsignmentLoadout(const QString& tenantId, const QString& loadoutId, double returnedQty,
                                            double cashRemitted, const QString& paymentMethod,
                                            FinancialDocument* receiptOut)
{
    FinancialDocument receipt;
    const auto settle = [&](Loadouts& list, ConsignmentLoadout& l) {
        const QString& tenant = list.tenant();
        l.returned_qty = returnedQty < 0 ? 0 : std::min(returnedQty, l.loaded_qty);
        l.sold_qty = std::max(l.loaded_qty - l.returned_qty, 0.0);
        l.cash_remitted = std::max(cashRemitted, 0.0);
        // Unsold goods come back from the route, or go back to the supplier.
        if (l.returned_qty > 0.0005
            && !FamilyPostings::stock(*this, tenant, l.item_id, outward(l) ? l.returned_qty : -l.returned_qty,
                                      QString(), nullptr))
            return false;
        if (outward(l) ? !settleOutward(*this, tenant, l, paymentMethod, &receipt) : !settleInward(*this, tenant, l))
            return false;
        l.status = QStringLiteral("reconciled");
        l.reconciled_at = nowIsoUtc();
        return true;
    };
    return familyPosted(
        Loadouts::update(*this, kConsignmentLoadouts, tenantId, loadoutId, nullptr, nullptr, {.step = settle}),
        receiptOut, receipt);
}

} // namespace zuvenika
