#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A fixed-value project billed in interim payment certificates, each net of a retention that is
// released in one final invoice.
struct ProjectMilestoneContract
{
    ProjectMilestoneContract();

    QString id;
    QString tenant_id;
    QString project_number; // "PRJ-0001"
    QString customer_id;
    QString client_name;
    QString project_title;
    double contract_value;
    double retention_percent; // 0..30 once stored
    double direct_cost_incurred;
    double gross_billed_to_date;
    double retention_held_to_date; // not reduced by the release
    bool retention_released;
    QString last_invoice_number;
    QString status; // "active" or "completed"
    QString currency;
    QString created_at;
};

ProjectMilestoneContract projectMilestoneContractFromJson(const QJsonObject& obj);
QJsonObject projectMilestoneContractToJson(const ProjectMilestoneContract& contract);

} // namespace zuvenika
