/*
 * Defines the desk that certifies a dry-docked vessel for relaunch and bills the slipway job in
 * one step. The bindings carry the owner, survey reference, days and survey sign-off into a
 * YachtSlipwayDryDockJob, which goes through a gated post to TransportVault by bank transfer. The
 * columns read stored jobs back, with the fee worked out under the dry dock policy.
 */
#include "pages/pos/industry/transport/YachtSlipwayDryDockDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace drydock_desk {

using Dock = YachtSlipwayDryDockJob;
// Positions in kInputs, used by the bindings and by the reference placeholder; an input inserted
// among the first four shifts the rest.
enum Field { Client, Reference, Days, Signed };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Relaunch");
constexpr RegisterChoice kSigned[] = {{"KMA Hull Survey Signed \u2713"}, {"Survey Pending (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Vessel Owner / Charter Fleet Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Days", .minimum = 1, .maximum = 180, .start = 7, .suffix = " days"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
// Nothing here fills hull_work_and_antifoul_spec, although the owner column shows it joined to the
// owner's name.
constexpr RecordBinding<Dock> kBindings[] = {
    {Client, &Dock::vessel_owner_or_charter_fleet}, {Reference, &Dock::kma_seaworthiness_ref},
    {Days, &Dock::slipway_days_occupied}, {Signed, &Dock::kma_hull_survey_signed},
    {RecordSource::Currency, &Dock::currency}};
constexpr RecordColumn<Dock> kColumns[] = {
    {{"Dock #"}, {.member = &Dock::dry_dock_job_number}},
    {{"Owner & Hull Antifouling Spec", ColumnFit::Stretch},
     {.member = &Dock::vessel_owner_or_charter_fleet, .joined = &Dock::hull_work_and_antifoul_spec}},
    {{"KMA Survey"}, {.text = &industry::referenceCell<Dock, &Dock::kma_seaworthiness_ref, &industry::passesGate>}},
    {{"Slipway + Paint Fee"}, {.text = &industry::amountCell<Dock, industry::kDryDockJobPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Dock, &Dock::receipt_doc_number>}}};

// Bank transfer stands both in the gated post and in payMode, and the two have to be changed
// together.
constinit const DeskDefinition<Dock> kDesk{
    .family = &FamilyRegistry::yachtSlipwayDryDockJobs, .records = &TransportVault::sharedYachtSlipwayDryDockJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::certifyKmaAndBillDryDock, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Vessel Relaunched \u2014 %1", &Dock::dry_dock_job_number},
    .refusedTitle = "KMA Marine Seaworthiness Gate Blocked",
    .prepare = &industry::referencePlaceholder<Dock, Reference, &industry::referenceSample>};
// clang-format on

} // namespace drydock_desk

// kDesk has internal linkage as a namespace-scope constant, so other sources reach the same object
// through this reference.
const DeskDefinition<YachtSlipwayDryDockJob>& kYachtSlipwayDryDockDesk = drydock_desk::kDesk;

ZUVENIKA_DESK_RUN(kYachtSlipwayDryDockDesk);

} // namespace zuvenika
