/*
 * Builds credit notes and converts them to and from JSON. The constructor, the reader and the
 * writer all work from one field table, so a key or default is changed in a single place.
 */
#include "store/families/counter/CustomerCreditNoteRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Note = CustomerCreditNoteRecord;
// Each row ties a JSON key to a member, with an optional default after it, such as "pcs" or a
// returned quantity of 1. A member without a row here is neither read nor written, and renaming a
// key cuts off the values already saved under the old one.
const json::FieldRow<Note> kCreditNoteFields[] = {
    json::text("id", &Note::id),
    json::text("tenant_id", &Note::tenant_id),
    json::text("credit_note_number", &Note::credit_note_number),
    json::text("customer_id", &Note::customer_id),
    json::text("customer_name", &Note::customer_name),
    json::text("linked_invoice_number", &Note::linked_invoice_number),
    json::text("item_id", &Note::item_id),
    json::text("item_name", &Note::item_name),
    json::text("unit", &Note::unit, "pcs"),
    json::number("qty_returned", &Note::qty_returned, 1),
    json::number("unit_price", &Note::unit_price),
    json::number("total_credit_amount", &Note::total_credit_amount),
    json::flag("restock_inventory", &Note::restock_inventory, true),
    json::text("settlement_mode", &Note::settlement_mode, "offset_deni_invoice"),
    json::text("reason", &Note::reason),
    json::text("journal_number", &Note::journal_number),
    json::text("doc_id", &Note::doc_id),
    json::text("currency", &Note::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Note::created_at),
};

} // namespace

CustomerCreditNoteRecord::CustomerCreditNoteRecord()
{
    json::setDefaults<Note>(*this, kCreditNoteFields);
}

// Starts from a constructed record, so the table's defaults are in place before the object is read
// over them.
CustomerCreditNoteRecord customerCreditNoteRecordFromJson(const QJsonObject& obj)
{
    CustomerCreditNoteRecord record;
    json::readRecord<Note>(obj, record, kCreditNoteFields);
    return record;
}

QJsonObject customerCreditNoteRecordToJson(const CustomerCreditNoteRecord& record)
{
    return json::writeRecord<Note>(record, kCreditNoteFields);
}

} // namespace zuvenika
