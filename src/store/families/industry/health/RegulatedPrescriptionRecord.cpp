// Regulated prescriptions and permits: registered with the first fill counted, refilled one at a
// time until the authorised fills are used up. Nothing is posted; each change is audited.
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"

#include <algorithm>

namespace zuvenika {

using Rx = RegulatedPrescriptionRecord;

ZUVENIKA_RECORD_DEFINE(RegulatedPrescriptionRecord, ZUVENIKA_REGULATED_PRESCRIPTION_RECORD);

// Floors the result at zero, so a stored record with more fills than authorised reads as none
// left: 3 authorised and 1 done give 2, while 1 authorised and 4 done give 0.
int prescriptionFillsLeft(const Rx& r)
{
    return std::max(r.authorized_refills - r.dispenses_completed, 0);
}

// Two separate rules, so that a missing prescriber or permit reference gets its own message
// instead of the one about patient and medication.
const FamilySpec<Rx> kRegulatedPrescriptions{
    .family = FamilyRegistry::regulatedPrescriptions, .notFound = "Prescription record not found.",
    .require = {{.texts = {&Rx::patient_or_buyer_name, &Rx::medication_or_spec_summary},
                 .message = "Enter patient/buyer name and prescription dosage, diopter spec, or agro-permit details."},
                {.texts = {&Rx::prescriber_or_permit_ref},
                 .message = "Enter licensed prescriber registration # or agro-chemical permit #."}},
    .audit = {.type = "regulated_rx_dispensed", .summary = [](const Rx& r) {
                  return QStringLiteral("Dispensed %1 (%2 · %3 · Prescriber/Permit: %4 · Refills left: %5)")
                      .arg(r.rx_number, r.patient_or_buyer_name, r.medication_or_spec_summary,
                           r.prescriber_or_permit_ref, QString::number(prescriptionFillsLeft(r)));
              }}};
// Names no amount and no document, in line with a record that posts nothing.
const Policy<Rx> industry::kPrescriptionPolicy{.spec = kRegulatedPrescriptions, .party = &Rx::patient_or_buyer_name};
ZUVENIKA_FAMILY_GET(HealthVault::getRegulatedPrescriptions, kRegulatedPrescriptions);

// Registering counts as the first dispensing, so the authorised number includes it: a record with
// 3 authorised fills starts at 1 done and leaves 2 refills.
bool HealthVault::registerPrescriptionDispense(const QString& tenantId, Rx& record, QString* error)
{
    const auto firstFill = [](FamilyList<Rx>&, Rx& r) {
        // Must come before the clamp, whose upper bound may not be below its lower bound of 1.
        // With 0 authorised and 0 done, both become 1.
        r.authorized_refills = std::max(r.authorized_refills, 1);
        // Keeps a count brought in by the caller within range: 7 done of 3 authorised is stored as
        // 3.
        r.dispenses_completed = std::clamp(r.dispenses_completed, 1, r.authorized_refills);
        // Uses the creation time, so the first fill and the record carry the same stamp.
        r.last_dispensed_at = r.created_at;
        return true;
    };
    return FamilyList<Rx>::create(core(), kRegulatedPrescriptions, tenantId, record, error, {.step = firstFill});
}

bool HealthVault::dispensePrescriptionRefill(const QString& tenantId, const QString& prescriptionId, QString* error)
{
    const auto refill = [error](FamilyList<Rx>&, Rx& r) {
        // Refuses before the count or the time is touched; at 3 of 3 a new prescription is needed.
        if (r.authorized_refills <= r.dispenses_completed)
            return failWith(error, QStringLiteral("All authorized prescription refills have been exhausted — new "
                                                  "clinician Rx required."));
        ++r.dispenses_completed;
        r.last_dispensed_at = VaultCore::nowIsoUtc();
        return true;
    };
    // Given to the update in place of the spec's audit, so a refill is told apart from the first
    // dispensing.
    const FamilyAudit<Rx> refilled{.type = "regulated_rx_refill", .summary = [](const Rx& r) {
                                       return QStringLiteral("Dispensed Refill %1/%2 on %3 (%4 · Remaining: %5)")
                                           .arg(QString::number(r.dispenses_completed),
                                                QString::number(r.authorized_refills), r.rx_number,
                                                r.patient_or_buyer_name, QString::number(prescriptionFillsLeft(r)));
                                   }};
    return FamilyList<Rx>::update(core(), kRegulatedPrescriptions, tenantId, prescriptionId, nullptr, error,
                                  {.step = refill, .audit = refilled});
}

} // namespace zuvenika
