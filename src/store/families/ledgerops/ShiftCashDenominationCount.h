#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One end-of-shift count of the drawer, note by note, against the cash the system expected.
#define ZUVENIKA_SHIFT_CASH_DENOMINATION_COUNT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, count_number) \
    F(Text, cashier_name) \
    F(Text, supervisor_name) \
    F(Whole, n1000, 0) \
    F(Whole, n500, 0) \
    F(Whole, n200, 0) \
    F(Whole, n100, 0) \
    F(Whole, n50, 0) \
    F(Whole, c40, 0) \
    F(Whole, c20, 0) \
    F(Whole, c10, 0) \
    F(Whole, c5, 0) \
    F(Whole, c1, 0) \
    F(Number, system_expected_cash) \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct ShiftCashDenominationCount
{
    ZUVENIKA_RECORD(ShiftCashDenominationCount, ZUVENIKA_SHIFT_CASH_DENOMINATION_COUNT);

    // The sum of each count times its face value.
    double countedTotal() const;
    double variance() const { return countedTotal() - system_expected_cash; }
    // "BALANCED" within half a unit, else "OVER" or "SHORT".
    static QString varianceStatus(double variance);
};
ZUVENIKA_FAMILY_CODEC(ShiftCashDenominationCount, shiftCashDenominationCountFromJson, shiftCashDenominationCountToJson,
                      kShiftCashCounts);

} // namespace zuvenika
