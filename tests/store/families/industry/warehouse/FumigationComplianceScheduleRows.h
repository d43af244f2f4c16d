#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kFumigate)(const QString&, FumigationComplianceSchedule&, const QDate&, FinancialDocument*,
                                              QString*) = &WarehouseVault::issueFumigationCertificateAndInvoice;

inline MemberRows fumigationComplianceScheduleRows()
{
    MemberRows m;
    m.families = {
        {"fumigation_compliance_schedules_",
         industryFamilyCalling(industry::kFumigationCertificatePolicy,
                               [](VaultDatabase& db, const QString& tenant, FumigationComplianceSchedule& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<WarehouseVault>(db).issueFumigationCertificateAndInvoice(tenant, s, QDate(), out, error);
                               })},
    };
    m.outsideDefaults = {
        {"fumigation_compliance_schedules_", "chemical_active_agent_and_batch",
         QString::fromUtf8("Deltamethrin 2.5% SC · Batch DM-884")},
        {"fumigation_compliance_schedules_", "treated_area_sq_m", 1200},
        {"fumigation_compliance_schedules_", "treatment_fee", 18500},
        {"fumigation_compliance_schedules_", "retreatment_interval_days", 90},
        {"fumigation_compliance_schedules_", "last_treatment_date", ""},
        {"fumigation_compliance_schedules_", "status", "compliant"},
        {"fumigation_compliance_schedules_", "certificate_number", ""},
        {"fumigation_compliance_schedules_", "client_premises_name", ""},
        {"fumigation_compliance_schedules_", "next_due_date", ""},
        {"fumigation_compliance_schedules_", "last_invoice_doc_number", ""},
        {"fumigation_compliance_schedules_", "currency", "KES"},
    };
    m.names = named(&fumigationComplianceScheduleFromJson, &fumigationComplianceScheduleToJson,
                    &WarehouseVault::getFumigationComplianceSchedules, kFumigate);
    return m;
}

} // namespace zuvenika::test::conformance
