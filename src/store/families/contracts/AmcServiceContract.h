#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// An annual maintenance contract: a yearly fee, a promised response time and a number of
// preventive visits a year, counted as they are logged.
struct AmcServiceContract
{
    AmcServiceContract();

    QString id;
    QString tenant_id;
    QString contract_number; // "AMC-0001"
    QString customer_id;
    QString client_name;
    QString client_phone;
    QString covered_equipment;
    double annual_fee;
    int sla_response_hours;
    int preventive_visits_per_year;
    int visits_completed;
    QString next_service_due_date; // yyyy-MM-dd
    QString contract_end_date;
    QString invoice_doc_number;
    QString status;
    QString currency;
    QString created_at;
};

AmcServiceContract amcServiceContractFromJson(const QJsonObject& obj);
QJsonObject amcServiceContractToJson(const AmcServiceContract& contract);

} // namespace zuvenika
