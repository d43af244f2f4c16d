#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kStudioGearRentalCheckoutCheckedOut[] = "checked_out";
inline constexpr char kStudioGearRentalCheckoutReturnedSettled[] = "returned_settled";

// A film, photo or sound kit rented out for booked days against a refundable deposit: the rental and
// the deposit (held for the client) receipted at check-out; on return late days and damage are set
// against the deposit and the rest of it paid back.
#define ZUVENIKA_STUDIO_GEAR_RENTAL_CHECKOUT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, rental_number) /* "STU-GER-0001" */ \
    F(Text, production_client_name) \
    F(Text, gear_kit_and_serials, "Cinema camera body + 24-70 zoom lens + 600 W light") \
    F(Whole, rental_days_booked, 3, 1) /* stored as given, billed and read as at least 1 */ \
    F(Number, daily_rental_rate, 18000) \
    F(Number, security_deposit_held, 30000) \
    F(Whole, late_return_days, 0, 0) \
    F(Number, damage_assessment_deduction) \
    F(Text, checkout_receipt_doc) \
    F(Text, settlement_doc_number) /* the surcharge receipt, or "CLEAN-REFUND" */ \
    F(Text, deposit_refund_doc) /* the credit note paying back what is left of the deposit */ \
    F(Text, status, kStudioGearRentalCheckoutCheckedOut) /* or "returned_settled" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(StudioGearRentalCheckout, studioGearRentalCheckoutFromJson, studioGearRentalCheckoutToJson,
                       ZUVENIKA_STUDIO_GEAR_RENTAL_CHECKOUT, kStudioGearRentals, kStudioGearPolicy);

// What the return charges (each late day at 125 % of the daily rate, plus the damage), and what is
// left of the deposit after it, never below 0.
double studioGearExtraCharge(const StudioGearRentalCheckout& rental);
double studioGearRefundableDeposit(const StudioGearRentalCheckout& rental);

} // namespace zuvenika
