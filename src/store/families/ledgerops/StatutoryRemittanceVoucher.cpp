/*
 * Supplies the defaults and the JSON form of a statutory remittance voucher from one field table.
 * The constructor applies the table's defaults, the reader fills a record built that way, and the
 * writer goes through the same rows.
 */
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using SRV = StatutoryRemittanceVoucher;
// The three totals are stored as given: nothing here checks that the remitted sum equals the
// withheld and employer parts. This record has "paid_at" and no "created_at" row.
const json::FieldRow<SRV> kStatutoryRemittanceVoucherFields[] = {
    json::text("id", &SRV::id),
    json::text("tenant_id", &SRV::tenant_id),
    json::text("voucher_number", &SRV::voucher_number),
    json::text("year_month", &SRV::year_month),
    json::text("kra_prn_ref", &SRV::kra_prn_ref),
    json::text("nssf_slip_ref", &SRV::nssf_slip_ref),
    json::text("shif_slip_ref", &SRV::shif_slip_ref),
    json::number("total_employee_withheld", &SRV::total_employee_withheld),
    json::number("total_employer_contribution", &SRV::total_employer_contribution),
    json::number("total_remitted", &SRV::total_remitted),
    json::text("payment_method", &SRV::payment_method, "Bank Transfer"),
    json::text("expense_ref_number", &SRV::expense_ref_number),
    json::text("journal_number", &SRV::journal_number),
    json::text("currency", &SRV::currency, AppConstants::kDefaultCurrency),
    json::text("paid_at", &SRV::paid_at),
};

} // namespace

StatutoryRemittanceVoucher::StatutoryRemittanceVoucher()
{
    json::setDefaults<SRV>(*this, kStatutoryRemittanceVoucherFields);
}

StatutoryRemittanceVoucher statutoryRemittanceVoucherFromJson(const QJsonObject& obj)
{
    // Construction comes first, so the record carries "Bank Transfer" and the default currency
    // before the object is read.
    StatutoryRemittanceVoucher r;
    json::readRecord<SRV>(obj, r, kStatutoryRemittanceVoucherFields);
    return r;
}

QJsonObject statutoryRemittanceVoucherToJson(const StatutoryRemittanceVoucher& record)
{
    return json::writeRecord<SRV>(record, kStatutoryRemittanceVoucherFields);
}

} // namespace zuvenika
