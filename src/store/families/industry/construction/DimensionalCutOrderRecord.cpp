// Dimensional cut orders: sheet and bar material priced per square or linear metre with the kerf
// allowance, the chargeable units drawn from the material's stock and receipted in one commit.
#include "store/families/FamilyStock.h"
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

using Cut = DimensionalCutOrderRecord;

ZUVENIKA_RECORD_DEFINE(DimensionalCutOrderRecord, ZUVENIKA_DIMENSIONAL_CUT_ORDER_RECORD);

namespace {

bool cutByLength(const Cut& c)
{
    // Only this exact text, case included, selects length pricing; a blank or misspelt mode is
    // priced by area.
    return c.pricing_mode == QLatin1String("linear_meter");
}

QString cutUnitWord(const Cut& c)
{
    return cutByLength(c) ? QStringLiteral("lm") : QStringLiteral("sqm");
}

QString cutCustomerOf(const Cut& c)
{
    const QString name = c.customer_name.trimmed();
    // A name of spaces alone counts as blank. The fallback is used for the receipt, while the
    // order's own customer_name stays as entered.
    return name.isEmpty() ? QStringLiteral("Walk-in Cut-to-Size Client") : name;
}

} // namespace

// The minimum is applied to a single piece before kerf and count, so both multiply it too. A 0.4 x
// 0.5 m piece is 0.2 sqm, lifted to a 0.25 minimum; 5% kerf makes it 0.2625, and four such pieces
// charge 1.05 sqm.
double dimensionalCutChargeableUnits(const Cut& c)
{
    // By length the width plays no part, so whatever it holds cannot change the price.
    const double raw = cutByLength(c) ? c.height_or_length_meters : c.width_meters * c.height_or_length_meters;
    double piece = std::max(raw, 0.0);
    if (c.min_chargeable_units_per_piece > 0)
        piece = std::max(piece, c.min_chargeable_units_per_piece);
    const double kerf = 1 + std::clamp(c.kerf_wastage_percent, 0.0, 50.0) / 100;
    return piece * kerf * std::max(c.pieces_count, 1);
}

double dimensionalCutAmount(const Cut& c)
{
    // The fee stays outside the units, so neither kerf nor piece count multiplies it: 1.05 units
    // at 2000 plus a fee of 300 come to 2400. A negative fee counts as 0 and cannot act as a
    // discount.
    return dimensionalCutChargeableUnits(c) * c.rate_per_unit + std::max(c.edging_or_cutting_fee, 0.0);
}

const FamilySpec<Cut> kDimensionalCutOrders{
    .family = FamilyRegistry::dimensionalCutOrders,
    .require = {{.texts = {&Cut::material_name}, .above = {{&Cut::rate_per_unit, 0}},
                 .message = "Enter sheet/timber/glass material name and rate per square/linear meter."}},
    .audit = {.type = "dimensional_cut_order", .summary = [](const Cut& c) {
                  // Units and total are worked out again from the record by the functions that
                  // price the receipt, so the two agree as long as both keep using them.
                  return QStringLiteral("Priced %1 (%2 · %3 chargeable units · Total %4 %5)")
                      .arg(c.cut_order_number, c.material_name, fixed(dimensionalCutChargeableUnits(c), 3), c.currency,
                           fixed(dimensionalCutAmount(c), 2));
              }}};
const Policy<Cut> industry::kDimensionalCutPolicy{
    .spec = kDimensionalCutOrders, .party = &Cut::customer_name, .variant = Variant::Receipt, .document = &Cut::receipt_doc_number,
    .notes = {"%1 — %2 (%3m x %4m x %5 pcs · Kerf +%6%)",
              {&Cut::cut_order_number, &Cut::material_name, {&Cut::width_meters, 2}, {&Cut::height_or_length_meters, 2},
               &Cut::pieces_count, {&Cut::kerf_wastage_percent, 1}}},
    .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GET(ConstructionVault::getDimensionalCutOrders, kDimensionalCutOrders);

bool ConstructionVault::recordDimensionalCutOrder(const QString& tenantId, Cut& record, const QString& paymentMethod,
                                                  FinancialDocument* receipt, QString* error)
{
    const auto sized = [error](FamilyList<Cut>&, Cut& c) {
        return dimensionalCutChargeableUnits(c) > 0.0001
            || failWith(error, QStringLiteral("Cut dimensions must produce a positive chargeable area or length."));
    };
    // Declared outside the step because issue fills it in there, while postedOut needs it after
    // create has returned.
    FinancialDocument posted;
    // The material gives up the chargeable units (never below 0), through the audited adjustment;
    // an id the tenant does not hold draws nothing.
    const auto cut = [&](FamilyList<Cut>& list, Cut& c) {
        // Pricing already treats a count below 1 as one piece; correcting the record itself makes
        // the receipt notes show the count that was charged.
        c.pieces_count = std::max(c.pieces_count, 1);
        const double units = dimensionalCutChargeableUnits(c);
        const double amount = dimensionalCutAmount(c);
        InventoryItem material;
        // An empty id skips the lookup. When nothing is held, the order is still priced and
        // receipted, but without stock movement, tax or cost.
        const bool held =
            !c.material_item_id.isEmpty() && core().findInventoryItem(list.tenant(), c.material_item_id, &material);
        // Stock is settled before the receipt is issued, so a refused variant item or a failed
        // adjustment ends the step with no document made.
        if (held
            && (!FamilyStock::refuseVariants(material, error)
                || !setStock(core(), list.tenant(), material.id, std::max(material.stock_qty, 0.0) - units, error)))
            return false;
        // Goods from the catalogue: the material's tax added to the price as the till adds it, and
        // the units drawn costed at the material's cost.
        Issue doc{.method = paymentMethod, .currency = c.currency, .customer = cutCustomerOf(c),
                  .notes = fill(kDimensionalCutPolicy, kDimensionalCutPolicy.notes, c), .total = amount,
                  .kind = FamilyMoney::Kind::Goods, .lineRates = true};
        // One line of quantity 1 carries the whole amount, because the flat fee keeps the total
        // from being units times rate. The units appear in the description instead, and the unit
        // cost below has to cover all of them.
        DocumentLineItem line = FamilyPostings::line(
            QStringLiteral("%1 (%2 %3 incl. kerf)").arg(c.material_name, fixed(units, 3), cutUnitWord(c)), cutUnitWord(c), 1,
            amount);
        line.item_id = c.material_item_id;
        line.tax_rate = held ? std::max(material.tax_rate, 0.0) : 0;
        if (held)
            line.unit_cost = units * std::max(material.cost_price, 0.0);
        doc.lines = {line};
        if (!issue(core(), list.tenant(), doc, &posted, error))
            return false;
        // The number exists only once issue has succeeded, so this must follow it.
        c.receipt_doc_number = posted.doc_number;
        return true;
    };
    return postedOut(FamilyList<Cut>::create(core(), kDimensionalCutOrders, tenantId, record, error,
                                             {.check = sized, .step = cut}),
                     receipt, posted);
}

} // namespace zuvenika
