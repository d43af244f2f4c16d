/*
 * Gives wallet ledger entries their defaults and their JSON form. One field table drives
 * construction, reading and writing, which keeps the three in step.
 */
#include "store/families/counter/CustomerWalletLedgerEntry.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Entry = CustomerWalletLedgerEntry;
// There is no tenant_id row, so an entry's JSON does not name its tenant. The balance_after value
// is stored as its own field and is not worked out from the amount here, so whoever creates an
// entry has to set both.
const json::FieldRow<Entry> kLedgerEntryFields[] = {
    json::text("id", &Entry::id),
    json::text("ref_number", &Entry::ref_number),
    json::text("customer_id", &Entry::customer_id),
    json::text("customer_name", &Entry::customer_name),
    json::text("entry_type", &Entry::entry_type, "topup"),
    json::number("amount", &Entry::amount),
    json::number("balance_after", &Entry::balance_after),
    json::text("payment_method", &Entry::payment_method),
    json::text("doc_number", &Entry::doc_number),
    json::text("notes", &Entry::notes),
    json::text("currency", &Entry::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Entry::created_at),
};

} // namespace

CustomerWalletLedgerEntry::CustomerWalletLedgerEntry()
{
    json::setDefaults<Entry>(*this, kLedgerEntryFields);
}

CustomerWalletLedgerEntry customerWalletLedgerEntryFromJson(const QJsonObject& obj)
{
    CustomerWalletLedgerEntry entry;
    json::readRecord<Entry>(obj, entry, kLedgerEntryFields);
    return entry;
}

QJsonObject customerWalletLedgerEntryToJson(const CustomerWalletLedgerEntry& entry)
{
    return json::writeRecord<Entry>(entry, kLedgerEntryFields);
}

} // namespace zuvenika
