/*
 * Sets up four desks: therapy plans whose price is split between family and insurer, and sign,
 * equipment and lift jobs billed on a reference and a sign-off. Three functions outside the desk
 * namespaces price a therapy plan, and its column builds on them. That desk has its own functions
 * to enroll a plan and log its sessions, while the other three hand a store method to the shared
 * gatedPost template. In each desk the bindings tie inputs to record members, the actions lead to
 * the store, and the document number that comes back fills the done message. A common frame helper
 * and the registers at the end put the tables together.
 */
#include "pages/pos/industry/TherapySignageHvacLiftDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

// The starting point for both shares, so a change to the price rule here reaches iepInsurerShare
// and iepCopay as well.
double iepPlanPrice(const PediatricTherapyIepPlan& p)
{
    // A fee of 2000 for 12 sessions gives 24000. A negative fee counts as 0 and a count below one
    // as 1. std::max needs both arguments of one type, hence 0.0 beside the fee and 1 beside the
    // whole count.
    return std::max(p.fee_per_session, 0.0) * std::max(p.sessions_booked_count, 1);
}

double iepInsurerShare(const PediatricTherapyIepPlan& p)
{
    // At 75 percent of 24000 the insurer carries 18000. The clamp makes 130 percent count as 100
    // and a negative cover as 0, so the share cannot leave the range from nothing to the full
    // price.
    return iepPlanPrice(p) * std::clamp(p.insurer_coverage_percent, 0.0, 100.0) / 100;
}

double iepCopay(const PediatricTherapyIepPlan& p)
{
    // Taken as the remainder and not from a second percentage, so the two shares add up to the
    // price: 24000 less 18000 leaves 6000.
    return std::max(iepPlanPrice(p) - iepInsurerShare(p), 0.0);
}

namespace iep_desk {

using Plan = PediatricTherapyIepPlan;
// Positions in kInputs. Milestone is also read directly by logSession, so moving the note's input
// without moving this entry would log another field's text.
enum Field { Child, Sessions, Coverage, Milestone, Enroll };
// Positions in kColumns; the kLog button is placed by Action, the fifth.
enum Column { Number, ChildTrack, SessionCount, Split, Action };

bool sessionsLeft(const Plan& p)
{
    // With 11 of 12 logged the row still offers the button; at 12 of 12 it shows the graduated
    // text.
    return p.sessions_booked_count > p.sessions_logged_count;
}

// The co-pay receipted and the insurer's share claimed, each only where the store issued it.
bool enroll(RegisterDialog& d, Plan& p, QString* posted, QString* error)
{
    // Two documents are handed over because one enrollment can yield both. They start out blank,
    // and the claim's number is tested afterwards to learn whether there was one.
    FinancialDocument receipt;
    FinancialDocument claim;
    // The payment text is a fixed constant, as the form does not ask how the co-pay is paid. It is
    // held as UTF-8 characters, so it is converted for the call.
    const bool stored = d.store().enrollPediatricIepAndSplitBill(d.tenant(), p, QString::fromUtf8(industry::kMPesa),
                                                                 &receipt, &claim, error);
    *posted = receipt.doc_number;
    // With a claim the text reads as the receipt's number followed by "Insurer" and the claim's
    // number. Without the test, a plan with no claim would end in the word "Insurer" and nothing
    // after it.
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    return stored;
}

// The session is logged under the note as typed at the click; the note stays for the next one,
// and an empty note is the store's to refuse.
bool logSession(RegisterDialog& d, Plan& p, QString*, QString* error)
{
    // Trimming turns a note made of spaces into an empty one, so the store's refusal of empty
    // notes covers it. The plan is passed by id, and the unnamed string parameter stays untouched
    // because no document arises.
    return d.store().logPediatricIepMilestone(d.tenant(), p.id, d.fields().text(Milestone).trimmed(), error);
}

// clang-format off
constexpr RegisterAction kEnroll = industry::primaryAction("  Enroll && Split IEP");
// Qt reads a single ampersand in a button's text as the mark of a shortcut letter, so labels such
// as the one in kEnroll double it to show one.
constexpr RegisterAction kLog{.text = "Log +1 IEP", .look = RegisterAction::Look::Plain};
// In the order of Field. Of these inputs just the child's name is marked to clear after a write,
// so that the next child is not enrolled under the last one's name; session count, cover and note
// are left unmarked.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Child Name & Therapy Track (e.g. Speech & OT)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 60, .start = 12, .decimals = 0, .suffix = " sess"},
    {.kind = FieldKind::Number, .maximum = 100, .start = 75, .decimals = 0, .suffix = "% ins"},
    // A session is logged only under a note someone wrote: it starts empty, the sample only a hint.
    {.kind = FieldKind::Text, .text = "2-word phrase articulation achieved", .name = "IEP Milestone Progress Note",
     .stretch = 2},
    {.kind = FieldKind::Action, .action = &kEnroll}};
