#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One over-the-counter cash exchange with a walk-in client: foreign currency sold to the client or
// bought from them at the desk's rate, against a mid reference rate whose difference is the
// bureau's spread.
struct FxBureauCounterDeal
{
    FxBureauCounterDeal();

    QString id;
    QString tenant_id;
    QString deal_number; // "FX-BUR-0001"
    QString customer_name;
    QString customer_kyc_doc; // passport or other identity document
    QString deal_side;        // "sell_foreign" or "buy_foreign"
    QString foreign_currency;
    double foreign_amount;
    double counter_rate;       // base currency per unit of foreign currency, at the desk
    double mid_reference_rate;
    QString spread_receipt_number; // empty when no receipt was issued for the spread
    QString base_currency;
    QString created_at;
};

FxBureauCounterDeal fxBureauCounterDealFromJson(const QJsonObject& obj);
QJsonObject fxBureauCounterDealToJson(const FxBureauCounterDeal& deal);

// The bureau's spread on a deal, in its base currency, never below 0: mid less counter rate for a
// purchase from the client, counter less mid rate for any other side.
double fxBureauSpread(const FxBureauCounterDeal& deal);

} // namespace zuvenika
