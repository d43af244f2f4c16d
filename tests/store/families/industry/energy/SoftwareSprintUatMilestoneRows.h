/*
 * Gathers what the conformance tables need to check a record billed by hours worked plus a setup
 * fee. Literal rows give the expected defaults and the booked amount, and the policy row carries
 * the method that does the billing. The address list at the end makes the build fail if a listed
 * field, converter, getter or operation disappears. Nothing is stored between calls: the rows are
 * put together and handed back by value.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverSprint)(const QString&, SoftwareSprintUatMilestone&, bool, const QString&,
                                                    FinancialDocument*,
                                                    QString*) = &EnergyVault::verifyUatAndBillSoftwareSprint;

inline MemberRows softwareSprintUatMilestoneRows()
{
    MemberRows m;
    m.families = {
        {"software_sprint_uat_milestones_",
         industryFamily(industry::kSprintUatPolicy, &EnergyVault::verifyUatAndBillSoftwareSprint)},
    };
    // fromUtf8 states the encoding of the scope text, which holds a non-ASCII middle dot; the
    // other strings are plain ASCII. The sign-off flag starts false and the certificate reference
    // empty, while the default status already reads uat_signed_handover_paid, so that status alone
    // doesn't show that a sign-off took place.
    m.outsideDefaults = {
        {"software_sprint_uat_milestones_", "module_and_cloud_scope", QString::fromUtf8("ERP Cloud Migration & M-Pesa API Integration · Sprint 4")},
        {"software_sprint_uat_milestones_", "engineering_hours_logged", 80},
        {"software_sprint_uat_milestones_", "hourly_engineering_rate", 5500},
        {"software_sprint_uat_milestones_", "cloud_infra_setup_fee", 45000},
        {"software_sprint_uat_milestones_", "client_uat_sign_off_passed", false},
        {"software_sprint_uat_milestones_", "uat_approval_cert_ref", ""},
        {"software_sprint_uat_milestones_", "status", "uat_signed_handover_paid"},
    };
    // 80 hours * 5500 = 440000, and the 45000 setup fee makes 485000. An edit to one of these
    // three defaults has to be carried into this figure.
    m.bookedDefaults = {{"software_sprint_uat_milestones_", 485000, "1010"}};
    // Both casts name the wanted signature, because passesGate and referenceSample are overloaded
    // and their addresses would otherwise be ambiguous. The operation is passed through
    // kHandOverSprint, whose declared type already fixes its signature.
    m.names = named(&SoftwareSprintUatMilestone::id, &SoftwareSprintUatMilestone::tenant_id,
                    &SoftwareSprintUatMilestone::sprint_milestone_number,
                    &SoftwareSprintUatMilestone::enterprise_client_name,
                    &SoftwareSprintUatMilestone::module_and_cloud_scope,
                    &SoftwareSprintUatMilestone::engineering_hours_logged,
                    &SoftwareSprintUatMilestone::hourly_engineering_rate,
                    &SoftwareSprintUatMilestone::cloud_infra_setup_fee,
                    &SoftwareSprintUatMilestone::client_uat_sign_off_passed,
                    &SoftwareSprintUatMilestone::uat_approval_cert_ref,
                    &SoftwareSprintUatMilestone::receipt_doc_number, &SoftwareSprintUatMilestone::status,
                    &SoftwareSprintUatMilestone::currency, &SoftwareSprintUatMilestone::created_at,
                    &softwareSprintUatMilestoneFromJson, &softwareSprintUatMilestoneToJson,
                    &EnergyVault::getSoftwareSprintUatMilestones,
                    static_cast<bool (*)(const SoftwareSprintUatMilestone&)>(&industry::passesGate),
                    static_cast<QString (*)(const SoftwareSprintUatMilestone&)>(&industry::referenceSample),
                    kHandOverSprint);
    return m;
}

} // namespace zuvenika::test::conformance