// The milestone note has no binding: it belongs to a session being logged, not to the plan being
// enrolled. The fee per session is not taken from the form either, although the price depends on
// it.
constexpr RecordBinding<Plan> kBindings[] = {
    {Child, &Plan::child_and_therapy_track}, {Sessions, &Plan::sessions_booked_count},
    {Coverage, &Plan::insurer_coverage_percent}, {RecordSource::Currency, &Plan::currency}};
// In the order of Column. The last cell is empty because the kLog action fills it.
constexpr RecordColumn<Plan> kColumns[] = {
    {{"IEP #"}, {.member = &Plan::iep_plan_number}},
    {{"Child, Track & Latest Milestone", ColumnFit::Stretch},
     {.member = &Plan::child_and_therapy_track, .joined = &Plan::latest_iep_milestone_note,
      .separator = " \u00B7 Goal: "}},
    {{"Sessions"}, {.text = [](const Plan& p) {
         return QStringLiteral("%1/%2").arg(p.sessions_logged_count).arg(p.sessions_booked_count); }}},
    {{"Co-Pay / Insurer"}, {.text = [](const Plan& p) {
         // For a 24000 plan at 75 percent this shows 6000 and 18000. The currency is given once,
         // with the co-pay; the insurer's figure follows as a bare whole number.
         return QStringLiteral("Co-Pay %1 \u00B7 Ins %2")
             .arg(industry::money(iepCopay(p), p.currency), moneyText(iepInsurerShare(p), {.decimals = 0})); }}},
    {{"Action"}, {}}};
// Enrollment shows the posted numbers in its detail. Logging goes through .post as well but sets
// no number, so its two messages are fixed texts; a placeholder for the posted number there would
// have nothing to show.
constexpr RecordAction<Plan> kActions[] = {
    {.button = &kEnroll, .post = &enroll, .refusedTitle = "IEP Enrollment Blocked",
     .doneTitle = {"IEP Enrolled \u2014 %1", &Plan::iep_plan_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}},
    {.button = &kLog, .column = Action, .offered = &sessionsLeft, .doneText = "\u2713 Graduated", .keepRows = true,
     .post = &logSession, .refusedTitle = "IEP Clinical Gate Blocked", .doneTitle = {"IEP Milestone Logged"},
     .doneDetail = {"Therapy goal progress recorded."}}};
// clang-format on

} // namespace iep_desk

namespace signage_desk {

using Order = SignageLedFabOrder;
// Positions in kInputs. Engineer is also passed to the register's prepare step as a template
// argument, so it has to keep pointing at the reference input.
enum Field { Brand, Engineer, Area, Signed, Certify };

// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Signage");
// The passing answer stands first and the blocking one second, the order that kPassed and
// kInterlock share. No stored value is given beside the labels.
constexpr RegisterChoice kSigned[] = {{"Wind & Elec Signed \u2713"}, {"Unsigned (Block)"}};
// The second input has no hint text here: the register's prepare step supplies the sample once the
// desk is set up. An area below 0.5 cannot be entered, so a sign of no size is not billed from
// this form.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Brand / Retail Mall Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 1000, .start = 18, .suffix = " m\u00B2"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kCertify}};
// The reference and the sign-off are written into the order itself, so they travel with it to the
// store and need no arguments of their own.
constexpr RecordBinding<Order> kBindings[] = {
    {Brand, &Order::brand_or_client_name}, {Engineer, &Order::engineer_cert_ref},
    {Area, &Order::sign_area_sq_meters}, {Signed, &Order::structural_wind_and_elec_signed},
    {RecordSource::Currency, &Order::currency}};
// Reference, total and receipt cells come from shared templates that are given a member or a
// policy at compile time. The reference cell is also handed passesGate, which ties its look to the
// gate.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Order #"}, {.member = &Order::sign_order_number}},
    {{"Brand & Signage Spec", ColumnFit::Stretch},
     {.member = &Order::brand_or_client_name, .joined = &Order::sign_type_and_location}},
    {{"Structural Cert"}, {.text = &industry::referenceCell<Order, &Order::engineer_cert_ref, &industry::passesGate>}},
    {{"Turnkey Total"}, {.text = &industry::amountCell<Order, industry::kSignagePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Order, &Order::receipt_doc_number>}}};
