// Landed cost shipments: the overheads of an import are spread over its lines by FOB value or by
// weight, each item takes its quantity at the weighted average of its old cost and the landed
// cost, and one journal books the landed value on inventory against the payables.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(LandedCostShipment, ZUVENIKA_LANDED_COST_SHIPMENT);

ZUVENIKA_RECORD_DEFINE(LandedCostLine, ZUVENIKA_LANDED_COST_LINE);

namespace {

using ShipmentList = FamilyList<LandedCostShipment>;

// Each line's share of the overheads and its landed unit cost; returns the landed value (FOB value
// plus overheads). Nothing is rounded.
double apportionOverheads(LandedCostShipment& s)
{
    double value = 0;
    double weight = 0;
    for (const LandedCostLine& l : std::as_const(s.lines)) {
        value += l.qty_received * l.fob_unit_cost;
        weight += l.qty_received * std::max(l.weight_kg_per_unit, 0.001);
    }
    const double overheads = s.freight_cost + s.customs_duty_cost + s.clearing_and_insurance_cost;
    const bool byWeight = s.allocation_basis == QLatin1String("weight") && weight > 0.001;
    for (LandedCostLine& l : s.lines) {
        const double share = byWeight
            ? l.qty_received * std::max(l.weight_kg_per_unit, 0.001) / std::max(weight, 0.0001)
            : l.qty_received * l.fob_unit_cost / std::max(value, 0.0001);
        l.apportioned_overhead_total = overheads * share;
        l.landed_unit_cost = l.fob_unit_cost + overheads * share / std::max(l.qty_received, 0.0001);
    }
    return value + overheads;
}

// A line whose item is stored takes its name and unit and raises its stock; one that names no
// stored item changes no stock. Read afresh, an item named again builds on the earlier lines.
bool receiveLandedLine(VaultCore& store, const QString& tenant, LandedCostLine& line, QString* error)
{
    InventoryItem item;
    if (line.item_id.isEmpty() || !store.findInventoryItem(tenant, line.item_id, &item))
        return true;
    if (!FamilyStock::refuseVariants(item, error))
        return false;
    if (line.item_name.isEmpty())
        line.item_name = item.name;
    line.unit = item.unit;
    const double oldCost = item.cost_price > 0 ? item.cost_price : line.fob_unit_cost;
    return FamilyStock::receiveAtAverageCost(store, tenant, item, line.qty_received, line.landed_unit_cost, oldCost,
                                             error);
}

} // namespace

const FamilySpec<LandedCostShipment> kLandedCostShipments{.family = FamilyRegistry::landedCostShipments};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getLandedCostShipments, VaultCore::sharedLandedCostShipments, kLandedCostShipments);

bool VaultCore::receiveLandedCostShipment(const QString& tenantId, LandedCostShipment& shipment, QString* error)
{
    if (shipment.lines.isEmpty())
        return failWith(error, QStringLiteral("Add at least one imported product line to apportion landed costs."));
    for (const LandedCostLine& l : std::as_const(shipment.lines))
        if (!(l.qty_received > 0) || !(l.fob_unit_cost > 0))
            return failWith(error, QStringLiteral("Each shipment line requires positive quantity and FOB unit cost."));
    // A receipt never replaces a stored shipment, whatever its id.
    return ShipmentList::create(
        *this, kLandedCostShipments, tenantId, shipment, error, {.step = [&](ShipmentList& list, LandedCostShipment& done) {
            const QString& tenant = list.tenant();
            const double landedValue = apportionOverheads(done);
            for (LandedCostLine& line : done.lines)
                if (!receiveLandedLine(*this, tenant, line, error))
                    return false;
            FamilyPostings::Journal journal;
            journal.memo =
                QStringLiteral("Import Landed-Cost Receipt %1 (%2)").arg(done.shipment_number, done.supplier_name);
            journal.debitCode = QStringLiteral("1200");
            journal.debitName = QStringLiteral("Inventory Asset (FOB + Apportioned Landed Duty/Freight)");
            journal.creditCode = QStringLiteral("2000");
            journal.creditName = QStringLiteral("Supplier, Customs & Clearing Payables");
            journal.amount = landedValue;
            journal.createdAt = done.created_at;
            return FamilyPostings::journal(*this, tenant, journal, error, &done.journal_number);
        }});
}

} // namespace zuvenika
