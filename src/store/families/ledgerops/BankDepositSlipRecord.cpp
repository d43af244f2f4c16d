/*
 * Gives a bank deposit slip its defaults and carries it to and from JSON, all driven by one table
 * of fields. The constructor, the reader and the writer walk the same rows, so they cannot
 * disagree on a key.
 */
#include "store/families/ledgerops/BankDepositSlipRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using BDSR = BankDepositSlipRecord;
// A member without a row here is neither read nor written by the two functions below. Renaming a
// key would leave values saved under the old one unread.
const json::FieldRow<BDSR> kBankDepositSlipRecordFields[] = {
    json::text("id", &BDSR::id),
    json::text("tenant_id", &BDSR::tenant_id),
    json::text("deposit_number", &BDSR::deposit_number),
    json::text("bank_account_code", &BDSR::bank_account_code, "1010"),
    json::text("bank_account_name", &BDSR::bank_account_name, "Business Bank Account"),
    json::text("teller_or_agency_slip_ref", &BDSR::teller_or_agency_slip_ref),
    json::text("deposited_by", &BDSR::deposited_by),
    json::number("cash_amount", &BDSR::cash_amount),
    json::number("cheque_amount", &BDSR::cheque_amount),
    json::text("notes", &BDSR::notes),
    json::text("journal_number", &BDSR::journal_number),
    json::text("currency", &BDSR::currency, AppConstants::kDefaultCurrency),
    json::text("deposit_date", &BDSR::deposit_date),
    json::text("created_at", &BDSR::created_at),
};

} // namespace

BankDepositSlipRecord::BankDepositSlipRecord()
{
    json::setDefaults<BDSR>(*this, kBankDepositSlipRecordFields);
}

BankDepositSlipRecord bankDepositSlipRecordFromJson(const QJsonObject& obj)
{
    // The constructor has already set the defaults when the object is read into the record.
    BankDepositSlipRecord r;
    json::readRecord<BDSR>(obj, r, kBankDepositSlipRecordFields);
    return r;
}

QJsonObject bankDepositSlipRecordToJson(const BankDepositSlipRecord& record)
{
    return json::writeRecord<BDSR>(record, kBankDepositSlipRecordFields);
}

} // namespace zuvenika
