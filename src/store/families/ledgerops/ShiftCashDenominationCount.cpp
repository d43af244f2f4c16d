#include "store/families/ledgerops/ShiftCashDenominationCount.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <cmath>
#include <utility>

namespace zuvenika {

namespace {

using SCDC = ShiftCashDenominationCount;
const json::FieldRow<SCDC> kShiftCashDenominationCountFields[] = {
    json::text("id", &SCDC::id),
    json::text("tenant_id", &SCDC::tenant_id),
    json::text("count_number", &SCDC::count_number),
    json::text("cashier_name", &SCDC::cashier_name),
    json::text("supervisor_name", &SCDC::supervisor_name),
    json::whole("n1000", &SCDC::n1000, 0),
    json::whole("n500", &SCDC::n500, 0),
    json::whole("n200", &SCDC::n200, 0),
    json::whole("n100", &SCDC::n100, 0),
    json::whole("n50", &SCDC::n50, 0),
    json::whole("c40", &SCDC::c40, 0),
    json::whole("c20", &SCDC::c20, 0),
    json::whole("c10", &SCDC::c10, 0),
    json::whole("c5", &SCDC::c5, 0),
    json::whole("c1", &SCDC::c1, 0),
    json::number("system_expected_cash", &SCDC::system_expected_cash),
    json::text("notes", &SCDC::notes),
    json::text("currency", &SCDC::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &SCDC::created_at),
};

} // namespace

ShiftCashDenominationCount::ShiftCashDenominationCount()
{
    json::setDefaults<SCDC>(*this, kShiftCashDenominationCountFields);
}

ShiftCashDenominationCount shiftCashDenominationCountFromJson(const QJsonObject& obj)
{
    ShiftCashDenominationCount r;
    json::readRecord<SCDC>(obj, r, kShiftCashDenominationCountFields);
    return r;
}

QJsonObject shiftCashDenominationCountToJson(const ShiftCashDenominationCount& record)
{
    return json::writeRecord<SCDC>(record, kShiftCashDenominationCountFields);
}

} // namespace zuvenika

namespace zuvenika {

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
    for (const auto& [count, face] : kFaces)
        total += double(this->*count) * face;
    return total;
}

QString ShiftCashDenominationCount::varianceStatus(double variance)
{
    if (std::abs(variance) < 0.5)
        return QStringLiteral("BALANCED");
    return variance > 0 ? QStringLiteral("OVER") : QStringLiteral("SHORT");
}

} // namespace zuvenika
