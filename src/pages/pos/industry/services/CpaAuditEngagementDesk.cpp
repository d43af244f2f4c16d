/*
 * Bills audit engagements against a partner's reference and a sign-off on the working papers. The
 * form is bound to an Engagement, which one button passes through gatedPost to ServicesVault; a
 * refusal is shown under the gate's own title. Stored engagements fill the table, where the
 * partner's cell is drawn from the same gate test.
 */
#include "pages/pos/industry/services/CpaAuditEngagementDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace audit_desk {

using Engagement = CpaAuditTaxEngagement;
// Positions in kInputs; the action button comes last there and needs no name, as nothing refers to
// it by position.
enum Field { Company, Partner, Retainer, Cleared };
// clang-format off
constexpr RegisterAction kSign = industry::primaryAction("  Sign ICPAK && Bill Audit");
constexpr RegisterChoice kCleared[] = {{"Working Papers Cleared \u2713"}, {"Uncleared (Block)"}};
// The partner box has no text of its own here: the desk's prepare step is pointed at it by the
// Partner position to supply a sample as its hint.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Company Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Audit ", .minimum = 5000, .maximum = 20000000, .start = 180000},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kSign}};
constexpr RecordBinding<Engagement> kBindings[] = {
    {Company, &Engagement::client_company_name}, {Partner, &Engagement::icpak_partner_sign_off_ref},
    {Retainer, &Engagement::audit_retainer_fee}, {Cleared, &Engagement::working_papers_cleared},
    {RecordSource::Currency, &Engagement::currency}};
constexpr RecordColumn<Engagement> kColumns[] = {
    {{"Eng #"}, {.member = &Engagement::engagement_number}},
    {{"Client Company & Filing Scope", ColumnFit::Stretch},
     {.member = &Engagement::client_company_name, .joined = &Engagement::statutory_filing_scope}},
    {{"ICPAK Partner"},
     {.text = &industry::referenceCell<Engagement, &Engagement::icpak_partner_sign_off_ref, &industry::passesGate>}},
    {{"Engagement Fee"}, {.text = &industry::amountCell<Engagement, industry::kAuditEngagementPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Engagement, &Engagement::receipt_doc_number>}}};

// Bank transfer is named twice, in the posting call and in payMode; change both together so that
// the desk and the posting agree.
constinit const DeskDefinition<Engagement> kDesk{
    .family = &FamilyRegistry::cpaAuditTaxEngagements, .records = &ServicesVault::sharedCpaAuditTaxEngagements,
    .verifyAndBill = &industry::gatedPost<&ServicesVault::signIcpakAndBillAuditEngagement, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSign, .columns = kColumns,
    .doneTitle = {"Audit Signed \u2014 %1", &Engagement::engagement_number},
    .refusedTitle = "ICPAK Audit Partner Gate Blocked",
    .prepare = &industry::referencePlaceholder<Engagement, Partner, &industry::referenceSample>};
// clang-format on

} // namespace audit_desk

// Gives the file-local desk an outside name without copying it.
const DeskDefinition<CpaAuditTaxEngagement>& kCpaAuditEngagementDesk = audit_desk::kDesk;

ZUVENIKA_DESK_RUN(kCpaAuditEngagementDesk);

} // namespace zuvenika
