// Equipment hour-meter logs: the hours run and fuel burnt between two readings, and a preventive
// service paid as a bill with the next service point moved on.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

using MeterLog = EquipmentRuntimeMeterLog;

ZUVENIKA_RECORD_DEFINE(EquipmentRuntimeMeterLog, ZUVENIKA_EQUIPMENT_RUNTIME_METER_LOG);

namespace {

// Never negative: 1,200 to 1,250.5 gives 50.5 hours, while a reading lower than the previous one
// gives 0.
double meterHoursRun(const MeterLog& l)
{
    return std::max(l.current_hour_meter - l.previous_hour_meter, 0.0);
}

} // namespace

// Only the equipment name is tested here. The message also mentions the meter because the readings
// check in the recording method refuses with the same words; keep the two texts alike.
const FamilySpec<MeterLog> kEquipmentRuntimeMeterLogs{
    .family = FamilyRegistry::equipmentRuntimeMeterLogs,
    .require = {{.texts = {&MeterLog::equipment_asset_name},
                 .message = "Enter equipment name and ensure current hour-meter >= previous reading."}},
    .audit = {.type = "equipment_runtime_logged", .summary = [](const MeterLog& l) {
                  // Fuel per hour is worked out only above 0.001 hours, which avoids dividing by
                  // zero when both readings are equal. For example, 40 litres over 8 hours shows
                  // 5.00 L/hr, and 40 litres over no hours shows 0.00.
                  const double hours = meterHoursRun(l);
                  return QStringLiteral("Logged %1 (%2 · +%3 hrs · %4 L/hr)")
                      .arg(l.log_number, l.equipment_asset_name, fixed(hours, 1),
                           fixed(hours > 0.001 ? l.fuel_liters_consumed / hours : 0, 2));
              }}};
const Policy<MeterLog> industry::kRuntimeMeterPolicy{.spec = kEquipmentRuntimeMeterLogs,
                                                .party = &MeterLog::equipment_asset_name,
                                                .amount = {.add = {&MeterLog::maintenance_expense_amount}},
                                                .fallbackMethod = "M-Pesa", .document = &MeterLog::expense_ref_number};
ZUVENIKA_FAMILY_GET(EnergyVault::getEquipmentRuntimeMeterLogs, kEquipmentRuntimeMeterLogs);

bool EnergyVault::recordEquipmentRuntimeMeterLog(const QString& tenantId, MeterLog& log, bool serviced,
                                                 double serviceIntervalHours, ExpenseBill* billOut, QString* error)
{
    // Equal readings pass, so a log for a machine that stood idle is accepted. The error text is
    // set only when the meter goes backwards, since the comparison short-circuits.
    const auto readings = [error](FamilyList<MeterLog>&, MeterLog& l) {
        return l.current_hour_meter >= l.previous_hour_meter
            || failWith(error, QStringLiteral("Enter equipment name and ensure current hour-meter >= previous reading."));
    };
    ExpenseBill bill;
    // Without the service flag nothing is posted and the next service point stays as it was, even
    // if the log carries a maintenance cost.
    const auto service = [&](FamilyList<MeterLog>& list, MeterLog& l) {
        if (!serviced)
            return true;
        // The bill below names account 6300, so the default accounts are ensured first. This
        // happens for every flagged service, including one that costs nothing.
        if (!core().ensureDefaultChartOfAccounts(list.tenant()))
            return FamilyFrame::failSaving(error, QStringLiteral("bill"));
        // A cost of 0.01 or less posts no bill, yet the service still counts and its next due
        // point is moved on below.
        if (l.maintenance_expense_amount > 0.01) {
            const FamilyBills::Spec spec{
                .vendorName = QStringLiteral("Preventive Service — ") + l.equipment_asset_name.trimmed(),
                .accountCode = QStringLiteral("6300"),
                .accountName = QStringLiteral("Equipment Repairs & Preventive Maintenance"),
                .paymentMethod = QStringLiteral("M-Pesa"), .currency = l.currency,
                .amount = l.maintenance_expense_amount,
                .notes = QStringLiteral("Preventive Oil/Filter Service %1 at %2 hrs")
                             .arg(l.log_number, fixed(l.current_hour_meter, 1))};
            // A failed posting leaves before the bill reference and the next service point are
            // touched.
            if (!postBill(core(), list.tenant(), spec, kRuntimeMeterPolicy.fallbackMethod, &bill, error))
                return false;
            l.expense_ref_number = bill.ref_number;
        }
        // Counted from the current reading rather than the earlier due point, with an interval of
        // at least 50 hours: at 1,250 hours an interval of 250 gives 1,500, and one of 20 gives
        // 1,300.
        l.next_service_due_hours = l.current_hour_meter + std::max(serviceIntervalHours, 50.0);
        return true;
    };
    // The bill is still in its default state here when no service was flagged or its cost was too
    // small to post.
    return postedOut(FamilyList<MeterLog>::create(core(), kEquipmentRuntimeMeterLogs, tenantId, log, error,
                                             {.check = readings, .step = service}),
                     billOut, bill);
}

} // namespace zuvenika
