/*
 * Defines eight billing desks as constant tables: inputs, the record members those inputs fill,
 * the columns of the register, and the calls that post a record. The tables hold almost no logic
 * of their own; shared industry:: templates supply the posting, the cell text and the reference
 * placeholder, specialised here by row type, member or policy. An entry passes from kInputs
 * through kBindings into a record, and .verifyAndBill then hands the work to a VaultDatabase
 * method. Inputs are tied to bindings by position alone, so the Field enum, kInputs and kBindings
 * of a desk have to change together. One namespace per desk lets the same short names be reused,
 * and the references at the end publish the results.
 */
#include "pages/pos/industry/VerifyBillNuclearToCleanroomDesks.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

// The sign-off desks: the client, the reference, a count or quantity, the selector and the action.
// The measured desks: a reading typed in the selector's place, shown in column 2 with its mark and
// the reference kept on the record only.

namespace isotope_desk {

using Dose = NuclearMedicineDoseOrder;
// Enumerators are positions in kInputs: Client is 0, Reference 1, Doses 2, Signed 3. The action at
// position 4 fills no member, so it has no enumerator. The enum is unscoped so that these names
// can stand directly as binding sources and as a template argument in .prepare. Inserting an input
// without inserting its name here would shift the later bindings without necessarily causing a
// compile error.
enum Field { Client, Reference, Doses, Signed };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify KNRA && Bill");
// The first choice words the signed state and the second the blocked one; keep that order, which
// the sign-off choices of the other desks share. A single & is used in these choices, while the
// action label doubles it, because Qt button text takes a lone & as a shortcut mark and shows &&
// as one ampersand.
constexpr RegisterChoice kSigned[] = {{"MBq Calibrator & KNRA Physicist Signed"}, {"Unverified Dose Assay (Blocked)"}};
// The second input has no .text because .prepare supplies the placeholder of the Reference field.
// Only the client is marked .clearedAfterWrite, so the other inputs do not ask for clearing after
// a record is written. The designators must follow the order in which RegisterField declares its
// members, or the table does not compile.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Oncology Hospital / PET-CT Patient", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 5, .suffix = " doses"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kBill}};
// Pairs an input position with the member it fills, so Doses, position 2, feeds
// isotope_doses_dispensed. Currency has no input on the desk and is therefore bound through
// RecordSource instead of a position. The protocol spec shown in the register is not bound here,
// so this form does not supply it.
constexpr RecordBinding<Dose> kBindings[] = {
    {Client, &Dose::oncology_hospital_or_patient_name}, {Reference, &Dose::knra_radiation_physicist_ref},
    {Doses, &Dose::isotope_doses_dispensed}, {Signed, &Dose::knra_assay_and_physicist_signed},
    {RecordSource::Currency, &Dose::currency}};
// A column either names a member to show or gives a function that builds the text from the row.
// The reference cell takes passesGate as a template argument, so the mark beside the physicist's
// reference follows the gate's result for that row and not merely the presence of a reference.
constexpr RecordColumn<Dose> kColumns[] = {
    {{"Isotope #"}, {.member = &Dose::isotope_order_number}},
    {{"Oncology Site & PET-CT Protocol", ColumnFit::Stretch},
     {.member = &Dose::oncology_hospital_or_patient_name, .joined = &Dose::isotope_and_scan_protocol_spec}},
    {{"KNRA Physicist"},
     {.text = &industry::referenceCell<Dose, &Dose::knra_radiation_physicist_ref, &industry::passesGate>}},
    {{"Isotope + Shielding"}, {.text = &industry::amountCell<Dose, industry::kIsotopeDosePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Dose, &Dose::receipt_doc_number>}}};

// The payment mode appears twice: as the template argument of gatedPost, for the posting, and as
// .payMode, for the desk. Change both together, or the desk would state one mode and post another.
// This desk uses kMPesa where the other seven use kBankTransfer. The same kBill object serves the
// input row and .action, so its label is held in one place.
const DeskDefinition<Dose> kDesk{
    .code = "NUC-MED", .title = "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)",
    .family = &FamilyRegistry::nuclearMedicineDoseOrders, .records = &VaultDatabase::sharedNuclearMedicineDoseOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyKnraAssayAndBillIsotope, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Isotope Order Cleared \u2014 %1", &Dose::isotope_order_number},
    .refusedTitle = "KNRA Radiation Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Dose, Reference, &industry::referenceSample>};
// clang-format on

} // namespace isotope_desk

namespace wellhead_desk {

using Well = GeothermalWellheadServiceJob;
// Pressure takes position 3, which is Signed on the sign-off desks. The names belong to this
// namespace, so the same number can stand for a different kind of input from desk to desk.
enum Field { Client, Reference, Wells, Pressure };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify Steam && Settle");
// The pressure range is wider than the 12.0 bar limit named in the title, so a failing reading
// such as 8.5 can be entered and put to the gate. Narrowing the range to start at 12 would make a
// poor well impossible to record truthfully. Counting from the minimum in steps of 0.5, the 22nd
// step lands exactly on 12.0.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Geothermal Utility / IPP Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 100, .start = 3, .suffix = " wells"},
    {.kind = FieldKind::Measured, .label = "Steam Pressure", .minimum = 1, .maximum = 40, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Well> kBindings[] = {
    {Client, &Well::geothermal_utility_client}, {Reference, &Well::epra_geothermal_engineer_ref},
    {Wells, &Well::wellheads_tested}, {Pressure, &Well::wellhead_steam_pressure_bar},
    {RecordSource::Currency, &Well::currency}};
// The engineer's reference is bound above but has no column, because the third place goes to the
// reading. To show it as well, add a column; the binding already stores it.
constexpr RecordColumn<Well> kColumns[] = {
    {{"Well Job #"}, {.member = &Well::wellhead_job_number}},
    {{"Utility & Wellpad Separator Spec", ColumnFit::Stretch},
     {.member = &Well::geothermal_utility_client, .joined = &Well::well_pad_and_separator_spec}},
    {{"Steam Pressure"}, {.text = [](const Well& r) {
         // The lambda captures nothing, so it can become a plain function pointer like the cell
         // functions beside it, which lets the column table be constexpr. One decimal matches the
         // 0.5 step of the input: 12.5 would look like a different reading if it were shown
         // without decimals.
         return industry::measuredMark(r.wellhead_steam_pressure_bar, 1, " bar", industry::passesGate(r)); }}},
    {{"Test + Descaling Fee"}, {.text = &industry::amountCell<Well, industry::kGeothermalWellheadPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Well, &Well::receipt_doc_number>}}};

// The ">=12.0 bar" in the title is display text only. No limit is passed to the gate from this
// table, so a change of limit has to be made where the gate tests it, and the title then edited to
// agree.
const DeskDefinition<Well> kDesk{
    .code = "GEO-STM", .title = "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)",
    .family = &FamilyRegistry::geothermalWellheadServiceJobs, .records = &VaultDatabase::sharedGeothermalWellheadJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifySteamPressureAndBillGeo, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Wellhead Steam Cleared \u2014 %1", &Well::wellhead_job_number},
    .refusedTitle = "Geothermal Wellhead Pressure Gate Blocked",
    .prepare = &industry::referencePlaceholder<Well, Reference, &industry::referenceSample>};
// clang-format on

} // namespace wellhead_desk

namespace milk_powder_desk {

using Lot = CamelMilkSprayDryLot;
// Tins is a whole count at position 2 and Aflatoxin a measured value at position 3. Exchanging the
// two names alone would send the tin count to the ppb member and the assay to the tin count.
enum Field { Client, Reference, Tins, Aflatoxin };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify AFM1 && Bill");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Gulf / Specialty Dairy Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 10, .maximum = 50000, .start = 500, .suffix = " tins"},
    {.kind = FieldKind::Measured, .label = "Aflatoxin M1", .minimum = 0, .maximum = 0.5, .step = 0.01,
     .suffix = " ppb"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::gulf_or_specialty_dairy_buyer}, {Reference, &Lot::kdb_dairy_export_cert_ref},
    {Tins, &Lot::export_tins_packed}, {Aflatoxin, &Lot::aflatoxin_m1_ppb}, {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Powder Lot #"}, {.member = &Lot::powder_lot_number}},
    {{"Export Buyer & Tin Pack Spec", ColumnFit::Stretch},
     {.member = &Lot::gulf_or_specialty_dairy_buyer, .joined = &Lot::species_and_tin_pack_spec}},
    {{"Aflatoxin M1"}, {.text = [](const Lot& r) {
         // Two decimals are needed because the limit itself lies in the second place. At one
         // decimal, 0.04 would read as 0.0, and readings on either side of 0.05 could look alike
         // while carrying different marks.
         return industry::measuredMark(r.aflatoxin_m1_ppb, 2, " ppb", industry::passesGate(r)); }}},
    {{"Export Lot Fee"}, {.text = &industry::amountCell<Lot, industry::kMilkPowderPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Lot, &Lot::receipt_doc_number>}}};

const DeskDefinition<Lot> kDesk{
    .code = "CML-DTR", .title = "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)",
    .family = &FamilyRegistry::camelMilkSprayDryLots, .records = &VaultDatabase::sharedCamelMilkSprayDryLots,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyAflatoxinAndBillMilkPowder, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Milk Powder Cleared \u2014 %1", &Lot::powder_lot_number},
    .refusedTitle = "Dairy Aflatoxin M1 Lab Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace milk_powder_desk

namespace hydro_desk {

using Hydro = SmallHydroTurbineJob;
// Units and Signed match the third and fourth inputs below. Reference is also used by .prepare, so
// moving that input affects the placeholder as well as the binding.
enum Field { Client, Reference, Units, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify Sync && Settle");
constexpr RegisterChoice kSigned[] = {{"Penstock Pressure & EPRA Grid-Sync Signed"}, {"Pending Penstock Test (Blocked)"}};
// The overhaul quantity is Whole, from 1 to 50, so neither a zero count nor a fraction of a unit
// can be entered. The sign-off input gets its wording from kSigned by address or view, which is
// why that array stands at namespace scope and before this table.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Mini-Hydro IPP / Estate Power Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 50, .start = 2, .suffix = " units"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Hydro> kBindings[] = {
    {Client, &Hydro::mini_hydro_ipp_client}, {Reference, &Hydro::epra_hydro_commission_cert_ref},
    {Units, &Hydro::turbines_overhauled}, {Signed, &Hydro::penstock_and_grid_sync_signed},
    {RecordSource::Currency, &Hydro::currency}};
// The sign-off has no column of its own. Its effect is seen through the mark on the EPRA
// reference, which comes from passesGate, so dropping that column would also drop the gate result
// from the register.
constexpr RecordColumn<Hydro> kColumns[] = {
    {{"Hydro Job #"}, {.member = &Hydro::hydro_job_number}},
    {{"IPP Client & Runner Spec", ColumnFit::Stretch},
     {.member = &Hydro::mini_hydro_ipp_client, .joined = &Hydro::runner_and_governor_spec}},
    {{"EPRA Sync Ref"},
     {.text = &industry::referenceCell<Hydro, &Hydro::epra_hydro_commission_cert_ref, &industry::passesGate>}},
    {{"Overhaul + Sync Fee"}, {.text = &industry::amountCell<Hydro, industry::kHydroTurbinePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Hydro, &Hydro::receipt_doc_number>}}};

// .family and .records must both belong to the row type in DeskDefinition<Hydro>, and the verify
// method named in gatedPost must be the one for the same family. When copying a desk, change these
// three together with the alias at the top of the namespace.
const DeskDefinition<Hydro> kDesk{
    .code = "HYD-TUR", .title = "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)",
    .family = &FamilyRegistry::smallHydroTurbineJobs, .records = &VaultDatabase::sharedSmallHydroTurbineJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyPenstockAndBillHydroTurbine, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Hydro Plant Grid-Synced \u2014 %1", &Hydro::hydro_job_number},
    .refusedTitle = "Small-Hydro EPRA Grid-Sync Gate Blocked",
    .prepare = &industry::referencePlaceholder<Hydro, Reference, &industry::referenceSample>};
// clang-format on

} // namespace hydro_desk

namespace cryo_desk {

using Cryo = CryogenicGasIsoTankOrder;
// Tonnes, position 2, is a Number field and not a Whole one, unlike the counts on the desks above.
enum Field { Client, Reference, Tonnes, Signed };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify PRV && Bill");
constexpr RegisterChoice kSigned[] = {{"PRV Relief-Valve & EPRA Cryo Signed"}, {"Untested Relief Valve (Blocked)"}};
// .step sets how far one click moves the value, so from the starting 18 t it goes to 19 t. It is
// separate from .decimals, which is left at its default here, and from the limits of 1 and 200 t.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Hospital LOX / Industrial LNG Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 200, .start = 18, .step = 1, .suffix = " t"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Cryo> kBindings[] = {
    {Client, &Cryo::hospital_or_industrial_plant_client}, {Reference, &Cryo::epra_cryo_safety_cert_ref},
    {Tonnes, &Cryo::cryo_tonnes_filled}, {Signed, &Cryo::prv_relief_valve_and_epra_signed},
    {RecordSource::Currency, &Cryo::currency}};
// The client column shows two members: the client through .member and the tank spec through
// .joined. It alone is marked Stretch, so it takes the spare width that two texts need.
constexpr RecordColumn<Cryo> kColumns[] = {
    {{"Cryo #"}, {.member = &Cryo::cryo_fill_order_number}},
    {{"Client & LOX/LNG ISO-Tank Spec", ColumnFit::Stretch},
     {.member = &Cryo::hospital_or_industrial_plant_client, .joined = &Cryo::gas_grade_and_iso_tank_spec}},
    {{"EPRA PRV Ref"},
     {.text = &industry::referenceCell<Cryo, &Cryo::epra_cryo_safety_cert_ref, &industry::passesGate>}},
    {{"Cryo + Lease Fee"}, {.text = &industry::amountCell<Cryo, industry::kCryoTankPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cryo, &Cryo::receipt_doc_number>}}};

// The code LNG-CRY is written in .code and again at the end of .title, as on the other desks.
// Nothing derives one from the other, so a renamed code needs both edits.
const DeskDefinition<Cryo> kDesk{
    .code = "LNG-CRY", .title = "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)",
    .family = &FamilyRegistry::cryogenicGasIsoTankOrders, .records = &VaultDatabase::sharedCryogenicGasIsoTankOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyPrvAndBillCryogenicTank, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Cryo ISO-Tank Dispatched \u2014 %1", &Cryo::cryo_fill_order_number},
    .refusedTitle = "Cryogenic EPRA PRV Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Cryo, Reference, &industry::referenceSample>};
// clang-format on

} // namespace cryo_desk

namespace hangar_desk {

using Check = AircraftMroCcheckOrder;
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Release CRS && Settle");
constexpr RegisterChoice kSigned[] = {{"Dual Inspection & KCAA LAE CRS Signed"}, {"Open Snag / Unsigned CRS (Blocked)"}};
// Hours use a Number field with .decimals = 0, so entry is in whole hours even though the field
// kind is not Whole. The minimum of 10 keeps zero hours from being entered.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Airline / Regional Charter Operator", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 10000, .start = 420, .decimals = 0, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Check> kBindings[] = {
    {Client, &Check::airline_or_charter_operator}, {Reference, &Check::kcaa_lae_license_cert_ref},
    {Hours, &Check::licensed_man_hours}, {Signed, &Check::kcaa_lae_crs_release_signed},
    {RecordSource::Currency, &Check::currency}};
// The amount cell is worked out from the row through kMroCheckPolicy. Only the man-hours are
// entered on this form; no input or binding here supplies a figure for spares.
constexpr RecordColumn<Check> kColumns[] = {
    {{"MRO WO #"}, {.member = &Check::mro_work_order_number}},
    {{"Operator & Airframe C-Check Spec", ColumnFit::Stretch},
     {.member = &Check::airline_or_charter_operator, .joined = &Check::tail_reg_and_check_scope_spec}},
    {{"KCAA LAE Ref"},
     {.text = &industry::referenceCell<Check, &Check::kcaa_lae_license_cert_ref, &industry::passesGate>}},
    {{"Man-Hrs + Spares"}, {.text = &industry::amountCell<Check, industry::kMroCheckPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Check, &Check::receipt_doc_number>}}};

// The action is worded as a release, but it goes through gatedPost like the others: one press
// covers both the check and the billing, and there is no separate release step in this table.
const DeskDefinition<Check> kDesk{
    .code = "AIR-MRO", .title = "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)",
    .family = &FamilyRegistry::aircraftMroCcheckOrders, .records = &VaultDatabase::sharedAircraftMroCcheckOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyKcaaLaeAndBillMroOrder, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"Aircraft CRS Released \u2014 %1", &Check::mro_work_order_number},
    .refusedTitle = "KCAA AMO/MRO Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Check, Reference, &industry::referenceSample>};
// clang-format on

} // namespace hangar_desk

namespace refinery_desk {

using Batch = EdibleOilRefineryBatch;
enum Field { Client, Reference, Tonnes, Acidity };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify FFA && Bill");
// The reading starts at 0.01, not 0, and moves by 0.02, so stepping from the minimum gives 0.01,
// 0.03, 0.05 and so on. The seventh step is 0.01 + 7 x 0.02 = 0.15, exactly the limit in the
// title, and the next is 0.17. With a minimum of 0, the same step would pass from 0.14 to 0.16.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "FMCG Oil Distributor / Soap Maker", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 25, .step = 1, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Free Fatty Acid", .minimum = 0.01, .maximum = 2, .step = 0.02,
     .suffix = "% FFA"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::fmcg_distributor_or_soap_maker}, {Reference, &Batch::kebs_fortification_cert_ref},
    {Tonnes, &Batch::metric_tonnes_refined}, {Acidity, &Batch::free_fatty_acid_percent},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Refinery #"}, {.member = &Batch::refinery_batch_number}},
    {{"Distributor & RBD Tanker Spec", ColumnFit::Stretch},
     {.member = &Batch::fmcg_distributor_or_soap_maker, .joined = &Batch::refined_oil_and_tanker_spec}},
    {{"FFA Assay"}, {.text = [](const Batch& r) {
         // Two decimals keep 0.15 and 0.17 apart; at one decimal both could read as 0.2. The mark
         // comes from passesGate on the stored row, not from the rounded text.
         return industry::measuredMark(r.free_fatty_acid_percent, 2, "% FFA", industry::passesGate(r)); }}},
    {{"Tanker Batch Fee"}, {.text = &industry::amountCell<Batch, industry::kOilRefineryPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Batch, &Batch::receipt_doc_number>}}};

// A refusal uses .refusedTitle, which has no %1 and no member, unlike .doneTitle, which quotes the
// batch number of the record just billed.
const DeskDefinition<Batch> kDesk{
    .code = "PLM-OLR", .title = "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)",
    .family = &FamilyRegistry::edibleOilRefineryBatches, .records = &VaultDatabase::sharedEdibleOilRefineryBatches,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyFfaAndBillRefinedOil, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Refined Oil Dispatched \u2014 %1", &Batch::refinery_batch_number},
    .refusedTitle = "Edible-Oil Refinery FFA Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace refinery_desk

namespace cleanroom_desk {

using Room = CleanroomHepaValidationJob;
// Particles is the fourth input and feeds the particle count. Filters, the third, is the quantity
// of the job.
enum Field { Client, Reference, Filters, Particles };

// Counts run to hundreds of thousands: grouped, as the amounts are.
QString particleCell(const Room& r)
{
    // evidenceMark takes finished text, so the number is formatted first and the unit appended
    // before the mark is added. measuredMark, used by the other measured desks, takes the raw
    // value and would not go through moneyText. With .decimals = 0, a count of 352000 shows its
    // thousands grouped, with no fraction, followed by " /m3".
    return industry::evidenceMark(moneyText(r.particle_count_per_cubic_meter, {.decimals = 0}) + QStringLiteral(" /m3"),
                                  industry::passesGate(r));
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify HEPA && Settle");
// Stepping from the minimum of 1000 by 10000 gives 351000 after 35 steps and then 361000, so a
// count between them, such as 352000, has to be typed. The maximum of 1000000 leaves room for
// failing counts. .decimals stands before .step because designated initializers must keep the
// declaration order.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Sterile Pharma / Electronics Facility", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 500, .start = 16, .suffix = " HEPA"},
    {.kind = FieldKind::Measured, .label = "Particle Count", .minimum = 1000, .maximum = 1000000, .decimals = 0,
     .step = 10000, .suffix = " /m3"},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Room> kBindings[] = {
    {Client, &Room::pharma_or_semicon_facility_client}, {Reference, &Room::iso14644_validator_cert_ref},
    {Filters, &Room::hepa_filters_validated}, {Particles, &Room::particle_count_per_cubic_meter},
    {RecordSource::Currency, &Room::currency}};
// particleCell is an ordinary function whose address is stored, so it has to be declared before
// this table. Its row type must stay const Room& to match the other text functions in the column.
constexpr RecordColumn<Room> kColumns[] = {
    {{"Cert #"}, {.member = &Room::cleanroom_cert_number}},
    {{"Facility & ISO-14644 Suite Spec", ColumnFit::Stretch},
     {.member = &Room::pharma_or_semicon_facility_client, .joined = &Room::iso_class_and_hepa_spec}},
    {{"0.5um Particles"}, {.text = &particleCell}},
    {{"DOP + Count Fee"}, {.text = &industry::amountCell<Room, industry::kCleanroomPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Room, &Room::receipt_doc_number>}}};

const DeskDefinition<Room> kDesk{
    .code = "CLN-RMT", .title = "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)",
    .family = &FamilyRegistry::cleanroomHepaValidationJobs, .records = &VaultDatabase::sharedCleanroomHepaValidationJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyParticleCountAndBillCleanroom, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Cleanroom Certified \u2014 %1", &Room::cleanroom_cert_number},
    .refusedTitle = "ISO-14644 Cleanroom Particle Gate Blocked",
    .prepare = &industry::referencePlaceholder<Room, Reference, &industry::referenceSample>};
// clang-format on

} // namespace cleanroom_desk

// These references give the desks their public names without copying them, so the address seen
// elsewhere is that of the kDesk object itself. Each row type must match its desk's alias, or the
// reference would not bind. The kDesk objects are const but not constexpr, so do not read their
// contents from the static initializers of other source files, where the order of initialization
// is not fixed.
const DeskDefinition<NuclearMedicineDoseOrder>& kNuclearMedicinePetDesk = isotope_desk::kDesk;
const DeskDefinition<GeothermalWellheadServiceJob>& kGeothermalWellheadDesk = wellhead_desk::kDesk;
const DeskDefinition<CamelMilkSprayDryLot>& kCamelMilkSprayDryDesk = milk_powder_desk::kDesk;
const DeskDefinition<SmallHydroTurbineJob>& kSmallHydroTurbineDesk = hydro_desk::kDesk;
const DeskDefinition<CryogenicGasIsoTankOrder>& kCryogenicGasTankDesk = cryo_desk::kDesk;
const DeskDefinition<AircraftMroCcheckOrder>& kAircraftMroCcheckDesk = hangar_desk::kDesk;
const DeskDefinition<EdibleOilRefineryBatch>& kEdibleOilRefineryDesk = refinery_desk::kDesk;
const DeskDefinition<CleanroomHepaValidationJob>& kCleanroomHepaValidationDesk = cleanroom_desk::kDesk;

} // namespace zuvenika
