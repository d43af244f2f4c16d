/*
 * Stores and restores the computed figures of one pay as JSON, using one table for defaults,
 * reading and writing. Totals such as gross_pay and net_pay are carried as separate values and not
 * worked out again from their parts, so what was saved is what a later reader gets.
 */
#include "store/families/finance/StatutoryPayrollBreakdown.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Pay = StatutoryPayrollBreakdown;
// Unlike the family records, these rows hold no id, tenant or currency, so whoever keeps a
// breakdown must hold the payroll record id beside it.
const json::FieldRow<Pay> kBreakdownFields[] = {
    json::text("regime", &Pay::regime, "KE_STATUTORY"),
    json::number("basic_salary", &Pay::basic_salary),
    json::number("allowances", &Pay::allowances),
    json::number("gross_pay", &Pay::gross_pay),
    json::number("nssf_employee", &Pay::nssf_employee),
    json::number("shif_employee", &Pay::shif_employee),
    json::number("housing_levy_employee", &Pay::housing_levy_employee),
    json::number("taxable_pay", &Pay::taxable_pay),
    json::number("paye_net", &Pay::paye_net),
    json::number("manual_deductions", &Pay::manual_deductions),
    json::number("total_deductions", &Pay::total_deductions),
    json::number("net_pay", &Pay::net_pay),
    json::number("employer_contribution", &Pay::employer_contribution),
};

} // namespace

StatutoryPayrollBreakdown::StatutoryPayrollBreakdown()
{
    json::setDefaults<Pay>(*this, kBreakdownFields);
}

StatutoryPayrollBreakdown statutoryBreakdownFromJson(const QJsonObject& obj)
{
    StatutoryPayrollBreakdown r;
    json::readRecord<Pay>(obj, r, kBreakdownFields);
    return r;
}

QJsonObject statutoryBreakdownToJson(const StatutoryPayrollBreakdown& record)
{
    return json::writeRecord<Pay>(record, kBreakdownFields);
}

} // namespace zuvenika
