/*
 * Describes five certify-then-invoice registers as constant tables, one namespace per register so
 * that the same short names can be reused. In each, the input row feeds the bindings, which carry
 * the entries into a record. The definition then sends that record to a database method through
 * gatedPost, and the columns draw the records. The tables refer to one another, so each has to be
 * declared before the definition that gathers them. The definitions are private to this source;
 * the references at the end are the names through which other code reaches them.
 */
#include "pages/documents/industry/CertifyMarineToBridgeRegisters.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

namespace marine_dredging {

using Job = MarineDredgingPilingJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Certify Depth && Invoice");
// The fields stand in the order client, reference, quantity, gate, action, and the bindings below
// follow it. Moving or inserting a field means checking the certify slots, since nothing in a
// field names the member it fills. The reference has no text because the definition's prepare step
// supplies its placeholder. The depth range of 5 to 25 spans both sides of the 14.0 m in the
// title, so too shallow a channel can still be entered.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Port Authority / Berth Terminal Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 100, .maximum = 500000, .start = 12000, .decimals = 0, .suffix = " m3"},
    // Entered as metres below chart datum, a positive depth.
    {.kind = FieldKind::Measured, .label = "Channel Depth", .minimum = 5, .maximum = 25, .step = 0.5,
     .suffix = " m CD"},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// Gate is bound to the measured depth itself and not to a yes or no, so the record keeps the
// figure and the verdict is worked out from the record afterwards. Currency has no field in the
// row; its binding names a record source in place of a slot.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::port_authority_or_terminal_client}, {certify::Reference, &Job::kpa_hydrographer_cert_ref},
    {certify::Quantity, &Job::cubic_meters_dredged}, {certify::Gate, &Job::achieved_channel_depth_meters},
    {RecordSource::Currency, &Job::currency}};
