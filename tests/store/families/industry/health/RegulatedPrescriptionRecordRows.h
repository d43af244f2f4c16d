#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRegisterRx)(const QString&, RegulatedPrescriptionRecord&,
                                                QString*) = &HealthVault::registerPrescriptionDispense;
inline bool (VaultDatabase::*const kRefillRx)(const QString&, const QString&,
                                              QString*) = &HealthVault::dispensePrescriptionRefill;

inline MemberRows regulatedPrescriptionRecordRows()
{
    MemberRows m;
    m.families = {
        {"regulated_prescriptions_",
         industryFamilyWithoutDocument(industry::kPrescriptionPolicy,
                                       [](VaultDatabase& db, const QString& tenant, RegulatedPrescriptionRecord& r,
                                          QString* error) {
                                           if (r.authorized_refills < 6) // refills for the update rows
                                               r.authorized_refills = 6;
                                           return faceOf<HealthVault>(db).registerPrescriptionDispense(tenant, r, error);
                                       })},
    };
    m.outsideDefaults = {
        {"regulated_prescriptions_", "category_type", "pharmacy_rx"},
        {"regulated_prescriptions_", "authorized_refills", 1},
        {"regulated_prescriptions_", "dispenses_completed", 1},
    };
    m.names = named(&regulatedPrescriptionRecordFromJson, &regulatedPrescriptionRecordToJson,
                    &HealthVault::getRegulatedPrescriptions, &prescriptionFillsLeft, kRegisterRx, kRefillRx);
    return m;
}

} // namespace zuvenika::test::conformance
