/*
 * Holds seven till desks as tables, each tied to one record type and to one VaultDatabase billing
 * method through gatedPost. What the clerk enters goes by Field number through kBindings into a
 * record, and stored records come back to the screen through kColumns. Five desks rest on a chosen
 * sign-off, while the fibre and transformer desks take a measured reading and leave the verdict to
 * passesGate. Each kDesk gathers its namespace's tables, and the references at the end make it
 * reachable from other files.
 */
#include "pages/pos/industry/VerifyBillFibreToTurbineDesks.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

// Each desk's row: the client, the reference (empty, the family's sample as its placeholder), the
// count or quantity, then the sign-off selector or the measured reading, and the action.

namespace fibre_desk {

using Link = FiberOpticOspLinkJob;
// The values are positions in kInputs, so the two lists must keep the same order. Loss stands at
// index 3, where the sign-off desks have their answer; the action comes last and needs no number.
enum Field { Client, Reference, Meters, Loss };
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify OTDR && Handover");
// The attenuation runs from 0.05 to 3 in steps of 0.05, so the 0.35 named in the title is six
// steps above the minimum. The range goes well past that limit because a failing reading has to be
// enterable before it can be refused. The length stays a Number but sets .decimals to 0, so it is
// shown in whole metres.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Telco / ISP Carrier Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 100000, .start = 2400, .decimals = 0, .suffix = " m"},
    {.kind = FieldKind::Measured, .label = "OTDR Attenuation", .minimum = 0.05, .maximum = 3, .step = 0.05,
     .suffix = " dB/km"},
    {.kind = FieldKind::Action, .action = &kHandover}};
// No yes-or-no member is bound. The record carries the reading itself, so there is no separate
// answer that could disagree with it.
constexpr RecordBinding<Link> kBindings[] = {
    {Client, &Link::telco_or_isp_client}, {Reference, &Link::cak_row_handover_ref},
    {Meters, &Link::trenched_meters}, {Loss, &Link::otdr_attenuation_db_per_km},
    {RecordSource::Currency, &Link::currency}};
// The handover reference is written from the row but has no column. The gate column shows the
// measured loss in the place where the sign-off desks show their reference.
constexpr RecordColumn<Link> kColumns[] = {
    {{"Link #"}, {.member = &Link::fiber_job_number}},
    {{"Telco & Fiber Trench Spec", ColumnFit::Stretch},
     {.member = &Link::telco_or_isp_client, .joined = &Link::route_and_core_count_spec}},
    {{"OTDR Loss"}, {.text = [](const Link& r) {
         // The verdict is asked of passesGate for the row being drawn and handed on with the
         // reading. By the limit in the title, 0.35 passes and 0.40 does not, and that limit is
         // not repeated in this cell.
         return industry::measuredMark(r.otdr_attenuation_db_per_km, 2, " dB/km", industry::passesGate(r)); }}},
    {{"Trench + Splice Fee"}, {.text = &industry::amountCell<Link, industry::kFiberLinkPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Link, &Link::receipt_doc_number>}}};

// The limit in the title is wording only. Editing it does not move the gate, so the title and the
// rule have to be changed together.
const DeskDefinition<Link> kDesk{
    .code = "FBR-OSP", .title = "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)",
    .family = &FamilyRegistry::fiberOpticOspLinkJobs, .records = &VaultDatabase::sharedFiberOpticOspLinkJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyOtdrAndBillFiberOsp, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"Fiber Link Accepted \u2014 %1", &Link::fiber_job_number},
    .refusedTitle = "Fiber OTDR Attenuation Gate Blocked",
    .prepare = &industry::referencePlaceholder<Link, Reference, &industry::referenceSample>};
// clang-format on

} // namespace fibre_desk