// The hydrographer's reference is bound above but has no column. The depth reading takes the place
// that the sign-off registers give to their reference.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Dredge #"}, {.member = &Job::dredging_job_number}},
    {{"Port Client & Berth Spec", ColumnFit::Stretch},
     {.member = &Job::port_authority_or_terminal_client, .joined = &Job::berth_and_seabed_spec}},
    // Charts read depths below datum as negative.
    {{"Bathymetry"}, {.text = [](const Job& r) {
         // The minus is added for display only and the member stays positive, matching the range
         // of the input. A stored 14.5 is shown as -14.5; storing the sign as well would print
         // two.
         return QStringLiteral("-")
             + industry::measuredMark(r.achieved_channel_depth_meters, 1, "m CD", industry::passesGate(r)); }}},
    {{"Dredging + Survey"}, {.text = &industry::plainAmountCell<Job, industry::kDredgingPilingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The >=14.0m in the title is only wording, and nothing in these tables compares a depth with it.
// The column takes its verdict from passesGate and the invoice goes through gatedPost, so a
// changed limit needs this text changed by hand. The %1 in doneTitle stands for the dredging job
// number.
const CertifyDefinition<Job> kDefinition{
    .code = "MRN-DRG",
    .title = "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)",
    .family = &FamilyRegistry::marineDredgingPilingJobs, .records = &VaultDatabase::sharedMarineDredgingPilingJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyBathymetryAndInvoiceDredging>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Marine Dredging Cleared \u2014 %1", &Job::dredging_job_number},
    .refusedTitle = "Marine Bathymetric Depth Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace marine_dredging

namespace subsea_lease {

using Lease = SubseaCableWavelengthLease;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify OTDR && Invoice");
// A lower loss is better, the reverse of the dredging depth, so the failing side is the upper part
// of the range: 0.20 is within the 0.22 of the title and 0.30 is beyond it, yet both can be
// entered. Wavelengths are held to zero decimals because they are leased whole.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Carrier / Cloud Hyperscaler Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 200, .start = 4, .decimals = 0, .suffix = " x100G"},
    {.kind = FieldKind::Measured, .label = "Fibre Loss", .minimum = 0.05, .maximum = 1, .step = 0.02,
     .suffix = " dB/km"},
    {.kind = FieldKind::Action, .action = &kInvoice}};
constexpr RecordBinding<Lease> kBindings[] = {
    {certify::Client, &Lease::carrier_or_hyperscaler_client},
    {certify::Reference, &Lease::cak_landing_station_cert_ref}, {certify::Quantity, &Lease::wavelengths_leased},
    {certify::Gate, &Lease::otdr_attenuation_db_per_km}, {RecordSource::Currency, &Lease::currency}};
// Columns read the record through a member, a joined pair of members or a text function, and not
// through the certify slots. They can therefore be reordered without touching the inputs or the
// bindings.
constexpr RecordColumn<Lease> kColumns[] = {
    {{"CLS Lease #"}, {.member = &Lease::wavelength_lease_number}},
    {{"Carrier & Subsea Route Spec", ColumnFit::Stretch},
     {.member = &Lease::carrier_or_hyperscaler_client, .joined = &Lease::route_and_capacity_spec}},
    {{"OTDR Loss"}, {.text = [](const Lease& r) {
         // No sign is added, unlike in the depth column, because the loss is written as a positive
         // figure. Pass or fail reaches measuredMark as an argument, so this cell need not know in
         // which direction the limit runs.
         return industry::measuredMark(r.otdr_attenuation_db_per_km, 2, " dB/km", industry::passesGate(r)); }}},
    {{"100G + XC Lease"}, {.text = &industry::plainAmountCell<Lease, industry::kSubseaLeasePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lease, &Lease::invoice_doc_number>}}};

// gatedPost takes the database method as a template argument, so each register gets a function of
// its own and the definition needs no further state to know which method to call.
const CertifyDefinition<Lease> kDefinition{
    .code = "SUB-CBL",
    .title = "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)",
    .family = &FamilyRegistry::subseaCableWavelengthLeases,
    .records = &VaultDatabase::sharedSubseaCableWavelengthLeases,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyOtdrAndInvoiceSubseaLease>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Subsea Wavelength Turned Up \u2014 %1", &Lease::wavelength_lease_number},
    .refusedTitle = "Subsea CLS OTDR Attenuation Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lease, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace subsea_lease

namespace loco_overhaul {

using Job = RailwayLocomotiveOverhaulJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify NDT && Invoice");
// The passing answer comes first and the blocking one second, as in the other sign-off pairs of
// this source. Keep that order, since an entry carries only its wording and no value that says
// which is which.
constexpr RegisterChoice kSigned[] = {{"Ultrasonic NDT Zero-Flaw & KRC Signed"}, {"Pending Axle NDT (Blocked)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rail Freight Operator / SGR Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 2, .maximum = 60, .start = 6, .decimals = 0, .suffix = " axles"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// One gate member stands for both the ultrasonic test and the inspector's signature. A job with
// only one of the two done has to be entered as pending.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::rail_operator_or_freight_client},
    {certify::Reference, &Job::krc_rolling_stock_inspector_ref}, {certify::Quantity, &Job::axles_overhauled},
    {certify::Gate, &Job::ultrasonic_ndt_and_krc_signed}, {RecordSource::Currency, &Job::currency}};
// A sign-off has no reading to print, so its outcome is shown with the inspector's reference:
// referenceCell is given passesGate as well as the member to display.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Loco Job #"}, {.member = &Job::loco_job_number}},
    {{"Rail Operator & Bogie Spec", ColumnFit::Stretch},
     {.member = &Job::rail_operator_or_freight_client, .joined = &Job::loco_class_and_bogie_spec}},
    {{"KRC Inspector"},
     {.text = &industry::referenceCell<Job, &Job::krc_rolling_stock_inspector_ref, &industry::passesGate>}},
    {{"Overhaul + NDT"}, {.text = &industry::plainAmountCell<Job, industry::kLocoOverhaulPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The Action field in kInputs and this definition point to the same kInvoice object, so a new
// label is written in one place. The doubled ampersand in that label is how Qt button text shows a
// single one.
const CertifyDefinition<Job> kDefinition{
    .code = "RLY-TRK",
    .title = "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)",
    .family = &FamilyRegistry::railwayLocomotiveOverhaulJobs, .records = &VaultDatabase::sharedRailwayLocomotiveJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyUltrasonicAndInvoiceLoco>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Locomotive Cleared \u2014 %1", &Job::loco_job_number},
    .refusedTitle = "Railway KRC Ultrasonic NDT Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace loco_overhaul

namespace grid_bess {

using Job = RovezGridBessCommissionJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify 1547 && Invoice");
constexpr RegisterChoice kSigned[] = {{"IEEE-1547 Anti-Islanding & EPRA Witness OK"},
                                      {"Unverified Trip Relay (Blocked)"}};
// Energy is measured and not counted, so this field sets a step of 1 MWh but, unlike the axles and
// the spans, does not ask for zero decimals.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Grid Utility / Industrial Park Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 20, .step = 1, .suffix = " MWh"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// The prepare function below addresses the same Reference and Quantity slots, so a change to the
// order of the row concerns it as well as these bindings.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::grid_utility_or_industrial_park_client},
    {certify::Reference, &Job::epra_grid_witness_cert_ref}, {certify::Quantity, &Job::megawatt_hours_commissioned},
    {certify::Gate, &Job::ieee1547_anti_islanding_signed}, {RecordSource::Currency, &Job::currency}};
// clang-format on

// The energy box without its step buttons: with the selector's long items whole, the row still
// fits a laptop's screen.
bool prepare(RegisterDialog& d)
{
    // The placeholder is set first, and && stops there if that reports false, leaving the step
    // buttons as they were. The result is true only when both steps succeed.
    return industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>(d)
        && industry::withoutStepButtons<certify::Quantity>(d);
}

// clang-format off
constexpr RecordColumn<Job> kColumns[] = {
    {{"BESS Job #"}, {.member = &Job::bess_job_number}},
    {{"Utility & IEC-61850 SCADA Spec", ColumnFit::Stretch},
     {.member = &Job::grid_utility_or_industrial_park_client, .joined = &Job::bess_mwh_and_scada_relay_spec}},
    {{"EPRA Witness"},
     {.text = &industry::referenceCell<Job, &Job::epra_grid_witness_cert_ref, &industry::passesGate>}},
    {{"MWh + SCADA Fee"}, {.text = &industry::plainAmountCell<Job, industry::kGridBessPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// This register needs two preparation steps and the definition takes one function, which is why it
// points to the local prepare and not straight to the shared template. That function has to stay
// above this line.
const CertifyDefinition<Job> kDefinition{
    .code = "SMR-GRD",
    .title = "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)",
    .family = &FamilyRegistry::rovezGridBessJobs, .records = &VaultDatabase::sharedRovezGridBessJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyIeee1547AndInvoiceBess>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"BESS Interconnected \u2014 %1", &Job::bess_job_number},
    .refusedTitle = "BESS IEEE-1547 Anti-Islanding Gate Blocked",
    .prepare = &prepare};
// clang-format on

} // namespace grid_bess

namespace bridge_span {

using Span = BridgePostTensionSpanJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify Load && Invoice");
constexpr RegisterChoice kSigned[] = {{"Static Load-Deflection & KeNHA Signed"},
                                      {"Pending Deflection Test (Blocked)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Highway Authority / Expressway EPC JV", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50, .start = 3, .decimals = 0, .suffix = " spans"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// Five members are filled from here. The job number, the box-girder spec and the invoice number
// shown in the columns have no binding, so they do not come from the row.
constexpr RecordBinding<Span> kBindings[] = {
    {certify::Client, &Span::highway_authority_or_epc_client},
    {certify::Reference, &Span::kenha_resident_engineer_ref}, {certify::Quantity, &Span::spans_stressed_count},
    {certify::Gate, &Span::load_deflection_and_kenha_signed}, {RecordSource::Currency, &Span::currency}};
constexpr RecordColumn<Span> kColumns[] = {
    {{"Bridge #"}, {.member = &Span::bridge_span_job_number}},
    {{"Highway Client & Box-Girder Spec", ColumnFit::Stretch},
     {.member = &Span::highway_authority_or_epc_client, .joined = &Span::span_and_tendon_stress_spec}},
    {{"KeNHA Engineer"},
     {.text = &industry::referenceCell<Span, &Span::kenha_resident_engineer_ref, &industry::passesGate>}},
    {{"Stressing + Load Fee"}, {.text = &industry::plainAmountCell<Span, industry::kBridgeSpanPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Span, &Span::invoice_doc_number>}}};

// The action is held by address, so kInvoice has to live as long as the definition does. At
// namespace scope both last for the whole run; a table built inside a function would not.
const CertifyDefinition<Span> kDefinition{
    .code = "TNL-BRG",
    .title = "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)",
    .family = &FamilyRegistry::bridgePostTensionJobs, .records = &VaultDatabase::sharedBridgePostTensionJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyDeflectionAndInvoiceBridge>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Bridge Span Handed Over \u2014 %1", &Span::bridge_span_job_number},
    .refusedTitle = "Bridge KeNHA Load-Deflection Gate Blocked",
    .prepare = &industry::referencePlaceholder<Span, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace bridge_span

// These references copy nothing. They are bound before any run-time initialisation, but the
// definitions behind them are const and not constexpr, so start-up code in another source cannot
// count on their contents being ready.
const CertifyDefinition<MarineDredgingPilingJob>& kDredgingRegister = marine_dredging::kDefinition;
const CertifyDefinition<SubseaCableWavelengthLease>& kSubseaLeaseRegister = subsea_lease::kDefinition;
const CertifyDefinition<RailwayLocomotiveOverhaulJob>& kLocoOverhaulRegister = loco_overhaul::kDefinition;
const CertifyDefinition<RovezGridBessCommissionJob>& kGridBessRegister = grid_bess::kDefinition;
const CertifyDefinition<BridgePostTensionSpanJob>& kBridgeSpanRegister = bridge_span::kDefinition;

} // namespace zuvenika
