/*
 * Maps maintenance contracts to and from JSON through one field table. The constructor, the reader
 * and the writer all use that table, so a default or key changed there takes effect in all three.
 */
#include "store/families/contracts/AmcServiceContract.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Amc = AmcServiceContract;
// Each row ties a JSON key to a member, with an optional default. Changing a key means values
// already stored under the old one are no longer found.
const json::FieldRow<Amc> kAmcFields[] = {
    json::text("id", &Amc::id),
    json::text("tenant_id", &Amc::tenant_id),
    json::text("contract_number", &Amc::contract_number),
    json::text("customer_id", &Amc::customer_id),
    json::text("client_name", &Amc::client_name),
    json::text("client_phone", &Amc::client_phone),
    json::text("covered_equipment", &Amc::covered_equipment),
    json::number("annual_fee", &Amc::annual_fee),
    json::whole("sla_response_hours", &Amc::sla_response_hours, 4),
    json::whole("preventive_visits_per_year", &Amc::preventive_visits_per_year, 4),
    json::whole("visits_completed", &Amc::visits_completed),
    json::text("next_service_due_date", &Amc::next_service_due_date),
    json::text("contract_end_date", &Amc::contract_end_date),
    json::text("invoice_doc_number", &Amc::invoice_doc_number),
    json::text("status", &Amc::status, "active"),
    json::text("currency", &Amc::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Amc::created_at),
};

} // namespace

AmcServiceContract::AmcServiceContract()
{
    // A new contract therefore starts as active, with 4 response hours and 4 visits a year.
    json::setDefaults<Amc>(*this, kAmcFields);
}

AmcServiceContract amcServiceContractFromJson(const QJsonObject& obj)
{
    // Construction applies the defaults before the stored values are read over them.
    AmcServiceContract r;
    json::readRecord<Amc>(obj, r, kAmcFields);
    return r;
}

QJsonObject amcServiceContractToJson(const AmcServiceContract& contract)
{
    return json::writeRecord<Amc>(contract, kAmcFields);
}

} // namespace zuvenika
