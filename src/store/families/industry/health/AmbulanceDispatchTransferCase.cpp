// Ambulance transfers: priced from the tariff and billed at once, a receipt to the patient or an
// unpaid invoice to the insurer, in one commit.
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/HealthOperations.h"

#include <algorithm>

namespace zuvenika {

using Transfer = AmbulanceDispatchTransferCase;

// The definitions come from the same field list the header hands to the record macro, so a field
// added to that list reaches both places.
ZUVENIKA_RECORD_DEFINE(AmbulanceDispatchTransferCase, ZUVENIKA_AMBULANCE_DISPATCH_TRANSFER_CASE);

namespace {

// Shared by the spec's required texts and the charge check, so a missing name and a missing charge
// are refused in the same words.
constexpr const char* kEnterTransfer = "Enter patient/insurer name, ambulance unit, and positive transfer charges.";

// Turns a negative amount into 0 and leaves others as they are: -5 gives 0, 42 gives 42.
double positive(double value)
{
    return std::max(value, 0.0);
}

} // namespace

const FamilySpec<Transfer> kAmbulanceDispatchCases{
    .family = FamilyRegistry::ambulanceDispatchCases, .initialStatus = kAmbulanceDispatchTransferCaseDispatchedBilled,
    .require = {{.texts = {&Transfer::patient_or_insurer_name, &Transfer::ambulance_reg_and_crew},
                 .message = kEnterTransfer}},
    .audit = {.type = "ambulance_transfer_billed", .summary = [](const Transfer& c) {
                  // The document number is filled in by the billing step, so the summary depends
                  // on that step having set it on the record.
                  return QStringLiteral("Billed %1 (%2 -> %3)")
                      .arg(c.dispatch_number, c.patient_or_insurer_name, c.doc_number);
              }}};
const Policy<Transfer> industry::kAmbulanceTransferPolicy{.spec = kAmbulanceDispatchCases,
                                                          .party = &Transfer::patient_or_insurer_name,
                                                          .document = &Transfer::doc_number};
ZUVENIKA_FAMILY_GET(HealthVault::getAmbulanceDispatchCases, kAmbulanceDispatchCases);

// Each factor is floored before it is multiplied, so a negative distance times a negative rate
// gives 0 and not a charge. With the record's defaults: 8500 + 42 × 250 + 120 × 15 + 4500 = 25300.
double ambulanceTariffTotal(const Transfer& c)
{
    return positive(c.base_dispatch_fee) + positive(c.loaded_patient_km) * positive(c.rate_per_loaded_km)
        + positive(c.oxygen_liters_consumed) * positive(c.rate_per_oxygen_liter) + positive(c.icu_paramedic_standby_fee);
}

bool HealthVault::dispatchAndBillAmbulanceTransfer(const QString& tenantId, Transfer& transfer,
                                                   const QString& paymentMethod, FinancialDocument* outDocument,
                                                   QString* error)
{
    // The required texts are the spec's part; this adds the rule that the tariff must come to more
    // than 0.01, so a transfer with no charges is refused before a document is issued.
    const auto charged = [error](FamilyList<Transfer>&, Transfer& c) {
        return ambulanceTariffTotal(c) > 0.01 || failWith(error, QString::fromUtf8(kEnterTransfer));
    };
    // Declared outside the step because two places need it: the step fills it, and postedOut takes
    // it once the create has run.
    FinancialDocument posted;
    const auto bill = [&](FamilyList<Transfer>& list, Transfer& c) {
        // Only the exact word bills the patient; anything else goes to the insurer.
        const bool patient = c.settlement_mode == QLatin1String("direct_patient_receipt");
        // The total comes from the tariff, not from adding up the lines, so a component too small
        // for a line still counts. The payment method is passed on for a receipt only; an invoice
        // carries an empty one.
        Issue doc{.variant = patient ? Variant::Receipt : Variant::Invoice, .method = patient ? paymentMethod : QString(),
                  .currency = c.currency, .customer = c.patient_or_insurer_name, .total = ambulanceTariffTotal(c),
                  .failure = QStringLiteral("Failed to issue ambulance dispatch billing document.")};
        doc.notes = QStringLiteral("Emergency Ambulance / ICU Transfer %1 (%2 · %3 km · %4L O2)")
                        .arg(c.dispatch_number, c.ambulance_reg_and_crew, fixed(c.loaded_patient_km, 1),
                             fixed(c.oxygen_liters_consumed, 0));
        // Appends a line only when its condition holds, with the dispatch number in front of the
        // name. The defaults give four lines of 8500, 10500, 1800 and 4500, which add up to the
        // total of 25300.
        const auto add = [&](bool when, const QString& name, const char* unit, double quantity, double price) {
            if (when)
                doc.lines.append(FamilyPostings::line(c.dispatch_number + QStringLiteral(" — ") + name,
                                                      QString::fromUtf8(unit), quantity, price));
        };
        add(c.base_dispatch_fee > 0.01, QStringLiteral("Ambulance Base Dispatch (%1)").arg(c.ambulance_reg_and_crew),
            "call", 1, c.base_dispatch_fee);
        // Distance and rate must both be above the threshold: 42 km at a rate of 0 adds no line.
        add(c.loaded_patient_km > 0.01 && c.rate_per_loaded_km > 0.01, QStringLiteral("Loaded Patient Transfer Distance"),
            "km", c.loaded_patient_km, c.rate_per_loaded_km);
        add(c.oxygen_liters_consumed > 0.01 && c.rate_per_oxygen_liter > 0.01,
            QStringLiteral("Medical Oxygen Therapy Consumption"), "L", c.oxygen_liters_consumed, c.rate_per_oxygen_liter);
        add(c.icu_paramedic_standby_fee > 0.01, QStringLiteral("ICU Paramedic & Life-Support Standby"), "case", 1,
            c.icu_paramedic_standby_fee);
        // Issued before the record takes the number; on failure the step ends here with doc_number
        // untouched.
        if (!issue(core(), list.tenant(), doc, &posted, error))
            return false;
        c.doc_number = posted.doc_number;
        return true;
    };
    // The check and the step are handed to the create, which gets the caller's transfer itself, so
    // the number set by the step is written to the caller's object.
    return postedOut(FamilyList<Transfer>::create(core(), kAmbulanceDispatchCases, tenantId, transfer, error,
                                                  {.check = charged, .step = bill}),
                     outDocument, posted);
}

} // namespace zuvenika
