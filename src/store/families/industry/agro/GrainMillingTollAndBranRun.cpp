// Grain milling runs: a toll run receipted for its fee, an own-grain run taken into stock as new
// flour and by-product items, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"

#include <algorithm>

namespace zuvenika {

using MillRun = GrainMillingTollAndBranRun;

ZUVENIKA_RECORD_DEFINE(GrainMillingTollAndBranRun, ZUVENIKA_GRAIN_MILLING_TOLL_AND_BRAN_RUN);

namespace {

// Used by both of the spec's rules, so a missing name, missing grain and missing output are all
// answered with the same words.
constexpr const char* kEnterMillingRun = "Enter customer/batch name, raw grain input (kg), and main flour/oil output (kg).";

// A new item of one output, priced at least at its cost.
Goods milled(const char* sku, const char* name, const MillRun& m, double quantity, double cost, double price)
{
    // The cost is raised to 0 before it serves as the lower limit of the price: cost 48 with price
    // 40 sells at 48, and cost -5 with price 10 is stored as cost 0, price 10.
    const double c = std::max(cost, 0.0);
    // The prefix keeps the two outputs of one run apart, as in FLR-MIL-TOL-0001 and
    // BRN-MIL-TOL-0001. The run number must already be set when this is called.
    return {.sku = QString::fromUtf8(sku) + m.run_number,
            .name = QString::fromUtf8(name).arg(m.customer_or_batch_name), .quantity = quantity, .price = std::max(c, price),
            .cost = c};
}

} // namespace

double grainMillingYieldPercent(const MillRun& m)
{
    // A run of next to no grain (one read back from an older store) yields nothing rather than
    // dividing by it; a new one is refused before it is stored.
    if (!(m.raw_grain_input_kg > 0.001))
        return 0;
    // With 90 kg in, 76 kg of flour and 12 kg of bran, this is 88 / 90, or 97.8 %.
    return (m.main_flour_or_oil_output_kg + m.bran_or_cake_byproduct_kg) / m.raw_grain_input_kg * 100;
}

const FamilySpec<MillRun> kGrainMillingRuns{
    .family = FamilyRegistry::grainMillingRuns,
    .require = {{.texts = {&MillRun::customer_or_batch_name}, .above = {{&MillRun::raw_grain_input_kg, 0.01}},
                 .message = kEnterMillingRun},
                {.above = {{&MillRun::main_flour_or_oil_output_kg, 0.01}}, .message = kEnterMillingRun}},
    .audit = {.type = "grain_milling_run_logged", .summary = [](const MillRun& m) {
                  return QStringLiteral("Logged %1 (%2 · %3% yield)")
                      .arg(m.run_number, m.run_mode, fixed(grainMillingYieldPercent(m), 1));
              }}};
// The toll branch below writes its own receipt variant and "Cash" fallback instead of reading them
// from here, so keep the two in step.
const Policy<MillRun> industry::kGrainMillingPolicy{.spec = kGrainMillingRuns, .party = &MillRun::customer_or_batch_name,
                                                    .variant = Variant::Receipt, .fallbackMethod = "Cash",
                                                    .document = &MillRun::receipt_doc_number};
ZUVENIKA_FAMILY_GET(AgroVault::getGrainMillingRuns, kGrainMillingRuns);

bool AgroVault::recordGrainMillingTollOrBranRun(const QString& tenantId, MillRun& run, const QString& paymentMethod,
                                                FinancialDocument* receiptOut, QString* error)
{
    // The 0.0001 kg allowance absorbs floating-point rounding in the sum. A negative by-product
    // counts as 0, so it cannot make room for too much flour: 95 kg of flour with -10 kg of bran
    // from 90 kg of grain is still refused.
    const auto weighed = [error](FamilyList<MillRun>&, MillRun& m) {
        return m.main_flour_or_oil_output_kg + std::max(m.bran_or_cake_byproduct_kg, 0.0)
                   <= m.raw_grain_input_kg + 0.0001
            || failWith(error, QStringLiteral("Combined flour/oil + bran by-product output cannot exceed raw grain "
                                              "input weight."));
    };
    // Only a toll run fills this; for an own-grain run it reaches postedOut as constructed.
    FinancialDocument receipt;
    const auto post = [&](FamilyList<MillRun>& list, MillRun& m) {
        // Any mode but this exact word takes the stock path, which returns here without looking at
        // the toll fee or issuing a receipt. The by-product is taken in only after the flour
        // succeeded, and one of 0.01 kg or less is skipped and still counts as success.
        if (m.run_mode != QLatin1String("customer_toll_milling"))
            return takeIn(core(), list.tenant(),
                          milled("FLR-", "Milled Flour / Cold-Pressed Oil (%1)", m, m.main_flour_or_oil_output_kg,
                                 m.flour_unit_cost, m.flour_sell_price),
                          m.currency, &m.flour_item_id, error)
                && (!(m.bran_or_cake_byproduct_kg > 0.01)
                    || takeIn(core(), list.tenant(),
                              milled("BRN-", "Milling Bran / Seed-Cake By-Product (%1)", m, m.bran_or_cake_byproduct_kg,
                                     m.bran_unit_cost, m.bran_sell_price),
                              m.currency, &m.bran_item_id, error));
        // Checked here and not in the spec, because an own-grain run needs no fee. A fee of
        // exactly 0.01 is refused, and the negated comparison also refuses a NaN.
        if (!(m.toll_fee_charged > 0.01))
            return failWith(error, QStringLiteral("Walk-in toll milling requires a positive milling service fee."));
        Issue doc{.variant = Variant::Receipt, .method = paymentMethod, .fallback = "Cash", .currency = m.currency,
                  .customer = m.customer_or_batch_name,
                  .notes = QStringLiteral("Posho / Oil Toll Milling %1 (%2 kg input -> %3 kg output)")
                               .arg(m.run_number, fixed(m.raw_grain_input_kg, 1), fixed(m.main_flour_or_oil_output_kg, 1)),
                  .total = m.toll_fee_charged, .failure = QStringLiteral("Failed to issue toll milling service receipt.")};
        // The fee is a flat one for the run, whatever the weight, so the line has quantity 1 and
        // its price equals the receipt's total: 350 for the default 90 kg.
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Custom Grain / Seed Toll Milling (%2 kg)")
                                              .arg(m.run_number, fixed(m.raw_grain_input_kg, 1)),
                                          QStringLiteral("run"), 1, m.toll_fee_charged)};
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // Copied only after the receipt was issued, so a failed issue leaves the run without a new
        // number.
        m.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<MillRun>::create(core(), kGrainMillingRuns, tenantId, run, error,
                                                 {.check = weighed, .step = post}),
                     receiptOut, receipt);
}

} // namespace zuvenika
