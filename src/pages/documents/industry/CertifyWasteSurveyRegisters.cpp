/*
 * Sets up six registers that bill a job or lot once its check has passed. Entries go through the
 * bindings into a record, gatedPost hands it to the register's database method, and doneTitle or
 * refusedTitle heads the outcome. Five registers gate on a sign-off selector and show the verdict
 * with the reference; the battery register gates on a measured figure and shows that instead. The
 * tables are constant data, and the behaviour comes from shared industry templates filled in with
 * the record type, so a change to such a template reaches the registers that use it.
 */
#include "pages/documents/industry/CertifyWasteSurveyRegisters.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, the sign-off selector or the measured reading, and the action. What the row does
// not set (the lot's description, the rate, the fee) is the record's own default.

namespace ewaste_itad {

using namespace certify;
using Lot = EwasteItadManifest;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Wipe && Invoice");
// The passing answer is listed first and the blocking one second, an order the other pairs below
// share. The tick is written as an escape, so the label does not depend on the encoding of the
// source.
constexpr RegisterChoice kCleared[] = {{"NEMA E-Waste Cleared \u2713"}, {"NEMA Uncleared (Block)"}};
// Weight is a Number because it is measured. The registers below that count things, such as swaps,
// instruments and cylinders, use Whole instead.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 320, .suffix = " kg"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kCertify}};
// Client, Reference, Quantity and Gate are bare names from certify. The using directive sits
// inside this namespace so that they do not spread to the rest of the source, which is why each
// register repeats it.
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::corporate_client_name}, {Reference, &Lot::nist_data_wipe_cert_ref},
    {Quantity, &Lot::gross_ewaste_weight_kg}, {Gate, &Lot::nema_ewaste_permit_cleared},
    {RecordSource::Currency, &Lot::currency}};