namespace ivf_desk {

using Cycle = IvfFertilityCycleCase;
enum Field { Client, Reference, Cycles, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify && Bill Cycle");
// The single answer covers both the double witness and the consent. Missing Witness is therefore
// also the answer to choose when only the consent is lacking.
constexpr RegisterChoice kSigned[] = {{"Double-Witness & Consent OK \u2713"}, {"Missing Witness (Block)"}};
// The count is whole, from 1 to 10, so a case cannot be billed here for no cycles at all.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Couple / Fertility Panel Cohort", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 10, .start = 1, .suffix = " cycle"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Cycle> kBindings[] = {
    {Client, &Cycle::patient_couple_or_panel}, {Reference, &Cycle::kmpdc_witness_log_ref},
    {Cycles, &Cycle::cycles_billed}, {Signed, &Cycle::double_witness_and_consent_signed},
    {RecordSource::Currency, &Cycle::currency}};
// The protocol joined to the patient is not typed on this row, so the cell shows what the record
// holds for it. The amount comes from kIvfCyclePolicy and not from a bound fee.
constexpr RecordColumn<Cycle> kColumns[] = {
    {{"Cycle #"}, {.member = &Cycle::ivf_cycle_number}},
    {{"Patient & Embryology Protocol", ColumnFit::Stretch},
     {.member = &Cycle::patient_couple_or_panel, .joined = &Cycle::protocol_and_embryo_spec}},
    {{"Witness Log"}, {.text = &industry::referenceCell<Cycle, &Cycle::kmpdc_witness_log_ref, &industry::passesGate>}},
    {{"Cycle + Lab/Cryo"}, {.text = &industry::amountCell<Cycle, industry::kIvfCyclePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cycle, &Cycle::receipt_doc_number>}}};

// This desk and the PCR desk post as M-Pesa, and the other five post as a bank transfer. The mode
// given to gatedPost and the one in .payMode have to agree.
const DeskDefinition<Cycle> kDesk{
    .code = "IVF-CLN", .title = "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)",
    .family = &FamilyRegistry::ivfFertilityCycleCases, .records = &VaultDatabase::sharedIvfFertilityCycleCases,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyWitnessAndBillIvfCycle, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"IVF Cycle Settled \u2014 %1", &Cycle::ivf_cycle_number},
    .refusedTitle = "IVF Embryology Double-Witness Gate Blocked",
    .prepare = &industry::referencePlaceholder<Cycle, Reference, &industry::referenceSample>};
// clang-format on

} // namespace ivf_desk

namespace transformer_desk {

using Job = HvTransformerServiceJob;
enum Field { Client, Reference, Litres, Breakdown };
// clang-format off
constexpr RegisterAction kEnergize = industry::primaryAction("  Verify BDV && Energize");
// This gate runs the opposite way to the fibre one: the title asks for 60 kV or more, so a high
// reading passes. The range starts at 15 to let failing oil be entered, and raising the minimum to
// the limit would leave the gate nothing to refuse.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Utility / Industrial Substation Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 50, .maximum = 50000, .start = 1800, .decimals = 0, .suffix = " L"},
    {.kind = FieldKind::Measured, .label = "Breakdown Voltage", .minimum = 15, .maximum = 100, .step = 2,
     .suffix = " kV BDV"},
    {.kind = FieldKind::Action, .action = &kEnergize}};
