#include "store/families/industry/ChamaWelfareEntry.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Entry = ChamaWelfareEntry;
const json::FieldRow<Entry> kWelfareEntryFields[] = {
    json::text("id", &Entry::id),
    json::text("tenant_id", &Entry::tenant_id),
    json::text("entry_number", &Entry::entry_number),
    json::text("member_name", &Entry::member_name),
    json::text("member_phone", &Entry::member_phone),
    json::text("entry_type", &Entry::entry_type, "share_contribution"),
    json::number("amount", &Entry::amount),
    json::number("interest_fee_amount", &Entry::interest_fee_amount),
    json::number("member_savings_after", &Entry::member_savings_after),
    json::number("member_loan_balance_after", &Entry::member_loan_balance_after),
    json::text("payment_method", &Entry::payment_method, "M-Pesa"),
    json::text("notes", &Entry::notes),
    json::text("currency", &Entry::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Entry::created_at),
};

} // namespace

ChamaWelfareEntry::ChamaWelfareEntry()
{
    json::setDefaults<Entry>(*this, kWelfareEntryFields);
}

ChamaWelfareEntry chamaWelfareEntryFromJson(const QJsonObject& obj)
{
    ChamaWelfareEntry entry;
    json::readRecord<Entry>(obj, entry, kWelfareEntryFields);
    return entry;
}

QJsonObject chamaWelfareEntryToJson(const ChamaWelfareEntry& entry)
{
    return json::writeRecord<Entry>(entry, kWelfareEntryFields);
}

} // namespace zuvenika
