#include "store/families/industry/FxBureauCounterDeal.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Deal = FxBureauCounterDeal;
const json::FieldRow<Deal> kFxBureauDealFields[] = {
    json::text("id", &Deal::id),
    json::text("tenant_id", &Deal::tenant_id),
    json::text("deal_number", &Deal::deal_number),
    json::text("customer_name", &Deal::customer_name),
    json::text("customer_kyc_doc", &Deal::customer_kyc_doc),
    json::text("deal_side", &Deal::deal_side, "sell_foreign"),
    json::text("foreign_currency", &Deal::foreign_currency, "USD"),
    json::number("foreign_amount", &Deal::foreign_amount),
    json::number("counter_rate", &Deal::counter_rate, 131.5),
    json::number("mid_reference_rate", &Deal::mid_reference_rate, 129),
    json::text("spread_receipt_number", &Deal::spread_receipt_number),
    json::text("base_currency", &Deal::base_currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Deal::created_at),
};

} // namespace

FxBureauCounterDeal::FxBureauCounterDeal()
{
    json::setDefaults<Deal>(*this, kFxBureauDealFields);
}

FxBureauCounterDeal fxBureauCounterDealFromJson(const QJsonObject& obj)
{
    FxBureauCounterDeal deal;
    json::readRecord<Deal>(obj, deal, kFxBureauDealFields);
    return deal;
}

QJsonObject fxBureauCounterDealToJson(const FxBureauCounterDeal& deal)
{
    return json::writeRecord<Deal>(deal, kFxBureauDealFields);
}

double fxBureauSpread(const FxBureauCounterDeal& deal)
{
    const double perUnit = deal.deal_side == QLatin1String("buy_foreign") ? deal.mid_reference_rate - deal.counter_rate
                                                                           : deal.counter_rate - deal.mid_reference_rate;
    return std::max(0.0, deal.foreign_amount * perUnit);
}

} // namespace zuvenika
