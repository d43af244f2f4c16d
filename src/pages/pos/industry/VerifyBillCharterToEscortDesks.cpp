/*
 * Defines nine counter desks as constant data, with one namespace for each desk. Inside a
 * namespace the tables lean on one another by position: Field numbers the entries of kInputs, and
 * both the bindings and the placeholder hook use those numbers. When the action runs, kBindings
 * says which record member takes each input, and industry::gatedPost wraps the VaultDatabase
 * function that bills the record under a fixed payment mode. The records named by the desk are
 * then shown through kColumns. The references at the end give the desks names that other source
 * files can use.
 */
#include "pages/pos/industry/VerifyBillCharterToEscortDesks.h"

#include "store/VaultDatabase.h"

// Nine desks of one row: the client (emptied after each receipt), the sign-off reference (empty,
// the family's sample as its hint, kept for the next record), the quantity the service is billed
// by, the sign-off selector and the action. Rates and fees are the family's own.
namespace zuvenika {

namespace charter_desk {

using Flight = CharterAviationFlightJob;
// Positions in kInputs, counted from 0, so Client is 0 and Signed is 3. The action sits at
// position 4 and has no name because no binding refers to it. Moving or inserting an input without
// the same change here would send a typed value to the wrong member. The enum is unscoped but sits
// in the desk's own namespace, so every desk can reuse the short names.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear && Bill Flight");
// The passing state comes first and the blocking one second, as at the other desks. The entries
// carry nothing but their text, so keep this order when rewording them.
constexpr RegisterChoice kSigned[] = {{"KCAA CRS Signed \u2713"}, {"AOG / Unsigned (Block)"}};
// The order must match Field. Block hours run from 0.5 to 50 and start at 3.5: one step up gives
// 4, six steps down reach 0.5, and zero lies outside the range. The reference has no .text because
// its hint is supplied by the desk's .prepare hook.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Safari Operator / Charter Passenger Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 50, .start = 3.5, .step = 0.5, .suffix = " blk hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kClear}};
// The left side is either a position in the input row or a RecordSource. Currency uses the second
// form, since the row has no currency input. The flight number, the route spec and the receipt
// number are shown in the columns but have no binding, so they do not come from the row.
constexpr RecordBinding<Flight> kBindings[] = {
    {Client, &Flight::passenger_or_safari_operator}, {Reference, &Flight::kcaa_crs_and_flight_plan_ref},
    {Hours, &Flight::block_flight_hours}, {Signed, &Flight::kcaa_release_to_service_signed},
    {RecordSource::Currency, &Flight::currency}};
// A plain .member shows the stored value, .joined puts a second member into the same cell, and
// .text names a function for a cell that has to be worked out. The member pointers and the policy
// are template arguments, so each cell function is an ordinary function whose address fits in a
// constexpr table.
constexpr RecordColumn<Flight> kColumns[] = {
    {{"Flight #"}, {.member = &Flight::charter_flight_number}},
    {{"Client & Aircraft Route", ColumnFit::Stretch},
     {.member = &Flight::passenger_or_safari_operator, .joined = &Flight::aircraft_tail_and_route_spec}},
    {{"KCAA CRS Ref"},
     {.text = &industry::referenceCell<Flight, &Flight::kcaa_crs_and_flight_plan_ref, &industry::passesGate>}},
    {{"Charter + Landing"}, {.text = &industry::amountCell<Flight, industry::kCharterFlightPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Flight, &Flight::receipt_doc_number>}}};

// The payment mode is written twice, once as gatedPost's template argument and once as .payMode,
// and the two must be changed together. Designated initializers have to follow the declaration
// order of DeskDefinition, so a new entry cannot be put just anywhere. kClear is also named twice,
// here and in the last entry of kInputs, and both must point to the same action.
const DeskDefinition<Flight> kDesk{
    .code = "AVN-CHT", .title = "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)",
    .family = &FamilyRegistry::charterAviationFlightJobs, .records = &VaultDatabase::sharedCharterAviationFlightJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::clearKcaaAndBillCharterFlight, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kClear, .columns = kColumns,
    .doneTitle = {"Charter Cleared \u2014 %1", &Flight::charter_flight_number},
    .refusedTitle = "KCAA Airworthiness Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Flight, Reference, &industry::referenceSample>};
// clang-format on

} // namespace charter_desk

namespace therapy_desk {

using Session = DialysisInfusionSessionJob;
// Sessions takes the third slot, where the charter desk has its hours. Reference must remain the
// index of the text input without a caption, because .prepare receives it as a template argument.
enum Field { Client, Reference, Sessions, Signed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Session");
// This single selector covers two checks, the prescription and the vitals, and it is bound to one
// member, so the record cannot tell which of the two was still pending.
constexpr RegisterChoice kSigned[] = {{"Specialist Rx & Vitals OK \u2713"}, {"Pending Clearance (Block)"}};
// Sessions are counted with a Whole field, from 1 to 30 starting at 3, unlike the charter desk's
// Number field with its half steps. No .step is given, so the field keeps the default of
// RegisterField.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Medical Panel Beneficiary", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 30, .start = 3, .suffix = " sess"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kVerify}};
// The reference goes to nephrologist_rx_ref whichever of the therapies in the desk's title is
// billed; the record has no other reference bound here.
constexpr RecordBinding<Session> kBindings[] = {
    {Client, &Session::patient_or_medical_panel_name}, {Reference, &Session::nephrologist_rx_ref},
    {Sessions, &Session::sessions_billed}, {Signed, &Session::specialist_rx_and_vitals_cleared},
    {RecordSource::Currency, &Session::currency}};
// The fee cell takes its policy, kDialysisSessionPolicy, at compile time, so a change to that
// policy changes what this column shows without any edit here.
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_job_number}},
    {{"Patient & Therapy Spec", ColumnFit::Stretch},
     {.member = &Session::patient_or_medical_panel_name, .joined = &Session::therapy_and_consumables_spec}},
    {{"Specialist Rx"}, {.text = &industry::referenceCell<Session, &Session::nephrologist_rx_ref, &industry::passesGate>}},
    {{"Session + Kit Fee"}, {.text = &industry::amountCell<Session, industry::kDialysisSessionPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Session, &Session::receipt_doc_number>}}};

// One of the three desks that post by M-Pesa, along with herd_desk and prosthetics_desk; the other
// six use a bank transfer. The mode appears both in gatedPost and in .payMode.
const DeskDefinition<Session> kDesk{
    .code = "CLN-HPR", .title = "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)",
    .family = &FamilyRegistry::dialysisInfusionSessionJobs, .records = &VaultDatabase::sharedDialysisInfusionSessionJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyRxVitalsAndBillTherapySession, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Therapy Cleared \u2014 %1", &Session::session_job_number},
    .refusedTitle = "Clinical Specialist Rx Gate Blocked",
    .prepare = &industry::referencePlaceholder<Session, Reference, &industry::referenceSample>};
// clang-format on

} // namespace therapy_desk

