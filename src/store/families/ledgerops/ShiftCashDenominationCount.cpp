/*
 * Values a drawer count in money and names the result of comparing it with the expected cash. The
 * caller passes the variance to varianceStatus, which reads no record.
 */
#include "store/families/ledgerops/ShiftCashDenominationCount.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <cmath>
#include <utility>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ShiftCashDenominationCount, shiftCashDenominationCount, ZUVENIKA_SHIFT_CASH_DENOMINATION_COUNT)


double ShiftCashDenominationCount::countedTotal() const
{
    // Face values beside the members that count them, notes then coins.
    static constexpr std::pair<int ShiftCashDenominationCount::*, int> kFaces[] = {
        {&ShiftCashDenominationCount::n1000, 1000}, {&ShiftCashDenominationCount::n500, 500},
        {&ShiftCashDenominationCount::n200, 200},   {&ShiftCashDenominationCount::n100, 100},
        {&ShiftCashDenominationCount::n50, 50},     {&ShiftCashDenominationCount::c40, 40},
        {&ShiftCashDenominationCount::c20, 20},     {&ShiftCashDenominationCount::c10, 10},
        {&ShiftCashDenominationCount::c5, 5},       {&ShiftCashDenominationCount::c1, 1}};
    double total = 0;
    // Two 1000 notes, one 500 note and three 40 coins give 2000 + 500 + 120 = 2620. A denomination
    // missing from kFaces would be left out of the total.
    for (const auto& [count, face] : kFaces)
        total += double(this->*count) * face;
    return total;
}

QString ShiftCashDenominationCount::varianceStatus(double variance)
{
    // The bound is strict: 0.49 is balanced, 0.5 is "OVER" and -0.5 is "SHORT".
    if (std::abs(variance) < 0.5)
        return QStringLiteral("BALANCED");
    return variance > 0 ? QStringLiteral("OVER") : QStringLiteral("SHORT");
}

} // namespace zuvenika
