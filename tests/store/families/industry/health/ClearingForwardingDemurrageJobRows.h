#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenClearing)(const QString&, ClearingForwardingDemurrageJob&,
                                                  QString*) = &HealthVault::openClearingForwardingJob;
inline bool (VaultDatabase::*const kBillClearing)(const QString&, const QString&, int, FinancialDocument*,
                                                  QString*) = &HealthVault::clearAndBillContainerJob;

inline MemberRows clearingForwardingDemurrageJobRows()
{
    MemberRows m;
    m.families = {
        {"clearing_forwarding_jobs_",
         industryFamilyWithoutDocument(industry::kClearingForwardingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ClearingForwardingDemurrageJob& j,
                                          QString* error) { return faceOf<HealthVault>(db).openClearingForwardingJob(tenant, j, error); })},
    };
    m.outsideDefaults = {
        {"clearing_forwarding_jobs_", "free_port_days_allowed", 14},
        {"clearing_forwarding_jobs_", "actual_port_dwell_days", 14},
        {"clearing_forwarding_jobs_", "demurrage_rate_per_day", 8500},
        {"clearing_forwarding_jobs_", "recoverable_port_disbursements", 0},
        {"clearing_forwarding_jobs_", "agency_clearing_fee", 0},
        {"clearing_forwarding_jobs_", "status", "at_port"},
    };
    m.names = named(&clearingForwardingDemurrageJobFromJson, &clearingForwardingDemurrageJobToJson,
                    &HealthVault::getClearingForwardingJobs, kOpenClearing, kBillClearing);
    return m;
}

} // namespace zuvenika::test::conformance
