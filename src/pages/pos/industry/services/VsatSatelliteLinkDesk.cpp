/*
 * Declares the desk that hands over satellite links and bills them by bank transfer. A press on
 * kHandover builds a VsatSatelliteBackhaulJob from the inputs by way of kBindings, and gatedPost
 * gives it to ServicesVault::verifyRfMarginAndBillVsat. The columns show a stored link's measured
 * margin beside its fee and receipt, marked by the verdict of industry::passesGate.
 */
#include "pages/pos/industry/services/VsatSatelliteLinkDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace vsat_desk {

using Link = VsatSatelliteBackhaulJob;
enum Field { Client, Reference, Terminals, Margin };
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify RF && Handover");
// The margin is given no .start, unlike the terminals with their 2, so this table does not supply
// a reading that nobody measured.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Enterprise / Mine Site Satellite Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Terminals", .minimum = 1, .maximum = 100, .start = 2, .suffix = " terms"},
    {.kind = FieldKind::Measured, .label = "RF Link Margin", .minimum = 0.5, .maximum = 25, .step = 0.5,
     .suffix = " dB"},
    {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Link> kBindings[] = {
    {Client, &Link::enterprise_or_mine_site_client}, {Reference, &Link::cak_frequency_license_ref},
    {Terminals, &Link::terminals_installed}, {Margin, &Link::rf_link_margin_db},
    {RecordSource::Currency, &Link::currency}};
constexpr RecordColumn<Link> kColumns[] = {
    {{"Link #"}, {.member = &Link::sat_link_number}},
    {{"Client & VSAT/LEO Spec", ColumnFit::Stretch},
     {.member = &Link::enterprise_or_mine_site_client, .joined = &Link::dish_and_modem_rf_spec}},
    {{"RF Margin"}, {.text = [](const Link& r) {
         // passesGate takes the whole record, so the mark follows the shared gate and not a limit
         // set here. One decimal keeps the form's half-decibel steps visible: 12.5 stays 12.5.
         return industry::measuredMark(r.rf_link_margin_db, 1, " dB", industry::passesGate(r)); }}},
    {{"Install + CAK Fee"}, {.text = &industry::amountCell<Link, industry::kVsatLinkPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Link, &Link::receipt_doc_number>}}};

// constinit makes the build fail if any part of the desk would need run-time initialisation, so it
// is complete before other start-up code can use it. The Reference given to .prepare must stay the
// position of the Text that has no .text.
constinit const DeskDefinition<Link> kDesk{
    .family = &FamilyRegistry::vsatSatelliteBackhaulJobs, .records = &ServicesVault::sharedVsatSatelliteBackhaulJobs,
    .verifyAndBill = &industry::gatedPost<&ServicesVault::verifyRfMarginAndBillVsat, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"VSAT Link Commissioned \u2014 %1", &Link::sat_link_number},
    .refusedTitle = "VSAT RF Link-Margin Gate Blocked",
    .prepare = &industry::referencePlaceholder<Link, Reference, &industry::referenceSample>};
// clang-format on

} // namespace vsat_desk

const DeskDefinition<VsatSatelliteBackhaulJob>& kVsatSatelliteLinkDesk = vsat_desk::kDesk;

ZUVENIKA_DESK_RUN(kVsatSatelliteLinkDesk);

} // namespace zuvenika
