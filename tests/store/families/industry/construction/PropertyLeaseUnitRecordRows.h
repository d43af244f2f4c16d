#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolLease)(const QString&, PropertyLeaseUnitRecord&,
                                                QString*) = &ConstructionVault::enrollPropertyLeaseUnit;
inline bool (VaultDatabase::*const kRentRoll)(const QString&, const QString&, int*,
                                              double*) = &ConstructionVault::billPropertyRentRollMonth;
inline bool (VaultDatabase::*const kEscalate)(const QString&, const QString&,
                                              QString*) = &ConstructionVault::applyAnnualLeaseEscalation;

inline MemberRows propertyLeaseUnitRecordRows()
{
    MemberRows m;
    m.families = {
        {"property_lease_units_",
         industryFamilyWithoutDocument(industry::kPropertyLeasePolicy,
                                       [](VaultDatabase& db, const QString& tenant, PropertyLeaseUnitRecord& u,
                                          QString* error) {
                                           if (u.monthly_base_rent == 0 && !u.lessee_tenant_name.isEmpty())
                                               u.monthly_base_rent = 20000, u.monthly_cam_service_charge = 3500;
                                           return faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit(tenant, u, error);
                                       })},
    };
    m.outsideDefaults = {
        {"property_lease_units_", "annual_escalation_percent", 7.5},
        {"property_lease_units_", "currency", "KES"},
    };
    m.names = named(&propertyLeaseUnitRecordFromJson, &propertyLeaseUnitRecordToJson,
                    &ConstructionVault::getPropertyLeaseUnits, &propertyMonthlyCharge, kEnrolLease, kRentRoll,
                    kEscalate);
    return m;
}

} // namespace zuvenika::test::conformance
