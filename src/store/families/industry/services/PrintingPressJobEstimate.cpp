// Printing press estimates: priced without posting, approved by the client's proof, then printed
// and receipted once, each in one commit.
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesOperations.h"

#include <algorithm>

namespace zuvenika {

using PrintEstimate = PrintingPressJobEstimate;

ZUVENIKA_RECORD_DEFINE(PrintingPressJobEstimate, ZUVENIKA_PRINTING_PRESS_JOB_ESTIMATE);

namespace {

// Two refusals share this text: the spec's required client and job names, and the price check in
// createPrintingPressEstimate, so either one tells the user everything the form needs.
constexpr const char* kEnterEstimate = "Enter client name, print/banner job title, and positive pricing.";

} // namespace

// Both operations below work through this spec. Its initial status stands for an estimate whose
// proof is still open; createPrintingPressEstimate replaces it when the proof comes already
// approved.
const FamilySpec<PrintEstimate> kPrintingPressEstimates{
    .family = FamilyRegistry::printingPressEstimates, .initialStatus = kPrintingPressJobEstimateAwaitingProof,
    .notFound = "Printing press estimate not found.",
    .require = {{.texts = {&PrintEstimate::client_name, &PrintEstimate::job_title}, .message = kEnterEstimate}},
    .audit = {.type = "printing_press_estimated", .summary = [](const PrintEstimate& e) {
                  // The total is worked out again from the record's fields, as no field stores it,
                  // and is shown to two decimals: 100 pieces at 180 plus a 3500 fee reads
                  // 21500.00.
                  return QStringLiteral("Estimated %1 (%2 · %3 %4)")
                      .arg(e.estimate_number, e.job_title, e.currency, fixed(printingEstimateTotal(e), 2));
              }}};
// The billing step reads its money kind from here rather than naming it again, so the receipt and
// the policy keep the same kind.
const Policy<PrintEstimate> industry::kPrintingEstimatePolicy{.spec = kPrintingPressEstimates,
                                                              .party = &PrintEstimate::client_name,
                                                              .variant = Variant::Receipt,
                                                              .document = &PrintEstimate::invoice_or_receipt_number,
                                                              .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GETTERS(ServicesVault::getPrintingPressEstimates, ServicesVault::sharedPrintingPressEstimates,
                        kPrintingPressEstimates);

double printingEstimateTotal(const PrintEstimate& e)
{
    // Quantity and fee are each floored at 0 before use, so a quantity of -5 at 180 with a 3500
    // fee gives 3500, not 2600. The rate goes in as stored.
    return std::max(e.quantity_or_sqft, 0.0) * e.rate_per_unit_or_sqft + std::max(e.plate_setup_and_finishing_fee, 0.0);
}

bool ServicesVault::createPrintingPressEstimate(const QString& tenantId, PrintEstimate& estimate, QString* error)
{
    const auto priced = [error](FamilyList<PrintEstimate>&, PrintEstimate& e) {
        // The limit is half a cent, so a total that would print as 0.00 is refused while 0.01
        // passes. It tests the whole price: a quantity of 0 with a 3500 fee is accepted.
        return printingEstimateTotal(e) > 0.005 || failWith(error, QString::fromUtf8(kEnterEstimate));
    };
    const auto proofState = [](FamilyList<PrintEstimate>&, PrintEstimate& e) {
        // The flag decides the status here, keeping the two in agreement from the first save. With
        // the flag unset the status is left alone, and the step has no case to refuse.
        if (e.proof_approved)
            e.status = QString::fromLatin1(kPrintingPressJobEstimateProofApproved);
        return true;
    };
    return FamilyList<PrintEstimate>::create(core(), kPrintingPressEstimates, tenantId, estimate, error,
                                             {.check = priced, .step = proofState});
}

bool ServicesVault::approveOrBillPrintingPressJob(const QString& tenantId, const QString& estimateId,
                                                  const QString& action, const QString& paymentMethod,
                                                  FinancialDocument* receiptOut, QString* error)
{
    // Declared outside the step because issue() fills it in there and it is handed to postedOut
    // with the result of the update. An approval leaves it as constructed.
    FinancialDocument receipt;
    const auto step = [&](FamilyList<PrintEstimate>& list, PrintEstimate& e) {
        // Approval returns before any total or document is made, so it posts nothing. The match is
        // case-sensitive: "Approve_Proof" goes on to the billing path and meets the proof gate
        // there.
        if (action == QLatin1String("approve_proof")) {
            e.proof_approved = true;
            e.status = QString::fromLatin1(kPrintingPressJobEstimateProofApproved);
            return true;
        }
        // The gate reads the flag and not the status, so an estimate created with its proof
        // approved can be billed without a separate "approve_proof" call.
        if (!e.proof_approved)
            return failWith(error, QStringLiteral("Proof Gate Blocked: Client artwork proof must be approved before "
                                                  "press run & billing!"));
        // Computed once and used for both the single line and the document total, so the two
        // agree. The line is one "job" at the full price because the fee is not charged per piece.
        const double total = printingEstimateTotal(e);
        const Issue doc{.method = paymentMethod, .currency = e.currency, .customer = e.client_name,
                        .notes = QStringLiteral("Printing Press Run %1 (%2)").arg(e.estimate_number, e.job_title),
                        .lines = {FamilyPostings::line(e.estimate_number + QStringLiteral(" — ") + e.job_title,
                                                       QStringLiteral("job"), 1, total)},
                        .total = total, .kind = kPrintingEstimatePolicy.money};
        // The receipt has to be issued before the record changes: its number comes from the issued
        // document, and a failure leaves here with the estimate still unbilled.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        e.invoice_or_receipt_number = receipt.doc_number;
        e.status = QString::fromLatin1(kPrintingPressJobEstimatePrintedBilled);
        return true;
    };
    // One summary serves both actions, since the status names the outcome: "Updated PRT-EST-0001
    // -> printed_billed (client)" after billing, "-> proof_approved" after an approval.
    const FamilyAudit<PrintEstimate> audit{.type = "printing_press_status", .summary = [](const PrintEstimate& e) {
                                               return QStringLiteral("Updated %1 -> %2 (%3)")
                                                   .arg(e.estimate_number, e.status, e.client_name);
                                           }};
    // A billed job is neither approved again nor billed again, so it issues one receipt at most.
    return postedOut(FamilyList<PrintEstimate>::update(
                         core(), kPrintingPressEstimates, tenantId, estimateId, nullptr, error,
                         {.step = step, .audit = audit,
                          .repeat = {&PrintEstimate::status, kPrintingPressJobEstimatePrintedBilled,
                                     "This printing press job has already been billed."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
