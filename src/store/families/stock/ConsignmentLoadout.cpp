/*
 * Ties the loadout's members to their JSON keys in one table, which the constructor, the reader
 * and the writer all run through. The reader starts from a constructed record, so the defaults are
 * in place before the object's values are applied. Nothing here works out quantities or money:
 * dispatch and reconciliation do that and leave the results in these members.
 */
#include "store/families/stock/ConsignmentLoadout.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Csg = ConsignmentLoadout;
// The direction default makes a fresh loadout take the outward branch at reconciliation, since any
// other text is settled as a supplier's goods. sold_qty is stored beside its sources: 10 loaded
// and 3 returned are reconciled to 7 sold.
const json::FieldRow<Csg> kLoadoutFields[] = {
    json::text("id", &Csg::id),
    json::text("tenant_id", &Csg::tenant_id),
    json::text("consignment_number", &Csg::consignment_number),
    json::text("direction", &Csg::direction, "outward_agent"),
    json::text("party_name", &Csg::party_name),
    json::text("party_phone", &Csg::party_phone),
    json::text("vehicle_or_route", &Csg::vehicle_or_route),
    json::text("item_id", &Csg::item_id),
    json::text("item_name", &Csg::item_name),
    json::text("unit", &Csg::unit, "pcs"),
    json::number("loaded_qty", &Csg::loaded_qty),
    json::number("returned_qty", &Csg::returned_qty),
    json::number("sold_qty", &Csg::sold_qty),
    json::number("unit_price", &Csg::unit_price),
    json::number("cash_remitted", &Csg::cash_remitted),
    json::number("shortage_amount", &Csg::shortage_amount),
    json::text("currency", &Csg::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Csg::status, "dispatched"),
    json::text("settlement_doc_number", &Csg::settlement_doc_number),
    json::text("created_at", &Csg::created_at),
    json::text("reconciled_at", &Csg::reconciled_at),
};

} // namespace

ConsignmentLoadout::ConsignmentLoadout()
{
    json::setDefaults<Csg>(*this, kLoadoutFields);
}

ConsignmentLoadout consignmentLoadoutFromJson(const QJsonObject& obj)
{
    ConsignmentLoadout r;
    json::readRecord<Csg>(obj, r, kLoadoutFields);
    return r;
}

QJsonObject consignmentLoadoutToJson(const ConsignmentLoadout& record)
{
    return json::writeRecord<Csg>(record, kLoadoutFields);
}

} // namespace zuvenika
