#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One hand-out of containers that must come back (gas cylinder shells, crates, bottles, cans):
// on a refundable deposit, as a one-for-one swap, or on loan.
struct ReturnableContainerRecord
{
    ReturnableContainerRecord();

    QString id;
    QString tenant_id;
    QString record_number; // "DEP-0001"
    QString customer_name;
    QString customer_phone;
    QString container_type;
    int qty_issued;   // at least 1
    int qty_returned; // at least 0
    double deposit_per_unit;
    double total_deposit_held;
    double deposit_refunded;
    QString mode; // "deposit_paid", "empty_swapped", "loaned_shell"
    QString currency;
    QString status; // "outstanding", "swapped", "returned"
    QString created_at;
    QString returned_at;

    int stillOut() const { return qty_returned < qty_issued ? qty_issued - qty_returned : 0; }
    double depositStillHeld() const;
};

ReturnableContainerRecord returnableContainerRecordFromJson(const QJsonObject& obj);
QJsonObject returnableContainerRecordToJson(const ReturnableContainerRecord& record);

} // namespace zuvenika
