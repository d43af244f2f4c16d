// Equipment maintenance contracts: enrolled with an "unpaid" invoice of the annual fee; each
// preventive visit or call-out logged with its response time, which decides the contract's standing.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"

#include <algorithm>

namespace zuvenika {

using AmcContract = EquipmentAmcSlaContract;

ZUVENIKA_RECORD_DEFINE(EquipmentAmcSlaContract, ZUVENIKA_EQUIPMENT_AMC_SLA_CONTRACT);

// The limit is exclusive: a fee of exactly 0.01 is refused, as is zero, under the same message as
// a blank client or equipment.
const FamilySpec<AmcContract> kEquipmentAmcSlaContracts{
    .family = FamilyRegistry::equipmentAmcSlaContracts, .initialStatus = kEquipmentAmcSlaContractActiveSlaCompliant,
    .notFound = "AMC contract not found.",
    .require = {{.texts = {&AmcContract::client_facility_name, &AmcContract::covered_equipment_model},
                 .above = {{&AmcContract::annual_contract_fee, 0.01}},
                 .message = "Enter client facility name, covered equipment serial/model, and annual AMC fee."}},
    .audit = {.type = "amc_sla_enrolled", .summary = [](const AmcContract& c) {
                  // The invoice number shown here is the one the enrolment's bill step writes to
                  // the contract. Passing all three texts to one arg() call fills them in a single
                  // pass, so a percent sign typed in a client's name is not taken for a
                  // placeholder.
                  return QStringLiteral("Enrolled %1 (%2 · %3)")
                      .arg(c.amc_number, c.client_facility_name, c.invoice_doc_number);
              }}};
// Enrolment takes the notes, the first line's name and the failure text from this policy, but sets
// the customer, unit, price and total itself. A change to one of those has to be made in both
// places.
const Policy<AmcContract> industry::kEquipmentAmcPolicy{
    .spec = kEquipmentAmcSlaContracts, .party = &AmcContract::client_facility_name,
    .amount = {.rate = &AmcContract::annual_contract_fee}, .document = &AmcContract::invoice_doc_number,
    .notes = {"Annual Maintenance Contract (AMC) %1 — %2 (SLA <= %3h · %4 visits/yr)",
              {&AmcContract::amc_number, &AmcContract::covered_equipment_model, {&AmcContract::sla_max_response_hours, 1},
               &AmcContract::contracted_quarterly_visits}},
    .lines = {{.name = {"%1 — Annual Maintenance & SLA Support (%2)",
                        {&AmcContract::amc_number, &AmcContract::covered_equipment_model}},
               .unit = "yr", .price = &AmcContract::annual_contract_fee}},
    .failure = "Failed to generate AMC contract invoice."};
ZUVENIKA_FAMILY_GET(EnergyVault::getEquipmentAmcSlaContracts, kEquipmentAmcSlaContracts);

bool EnergyVault::enrollAndBillEquipmentAmcContract(const QString& tenantId, AmcContract& contract,
                                                    FinancialDocument* invoiceOut, QString* error)
{
    const Policy<AmcContract>& p = kEquipmentAmcPolicy;
    // Declared outside the step because the lambda fills it by reference and the final call still
    // needs it afterwards.
    FinancialDocument invoice;
    // Runs as the step of create, on the contract being enrolled. Returning false reports that the
    // invoice could not be issued.
    const auto bill = [&](FamilyList<AmcContract>& list, AmcContract& c) {
        Issue doc{.variant = Variant::Invoice, .currency = c.currency, .customer = c.client_facility_name,
                  .notes = fill(p, p.notes, c), .total = c.annual_contract_fee,
                  .failure = QString::fromUtf8(p.failure)};
        // One line of quantity 1 at the annual fee, so the lines add up to the total set above: a
        // fee of 180,000 gives one line and a total of 180,000.
        doc.lines = {FamilyPostings::line(fill(p, p.lines[0].name, c), QStringLiteral("yr"), 1, c.annual_contract_fee)};
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        // Copied only once the invoice has been issued, so a failed issue never puts a new number
        // on the contract.
        c.invoice_doc_number = invoice.doc_number;
        return true;
    };
    return postedOut(FamilyList<AmcContract>::create(core(), kEquipmentAmcSlaContracts, tenantId, contract, error,
                                                     {.step = bill}),
                     invoiceOut, invoice);
}

// A visit and a call-out differ only in the count: both replace the last response time and the
// standing. With a 4-hour maximum, a call-out at 4.5 hours flags a breach, and a visit logged next
// at 3 hours makes the contract compliant again.
bool EnergyVault::logAmcPreventiveVisitOrCallout(const QString& tenantId, const QString& contractId,
                                                 bool preventiveVisit, double responseHours, QString* error)
{
    // Each log decides the standing afresh; the summary shows the hours as they were given.
    const auto log = [&](FamilyList<AmcContract>& list, AmcContract& c) {
        c.completed_visits_count += preventiveVisit ? 1 : 0;
        // A negative entry is stored as 0 and therefore meets any maximum of zero or more.
        c.last_callout_response_hours = std::max(responseHours, 0.0);
        // The 0.0001 allowance keeps a response exactly at the maximum compliant despite
        // floating-point rounding: against 4 hours, 4.00005 passes and 4.01 does not. The clamped
        // value stored above is compared, so that assignment has to come first.
        c.status = QLatin1String(c.last_callout_response_hours <= c.sla_max_response_hours + 0.0001
                                     ? kEquipmentAmcSlaContractActiveSlaCompliant
                                     : "sla_breach_flagged");
        // The audit result is the step's own result, so a log whose event can't be written counts
        // as failed. The summary reads the status just set, which is why it is built last.
        return FamilyPostings::audit(
            core(), list.tenant(), QStringLiteral("amc_sla_visit_logged"), QStringLiteral("info"),
            QStringLiteral("Logged AMC visit on %1 (%2h -> %3)").arg(c.amc_number, fixed(responseHours, 1), c.status),
            error);
    };
    return FamilyList<AmcContract>::update(core(), kEquipmentAmcSlaContracts, tenantId, contractId, nullptr, error,
                                           {.step = log});
}

} // namespace zuvenika
