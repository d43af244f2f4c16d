// Dairy chilling intake: milk that passed its alcohol test at a safe density is paid for by the raw
// litre and its chilled litres taken into stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"

#include <algorithm>

namespace zuvenika {

using MilkIntake = DairyChillingMilkIntake;

// Placed outside the unnamed namespace below, because the record's functions are declared in the
// header for other code to link to.
ZUVENIKA_RECORD_DEFINE(DairyChillingMilkIntake, ZUVENIKA_DAIRY_CHILLING_MILK_INTAKE);

namespace {

// The farmer is paid for the raw litres, before the cooling loss.
double milkPayout(const MilkIntake& m)
{
    // Both factors are raised to 0 separately, so two negative entries cannot multiply into a
    // positive payout. The default 400 L at 52 pays 20800.
    return std::max(m.raw_milk_delivered_liters, 0.0) * std::max(m.buy_rate_per_liter, 0.0);
}

} // namespace

// The quantity that goes into stock, and the one the audit line and voucher notes quote; the
// farmer's pay does not depend on it.
double dairyNetChilledLiters(const MilkIntake& m)
{
    // A loss outside 0 to 25 is pulled to the nearer end rather than refused: 400 L at 2.5 %
    // leaves 390 L, and a loss entered as 40 counts as 25 and leaves 300 L.
    return std::max(m.raw_milk_delivered_liters, 0.0) * (1 - std::clamp(m.cooling_evap_loss_percent, 0.0, 25.0) / 100);
}

const FamilySpec<MilkIntake> kDairyChillingIntakes{
    .family = FamilyRegistry::dairyChillingIntakes, .initialStatus = kDairyChillingMilkIntakeChilledAccepted,
    .require = {{.texts = {&MilkIntake::farmer_or_coop_supplier_name},
                 .above = {{&MilkIntake::raw_milk_delivered_liters, 0.01}, {&MilkIntake::buy_rate_per_liter, 0.01}},
                 .message = "Enter dairy farmer/co-op supplier, raw milk liters, and farm-gate buy rate."}},
    .audit = {.type = "dairy_chiller_milk_accepted", .summary = [](const MilkIntake& m) {
                  // Density is printed to three decimals because the default reading and minimum,
                  // 1.030 and 1.028, differ in the third.
                  return QStringLiteral("Chilled %1 (%2L net · SG %3 · Payout %4)")
                      .arg(m.intake_batch_number, fixed(dairyNetChilledLiters(m), 1),
                           fixed(m.lactometer_density_reading, 3), fixed(milkPayout(m), 0));
              }}};
const Policy<MilkIntake> industry::kDairyChillingPolicy{.spec = kDairyChillingIntakes,
                                                        .party = &MilkIntake::farmer_or_coop_supplier_name,
                                                        .gate = {.flag = &MilkIntake::alcohol_clot_test_passed},
                                                        .document = &MilkIntake::payout_voucher_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getDairyChillingIntakes, kDairyChillingIntakes);

// The minimum density is the intake's own, so the gate is written out rather than as bounds.
bool industry::passesGate(const MilkIntake& m)
{
    // The small allowance absorbs floating-point rounding, so a reading equal to the minimum
    // passes. Against 1.028, a reading of 1.0279 still fails, since 1.02791 is below it.
    return m.alcohol_clot_test_passed && m.lactometer_density_reading + 0.00001 >= m.min_safe_lactometer_density;
}
QString industry::referenceSample(const MilkIntake&)
{
    // Empty because this record's gate rests on a flag and a density and names no reference field
    // to give a sample for.
    return {};
}

bool AgroVault::intakeRawMilkQcPayAndChillStock(const QString& tenantId, MilkIntake& intake, bool enforceComplianceGate,
                                                const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    // When enforceComplianceGate is false the whole test is skipped, the alcohol flag included.
    // The one message serves both causes, so it quotes the density even if the alcohol test alone
    // failed.
    const auto gate = [&](FamilyList<MilkIntake>&, MilkIntake& m) {
        return !enforceComplianceGate || passesGate(m)
            || failWith(error, QStringLiteral("Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                              "density %1 below minimum %2.")
                                   .arg(fixed(m.lactometer_density_reading, 3), fixed(m.min_safe_lactometer_density, 3)));
    };
    // Declared ahead of the posting step, which captures it by reference and has it filled by
    // buyIn; the caller's billOut is dealt with after create has returned.
    ExpenseBill bill;
    const auto post = [&](FamilyList<MilkIntake>& list, MilkIntake& m) {
        // Computed once so that the notes and the stocked quantity agree. Money follows the raw
        // litres and stock the chilled ones: with the defaults 20800 is paid for 400 L and 390 L
        // are stocked.
        const double liters = dairyNetChilledLiters(m);
        const Payout payout{.vendor = m.farmer_or_coop_supplier_name, .amount = milkPayout(m),
                            .notes = QStringLiteral("Dairy Chiller Raw Milk Intake %1 — %2L raw -> %3L chilled (SG %4)")
                                         .arg(m.intake_batch_number, fixed(m.raw_milk_delivered_liters, 1),
                                              fixed(liters, 1), fixed(m.lactometer_density_reading, 3)),
                            .failure = "Failed to post dairy farmer milk purchase voucher."};
        // The item's code and name are built from the batch number, so the record must have its
        // number before this step runs. The addresses of the voucher and item fields are passed so
        // that the intake can carry its links to both. A selling price below 1 is raised to 1.
        return buyIn(core(), list.tenant(), payout,
                     {.sku = QStringLiteral("MLK-") + m.intake_batch_number,
                           .name = QStringLiteral("Chilled Bulk Milk 4C (%1 · %2)")
                                       .arg(m.chiller_tank_and_route, m.intake_batch_number),
                           .unit = "L", .quantity = liters, .price = std::max(m.bulk_chilled_sell_price_per_liter, 1.0)},
                     paymentMethod, m.currency, &m.payout_voucher_ref, &bill, &m.chilled_stock_item_id, error);
    };
    return postedOut(FamilyList<MilkIntake>::create(core(), kDairyChillingIntakes, tenantId, intake, error,
                                                    {.check = gate, .step = post}),
                     billOut, bill);
}

} // namespace zuvenika
