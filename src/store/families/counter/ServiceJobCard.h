#pragma once

#include "store/documents/DocumentLineItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// One item left at the counter for service or repair, from intake to collection and billing.
struct ServiceJobCard
{
    ServiceJobCard();

    QString id;
    QString tenant_id;
    QString job_number; // "JOB-0001"
    QString customer_name;
    QString customer_phone;
    QString asset_description;
    QString serial_or_plate;
    QString reported_fault;
    QString diagnosis_notes;
    QString technician_name;
    QString status; // "received", "diagnosing", "in_progress", "ready", "collected"
    QString currency;
    double labour_charge; // carries no tax
    double deposit_paid;  // counts only when the card is billed on credit
    QString invoice_doc_number;
    QString promised_date;
    QString created_at;
    QString updated_at;
    QList<DocumentLineItem> parts_used;

    // The parts with their discount and tax; the job total adds the labour.
    double partsTotal() const;
    double jobTotal() const;
};

ServiceJobCard serviceJobCardFromJson(const QJsonObject& obj);
QJsonObject serviceJobCardToJson(const ServiceJobCard& card);

} // namespace zuvenika
