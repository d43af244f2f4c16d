// Water kiosk and bowser shifts: each shift's takings worked out from the meter and the bulk sales,
// what was handed in receipted, in one commit.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"

#include <algorithm>

namespace zuvenika {

using Shift = WaterKioskAndBowserShiftLog;

ZUVENIKA_RECORD_DEFINE(WaterKioskAndBowserShiftLog, ZUVENIKA_WATER_KIOSK_AND_BOWSER_SHIFT_LOG);

namespace {

double meteredCubicM(const Shift& s)
{
    return std::max(s.closing_meter_cubic_m - s.opening_meter_cubic_m, 0.0);
}

// The kiosk sells what the meter shows beyond the bowser's bulk, 50 jerrycans to the cubic metre;
// the bowser volume is not capped by the meter.
double expectedTakings(const Shift& s)
{
    const double bowser = std::max(s.bowser_bulk_cubic_m, 0.0);
    const double kiosk = std::max(meteredCubicM(s) - bowser, 0.0);
    return kiosk * 50 * s.kiosk_20l_rate + bowser * s.bowser_bulk_rate_per_cubic_m;
}

} // namespace

const FamilySpec<Shift> kWaterKioskShiftLogs{
    .family = FamilyRegistry::waterKioskShiftLogs,
    .audit = {.type = "water_kiosk_shift_reconciled",
              .summary = [](const Shift& s) {
                  return QStringLiteral("Reconciled %1 (%2 m³ · Expected %3 %4 · Remitted %3 %5)")
                      .arg(s.shift_log_number, fixed(meteredCubicM(s), 1), s.currency, fixed(expectedTakings(s), 2),
                           fixed(s.cash_and_mpesa_remitted, 2));
              },
              .severityOf = [](const Shift& s) {
                  return expectedTakings(s) - s.cash_and_mpesa_remitted > 50 ? "warning" : "info";
              }}};
const Policy<Shift> industry::kWaterKioskShiftPolicy{.spec = kWaterKioskShiftLogs, .party = &Shift::kiosk_or_tap_name,
                                                     .variant = Variant::Receipt,
                                                     .document = &Shift::receipt_doc_number,
                                                     .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GET(EnergyVault::getWaterKioskShiftLogs, kWaterKioskShiftLogs);

bool EnergyVault::reconcileWaterKioskAndBowserShift(const QString& tenantId, Shift& log, const QString& paymentMethod,
                                                    FinancialDocument* receiptOut, QString* error)
{
    // A reading 0.005 m³ on is no sale, whatever the meter's size in binary.
    const auto metered = [error](FamilyList<Shift>&, Shift& s) {
        return meteredCubicM(s) > 0.005 + 1e-9
            || failWith(error, QStringLiteral("Closing borehole meter (m³) must exceed opening meter."));
    };
    FinancialDocument receipt;
    const auto reconcile = [&](FamilyList<Shift>& list, Shift& s) {
        if (s.cash_and_mpesa_remitted <= 0)
            s.cash_and_mpesa_remitted = expectedTakings(s);
        // A shift with nothing handed in and nothing expected is kept without a receipt.
        if (!(s.cash_and_mpesa_remitted > 0.01))
            return true;
        Issue doc{.method = paymentMethod, .currency = s.currency, .customer = s.kiosk_or_tap_name,
                  .total = s.cash_and_mpesa_remitted, .kind = kWaterKioskShiftPolicy.money};
        doc.notes = QStringLiteral("Water Kiosk & Bowser Shift %1 (%2 m³ total)")
                        .arg(s.shift_log_number, fixed(meteredCubicM(s), 1));
        doc.lines = {FamilyPostings::line(s.shift_log_number + QStringLiteral(" — 20L Kiosk Taps & Bowser Water Shift"),
                                          QStringLiteral("shift"), 1, s.cash_and_mpesa_remitted)};
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        s.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<Shift>::create(core(), kWaterKioskShiftLogs, tenantId, log, error,
                                               {.check = metered, .step = reconcile}),
                     receiptOut, receipt);
}

} // namespace zuvenika
