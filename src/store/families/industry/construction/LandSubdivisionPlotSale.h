#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kLandSubdivisionPlotSalePayingInstallments[] = "paying_installments";
inline constexpr char kLandSubdivisionPlotSaleTitleTransferredCleared[] = "title_transferred_cleared";

// A subdivision plot sold on instalments: the booking deposit and each instalment receipted
// against the agreed price, the title transferred once the plot is paid in full and surveyed, its
// stamp duty and transfer charges invoiced.
#define ZUVENIKA_LAND_SUBDIVISION_PLOT_SALE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, plot_sale_number) /* "LND-PLT-0001" */ \
    F(Text, buyer_full_name_and_id) \
    F(Text, project_and_plot_beacon_ref, "Konza Phase 3 · Plot 42 (50x100ft)") \
    F(Number, agreed_plot_price, 850000) \
    F(Number, amount_paid_to_date, 350000) \
    F(Number, stamp_duty_and_transfer_fee, 45000) \
    F(Text, surveyor_beacon_ref) \
    F(Text, title_deed_number) \
    F(Text, last_receipt_doc) \
    F(Text, transfer_invoice_doc) /* the transfer invoice, or "DEED-CLEARED" */ \
    F(Text, status, kLandSubdivisionPlotSalePayingInstallments) /* or "title_transferred_cleared" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(LandSubdivisionPlotSale, landSubdivisionPlotSaleFromJson, landSubdivisionPlotSaleToJson,
                       ZUVENIKA_LAND_SUBDIVISION_PLOT_SALE, kLandPlotSales, kLandPlotSalePolicy);

// What is still owed on the plot, and the share of the price paid (percent, at most 100).
double landPlotBalance(const LandSubdivisionPlotSale& sale);
double landPlotPaidPercent(const LandSubdivisionPlotSale& sale);

} // namespace zuvenika
