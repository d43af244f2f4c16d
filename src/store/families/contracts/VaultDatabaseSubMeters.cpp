// Utility sub-meter billing: each reading is invoiced at once for the consumption since the stall's
// previous reading of that meter kind at the unit tariff, plus the standing charge.
#include "store/families/FamilyOperations.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

#include <algorithm>
#include <optional>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(UtilitySubMeterReading, ZUVENIKA_UTILITY_SUB_METER_READING);

namespace {

using Readings = FamilyList<UtilitySubMeterReading>;

// The type is matched exactly, so another spelling or letter case, like an unknown type, falls
// through to kWh. The unit is only text on the invoice; the bill itself does not depend on it.
QString meterUnit(const QString& utilityType)
{
    if (utilityType == QLatin1String("water_m3"))
        return QStringLiteral("m3");
    if (utilityType == QLatin1String("gas_units"))
        return QStringLiteral("units");
    return QStringLiteral("kWh");
}

// The latest stored reading of the same stall (trimmed, ignoring case) and meter kind starts the
// chain; a meter that reads lower than it was replaced or reset, so the whole reading is billed.
void chainPreviousReading(const std::vector<UtilitySubMeterReading>& stored, UtilitySubMeterReading& r)
{
    // Trimmed once here because it stays the same for the whole loop; each stored name is trimmed
    // as it is compared, so " Stall 4" and "stall 4 " share one chain.
    const QString stall = r.sub_tenant_or_stall.trimmed();
    for (const UtilitySubMeterReading& s : stored) {
        if (s.utility_type != r.utility_type || s.sub_tenant_or_stall.trimmed().compare(stall, Qt::CaseInsensitive))
            continue;
        // A stored reading above the new one leaves previous_reading as it came in. With 980
        // stored and 15 read now, the bill covers 15 units.
        if (!(s.current_reading > r.current_reading))
            r.previous_reading = s.current_reading;
        // Stops at the first match even when its value was not taken over, so a reading from
        // before a meter reset can never become the start of the chain. This relies on the list
        // holding the newest reading first.
        return;
    }
}

// Expects previous_reading to be settled already, since the notes print it. The caller passes
// consumption and bill so that the invoice carries the very figures that were checked. From 120 to
// 150 at 50 per unit with a standing charge of 200, the lines are 30 x 50 and 1 x 200, and the
// amount is 1700.
FamilyPostings::Document meterInvoice(const UtilitySubMeterReading& r, double consumption, double bill)
{
    FamilyPostings::Document inv;
    inv.type = QStringLiteral("invoice");
    inv.status = QStringLiteral("unpaid");
    inv.currency = r.currency;
    inv.customerName = r.sub_tenant_or_stall;
    const QString unit = meterUnit(r.utility_type);
    // All four values go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside the reading number is not taken for a marker.
    inv.notes = QStringLiteral("Sub-Meter %1 (%2 → %3 %4)")
                    .arg(r.reading_number, QString::number(r.previous_reading, 'f', 1),
                         QString::number(r.current_reading, 'f', 1), unit);
    inv.lines = {FamilyPostings::line(QStringLiteral("Metered Utility Consumption (%1)").arg(r.reading_number), unit,
                           consumption, r.tariff_per_unit)};
    // A charge of half a cent or less gets no line, which spares the customer a row of zero.
    if (r.standing_service_charge > 0.005)
        inv.lines.append(FamilyPostings::line(QStringLiteral("Monthly Standing / Common-Area Service Charge"),
                                   QStringLiteral("mo"), 1, r.standing_service_charge));
    inv.amount = bill;
    return inv;
}

} // namespace

const FamilySpec<UtilitySubMeterReading> kUtilitySubMeters{
    .family = FamilyRegistry::utilitySubMeters,
    .blank = {{.member = &UtilitySubMeterReading::reading_date, .spaces = false}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getUtilitySubMeterReadings, VaultCore::sharedUtilitySubMeterReadings,
                        kUtilitySubMeters);

bool VaultCore::recordAndBillUtilitySubMeter(const QString& tenantId, UtilitySubMeterReading& reading,
                                             FinancialDocument* outDocument, QString* error)
{
    // Equal readings pass: nothing was consumed, but a standing charge can still be billed. This
    // tests the previous reading as the caller gave it, before any chaining.
    if (reading.sub_tenant_or_stall.trimmed().isEmpty() || reading.current_reading < reading.previous_reading)
        return failWith(error, QStringLiteral("Enter sub-tenant/stall name and ensure current meter reading is >= "
                                              "previous reading."));
    FinancialDocument invoice;
    // Set only when the bill comes to nothing, so after the create call it tells that refusal
    // apart from every other failure.
    std::optional<double> chainedZero;
    const auto bill = [&](Readings& readings, UtilitySubMeterReading& done) {
        // A previous reading of practically zero counts as not given and is looked up; a larger
        // one from the caller is kept.
        if (done.previous_reading <= 0.0001)
            chainPreviousReading(readings.records(), done);
        const double consumption = std::max(done.current_reading - done.previous_reading, 0.0);
        const double amount = done.standing_service_charge + done.tariff_per_unit * consumption;
        // Refused before the invoice is posted, so a reading without consumption or standing
        // charge leaves no document behind.
        if (amount <= 0.005) {
            chainedZero = done.previous_reading;
            return failWith(error, QStringLiteral("Calculated metered utility bill must be greater than zero."));
        }
        if (!FamilyPostings::document(*this, readings.tenant(), meterInvoice(done, consumption, amount), &invoice,
                                      error))
            return false;
        // The number is known only once the document has been posted, so it is copied onto the
        // reading afterwards.
        done.invoice_doc_number = invoice.doc_number;
        return true;
    };
    const bool saved = Readings::create(*this, kUtilitySubMeters, tenantId, reading, error, {.step = bill});
    if (chainedZero)
        reading.previous_reading = *chainedZero; // the caller sees where the chain stood
    return familyOut(saved, outDocument, invoice);
}

} // namespace zuvenika
