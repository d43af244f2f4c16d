/*
 * Hands over and bills fibre links on a typed loss measurement and a handover reference. The form
 * fills a Link, and its button sends that through gatedPost to ServicesVault, which either returns
 * a receipt or refuses. The table shows the stored links, marking each measured loss by whether
 * the record passes the gate.
 */
#include "pages/pos/industry/services/FiberOpticOspDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace fibre_desk {

using Link = FiberOpticOspLinkJob;
// Positions in kInputs, used by the bindings and, for Reference, by the desk's prepare step.
enum Field { Client, Reference, Meters, Loss };
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify OTDR && Handover");
// The loss box has no starting figure set, unlike the cable length, which starts at 2400 m. Its
// range of 0.05 to 3 dB/km only limits what can be typed; the gate decides separately.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Telco / ISP Carrier Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Cable Length", .minimum = 10, .maximum = 100000, .start = 2400, .decimals = 0, .suffix = " m"},
    {.kind = FieldKind::Measured, .label = "OTDR Attenuation", .minimum = 0.05, .maximum = 3, .step = 0.05,
     .suffix = " dB/km"},
    {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Link> kBindings[] = {
    {Client, &Link::telco_or_isp_client}, {Reference, &Link::cak_row_handover_ref},
    {Meters, &Link::trenched_meters}, {Loss, &Link::otdr_attenuation_db_per_km},
    {RecordSource::Currency, &Link::currency}};
// The route and core count shown beside the client is not bound to any field of this form.
constexpr RecordColumn<Link> kColumns[] = {
    {{"Link #"}, {.member = &Link::fiber_job_number}},
    {{"Telco & Fiber Trench Spec", ColumnFit::Stretch},
     {.member = &Link::telco_or_isp_client, .joined = &Link::route_and_core_count_spec}},
    {{"OTDR Loss"}, {.text = [](const Link& r) {
         // The mark comes from running the gate on the stored record, so it follows the gate's
         // rule without repeating a limit here.
         return industry::measuredMark(r.otdr_attenuation_db_per_km, 2, " dB/km", industry::passesGate(r)); }}},
    {{"Trench + Splice Fee"}, {.text = &industry::amountCell<Link, industry::kFiberLinkPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Link, &Link::receipt_doc_number>}}};

constinit const DeskDefinition<Link> kDesk{
    .family = &FamilyRegistry::fiberOpticOspLinkJobs, .records = &ServicesVault::sharedFiberOpticOspLinkJobs,
    .verifyAndBill = &industry::gatedPost<&ServicesVault::verifyOtdrAndBillFiberOsp, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"Fiber Link Accepted \u2014 %1", &Link::fiber_job_number},
    .refusedTitle = "Fiber OTDR Attenuation Gate Blocked",
    .prepare = &industry::referencePlaceholder<Link, Reference, &industry::referenceSample>};
// clang-format on

} // namespace fibre_desk

// The header's name for the desk above; the reference shares that one object.
const DeskDefinition<FiberOpticOspLinkJob>& kFiberOpticOspDesk = fibre_desk::kDesk;

ZUVENIKA_DESK_RUN(kFiberOpticOspDesk);

} // namespace zuvenika
