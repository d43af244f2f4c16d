#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kRiderCodRemittanceSheetReconciledSettled[] = "reconciled_settled";

// A rider's cash-on-delivery run reconciled at the desk: the courier's delivery fee receipted to
// the merchant and the rest settled to it, never while the rider hands in less than was collected.
#define ZUVENIKA_RIDER_COD_REMITTANCE_SHEET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, remittance_number) /* "COD-RDR-0001" */ \
    F(Text, rider_name) \
    F(Text, merchant_client_name) \
    F(Whole, parcels_delivered_count, 12, 1) \
    F(Number, gross_cod_collected, 48000) \
    F(Number, courier_delivery_fee_total, 3600) \
    F(Number, rider_cash_remitted, 48000) \
    F(Text, delivery_fee_receipt_doc) \
    F(Text, merchant_payout_ref) /* "MER-SET-" and the remittance number */ \
    F(Text, status, kRiderCodRemittanceSheetReconciledSettled) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(RiderCodRemittanceSheet, riderCodRemittanceSheetFromJson, riderCodRemittanceSheetToJson,
                                ZUVENIKA_RIDER_COD_REMITTANCE_SHEET, kRiderCodRemittances, kRiderCodPolicy);

} // namespace zuvenika
