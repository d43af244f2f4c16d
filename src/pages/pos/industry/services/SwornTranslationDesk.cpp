/*
 * Declares the desk that certifies a sworn translation and bills it by M-Pesa. It fills in a
 * DeskDefinition: the form tables build a SwornTranslationNotaryJob, kCertify sends it to
 * ServicesVault::certifyNotaryAndBillTranslation through gatedPost, and the stored jobs come back
 * through the columns. kDesk stays in the nested namespace and is exported by reference.
 */
#include "pages/pos/industry/services/SwornTranslationDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace translation_desk {

using Job = SwornTranslationNotaryJob;
// The values follow the order of kInputs. If an input moves and its name here does not, kBindings
// would write, say, the seal into the client's member.
enum Field { Client, Seal, Words, Verified };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill");
constexpr RegisterChoice kVerified[] = {{"Notary & Apostille Verified \u2713"}, {"Unverified Seal (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Law Firm / Embassy", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Words", .minimum = 100, .maximum = 200000, .start = 3500, .suffix = " words"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_or_law_firm}, {Seal, &Job::sworn_translator_seal_ref}, {Words, &Job::word_count},
    {Verified, &Job::notary_apostille_verified}, {RecordSource::Currency, &Job::currency}};
// The language and document spec joined in the second column comes from the record alone, as the
// form has no input for it.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::translation_job_number}},
    {{"Client & Language Spec", ColumnFit::Stretch},
     {.member = &Job::client_or_law_firm, .joined = &Job::language_pair_and_doc_spec}},
    {{"Notary Seal"}, {.text = &industry::referenceCell<Job, &Job::sworn_translator_seal_ref, &industry::passesGate>}},
    {{"Total + Apostille"}, {.text = &industry::amountCell<Job, industry::kSwornTranslationPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};

// kMPesa is given both to gatedPost and to .payMode; change the two together, or the desk would
// name two different modes.
constinit const DeskDefinition<Job> kDesk{
    .family = &FamilyRegistry::swornTranslationNotaryJobs, .records = &ServicesVault::sharedSwornTranslationNotaryJobs,
    .verifyAndBill = &industry::gatedPost<&ServicesVault::certifyNotaryAndBillTranslation, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Translation Certified \u2014 %1", &Job::translation_job_number},
    .refusedTitle = "Sworn Translation Notary Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Seal, &industry::referenceSample>};
// clang-format on

} // namespace translation_desk

// A const object at namespace scope such as kDesk has internal linkage, so other files reach it
// through this reference.
const DeskDefinition<SwornTranslationNotaryJob>& kSwornTranslationDesk = translation_desk::kDesk;

ZUVENIKA_DESK_RUN(kSwornTranslationDesk);

} // namespace zuvenika
