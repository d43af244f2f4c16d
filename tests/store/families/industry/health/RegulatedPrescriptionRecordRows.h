#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
