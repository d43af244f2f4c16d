/*
 * Defines the desk that files a forensic affidavit and bills the engagement by bank transfer. The
 * form takes the client, the court filing reference, the hours and whether the affidavit is
 * signed, and the bindings write them to the engagement record. The desk definition then passes
 * the record to a gated vault call, which both files and bills. The table lists stored cases with
 * their filing reference, fee and receipt.
 */
#include "pages/pos/industry/transport/ForensicLitigationDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace forensic_desk {

using Case = ForensicLitigationEngagement;
// Positions in kInputs, shared by kBindings and the prepare hook; reorder both lists together.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kFile = industry::primaryAction("  File && Bill Case");
// The order carries meaning: sworn and signed first, the draft that blocks filing second.
constexpr RegisterChoice kSigned[] = {{"Sworn Affidavit Signed \u2713"}, {"Unsigned Draft (Block)"}};
// Only the client is marked to be cleared after a write. The filing reference has neither text nor
// value here, because its hint comes from prepare and must not pass for a typed reference.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Law Firm / Corporate Litigation Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Hours", .minimum = 1, .maximum = 2000, .start = 45, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kFile}};
// Hours are stored as typed, from 1 to 2000; the fee is left to the policy used in kColumns.
constexpr RecordBinding<Case> kBindings[] = {
    {Client, &Case::law_firm_or_corporate_client}, {Reference, &Case::court_affidavit_filing_ref},
    {Hours, &Case::forensic_hours_billed}, {Signed, &Case::engagement_and_affidavit_signed},
    {RecordSource::Currency, &Case::currency}};
// The reference cell is given the gate test as well as the member, so it can take account of
// whether the case passes.
constexpr RecordColumn<Case> kColumns[] = {
    {{"Case #"}, {.member = &Case::litigation_case_number}},
    {{"Law Firm & Forensic Scope", ColumnFit::Stretch},
     {.member = &Case::law_firm_or_corporate_client, .joined = &Case::case_brief_and_court_spec}},
    {{"Court Filing Ref"}, {.text = &industry::referenceCell<Case, &Case::court_affidavit_filing_ref, &industry::passesGate>}},
    {{"Forensic + Court Fee"}, {.text = &industry::amountCell<Case, industry::kForensicEngagementPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Case, &Case::receipt_doc_number>}}};

// Bank transfer is named in gatedPost and again in payMode, and a change to one needs the other.
constinit const DeskDefinition<Case> kDesk{
    .family = &FamilyRegistry::forensicLitigationEngagements,
    .records = &TransportVault::sharedForensicLitigationEngagements,
    .verifyAndBill = &industry::gatedPost<&TransportVault::fileAffidavitAndBillForensic, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kFile, .columns = kColumns,
    .doneTitle = {"Affidavit Filed \u2014 %1", &Case::litigation_case_number},
    .refusedTitle = "Forensic Affidavit Filing Gate Blocked",
    .prepare = &industry::referencePlaceholder<Case, Reference, &industry::referenceSample>};
// clang-format on

} // namespace forensic_desk

// Exposes the desk under its public name while the aliases and tables stay in forensic_desk.
const DeskDefinition<ForensicLitigationEngagement>& kForensicLitigationDesk = forensic_desk::kDesk;

ZUVENIKA_DESK_RUN(kForensicLitigationDesk);

} // namespace zuvenika