// The enumerators are plain integers, so the compiler cannot tell if Litres and Breakdown have
// been exchanged. Such a slip would put the oil volume where the gate looks for the voltage.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::utility_or_industrial_substation}, {Reference, &Job::epra_substation_sign_off_ref},
    {Litres, &Job::oil_liters_filtered}, {Breakdown, &Job::dielectric_breakdown_kv},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::transformer_job_number}},
    {{"Substation & Transformer Work", ColumnFit::Stretch},
     {.member = &Job::utility_or_industrial_substation, .joined = &Job::kva_rating_and_oil_work_spec}},
    {{"BDV kV"}, {.text = [](const Job& r) {
         // The unit is shortened to kV here, while the input says kV BDV, because the column title
         // already carries the BDV.
         return industry::measuredMark(r.dielectric_breakdown_kv, 1, " kV", industry::passesGate(r)); }}},
    {{"Oil + Test Fee"}, {.text = &industry::amountCell<Job, industry::kHvTransformerPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};

// The sign-off reference still gets its placeholder although the gate is a measurement: typing the
// reference and entering the voltage are separate steps of the same row.
const DeskDefinition<Job> kDesk{
    .code = "TRF-HVT", .title = "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)",
    .family = &FamilyRegistry::hvTransformerServiceJobs, .records = &VaultDatabase::sharedHvTransformerServiceJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyBdvAndBillHvTransformer, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kEnergize, .columns = kColumns,
    .doneTitle = {"Transformer Energized \u2014 %1", &Job::transformer_job_number},
    .refusedTitle = "HV Transformer Dielectric BDV Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace transformer_desk

namespace pcr_desk {

using Batch = PathologyPcrLabBatch;
enum Field { Client, Reference, Specimens, Signed };
// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Release PCR && Bill");
// Controls still pending and a missing signature lead to the same second answer. The batch has one
// member for both, so it does not record which of them held it back.
constexpr RegisterChoice kSigned[] = {{"ISO-15189 QC & Pathologist Signed"}, {"Pending QC / Unsigned (Blocked)"}};
// Specimens are counted whole, from 1 to 2,000 and starting at 40. Only the clinic is cleared
// after a receipt, so a count left from the last batch has to be looked at before the next one is
// billed.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Referring Hospital / Outpatient Clinic", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 2000, .start = 40, .suffix = " specs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
// The pathologist's reference and the signed answer are bound apart. A typed reference alone
// leaves iso15189_control_and_path_signed as the selector has it.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::hospital_or_referral_clinic}, {Reference, &Batch::consultant_pathologist_ref},
    {Specimens, &Batch::specimens_tested}, {Signed, &Batch::iso15189_control_and_path_signed},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"PCR Batch #"}, {.member = &Batch::pcr_batch_number}},
    {{"Hospital & Assay Panel", ColumnFit::Stretch},
     {.member = &Batch::hospital_or_referral_clinic, .joined = &Batch::assay_panel_and_specimen_spec}},
    {{"Pathologist Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::consultant_pathologist_ref, &industry::passesGate>}},
    {{"Assay + QC Fee"}, {.text = &industry::amountCell<Batch, industry::kPcrLabBatchPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Batch, &Batch::receipt_doc_number>}}};

// The %1 in doneTitle stands for the batch number, so the text and the member beside it have to
// change together.
const DeskDefinition<Batch> kDesk{
    .code = "PCR-LAB", .title = "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)",
    .family = &FamilyRegistry::pathologyPcrLabBatches, .records = &VaultDatabase::sharedPathologyPcrLabBatches,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyIso15189AndBillPcrBatch, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"PCR Batch Released \u2014 %1", &Batch::pcr_batch_number},
    .refusedTitle = "ISO-15189 Pathologist Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace pcr_desk

namespace crane_desk {

using Crane = HeavyCraneRiggingJob;
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify DOSH && Settle");
// The load certificate and the lift plan must both be signed for the first answer. A valid
// certificate with an unsigned plan belongs to the second.
constexpr RegisterChoice kSigned[] = {{"DOSH Load Cert & Lift Plan Signed"}, {"Unsigned Lift Plan (Blocked)"}};
// The hours are a Number with a step of 1, so the arrows move by whole hours from the starting 12
// while the kind itself is not limited to whole values.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "EPC Contractor / Port Terminal Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 12, .step = 1, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Crane> kBindings[] = {
    {Client, &Crane::contractor_or_port_client}, {Reference, &Crane::dosh_lifting_gear_cert_ref},
    {Hours, &Crane::boom_hours_hired}, {Signed, &Crane::dosh_load_cert_and_lift_plan_signed},
    {RecordSource::Currency, &Crane::currency}};
// The Hire + Mob Fee is read through kHeavyCraneHirePolicy. The row asks only for hours, so any
// charge beyond them has to come from the policy or from members that are not typed here.
constexpr RecordColumn<Crane> kColumns[] = {
    {{"Crane Job #"}, {.member = &Crane::crane_job_number}},
    {{"Contractor & Tonnage Rig Spec", ColumnFit::Stretch},
     {.member = &Crane::contractor_or_port_client, .joined = &Crane::crane_tonnage_and_rig_spec}},
    {{"DOSH Gear Cert"},
     {.text = &industry::referenceCell<Crane, &Crane::dosh_lifting_gear_cert_ref, &industry::passesGate>}},
    {{"Hire + Mob Fee"}, {.text = &industry::amountCell<Crane, industry::kHeavyCraneHirePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Crane, &Crane::receipt_doc_number>}}};

// kSettle is also the name of the action in the IVF and turbine namespaces. The one used here is
// found in crane_desk, which keeps the three labels apart.
const DeskDefinition<Crane> kDesk{
    .code = "CRN-LFT", .title = "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)",
    .family = &FamilyRegistry::heavyCraneRiggingJobs, .records = &VaultDatabase::sharedHeavyCraneRiggingJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyDoshLiftAndBillCrane, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Heavy Crane Dispatched \u2014 %1", &Crane::crane_job_number},
    .refusedTitle = "DOSH Heavy-Lift Gate Blocked",
    .prepare = &industry::referencePlaceholder<Crane, Reference, &industry::referenceSample>};
// clang-format on

} // namespace crane_desk

namespace soc_desk {

using Retainer = CyberSocPentestRetainer;
enum Field { Client, Reference, Endpoints, Cleared };
// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear RoE && Bill");
// Both conditions have to hold for the first answer: signed rules with one critical finding still
// open already call for the second.
constexpr RegisterChoice kCleared[] = {{"RoE Signed & 0 Critical Findings"}, {"Open Critical / Unsigned RoE (Blocked)"}};
// Endpoints are counted whole, from 10 to 50,000 and starting at 250, so a client with fewer than
// 10 cannot be entered with its true count.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Enterprise / Bank SOC Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 10, .maximum = 50000, .start = 250, .suffix = " ep"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kClear}};
// The endpoint count is bound but no price is. Changing the retainer's rates is a matter for
// kSocRetainerPolicy and leaves this row as it is.
constexpr RecordBinding<Retainer> kBindings[] = {
    {Client, &Retainer::enterprise_or_bank_client}, {Reference, &Retainer::lead_pentester_cert_ref},
    {Endpoints, &Retainer::endpoints_monitored}, {Cleared, &Retainer::roe_and_zero_critical_cleared},
    {RecordSource::Currency, &Retainer::currency}};
constexpr RecordColumn<Retainer> kColumns[] = {
    {{"SOC #"}, {.member = &Retainer::soc_engagement_number}},
    {{"Client & MDR / Pentest Scope", ColumnFit::Stretch},
     {.member = &Retainer::enterprise_or_bank_client, .joined = &Retainer::scope_and_endpoint_tier_spec}},
    {{"Lead Pentester"},
     {.text = &industry::referenceCell<Retainer, &Retainer::lead_pentester_cert_ref, &industry::passesGate>}},
    {{"Retainer + Red-Team"}, {.text = &industry::amountCell<Retainer, industry::kSocRetainerPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Retainer, &Retainer::receipt_doc_number>}}};

// The tables named here have static storage, so they last as long as the definition that uses
// them. Building one inside a function and passing it in would not give that assurance.
const DeskDefinition<Retainer> kDesk{
    .code = "CYB-SOC", .title = "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)",
    .family = &FamilyRegistry::cyberSocPentestRetainers, .records = &VaultDatabase::sharedCyberSocPentestRetainers,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyRoeAndBillCyberSoc, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kClear, .columns = kColumns,
    .doneTitle = {"Cyber SOC Cleared \u2014 %1", &Retainer::soc_engagement_number},
    .refusedTitle = "Cyber SOC & Red-Team Gate Blocked",
    .prepare = &industry::referencePlaceholder<Retainer, Reference, &industry::referenceSample>};
// clang-format on

} // namespace soc_desk

namespace turbine_desk {

using Turbine = WindTurbineMaintenanceJob;
enum Field { Client, Reference, Turbines, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify GWO && Settle");
// Rope safety and bolt torque share one answer. The blocking wording speaks only of the torque
// log, but lapsed rope safety belongs under it too.
constexpr RegisterChoice kSigned[] = {{"GWO Rope Safety & Bolt Torque Verified"}, {"Uncalibrated Torque Log (Blocked)"}};
// Turbines are counted whole, from 1 to 200 and starting at 4. The technician's reference has no
// caption because .prepare supplies a sample as its placeholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Wind Farm IPP Operator Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 4, .suffix = " trbs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Turbine> kBindings[] = {
    {Client, &Turbine::wind_farm_operator_client}, {Reference, &Turbine::gwo_lead_technician_cert_ref},
    {Turbines, &Turbine::turbines_serviced}, {Signed, &Turbine::gwo_safety_and_torque_cal_signed},
    {RecordSource::Currency, &Turbine::currency}};
// The technician's reference is shown together with the result of passesGate, while the count of
// turbines has no column and shows only through whatever the policy makes of it.
constexpr RecordColumn<Turbine> kColumns[] = {
    {{"Turbine Job #"}, {.member = &Turbine::turbine_job_number}},
    {{"Wind Farm & Nacelle Scope", ColumnFit::Stretch},
     {.member = &Turbine::wind_farm_operator_client, .joined = &Turbine::turbine_model_and_blade_spec}},
    {{"GWO Lead Tech"},
     {.text = &industry::referenceCell<Turbine, &Turbine::gwo_lead_technician_cert_ref, &industry::passesGate>}},
    {{"Service + Torque Fee"}, {.text = &industry::amountCell<Turbine, industry::kWindTurbinePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Turbine, &Turbine::receipt_doc_number>}}};

const DeskDefinition<Turbine> kDesk{
    .code = "WND-TRB", .title = "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)",
    .family = &FamilyRegistry::windTurbineMaintenanceJobs, .records = &VaultDatabase::sharedWindTurbineMaintenanceJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyGwoTorqueAndBillTurbine, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Wind Turbine Energized \u2014 %1", &Turbine::turbine_job_number},
    .refusedTitle = "Wind Turbine GWO Torque Gate Blocked",
    .prepare = &industry::referencePlaceholder<Turbine, Reference, &industry::referenceSample>};
// clang-format on

} // namespace turbine_desk

// Each kDesk is const and so private to this file; these references carry the names that pages can
// use. Each must keep the record type of its desk, since a reference to a DeskDefinition of
// another type would not bind.
const DeskDefinition<FiberOpticOspLinkJob>& kFiberOpticOspDesk = fibre_desk::kDesk;
const DeskDefinition<IvfFertilityCycleCase>& kIvfFertilityLabDesk = ivf_desk::kDesk;
const DeskDefinition<HvTransformerServiceJob>& kHvTransformerOilDesk = transformer_desk::kDesk;
const DeskDefinition<PathologyPcrLabBatch>& kPathologyPcrLabDesk = pcr_desk::kDesk;
const DeskDefinition<HeavyCraneRiggingJob>& kHeavyCraneHireDesk = crane_desk::kDesk;
const DeskDefinition<CyberSocPentestRetainer>& kCyberSocPentestDesk = soc_desk::kDesk;
// A new desk is complete only when its reference is added here beside its namespace; without it
// the tables compile but nothing outside can run them.
const DeskDefinition<WindTurbineMaintenanceJob>& kWindTurbineMaintenanceDesk = turbine_desk::kDesk;

} // namespace zuvenika