namespace rigging_desk {

using Rig = ConcertStageRiggingOrder;
// Days is the index of the billed quantity. The names are local to rigging_desk, so the Days in
// drydock_desk is a separate enumerator that only happens to have the same value, 2.
enum Field { Client, Reference, Days, Signed };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Rig");
// Load test and power safety share one answer, stored in rigger_load_and_power_safe_signed; a rig
// that has passed only one of them belongs under the second choice.
constexpr RegisterChoice kSigned[] = {{"Load-Test & 3-Phase Safe \u2713"}, {"Uncertified Rig (Block)"}};
// A booking runs from 1 to 30 show days and opens at 3. The quantity is not marked
// clearedAfterWrite, and neither is the reference; only the promoter is.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Event Promoter / Festival Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 30, .start = 3, .suffix = " days"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
// Every named position of the row is bound exactly once. A new input needs a Field name, an entry
// in kInputs and a line here, otherwise what is typed never reaches the record.
constexpr RecordBinding<Rig> kBindings[] = {
    {Client, &Rig::promoter_or_event_client}, {Reference, &Rig::safety_cert_ref},
    {Days, &Rig::show_days_booked}, {Signed, &Rig::rigger_load_and_power_safe_signed},
    {RecordSource::Currency, &Rig::currency}};
// The certificate cell gets passesGate as well as the member, so it is built from the gate's
// result and not from the reference alone.
constexpr RecordColumn<Rig> kColumns[] = {
    {{"Order #"}, {.member = &Rig::rigging_order_number}},
    {{"Promoter & Stage/LED Rig", ColumnFit::Stretch},
     {.member = &Rig::promoter_or_event_client, .joined = &Rig::stage_audio_and_led_spec}},
    {{"Safety Cert"}, {.text = &industry::referenceCell<Rig, &Rig::safety_cert_ref, &industry::passesGate>}},
    {{"Rig + Crew Fee"}, {.text = &industry::amountCell<Rig, industry::kStageRiggingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Rig, &Rig::receipt_doc_number>}}};

// The %1 in .doneTitle stands for the member named beside it, so the title ends with the order
// number of the rig just billed. The refused title has no such placeholder and needs no record.
const DeskDefinition<Rig> kDesk{
    .code = "EVN-AVP", .title = "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)",
    .family = &FamilyRegistry::concertStageRiggingOrders, .records = &VaultDatabase::sharedConcertStageRiggingOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyLoadAndBillStageRigging, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Stage Rig Certified \u2014 %1", &Rig::rigging_order_number},
    .refusedTitle = "Stage Rigging & Power Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Rig, Reference, &industry::referenceSample>};
// clang-format on

} // namespace rigging_desk

namespace herd_desk {

using Herd = LivestockVetVaccinationJob;
// Animals is the billed quantity, at index 2, and must stay in line with the Whole field in
// kInputs.
enum Field { Client, Reference, Animals, Signed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Herd");
constexpr RegisterChoice kSigned[] = {{"2-8\u00B0C Vial Batch & KVB OK \u2713"}, {"Broken Cold-Chain (Block)"}};
// The widest range of the nine desks, 1 to 50000 head, starting at 180. Any arithmetic on the
// quantity has to hold at the upper end too, where the count is about 278 times the starting
// value.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Ranch / Dairy Farm Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 50000, .start = 180, .suffix = " head"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kVerify}};
// The licence reference and the cold-chain answer go to separate members, so a typed licence
// number does not by itself mark the vials as verified.
constexpr RecordBinding<Herd> kBindings[] = {
    {Client, &Herd::ranch_or_dairy_farm_client}, {Reference, &Herd::kvb_vet_license_ref},
    {Animals, &Herd::animals_vaccinated}, {Signed, &Herd::cold_chain_vial_verified},
    {RecordSource::Currency, &Herd::currency}};
// The heading of the amount column names two parts, herd and callout, while the cell is a single
// figure produced by amountCell under kHerdVaccinationPolicy.
constexpr RecordColumn<Herd> kColumns[] = {
    {{"Vet #"}, {.member = &Herd::vet_job_number}},
    {{"Ranch & Vaccine Spec", ColumnFit::Stretch},
     {.member = &Herd::ranch_or_dairy_farm_client, .joined = &Herd::vaccine_and_herd_spec}},
    {{"KVB License"}, {.text = &industry::referenceCell<Herd, &Herd::kvb_vet_license_ref, &industry::passesGate>}},
    {{"Herd + Callout"}, {.text = &industry::amountCell<Herd, industry::kHerdVaccinationPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Herd, &Herd::receipt_doc_number>}}};

// Billing goes through verifyKvbAndBillLivestockVet with M-Pesa fixed at compile time, so the
// person at the desk has no input for choosing another mode.
const DeskDefinition<Herd> kDesk{
    .code = "VET-EQN", .title = "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)",
    .family = &FamilyRegistry::livestockVetVaccinationJobs, .records = &VaultDatabase::sharedLivestockVetVaccinationJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyKvbAndBillLivestockVet, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Herd Vaccinated \u2014 %1", &Herd::vet_job_number},
    .refusedTitle = "KVB Veterinary & Cold-Chain Gate Blocked",
    .prepare = &industry::referencePlaceholder<Herd, Reference, &industry::referenceSample>};
// clang-format on

} // namespace herd_desk

namespace safari_desk {

using Tour = SafariTourItineraryBooking;
// Travellers fills the quantity slot. Swapping it with Signed here alone would bind the head count
// to the bond member and the selector to the traveller count.
enum Field { Client, Reference, Travellers, Signed };
// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear && Bill Safari");
// One answer stands for both the licence and the bond, matching the single member
// kato_bond_and_tra_license_valid.
constexpr RegisterChoice kSigned[] = {{"TRA & KATO Bond Valid \u2713"}, {"Unbonded (Block)"}};
// A booking holds 1 to 200 travellers and opens at 8. A larger group does not fit in one record
// while this maximum stands.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate / Safari Travel Group Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 8, .suffix = " pax"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kClear}};
// The camps and the park route appear in the table through .joined but are not bound, so changing
// the row does not alter them.
constexpr RecordBinding<Tour> kBindings[] = {
    {Client, &Tour::corporate_or_travel_group_name}, {Reference, &Tour::tra_kato_clearance_ref},
    {Travellers, &Tour::travelers_count}, {Signed, &Tour::kato_bond_and_tra_license_valid},
    {RecordSource::Currency, &Tour::currency}};
// Group and route share the one stretching column, which takes the spare width; the other columns
// do not set a fit and keep the ColumnFit default.
constexpr RecordColumn<Tour> kColumns[] = {
    {{"Tour #"}, {.member = &Tour::itinerary_booking_number}},
    {{"Group & Camp/Park Route", ColumnFit::Stretch},
     {.member = &Tour::corporate_or_travel_group_name, .joined = &Tour::camps_and_park_route_spec}},
    {{"TRA/KATO Ref"}, {.text = &industry::referenceCell<Tour, &Tour::tra_kato_clearance_ref, &industry::passesGate>}},
    {{"Package + Park Fee"}, {.text = &industry::amountCell<Tour, industry::kSafariItineraryPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Tour, &Tour::receipt_doc_number>}}};

// The inputs, bindings and columns are arrays of static storage duration, so they outlive any use
// of the desk. If DeskDefinition only views them, replacing one with a local array would leave it
// dangling.
const DeskDefinition<Tour> kDesk{
    .code = "TRV-SAF", .title = "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)",
    .family = &FamilyRegistry::safariTourItineraryBookings, .records = &VaultDatabase::sharedSafariTourItineraryBookings,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::clearKatoAndBillSafariTour, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kClear, .columns = kColumns,
    .doneTitle = {"Safari Confirmed \u2014 %1", &Tour::itinerary_booking_number},
    .refusedTitle = "KATO / TRA Bonded Tour Gate Blocked",
    .prepare = &industry::referencePlaceholder<Tour, Reference, &industry::referenceSample>};
// clang-format on

} // namespace safari_desk

namespace prosthetics_desk {

using Fit = ProstheticsOrthoticsCase;
// Devices is the billed quantity; its index selects the field that is bound to devices_fabricated.
enum Field { Client, Reference, Devices, Signed };
// clang-format off
constexpr RegisterAction kApprove = industry::primaryAction("  Approve && Dispense");
constexpr RegisterChoice kSigned[] = {{"Gait Trial & Clinician OK \u2713"}, {"Fit Pending (Block)"}};
// The device count starts at 1, which is also its minimum, so it can only be raised, up to 20.
// This suits the single-device case without any typing.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Rehab Mobility Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 20, .start = 1, .suffix = " dev"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kApprove}};
// clinical_fit_trial_passed is filled from the selector alone. The sign-off reference is a
// separate text and does not set it.
constexpr RecordBinding<Fit> kBindings[] = {
    {Client, &Fit::patient_or_rehab_center}, {Reference, &Fit::prosthetist_sign_off_ref},
    {Devices, &Fit::devices_fabricated}, {Signed, &Fit::clinical_fit_trial_passed},
    {RecordSource::Currency, &Fit::currency}};
constexpr RecordColumn<Fit> kColumns[] = {
    {{"Case #"}, {.member = &Fit::orthotics_case_number}},
    {{"Patient & Device Spec", ColumnFit::Stretch},
     {.member = &Fit::patient_or_rehab_center, .joined = &Fit::socket_and_component_spec}},
    {{"Prosthetist Ref"}, {.text = &industry::referenceCell<Fit, &Fit::prosthetist_sign_off_ref, &industry::passesGate>}},
    {{"Device + Fitting"}, {.text = &industry::amountCell<Fit, industry::kOrthoticsCasePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Fit, &Fit::receipt_doc_number>}}};

// The action's caption speaks of dispensing, but what runs is approveFitAndBillOrthotics, so a
// pass also bills the case, by M-Pesa.
const DeskDefinition<Fit> kDesk{
    .code = "ORT-PRS", .title = "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)",
    .family = &FamilyRegistry::prostheticsOrthoticsCases, .records = &VaultDatabase::sharedProstheticsOrthoticsCases,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::approveFitAndBillOrthotics, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kApprove, .columns = kColumns,
    .doneTitle = {"Prosthetic Dispensed \u2014 %1", &Fit::orthotics_case_number},
    .refusedTitle = "Prosthetics Clinical Fit Gate Blocked",
    .prepare = &industry::referencePlaceholder<Fit, Reference, &industry::referenceSample>};
// clang-format on

} // namespace prosthetics_desk

namespace forensic_desk {

using Case = ForensicLitigationEngagement;
// Hours is a Number field here as at the charter desk, so its member should be able to hold a
// fraction.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kFile = industry::primaryAction("  File && Bill Case");
constexpr RegisterChoice kSigned[] = {{"Sworn Affidavit Signed \u2713"}, {"Unsigned Draft (Block)"}};
// Hours run from 1 to 2000 and start at 45. Unlike the charter desk, no .step is given, so the
// step is the RegisterField default and not 0.5.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Law Firm / Corporate Litigation Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 2000, .start = 45, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kFile}};
// The filing reference is bound as text and the signed state separately, so both must be filled in
// for the record to carry the full sign-off.
constexpr RecordBinding<Case> kBindings[] = {
    {Client, &Case::law_firm_or_corporate_client}, {Reference, &Case::court_affidavit_filing_ref},
    {Hours, &Case::forensic_hours_billed}, {Signed, &Case::engagement_and_affidavit_signed},
    {RecordSource::Currency, &Case::currency}};
constexpr RecordColumn<Case> kColumns[] = {
    {{"Case #"}, {.member = &Case::litigation_case_number}},
    {{"Law Firm & Forensic Scope", ColumnFit::Stretch},
     {.member = &Case::law_firm_or_corporate_client, .joined = &Case::case_brief_and_court_spec}},
    {{"Court Filing Ref"}, {.text = &industry::referenceCell<Case, &Case::court_affidavit_filing_ref, &industry::passesGate>}},
    {{"Forensic + Court Fee"}, {.text = &industry::amountCell<Case, industry::kForensicEngagementPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Case, &Case::receipt_doc_number>}}};

// File and bill are one post through fileAffidavitAndBillForensic; the desk offers no separate
// action for either. The bank transfer mode must agree in both places.
const DeskDefinition<Case> kDesk{
    .code = "FRN-LIT", .title = "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)",
    .family = &FamilyRegistry::forensicLitigationEngagements,
    .records = &VaultDatabase::sharedForensicLitigationEngagements,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::fileAffidavitAndBillForensic, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kFile, .columns = kColumns,
    .doneTitle = {"Affidavit Filed \u2014 %1", &Case::litigation_case_number},
    .refusedTitle = "Forensic Affidavit Filing Gate Blocked",
    .prepare = &industry::referencePlaceholder<Case, Reference, &industry::referenceSample>};
// clang-format on

} // namespace forensic_desk

namespace drydock_desk {

using Dock = YachtSlipwayDryDockJob;
// Days counts slipway days and is bound to slipway_days_occupied.
enum Field { Client, Reference, Days, Signed };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Relaunch");
constexpr RegisterChoice kSigned[] = {{"KMA Hull Survey Signed \u2713"}, {"Survey Pending (Block)"}};
// The stay runs from 1 to 180 days and opens at 7. Whole keeps the count in full days, so a part
// day has to be entered as a whole one.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Vessel Owner / Charter Fleet Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 180, .start = 7, .suffix = " days"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Dock> kBindings[] = {
    {Client, &Dock::vessel_owner_or_charter_fleet}, {Reference, &Dock::kma_seaworthiness_ref},
    {Days, &Dock::slipway_days_occupied}, {Signed, &Dock::kma_hull_survey_signed},
    {RecordSource::Currency, &Dock::currency}};
// The survey cell uses the same gate function as the other desks' reference cells, so a change to
// passesGate shows up in all nine tables at once.
constexpr RecordColumn<Dock> kColumns[] = {
    {{"Dock #"}, {.member = &Dock::dry_dock_job_number}},
    {{"Owner & Hull Antifouling Spec", ColumnFit::Stretch},
     {.member = &Dock::vessel_owner_or_charter_fleet, .joined = &Dock::hull_work_and_antifoul_spec}},
    {{"KMA Survey"}, {.text = &industry::referenceCell<Dock, &Dock::kma_seaworthiness_ref, &industry::passesGate>}},
    {{"Slipway + Paint Fee"}, {.text = &industry::amountCell<Dock, industry::kDryDockJobPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Dock, &Dock::receipt_doc_number>}}};

// The post named in .verifyAndBill decides between .doneTitle and .refusedTitle; the titles are
// wording only and can be changed without touching the gate.
const DeskDefinition<Dock> kDesk{
    .code = "MRN-YCT", .title = "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)",
    .family = &FamilyRegistry::yachtSlipwayDryDockJobs, .records = &VaultDatabase::sharedYachtSlipwayDryDockJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyKmaAndBillDryDock, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Vessel Relaunched \u2014 %1", &Dock::dry_dock_job_number},
    .refusedTitle = "KMA Marine Seaworthiness Gate Blocked",
    .prepare = &industry::referencePlaceholder<Dock, Reference, &industry::referenceSample>};
// clang-format on

} // namespace drydock_desk

namespace escort_desk {

using Escort = ArmoredVipCitAssignment;
// Shifts is the last of the quantity names. The value is 2, as in every other desk, which is what
// lets the nine rows share one layout.
enum Field { Client, Reference, Shifts, Signed };
// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Clear && Dispatch");
constexpr RegisterChoice kSigned[] = {{"PSRA Licensed & Briefed \u2713"}, {"Unverified Guard (Block)"}};
// Shifts run from 1 to 100 and start at 5. Five shifts and one shift are each a single record,
// since the row has one quantity and one sign-off for the whole assignment.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Bank Treasury / Diplomatic VIP Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 100, .start = 5, .suffix = " shifts"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kDispatch}};
// A single clearance reference and a single answer cover the assignment, however many shifts are
// billed on it.
constexpr RecordBinding<Escort> kBindings[] = {
    {Client, &Escort::bank_or_diplomatic_client}, {Reference, &Escort::psra_guard_clearance_ref},
    {Shifts, &Escort::escort_shifts_billed}, {Signed, &Escort::psra_licensed_and_briefed},
    {RecordSource::Currency, &Escort::currency}};
constexpr RecordColumn<Escort> kColumns[] = {
    {{"Escort #"}, {.member = &Escort::escort_order_number}},
    {{"Client & Armored Fleet Spec", ColumnFit::Stretch},
     {.member = &Escort::bank_or_diplomatic_client, .joined = &Escort::armored_fleet_and_route_spec}},
    {{"PSRA Ref"}, {.text = &industry::referenceCell<Escort, &Escort::psra_guard_clearance_ref, &industry::passesGate>}},
    {{"Escort + Vault Ins"}, {.text = &industry::amountCell<Escort, industry::kVipEscortPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Escort, &Escort::receipt_doc_number>}}};

// This desk both clears and dispatches through clearPsraAndBillVipEscort, billed by bank transfer.
// Its .code repeats the one in the title, so the two should be changed together.
const DeskDefinition<Escort> kDesk{
    .code = "VIP-CIT", .title = "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)",
    .family = &FamilyRegistry::armoredVipCitAssignments, .records = &VaultDatabase::sharedArmoredVipCitAssignments,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::clearPsraAndBillVipEscort, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kDispatch, .columns = kColumns,
    .doneTitle = {"Armored Escort Cleared \u2014 %1", &Escort::escort_order_number},
    .refusedTitle = "PSRA Guard Compliance Gate Blocked",
    .prepare = &industry::referencePlaceholder<Escort, Reference, &industry::referenceSample>};
// clang-format on

} // namespace escort_desk

// Each kDesk is const at namespace scope and so has internal linkage, invisible to other source
// files. A reference is not itself const-qualified, so these names have external linkage and make
// the desks reachable.
const DeskDefinition<CharterAviationFlightJob>& kCharterAviationFlightDesk = charter_desk::kDesk;
const DeskDefinition<DialysisInfusionSessionJob>& kDialysisInfusionSessionDesk = therapy_desk::kDesk;
const DeskDefinition<ConcertStageRiggingOrder>& kConcertStageRiggingDesk = rigging_desk::kDesk;
const DeskDefinition<LivestockVetVaccinationJob>& kLivestockVetVaccinationDesk = herd_desk::kDesk;
// The record type is spelled out in each reference, so the compiler checks it against the
// namespace on the right.
const DeskDefinition<SafariTourItineraryBooking>& kSafariTourItineraryDesk = safari_desk::kDesk;
const DeskDefinition<ProstheticsOrthoticsCase>& kProstheticsOrthoticsDesk = prosthetics_desk::kDesk;
const DeskDefinition<ForensicLitigationEngagement>& kForensicLitigationDesk = forensic_desk::kDesk;
const DeskDefinition<YachtSlipwayDryDockJob>& kYachtSlipwayDryDockDesk = drydock_desk::kDesk;
// Like the others, this binds to the existing object and makes no copy, so the desk seen through
// the reference has the same address as escort_desk::kDesk.
const DeskDefinition<ArmoredVipCitAssignment>& kVipArmoredEscortDesk = escort_desk::kDesk;

} // namespace zuvenika