// gatedPost is instantiated with the store method and the payment text, so no post function has to
// be written for this desk. The posted number fills the receipt line of the done message.
constexpr RecordAction<Order> kActions[] = {
    {.button = &kCertify, .post = &industry::gatedPost<&VaultDatabase::certifyAndBillSignageOrder, industry::kMPesa>,
     .refusedTitle = "Signage Structural Safety Gate Blocked",
     .doneTitle = {"Signage Certified \u2014 %1", &Order::sign_order_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace signage_desk

namespace commissioning_desk {

using Job = HvacPumpCommissioningJob;
// Positions in kInputs; Engineer is also the index handed to the prepare step of the register.
enum Field { Site, Engineer, Labor, Passed, Verify };

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Handover");
// The two answers to the load test, bound to load_test_amp_pressure_passed on the job.
constexpr RegisterChoice kPassed[] = {{"Load-Test Passed \u2713"}, {"Failed Load-Test (Block)"}};
// In the order of Field. Labor opens on 42000 within 1000 to 5000000, so a handover cannot be
// entered with no labor fee. The engineer's input is left without a hint, for the prepare step to
// fill in.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Site Client / Commercial Building", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Labor ", .minimum = 1000, .maximum = 5000000, .start = 42000},
    {.kind = FieldKind::SignOff, .choices = kPassed},
    {.kind = FieldKind::Action, .action = &kVerify}};
// Labor is the one amount that comes from the form. Any other charge in the handover total has to
// be on the job already or set by the store.
constexpr RecordBinding<Job> kBindings[] = {
    {Site, &Job::site_client_name}, {Engineer, &Job::commissioning_engineer_ref},
    {Labor, &Job::commissioning_labor_fee}, {Passed, &Job::load_test_amp_pressure_passed},
    {RecordSource::Currency, &Job::currency}};
// The total is worked out through kCommissioningPolicy and not read from the labor fee, so a
// change to what a handover costs belongs in that policy.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Comm #"}, {.member = &Job::commissioning_number}},
    {{"Site Client & Equipment", ColumnFit::Stretch},
     {.member = &Job::site_client_name, .joined = &Job::equipment_model_and_serial}},
    {{"EBK Engineer"}, {.text = &industry::referenceCell<Job, &Job::commissioning_engineer_ref, &industry::passesGate>}},
    {{"Total Handover"}, {.text = &industry::amountCell<Job, industry::kCommissioningPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};
// The refusal title covers each reason the store may give, since the action has just one; the
// reason itself is carried by the error text.
constexpr RecordAction<Job> kActions[] = {
    {.button = &kVerify,
     .post = &industry::gatedPost<&VaultDatabase::verifyLoadTestAndBillCommissioning, industry::kMPesa>,
     .refusedTitle = "Commissioning Load-Test Gate Blocked",
     .doneTitle = {"Commissioned \u2014 %1", &Job::commissioning_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace commissioning_desk

namespace lift_desk {

using Contract = ElevatorLiftAmcContract;
// Positions in kInputs. Certificate takes the place that Engineer has in the two desks above, and
// the prepare step is given it in the same way.
enum Field { Building, Certificate, Lifts, Interlock, Clear };

// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear DOSH && Bill AMC");
constexpr RegisterChoice kInterlock[] = {{"Brakes & Interlock OK \u2713"}, {"Safety Fault (Block)"}};
// In the order of Field. The number of lifts is a Number input with no decimals and a minimum of
// 1, so it yields whole counts from 1 to 100.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Building / Commercial Tower Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 100, .start = 4, .decimals = 0, .suffix = " lifts"},
    {.kind = FieldKind::SignOff, .choices = kInterlock},
    {.kind = FieldKind::Action, .action = &kClear}};
// The certificate reference and the interlock answer are both bound to the contract, beside the
// lift count.
constexpr RecordBinding<Contract> kBindings[] = {
    {Building, &Contract::building_or_tower_name}, {Certificate, &Contract::dosh_inspection_cert_ref},
    {Lifts, &Contract::elevator_units_count}, {Interlock, &Contract::safety_brakes_and_interlock_passed},
    {RecordSource::Currency, &Contract::currency}};
// The lift specification shown beside the building has no input on this form, so that part of the
// cell shows what the contract holds without the cashier typing it.
constexpr RecordColumn<Contract> kColumns[] = {
    {{"AMC #"}, {.member = &Contract::amc_log_number}},
    {{"Building & Lift Spec", ColumnFit::Stretch},
     {.member = &Contract::building_or_tower_name, .joined = &Contract::lift_shafts_and_load_spec}},
    {{"DOSH Cert Ref"},
     {.text = &industry::referenceCell<Contract, &Contract::dosh_inspection_cert_ref, &industry::passesGate>}},
    {{"Monthly AMC"}, {.text = &industry::amountCell<Contract, industry::kLiftAmcPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Contract, &Contract::receipt_doc_number>}}};
// Built like the signage and commissioning actions: another store method in the same template,
// with texts of its own.
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kClear, .post = &industry::gatedPost<&VaultDatabase::inspectDoshAndBillLiftAmc, industry::kMPesa>,
     .refusedTitle = "DOSH Lift Safety Gate Blocked",
     .doneTitle = {"Lift AMC Cleared \u2014 %1", &Contract::amc_log_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace lift_desk

namespace {

// Keeps the four desks alike, so a change of layout is made once. The span is a view and not a
// copy: the array behind it has to outlive the frame, as the constexpr tables at namespace scope
// do.
constexpr RegisterFrame therapySignageHvacLiftFrame(const char* title, RegisterFrame::Size size,
                                                    std::span<const RegisterField> fields,
                                                    const FamilyDescriptor* family)
{
    return industry::compactFrame({.title = title, .open = size, .form = {.fields = fields}, .family = family});
}

} // namespace

// Rows come through .shared here, where the other three desks use .records. No prepare step is
// needed, because the milestone input carries its own hint text in kInputs.
const RecordRegister<PediatricTherapyIepPlan> kPediatricTherapyIepDesk{
    .frame = therapySignageHvacLiftFrame(
        "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)", {1080, 620},
        iep_desk::kInputs, &FamilyRegistry::pediatricTherapyIepPlans),
    .columns = iep_desk::kColumns,
    .form = iep_desk::kBindings,
    .actions = iep_desk::kActions,
    // A long list of plans is shown a screen at a time, over the store's cached records.
    .shared = &VaultDatabase::sharedPediatricTherapyIepPlans,
    .opens = &industry::storePresent};

// The engineer's or the certificate's reference starts empty under the family's sample: no sign
// is billed on a sign-off nobody typed.
const RecordRegister<SignageLedFabOrder> kSignageLedFabDesk{
    .frame = therapySignageHvacLiftFrame(
        "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", {1040, 600},
        signage_desk::kInputs, &FamilyRegistry::signageLedFabOrders),
    .columns = signage_desk::kColumns,
    .form = signage_desk::kBindings,
    .actions = signage_desk::kActions,
    .records = &VaultDatabase::getSignageLedFabOrders,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<SignageLedFabOrder, signage_desk::Engineer, &industry::referenceSample>};

// The index in the prepare step is fixed at compile time and must name a text input: Engineer is
// 1, the second entry of kInputs. If it pointed elsewhere, the sample would land on the wrong box.
const RecordRegister<HvacPumpCommissioningJob> kHvacPumpCommissioningDesk{
    .frame = therapySignageHvacLiftFrame(
        "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)", {1040, 600},
        commissioning_desk::kInputs, &FamilyRegistry::hvacPumpCommissionings),
    .columns = commissioning_desk::kColumns,
    .form = commissioning_desk::kBindings,
    .actions = commissioning_desk::kActions,
    .records = &VaultDatabase::getHvacPumpCommissionings,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<HvacPumpCommissioningJob, commissioning_desk::Engineer,
                                               &industry::referenceSample>};

// Certificate, also 1, marks the input that receives the sample reference before the desk is used.
const RecordRegister<ElevatorLiftAmcContract> kElevatorLiftAmcDesk{
    .frame = therapySignageHvacLiftFrame(
        "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", {1040, 600},
        lift_desk::kInputs, &FamilyRegistry::elevatorLiftAmcContracts),
    .columns = lift_desk::kColumns,
    .form = lift_desk::kBindings,
    .actions = lift_desk::kActions,
    .records = &VaultDatabase::getElevatorLiftAmcContracts,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<ElevatorLiftAmcContract, lift_desk::Certificate,
                                               &industry::referenceSample>};

} // namespace zuvenika
