/*
 * Sets up petty-cash vouchers and converts them to and from JSON by way of one field table, which
 * the constructor, the reader and the writer share.
 */
#include "store/families/ledgerops/PettyCashVoucherEntry.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using PCVE = PettyCashVoucherEntry;
// The defaults make a new voucher a payout against account "6500"; they are repeated in the
// header's field list, so both must change together. The balance is stored as its own value and is
// not worked out here from the amount.
const json::FieldRow<PCVE> kPettyCashVoucherEntryFields[] = {
    json::text("id", &PCVE::id),
    json::text("tenant_id", &PCVE::tenant_id),
    json::text("voucher_number", &PCVE::voucher_number),
    json::text("entry_type", &PCVE::entry_type, "voucher_payout"),
    json::text("payee_or_source", &PCVE::payee_or_source),
    json::text("expense_account_code", &PCVE::expense_account_code, "6500"),
    json::text("description", &PCVE::description),
    json::number("amount", &PCVE::amount),
    json::number("balance_after", &PCVE::balance_after),
    json::text("expense_ref_number", &PCVE::expense_ref_number),
    json::text("journal_number", &PCVE::journal_number),
    json::text("currency", &PCVE::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &PCVE::created_at),
};

} // namespace

PettyCashVoucherEntry::PettyCashVoucherEntry()
{
    json::setDefaults<PCVE>(*this, kPettyCashVoucherEntryFields);
}

PettyCashVoucherEntry pettyCashVoucherEntryFromJson(const QJsonObject& obj)
{
    PettyCashVoucherEntry r;
    // Reading goes over a record that already holds the defaults.
    json::readRecord<PCVE>(obj, r, kPettyCashVoucherEntryFields);
    return r;
}

QJsonObject pettyCashVoucherEntryToJson(const PettyCashVoucherEntry& record)
{
    return json::writeRecord<PCVE>(record, kPettyCashVoucherEntryFields);
}

} // namespace zuvenika
