#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolSubscriber)(const QString&, IspFiberSubscriberAccount&, const QString&,
                                                     FinancialDocument*, QString*) = &ServicesVault::enrollIspFiberSubscriber;
inline bool (VaultDatabase::*const kBillOrToggle)(const QString&, const QString&, const QString&, bool, int*, double*,
                                                  QString*) = &ServicesVault::billIspSubscribersOrToggleSuspension;

inline MemberRows ispFiberSubscriberAccountRows()
{
    MemberRows m;
    m.families = {
        {"isp_fiber_subscribers_",
         industryFamilyCalling(industry::kIspFiberPolicy,
                               [](VaultDatabase& db, const QString& tenant, IspFiberSubscriberAccount& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ServicesVault>(db).enrollIspFiberSubscriber(tenant, s, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"isp_fiber_subscribers_", "ont_router_serial", "HW-GPON-88412"},
        {"isp_fiber_subscribers_", "plan_title_and_mbps", "Home Fiber 40 Mbps Unlimited"},
        {"isp_fiber_subscribers_", "monthly_plan_tariff", 4500},
        {"isp_fiber_subscribers_", "cpe_router_deposit_held", 3000, 0},
        {"isp_fiber_subscribers_", "status", "active_online"},
    };
    m.names = named(&ispFiberSubscriberAccountFromJson, &ispFiberSubscriberAccountToJson,
                    &ServicesVault::getIspFiberSubscribers, kEnrolSubscriber, kBillOrToggle);
    return m;
}

} // namespace zuvenika::test::conformance
