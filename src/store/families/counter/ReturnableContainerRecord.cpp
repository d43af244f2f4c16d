#include "store/families/counter/ReturnableContainerRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Rc = ReturnableContainerRecord;
const json::FieldRow<Rc> kContainerFields[] = {
    json::text("id", &Rc::id),
    json::text("tenant_id", &Rc::tenant_id),
    json::text("record_number", &Rc::record_number),
    json::text("customer_name", &Rc::customer_name),
    json::text("customer_phone", &Rc::customer_phone),
    json::text("container_type", &Rc::container_type),
    json::whole("qty_issued", &Rc::qty_issued, 1, 1),
    json::whole("qty_returned", &Rc::qty_returned, 0, 0),
    json::number("deposit_per_unit", &Rc::deposit_per_unit),
    json::number("total_deposit_held", &Rc::total_deposit_held),
    json::number("deposit_refunded", &Rc::deposit_refunded),
    json::text("mode", &Rc::mode, "deposit_paid"),
    json::text("currency", &Rc::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Rc::status, "outstanding"),
    json::text("created_at", &Rc::created_at),
    json::text("returned_at", &Rc::returned_at),
};

} // namespace

ReturnableContainerRecord::ReturnableContainerRecord()
{
    json::setDefaults<Rc>(*this, kContainerFields);
}

double ReturnableContainerRecord::depositStillHeld() const
{
    return total_deposit_held > deposit_refunded ? total_deposit_held - deposit_refunded : 0;
}

ReturnableContainerRecord returnableContainerRecordFromJson(const QJsonObject& obj)
{
    ReturnableContainerRecord record;
    json::readRecord<Rc>(obj, record, kContainerFields);
    return record;
}

QJsonObject returnableContainerRecordToJson(const ReturnableContainerRecord& record)
{
    return json::writeRecord<Rc>(record, kContainerFields);
}

} // namespace zuvenika
