#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Cash that enters or leaves the till drawer outside a sale: a safe drop, a petty cash payout, a
// float top-up or deposit taken, a payout to a person for another record. Every writer that moves
// drawer cash records one of these, so the types and what they do to the drawer are kept here.
#define ZUVENIKA_CASH_DRAWER_MOVEMENT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ref_number) /* the type's code, a hyphen and the counter: "DROP-0001" */ \
    F(Text, movement_type, CashDrawerMovement::kSafeDrop) \
    F(Number, amount) /* always positive; the type gives the direction */ \
    F(Text, reason) \
    F(Text, staff_name) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct CashDrawerMovement
{
    ZUVENIKA_RECORD(CashDrawerMovement, ZUVENIKA_CASH_DRAWER_MOVEMENT);

    // The movement types, compared exactly (case-sensitive). Any other text counts as a safe drop.
    static constexpr const char* kSafeDrop = "safe_drop";     // excess cash to the safe or the bank
    static constexpr const char* kPettyCash = "petty_cash";   // a counter expense paid out
    static constexpr const char* kCashIn = "cash_in";         // float top-up, deposit received
    static constexpr const char* kPettyPayout = "petty_payout"; // paid to a person for another record

    // Only "cash_in" brings cash into the drawer.
    bool bringsCashIn() const;
    // "FLOAT" for cash in, "PAYOUT" for petty cash, "DROP" for every other type.
    QString referenceCode() const;
    // "info" for cash in, "warning" for cash that leaves.
    QString auditSeverity() const;
    // +amount for cash in, -amount otherwise.
    double drawerEffect() const;
};
ZUVENIKA_FAMILY_CODEC(CashDrawerMovement, cashDrawerMovementFromJson, cashDrawerMovementToJson, kCashDrawerMovements);

} // namespace zuvenika
