#include "store/families/counter/ServiceJobCard.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Job = ServiceJobCard;
const json::FieldRow<Job> kJobCardFields[] = {
    json::text("id", &Job::id),
    json::text("tenant_id", &Job::tenant_id),
    json::text("job_number", &Job::job_number),
    json::text("customer_name", &Job::customer_name),
    json::text("customer_phone", &Job::customer_phone),
    json::text("asset_description", &Job::asset_description),
    json::text("serial_or_plate", &Job::serial_or_plate),
    json::text("reported_fault", &Job::reported_fault),
    json::text("diagnosis_notes", &Job::diagnosis_notes),
    json::text("technician_name", &Job::technician_name),
    json::text("status", &Job::status, "received"),
    json::text("currency", &Job::currency, AppConstants::kDefaultCurrency),
    json::number("labour_charge", &Job::labour_charge),
    json::number("deposit_paid", &Job::deposit_paid),
    json::text("invoice_doc_number", &Job::invoice_doc_number),
    json::text("promised_date", &Job::promised_date),
    json::text("created_at", &Job::created_at),
    json::text("updated_at", &Job::updated_at),
    json::nested<Job, DocumentLineItem, &Job::parts_used, documentLineFromJson, documentLineToJson>("parts_used"),
};

} // namespace

ServiceJobCard::ServiceJobCard()
{
    json::setDefaults<Job>(*this, kJobCardFields);
}

double ServiceJobCard::partsTotal() const
{
    double total = 0;
    for (const DocumentLineItem& p : parts_used)
        total += p.net() + p.taxAmount();
    return total;
}

double ServiceJobCard::jobTotal() const
{
    return labour_charge + partsTotal();
}

ServiceJobCard serviceJobCardFromJson(const QJsonObject& obj)
{
    ServiceJobCard card;
    json::readRecord<Job>(obj, card, kJobCardFields);
    return card;
}

QJsonObject serviceJobCardToJson(const ServiceJobCard& card)
{
    return json::writeRecord<Job>(card, kJobCardFields);
}

} // namespace zuvenika
