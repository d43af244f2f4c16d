#pragma once

#include "store/documents/DocumentLineItem.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One item left at the counter for service or repair, from intake to collection and billing.
#define ZUVENIKA_SERVICE_JOB_CARD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, job_number) /* "JOB-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, asset_description) \
    F(Text, serial_or_plate) \
    F(Text, reported_fault) \
    F(Text, diagnosis_notes) \
    F(Text, technician_name) \
    F(Text, status, "received") /* "received", "diagnosing", "in_progress", "ready", "collected" */ \
    F(Number, labour_charge) /* carries no tax */ \
    F(Number, deposit_paid) /* counts only when the card is billed on credit */ \
    F(Text, invoice_doc_number) \
    F(Text, promised_date) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, updated_at) \
    F(List, parts_used, DocumentLineItem, documentLineFromJson, documentLineToJson)
struct ServiceJobCard
{
    ZUVENIKA_RECORD(ServiceJobCard, ZUVENIKA_SERVICE_JOB_CARD);

    // The parts with their discount and tax; the job total adds the labour.
    double partsTotal() const;
    double jobTotal() const;
};
ZUVENIKA_FAMILY_CODEC(ServiceJobCard, serviceJobCardFromJson, serviceJobCardToJson, kServiceJobCards);

} // namespace zuvenika
