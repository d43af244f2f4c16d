#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kAdmitPatient)(const QString&, MedicalWardAdmissionStay&, const QString&,
                                                  FinancialDocument*, QString*) = &HealthVault::admitWardPatientWithDeposit;
inline bool (VaultDatabase::*const kDischarge)(const QString&, const QString&, int, double, double, const QString&,
                                               const QString&, const QString&, FinancialDocument*,
                                               QString*) = &HealthVault::dischargeWardPatientAndClearBill;

inline MemberRows medicalWardAdmissionStayRows()
{
    MemberRows m;
    m.families = {
        {"medical_ward_admissions_",
         industryFamilyCalling(industry::kWardAdmissionPolicy,
                               [](VaultDatabase& db, const QString& tenant, MedicalWardAdmissionStay& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).admitWardPatientWithDeposit(tenant, s, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"medical_ward_admissions_", "ward_and_bed_label", QString::fromUtf8("Surgical Wing · Bed B-04")},
        {"medical_ward_admissions_", "bed_days_stayed", 4},
        {"medical_ward_admissions_", "daily_bed_rate", 6500},
        {"medical_ward_admissions_", "theatre_and_consumables_fee", 24000},
        {"medical_ward_admissions_", "nursing_and_lab_fee", 8000},
        {"medical_ward_admissions_", "interim_deposit_paid", 15000},
        {"medical_ward_admissions_", "status", "admitted"},
    };
    m.names = named(&medicalWardAdmissionStayFromJson, &medicalWardAdmissionStayToJson,
                    &HealthVault::getMedicalWardAdmissions, &wardGrossCharge, &wardBalanceDue, kAdmitPatient,
                    kDischarge);
    return m;
}

} // namespace zuvenika::test::conformance
