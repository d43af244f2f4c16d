// Heavy plant wet and dry hire: each contract closed and invoiced for the hours, the low-loader and
// the diesel charged back, in one commit.
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using Hire = HeavyPlantWetDryHireContract;

// Expands the field list in the header, so a new field is added there and not here.
ZUVENIKA_RECORD_DEFINE(HeavyPlantWetDryHireContract, ZUVENIKA_HEAVY_PLANT_WET_DRY_HIRE_CONTRACT);

// Client, machine, time and rate share one message, so a refusal doesn't tell which of them was
// missing. The low-loader and diesel charges aren't listed because a hire may have neither.
const FamilySpec<Hire> kHeavyPlantHireContracts{
    .family = FamilyRegistry::heavyPlantHireContracts, .initialStatus = kHeavyPlantWetDryHireContractCompletedBilled,
    .require = {{.texts = {&Hire::contractor_client_name, &Hire::machine_and_reg},
                 .above = {{&Hire::worked_hours_or_days, 0.01}, {&Hire::rate_per_hour_or_day, 0.01}},
                 .message = "Enter contractor client, machine registration, worked hours/days, and hire rate."}},
    .audit = {.type = "heavy_plant_hire_billed", .summary = [](const Hire& h) {
                  // The summary quotes the invoice number, which the billing step fills in, so it
                  // has to be built after that step. Passing the texts to one arg call replaces
                  // them in a single pass, so a percent sign in a machine name isn't taken for a
                  // placeholder.
                  return QStringLiteral("Billed %1 (%2 -> %3)")
                      .arg(h.hire_contract_number, h.machine_and_reg, h.invoice_doc_number);
              }}};
// Takes in the spec above; globals of one source file are initialised in the order written, so
// keep the spec first.
const Policy<Hire> industry::kHeavyPlantHirePolicy{.spec = kHeavyPlantHireContracts,
                                                   .party = &Hire::contractor_client_name,
                                                   .document = &Hire::invoice_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getHeavyPlantHireContracts, kHeavyPlantHireContracts);
SharedRecords<Hire> sharedHeavyPlantHireContracts(const VaultCore& store, const QString& tenantId)
{
    // Reads through the same spec as the getter, so both list the same family of records.
    return FamilyList<Hire>::shared(store, kHeavyPlantHireContracts, tenantId);
}

// Creates the contract with a step that issues its invoice and writes the number back on the
// record. With the defaults, 40 x 6500 plus 45000 for the low-loader and no diesel gives 305000.
bool TransportVault::closeAndBillHeavyPlantHireContract(const QString& tenantId, Hire& contract,
                                                        FinancialDocument* invoiceOut, QString* error)
{
    // Declared outside the step because the step fills it by reference and the return below still
    // needs it.
    FinancialDocument invoice;
    const auto close = [&](FamilyList<Hire>& list, Hire& h) {
        // The mode names the hire; it changes no amount.
        const bool wet = h.hire_mode == QLatin1String("wet_hire");
        // A negative charge counts as zero, so it can't reduce the total.
        const double trips = std::max(h.low_loader_mobilization_fee, 0.0);
        const double diesel = std::max(h.site_diesel_backcharge_amount, 0.0);
        // A charge too small for a line of its own still counts in the total.
        Issue doc{.variant = Variant::Invoice, .currency = h.currency, .customer = h.contractor_client_name,
                  .total = std::max(h.worked_hours_or_days, 0.0) * std::max(h.rate_per_hour_or_day, 0.0) + trips + diesel,
                  .failure = QStringLiteral("Failed to generate heavy plant hire invoice.")};
        // Anything but the exact text wet_hire reads as Dry-Hire on the invoice.
        doc.notes = QStringLiteral("Heavy Plant %1 Contract %2 (%3)")
                        .arg(wet ? QStringLiteral("Wet-Hire") : QStringLiteral("Dry-Hire"), h.hire_contract_number,
                             h.machine_and_reg);
        // The unit reads hrs even when the contract was entered in days, as the field holds
        // either.
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — %2 (%3)")
                                              .arg(h.hire_contract_number, h.machine_and_reg,
                                                   wet ? QStringLiteral("Wet Hire w/ Operator") : QStringLiteral("Dry Hire")),
                                          QStringLiteral("hrs"), h.worked_hours_or_days, h.rate_per_hour_or_day)};
        // The line is left out for a charge of 0.01 or less, so a hire without transport shows no
        // empty trip line.
        if (trips > 0.01)
            doc.lines.append(FamilyPostings::line(
                h.hire_contract_number + QStringLiteral(" — Low-Loader Mobilization & Demobilization"),
                QStringLiteral("trip"), 1, trips));
        if (diesel > 0.01)
            doc.lines.append(FamilyPostings::line(
                h.hire_contract_number + QStringLiteral(" — Site Diesel Fuel Recovery Back-Charge"),
                QStringLiteral("fuel"), 1, diesel));
        // The error text is left to issue; returning false makes the step fail, so no invoice
        // number is put on the contract.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        // Only now is the number known; set inside the step, it belongs to the record that create
        // is writing.
        h.invoice_doc_number = invoice.doc_number;
        return true;
    };
    // The step runs inside create, which joins the contract and its invoice; the caller's
    // invoiceOut is dealt with only through postedOut, never written by the step itself.
    return postedOut(FamilyList<Hire>::create(core(), kHeavyPlantHireContracts, tenantId, contract, error,
                                              {.step = close}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
