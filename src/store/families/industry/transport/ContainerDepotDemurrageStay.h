#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kContainerDepotDemurrageStayGatedOutCleared[] = "gated_out_cleared";

// A container gated out of the inland depot against its customs release order, receipted for the
// handling, the demurrage beyond the free days and the reefer fee for every day in the yard.
#define ZUVENIKA_CONTAINER_DEPOT_DEMURRAGE_STAY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, release_order_number) /* "ICD-CNT-0001" */ \
    F(Text, consignee_or_clearing_agent) /* the receipt's customer */ \
    F(Text, container_number_and_size, "MSCU-482910-4 · 40ft HC") \
    F(Whole, free_storage_days_allowed, 4, 0) \
    F(Whole, total_days_in_yard, 9, 0) \
    F(Number, daily_demurrage_rate, 8500) \
    F(Number, reefer_plugin_daily_fee) /* 0 for a dry container */ \
    F(Number, handling_lift_on_off_fee, 12000) \
    F(Text, customs_release_order_ref) /* the gate's reference */ \
    F(Text, receipt_doc_number) \
    F(Text, status, kContainerDepotDemurrageStayGatedOutCleared) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ContainerDepotDemurrageStay, containerDepotDemurrageStayFromJson,
                       containerDepotDemurrageStayToJson, ZUVENIKA_CONTAINER_DEPOT_DEMURRAGE_STAY, kContainerDepotStays,
                       kContainerDepotPolicy);

// The days charged as demurrage: the days in the yard beyond the free ones (a negative count as 0).
int containerChargeableDays(const ContainerDepotDemurrageStay& stay);
// The gate-out charge: handling, demurrage for the chargeable days and the reefer fee for every day
// in the yard, each negative amount counting as 0.
double containerGateOutAmount(const ContainerDepotDemurrageStay& stay);

} // namespace zuvenika
