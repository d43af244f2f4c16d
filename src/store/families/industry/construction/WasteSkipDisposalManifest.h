#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kWasteSkipDisposalManifestDisposedInvoiced[] = "disposed_invoiced";

// A skip-bin collection run tipped at a licensed landfill, invoiced at once: the swaps at their
// rate and the tonnes at the tipping fee, once the landfill's weighbridge ticket is referenced.
#define ZUVENIKA_WASTE_SKIP_DISPOSAL_MANIFEST(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, manifest_number) /* "WST-SKP-0001" */ \
    F(Text, client_estate_or_factory) /* the invoice's customer */ \
    F(Text, skip_bin_size_and_truck, "12m3 Roll-On Skip · TRK 001A") \
    F(Whole, skip_swaps_count, 2, 1) \
    F(Number, rate_per_skip_swap, 14000) \
    F(Number, landfill_tipping_tonnes, 8.5) \
    F(Number, tipping_fee_per_tonne, 2200) \
    F(Text, nema_disposal_ticket_ref) /* the gate's reference */ \
    F(Text, invoice_doc_number) \
    F(Text, status, kWasteSkipDisposalManifestDisposedInvoiced) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(WasteSkipDisposalManifest, wasteSkipDisposalManifestFromJson, wasteSkipDisposalManifestToJson,
                       ZUVENIKA_WASTE_SKIP_DISPOSAL_MANIFEST, kWasteSkipManifests, kWasteSkipPolicy);

// The swaps billed: the count, at least one.
int wasteSkipSwapsBilled(const WasteSkipDisposalManifest& manifest);
// The landfill's charge: tonnes × fee, each negative one counting as 0.
double wasteSkipTippingCharge(const WasteSkipDisposalManifest& manifest);
// The swaps at their rate (a negative rate as 0) plus the tipping charge.
double wasteSkipAmount(const WasteSkipDisposalManifest& manifest);

} // namespace zuvenika
