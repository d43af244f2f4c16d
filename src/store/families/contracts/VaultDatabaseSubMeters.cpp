// Utility sub-meter billing: each reading is invoiced at once for the consumption since the stall's
// previous reading of that meter kind at the unit tariff, plus the standing charge.
#include "store/VaultDatabase.h"

#include "core/Clock.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Readings = FamilyList<UtilitySubMeterReading>;
const FamilyCodec<UtilitySubMeterReading> kMeterCodec{utilitySubMeterReadingFromJson, utilitySubMeterReadingToJson,
                                                      &UtilitySubMeterReading::id,
                                                      &UtilitySubMeterReading::reading_number};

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
    const QString stall = r.sub_tenant_or_stall.trimmed();
    for (const UtilitySubMeterReading& s : stored) {
        if (s.utility_type != r.utility_type || s.sub_tenant_or_stall.trimmed().compare(stall, Qt::CaseInsensitive))
            continue;
        if (!(s.current_reading > r.current_reading))
            r.previous_reading = s.current_reading;
        return;
    }
}

FamilyPostings::Document meterInvoice(const UtilitySubMeterReading& r, double consumption, double bill)
{
    FamilyPostings::Document inv;
    inv.type = QStringLiteral("invoice");
    inv.status = QStringLiteral("unpaid");
    inv.currency = r.currency;
    inv.customerName = r.sub_tenant_or_stall;
    const QString unit = meterUnit(r.utility_type);
    inv.notes = QStringLiteral("Sub-Meter %1 (%2 → %3 %4)")
                    .arg(r.reading_number, QString::number(r.previous_reading, 'f', 1),
                         QString::number(r.current_reading, 'f', 1), unit);
    inv.lines = {FamilyPostings::line(QStringLiteral("Metered Utility Consumption (%1)").arg(r.reading_number), unit,
                           consumption, r.tariff_per_unit)};
    if (r.standing_service_charge > 0.005)
        inv.lines.append(FamilyPostings::line(QStringLiteral("Monthly Standing / Common-Area Service Charge"),
                                   QStringLiteral("mo"), 1, r.standing_service_charge));
    inv.amount = bill;
    return inv;
}

} // namespace

std::vector<UtilitySubMeterReading> VaultDatabase::getUtilitySubMeterReadings(const QString& tenantId) const
{
    return Readings::get(*this, FamilyRegistry::utilitySubMeters, kMeterCodec, tenantId);
}

bool VaultDatabase::recordAndBillUtilitySubMeter(const QString& tenantId, UtilitySubMeterReading& reading,
                                                 FinancialDocument* outDocument, QString* error)
{
    if (reading.sub_tenant_or_stall.trimmed().isEmpty() || reading.current_reading < reading.previous_reading)
        return failWith(error, QStringLiteral("Enter sub-tenant/stall name and ensure current meter reading is >= "
                                              "previous reading."));
    UtilitySubMeterReading done = reading;
    FinancialDocument invoice;
    bool billedZero = false;
    const bool saved = writeTransaction(
        [&] {
            Readings readings(*this, FamilyRegistry::utilitySubMeters, kMeterCodec, tenantId);
            const QString& tenant = readings.tenant();
            if (readings.unreadable())
                return readings.refuseUnreadable(error);
            if (done.previous_reading <= 0.0001)
                chainPreviousReading(readings.records(), done);
            const double consumption = std::max(done.current_reading - done.previous_reading, 0.0);
            const double bill = done.standing_service_charge + done.tariff_per_unit * consumption;
            if (bill <= 0.005) {
                billedZero = true;
                return failWith(error, QStringLiteral("Calculated metered utility bill must be greater than zero."));
            }
            readings.stamp(done, QStringLiteral("MTR"));
            done.tenant_id = tenant;
            done.currency = FamilyStock::currency(*this, done.currency);
            if (done.reading_date.isEmpty())
                done.reading_date = Clock::today().toString(Qt::ISODate);
            if (done.created_at.isEmpty())
                done.created_at = nowIsoUtc();
            if (!FamilyPostings::document(*this, tenant, meterInvoice(done, consumption, bill), &invoice, error))
                return false;
            done.invoice_doc_number = invoice.doc_number;
            readings.insertFront(done);
            return readings.save(*this, error);
        },
        error);
    if (billedZero)
        reading.previous_reading = done.previous_reading; // the caller sees where the chain stood
    if (!saved)
        return false;
    reading = done;
    if (outDocument)
        *outDocument = invoice;
    return true;
}

} // namespace zuvenika
