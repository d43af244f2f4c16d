/*
 * A single table ties each JSON key of the project contract to its member and, in some rows, to a
 * default value. The constructor takes the defaults from it, and the reader and the writer pass
 * the same table on, so the two directions cannot drift apart in their key names. Reading starts
 * from a default-built record and then lays the object over it.
 */
#include "store/families/contracts/ProjectMilestoneContract.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Prj = ProjectMilestoneContract;
// The retention of 10 and the status "active" also stand in the header's field list, so a changed
// default has to be changed in both places.
const json::FieldRow<Prj> kProjectFields[] = {
    json::text("id", &Prj::id),
    json::text("tenant_id", &Prj::tenant_id),
    json::text("project_number", &Prj::project_number),
    json::text("customer_id", &Prj::customer_id),
    json::text("client_name", &Prj::client_name),
    json::text("project_title", &Prj::project_title),
    json::number("contract_value", &Prj::contract_value),
    json::number("retention_percent", &Prj::retention_percent, 10),
    json::number("direct_cost_incurred", &Prj::direct_cost_incurred),
    json::number("gross_billed_to_date", &Prj::gross_billed_to_date),
    json::number("retention_held_to_date", &Prj::retention_held_to_date),
    json::flag("retention_released", &Prj::retention_released),
    json::text("last_invoice_number", &Prj::last_invoice_number),
    json::text("status", &Prj::status, "active"),
    json::text("currency", &Prj::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Prj::created_at),
};

} // namespace

ProjectMilestoneContract::ProjectMilestoneContract()
{
    json::setDefaults<Prj>(*this, kProjectFields);
}

ProjectMilestoneContract projectMilestoneContractFromJson(const QJsonObject& obj)
{
    ProjectMilestoneContract r;
    json::readRecord<Prj>(obj, r, kProjectFields);
    return r;
}

QJsonObject projectMilestoneContractToJson(const ProjectMilestoneContract& contract)
{
    return json::writeRecord<Prj>(contract, kProjectFields);
}

} // namespace zuvenika
