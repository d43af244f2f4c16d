#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A supplier bill in a foreign currency, booked at one day's rate and settled at another's; the
// realised difference is foreign_amount x (booking - settlement) and is posted, not stored.
struct ForeignVendorBillSettlement
{
    ForeignVendorBillSettlement();

    QString id;
    QString tenant_id;
    QString ref_number; // "FX-SET-0001"
    QString supplier_name;
    QString foreign_currency;
    double foreign_amount;
    double booking_spot_rate;    // base units per foreign unit on the booking day
    double settlement_spot_rate; // the same on the payment day; the booking rate until settled
    QString base_currency;
    QString status; // "open_payable", "settled"
    QString booking_journal_number;
    QString settlement_journal_number;
    QString created_at;
    QString settled_at;
};

ForeignVendorBillSettlement foreignVendorBillSettlementFromJson(const QJsonObject& obj);
QJsonObject foreignVendorBillSettlementToJson(const ForeignVendorBillSettlement& record);

} // namespace zuvenika