// The asset summary joined to the client is not an input of the row, so a lot entered here shows
// the text its record starts with.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Manifest #"}, {.member = &Lot::manifest_number}},
    {{"Corporate Client & Asset Lot", ColumnFit::Stretch},
     {.member = &Lot::corporate_client_name, .joined = &Lot::asset_lot_summary}},
    {{"NIST Wipe Cert"}, {.text = &industry::referenceCell<Lot, &Lot::nist_data_wipe_cert_ref, &industry::passesGate>}},
    {{"ITAD Fee"}, {.text = &industry::amountCell<Lot, industry::kEwasteLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};

// The gate member holds the NEMA clearance, while the wipe certificate is a separate text. The
// refusal title names both, so it fits whichever of the two stopped the lot.
const CertifyDefinition<Lot> kRegister{
    .code = "EWS-ITD", .title = "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)",
    .family = &FamilyRegistry::ewasteItadManifests, .records = &VaultDatabase::sharedEwasteItadManifests,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyWipeAndInvoiceEwasteLot>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"ITAD Manifest Certified \u2014 %1", &Lot::manifest_number},
    .refusedTitle = "ITAD Wipe & NEMA Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace ewaste_itad

namespace battery_swap {

using namespace certify;
using Log = EvBatterySwapStationLog;
// clang-format off
// The pack serial plays no part in the gate: it starts at the record's own serial, like a
// description, and may be left blank.
constexpr RegisterAction kBill = industry::primaryAction("  Verify SOH && Bill Swaps");
// The second field holds a real starting value and not a hint, so an operator who leaves it alone
// submits the serial shown. The health range stops at 100 because it is a percentage, and goes
// down to 30 so that a worn pack can still be entered.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rider / E-Mobility Fleet Account", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "LFP-72V-PACK-8812", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 5000, .start = 30, .suffix = " swaps"},
    {.kind = FieldKind::Measured, .label = "State of Health", .minimum = 30, .maximum = 100, .suffix = "% SOH"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The Reference slot carries the pack serial here, although it is no certificate. The slot name
// tells the position in the row and not the meaning, which lets this register keep the same shape
// as the others.
constexpr RecordBinding<Log> kBindings[] = {
    {Client, &Log::rider_or_fleet_account}, {Reference, &Log::battery_pack_serial_id},
    {Quantity, &Log::swaps_billed_count}, {Gate, &Log::measured_soh_percent},
    {RecordSource::Currency, &Log::currency}};
// The joined text is the serial from the row itself, unlike in the other five registers, where it
// is a description the row does not set. If the serial is left blank, the account stands without
// it.
constexpr RecordColumn<Log> kColumns[] = {
    {{"Swap #"}, {.member = &Log::swap_ticket_number}},
    {{"Fleet Account & Battery Pack", ColumnFit::Stretch},
     {.member = &Log::rider_or_fleet_account, .joined = &Log::battery_pack_serial_id}},
    {{"Health (SOH%)"}, {.text = [](const Log& r) {
         // The member is already a percentage and not a fraction: 87 is shown as 87% SOH, and 0.87
         // would be far below the lowest value the input accepts.
         return industry::measuredMark(r.measured_soh_percent, 0, "% SOH", industry::passesGate(r)); }}},
    {{"Swap Billing"}, {.text = &industry::amountCell<Log, industry::kBatterySwapPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Log, &Log::invoice_doc_number>}}};

// startingTexts takes the place of referencePlaceholder because the serial is a value to submit
// and not a sample to imitate. It is given the Reference slot, the one field with a value in
// kInputs, so the two settings belong together and should be changed together.
const CertifyDefinition<Log> kRegister{
    .code = "EVB-SWP", .title = "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)",
    .family = &FamilyRegistry::evBatterySwapLogs, .records = &VaultDatabase::sharedEvBatterySwapLogs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifySohAndInvoiceBatterySwap>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Swaps Billed \u2014 %1", &Log::swap_ticket_number},
    .refusedTitle = "Battery SOH Safety Gate Blocked",
    .prepare = &industry::startingTexts<true, Reference>};
// clang-format on

} // namespace battery_swap

namespace land_survey {

using namespace certify;
using Job = LandSurveyDeedPlanJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Beacons && Invoice");
constexpr RegisterChoice kVerified[] = {{"Beacons Verified \u2713"}, {"Unverified (Block)"}};
// The minimum is 0.1 and not 1 so that plots smaller than an acre can be entered, a half-acre one
// as 0.5.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Land Owner / Property Developer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.1, .maximum = 10000, .start = 5, .suffix = " acres"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kCertify}};
// Only the acreage figure is bound. The parcel text also has acreage in its name, but entering 12
// acres in the row does not rewrite it.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::land_owner_or_developer}, {Reference, &Job::licensed_surveyor_isk_ref},
    {Quantity, &Job::acres_surveyed}, {Gate, &Job::beacons_verified_cleared},
    {RecordSource::Currency, &Job::currency}};
// Neither the acres nor the beacon answer has a column of its own. The acres are left out, and the
// answer is shown with the surveyor's reference through passesGate.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Survey #"}, {.member = &Job::survey_job_number}},
    {{"Owner & Parcel LR", ColumnFit::Stretch},
     {.member = &Job::land_owner_or_developer, .joined = &Job::parcel_lr_and_acreage_spec}},
    {{"ISK Surveyor Cert"},
     {.text = &industry::referenceCell<Job, &Job::licensed_surveyor_isk_ref, &industry::passesGate>}},
    {{"Survey + Deed Fee"}, {.text = &industry::amountCell<Job, industry::kLandSurveyPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// Each namespace calls its definition kRegister. A const object at namespace scope is private to
// its source, so these names cannot clash with those in other sources at link time.
const CertifyDefinition<Job> kRegister{
    .code = "GIS-SRV", .title = "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)",
    .family = &FamilyRegistry::landSurveyDeedJobs, .records = &VaultDatabase::sharedLandSurveyDeedJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyBeaconsAndInvoiceSurvey>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Beacons Certified \u2014 %1", &Job::survey_job_number},
    .refusedTitle = "Surveyor Beacon Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace land_survey

namespace calibration {

using namespace certify;
using Job = MetrologyCalibrationCertJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Invoice Lab");
// The failing result is offered as a choice and not left out, so an out-of-tolerance job can be
// submitted and meet the refusal title.
constexpr RegisterChoice kPassed[] = {{"ISO Tolerance Passed \u2713"}, {"Out-of-Tolerance (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Lab / Factory Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 500, .start = 5, .suffix = " units"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
// One tolerance answer covers the whole count. With 5 instruments of which 1 failed, the row
// cannot say that 4 passed; those 4 have to be entered as a job of their own.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_lab_or_factory}, {Reference, &Job::kebs_nist_traceability_ref},
    {Quantity, &Job::instruments_calibrated_count}, {Gate, &Job::calibration_tolerance_passed},
    {RecordSource::Currency, &Job::currency}};
// amountCell takes the fee policy as a template argument, so the policy has to be a compile-time
// constant. A register copied from this one needs its own policy named here, because the compiler
// may not notice a borrowed one.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Cert #"}, {.member = &Job::cert_job_number}},
    {{"Client Lab & Instrument", ColumnFit::Stretch},
     {.member = &Job::client_lab_or_factory, .joined = &Job::instrument_and_serial_spec}},
    {{"KEBS/NIST Ref"},
     {.text = &industry::referenceCell<Job, &Job::kebs_nist_traceability_ref, &industry::passesGate>}},
    {{"Calibration Fee"}, {.text = &industry::amountCell<Job, industry::kCalibrationPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// A further register of this shape needs a record type with its family and shared records, a
// database method for gatedPost, the tables above, and a reference at the end of the source with
// its declaration in the header.
const CertifyDefinition<Job> kRegister{
    .code = "MTR-CAL", .title = "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)",
    .family = &FamilyRegistry::metrologyCalibrationJobs, .records = &VaultDatabase::sharedMetrologyCalibrationJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyIso17025AndInvoice>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Calibrated \u2014 %1", &Job::cert_job_number},
    .refusedTitle = "ISO-17025 Calibration Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace calibration

namespace fire_safety {

using namespace certify;
using Job = FireSafetyServiceCertJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Fire && Invoice");
constexpr RegisterChoice kPassed[] = {{"Hydrostatic Test Passed \u2713"}, {"Failed Pressure (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Premises / Commercial Park Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 2000, .start = 24, .suffix = " cyls"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
// Gate records only whether the hydrostatic test passed. The pressure itself is not entered
// anywhere in the row.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::premises_client_name}, {Reference, &Job::county_fire_cert_ref},
    {Quantity, &Job::cylinders_serviced_count}, {Gate, &Job::hydrostatic_pressure_passed},
    {RecordSource::Currency, &Job::currency}};
// Cert # is the record's own number and has no binding, while County Fire Cert is the reference
// typed into the row. The first is also the one that doneTitle shows.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Cert #"}, {.member = &Job::fire_cert_number}},
    {{"Premises Client & Equipment", ColumnFit::Stretch},
     {.member = &Job::premises_client_name, .joined = &Job::equipment_scope_spec}},
    {{"County Fire Cert"}, {.text = &industry::referenceCell<Job, &Job::county_fire_cert_ref, &industry::passesGate>}},
    {{"Service Fee"}, {.text = &industry::amountCell<Job, industry::kFireSafetyPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// doneTitle pairs its text with a member to fill %1, whereas refusedTitle is plain text. The
// heading of a refusal therefore does not name the job.
const CertifyDefinition<Job> kRegister{
    .code = "FIR-EXT", .title = "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)",
    .family = &FamilyRegistry::fireSafetyServiceJobs, .records = &VaultDatabase::sharedFireSafetyServiceJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyFireSafetyAndInvoice>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Fire Safety Certified \u2014 %1", &Job::fire_cert_number},
    .refusedTitle = "Fire Safety Compliance Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace fire_safety

namespace bio_waste {

using namespace certify;
using Lot = BiomedicalWasteAutoclaveLot;
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify Autoclave && Bill");
constexpr RegisterChoice kPassed[] = {{"Spore Test Passed \u2713"}, {"Failed Spore (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Hospital / Clinic Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 420, .suffix = " kg"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kVerify}};
// Lot means a different record here than in the e-waste namespace. The compiler catches a copied
// line that names a member this record lacks, but not one that uses a name both records have, such
// as currency or invoice_doc_number.
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::hospital_or_clinic_client}, {Reference, &Lot::nema_bio_destruction_cert_ref},
    {Quantity, &Lot::gross_weight_kg}, {Gate, &Lot::autoclave_spore_test_passed},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Manifest #"}, {.member = &Lot::bio_manifest_number}},
    {{"Hospital & Bio-Waste Class", ColumnFit::Stretch},
     {.member = &Lot::hospital_or_clinic_client, .joined = &Lot::waste_class_and_bin_count}},
    {{"NEMA Cert"}, {.text = &industry::referenceCell<Lot, &Lot::nema_bio_destruction_cert_ref, &industry::passesGate>}},
    {{"Treatment Fee"}, {.text = &industry::amountCell<Lot, industry::kBioWastePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};

// The sample reference is a placeholder and not content. An operator who leaves the field
// untouched submits an empty reference, unlike the battery serial, which is submitted as it
// stands.
const CertifyDefinition<Lot> kRegister{
    .code = "BIO-WST", .title = "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)",
    .family = &FamilyRegistry::biomedicalWasteLots, .records = &VaultDatabase::sharedBiomedicalWasteLots,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifySporeTestAndInvoiceBioWaste>,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Bio-Waste Cleared \u2014 %1", &Lot::bio_manifest_number},
    .refusedTitle = "Biohazard Autoclave Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace bio_waste

// The namespace picks which kRegister is meant, and the record type is spelled out each time, so a
// reference aimed at the wrong register fails to compile.
const CertifyDefinition<EwasteItadManifest>& kEwasteItadRegister = ewaste_itad::kRegister;
const CertifyDefinition<EvBatterySwapStationLog>& kBatterySwapRegister = battery_swap::kRegister;
const CertifyDefinition<LandSurveyDeedPlanJob>& kLandSurveyRegister = land_survey::kRegister;
const CertifyDefinition<MetrologyCalibrationCertJob>& kCalibrationRegister = calibration::kRegister;
const CertifyDefinition<FireSafetyServiceCertJob>& kFireSafetyRegister = fire_safety::kRegister;
const CertifyDefinition<BiomedicalWasteAutoclaveLot>& kBioWasteRegister = bio_waste::kRegister;

} // namespace zuvenika
