/*
 * Sets up nine till desks as data: each namespace ties one record type to its input row, the
 * members those inputs fill, the list columns and the VaultDatabase method that verifies and
 * bills. runVerifyBillDesk wraps such a definition in a DefinedRegister and runs it over the page,
 * so a desk is changed by editing its tables. Inside a namespace the parts hang together by
 * position: Field numbers the inputs, kBindings and .prepare use those numbers, and kDesk gathers
 * everything. The references at the end give other files a name for each kDesk.
 */
#include "pages/pos/industry/VerifyBillDealToDuctDesks.h"

#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace vehicle_deal_desk {

using Deal = CarDealershipSalesDeal;
// The enumerators count the entries of kInputs from 0: Buyer is 0, Verified is 4, and the action
// at index 5 has no name because nothing binds to it. Moving or inserting an input without doing
// the same here would tie the later members to the wrong controls. The enum is unscoped, so its
// names spill into the namespace; the separate namespaces are what let other desks reuse
// Reference, Client or Cleared.
enum Field { Buyer, Reference, ListPrice, TradeIn, Verified };

// The family's price less its trade-in, held at 0: a stored deal whose allowance reaches the
// price shows nothing payable rather than a credit.
QString netPayable(const Deal& r)
{
    // With the starting inputs, 4,200,000 less 1,200,000 gives 3,000,000. The input ranges also
    // allow a list price of 100,000 against a trade-in of 30,000,000, which comes to -29,900,000
    // and is shown as 0. Only the Net Payable column uses this function, so the hold changes what
    // is displayed and not what the record stores. The 0.0 must stay a double, because std::max
    // deduces one type from both arguments.
    return industry::money(std::max(industry::amountOf(industry::kCarDealPolicy, r), 0.0), r.currency);
}

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify NTSA && Release");
// The passing answer comes first and the blocking one second, as in the other sign-off tables
// here. An entry carries only its wording, with no flag saying which answer clears the gate, so
// the order is part of the meaning.
constexpr RegisterChoice kVerified[] = {{"NTSA TIMS Verified \u2713"}, {"Unverified (Block)"}};
// Only the buyer is marked clearedAfterWrite, so the reference, the prices and the sign-off do not
// ask to be emptied between receipts. The second Text has no caption because .prepare in kDesk
// gives it a sample reference as its placeholder, which is a hint and not a value. The trade-in
// states no minimum and so takes the default of RegisterField.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Buyer Name & National ID", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "List ", .minimum = 100000, .maximum = 50000000, .start = 4200000},
    {.kind = FieldKind::Number, .text = "Trade ", .maximum = 30000000, .start = 1200000},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kRelease}};
// Currency has no control on the row, so its binding names RecordSource::Currency where the others
// name a Field. The price and the trade-in are kept as two members; their difference is not bound
// and is worked out when a row is shown.
constexpr RecordBinding<Deal> kBindings[] = {
    {Buyer, &Deal::buyer_name_and_id}, {Reference, &Deal::chassis_inspection_cert_ref},
    {ListPrice, &Deal::vehicle_list_price}, {TradeIn, &Deal::trade_in_allowance_credit},
    {Verified, &Deal::ntsa_tims_logbook_verified}, {RecordSource::Currency, &Deal::currency}};
// The reference cell takes the gate test as well as the member, so what it shows can depend on
// both. Net Payable goes through netPayable where the other eight desks use amountCell, because of
// the hold at 0.
constexpr RecordColumn<Deal> kColumns[] = {
    {{"Deal #"}, {.member = &Deal::deal_number}},
    {{"Buyer & Vehicle Chassis", ColumnFit::Stretch},
     {.member = &Deal::buyer_name_and_id, .joined = &Deal::vehicle_make_model_chassis}},
    {{"NTSA TIMS Ref"},
     {.text = &industry::referenceCell<Deal, &Deal::chassis_inspection_cert_ref, &industry::passesGate>}},
    {{"Net Payable"}, {.text = &netPayable}},
    {{"Receipt #"}, {.text = &industry::documentCell<Deal, &Deal::receipt_doc_number>}}};

// The pay mode is written twice, as a template argument of gatedPost and as .payMode, and the two
// must name the same mode or the desk would state one and post the other. C++20 requires the
// designators to follow the order in which DeskDefinition declares its members, so a new one
// cannot simply be added at the end. This is the one desk here that sets .size; the others take
// the default.
const DeskDefinition<Deal> kDesk{
    .code = "CAR-DLR", .title = "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)",
    .size = {1060, 600}, .family = &FamilyRegistry::carDealershipDeals,
    .records = &VaultDatabase::sharedCarDealershipDeals,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyNtsaAndReleaseVehicleDeal, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"Vehicle Released \u2014 %1", &Deal::deal_number}, .refusedTitle = "NTSA Logbook Gate Blocked",
    .prepare = &industry::referencePlaceholder<Deal, Reference, &industry::referenceSample>};
// clang-format on

} // namespace vehicle_deal_desk

namespace governor_desk {

using Order = FleetGpsSpeedGovernorOrder;
// The sign-off is index 3 here and 4 at the vehicle desk, because this row has one money input and
// not two. The numbers hold only within their own namespace.
enum Field { Operator, Reference, Fitting, Sealed };
// clang-format off
constexpr RegisterAction kSeal = industry::primaryAction("  Seal && Bill Telematics");
// The answer fills ntsa_tamper_seal_verified, while the calibration certificate is a text input of
// its own. Choosing the first answer therefore does not supply a reference, and typing a reference
// does not choose an answer.
constexpr RegisterChoice kSealed[] = {{"Tamper Seal Verified \u2713"}, {"Unsealed (Block)"}};
// The fitting fee is the only money the clerk enters, from 1,000 to 500,000 and starting at
// 24,000. The trailing space in its caption keeps the word apart from the figure.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Fleet Operator / Transporter Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Fit ", .minimum = 1000, .maximum = 500000, .start = 24000},
    {.kind = FieldKind::SignOff, .choices = kSealed}, {.kind = FieldKind::Action, .action = &kSeal}};
// The package total has no binding. Only the fitting fee is written from the row, and the total is
// read back through kSpeedGovernorPolicy in the columns.
constexpr RecordBinding<Order> kBindings[] = {
    {Operator, &Order::fleet_operator_name}, {Reference, &Order::ntsa_calibration_cert_ref},
    {Fitting, &Order::hardware_fitting_fee}, {Sealed, &Order::ntsa_tamper_seal_verified},
    {RecordSource::Currency, &Order::currency}};
// The policy is a template argument of amountCell, so it has to be a compile-time constant and the
// column needs no state of its own. Naming another family's policy here would price these rows by
// the wrong rules.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Seal #"}, {.member = &Order::seal_cert_number}},
    {{"Fleet Operator & Vehicle Unit", ColumnFit::Stretch},
     {.member = &Order::fleet_operator_name, .joined = &Order::vehicle_plate_and_unit_spec}},
    {{"NTSA Cert Ref"},
     {.text = &industry::referenceCell<Order, &Order::ntsa_calibration_cert_ref, &industry::passesGate>}},
    {{"Total Package"}, {.text = &industry::amountCell<Order, industry::kSpeedGovernorPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Order, &Order::receipt_doc_number>}}};

// The record type runs through the family, the shared records, the billing method and each table.
// When a desk is copied to make a new one, all of these have to move to the new type together.
const DeskDefinition<Order> kDesk{
    .code = "GPS-GOV", .title = "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)",
    .family = &FamilyRegistry::fleetGpsGovernorOrders, .records = &VaultDatabase::sharedFleetGpsGovernorOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::sealGovernorAndBillTelematics, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSeal, .columns = kColumns,
    .doneTitle = {"Governor Sealed \u2014 %1", &Order::seal_cert_number},
    .refusedTitle = "NTSA Speed-Governor Gate Blocked",
    .prepare = &industry::referencePlaceholder<Order, Reference, &industry::referenceSample>};
// clang-format on

} // namespace governor_desk

namespace audit_desk {

using Engagement = CpaAuditTaxEngagement;
// Partner takes the place that other desks call Reference. The name is free to differ, but the
// position is not: .prepare receives it as a template argument to pick the input that gets the
// placeholder.
enum Field { Company, Partner, Retainer, Cleared };
// clang-format off
constexpr RegisterAction kSign = industry::primaryAction("  Sign ICPAK && Bill Audit");
constexpr RegisterChoice kCleared[] = {{"Working Papers Cleared \u2713"}, {"Uncleared (Block)"}};
// The fee starts at 180,000 and runs from 5,000 to 20,000,000. These limits belong to the input
// and not to the record type, so code that reads engagements should not rely on them.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Company Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Audit ", .minimum = 5000, .maximum = 20000000, .start = 180000},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kSign}};
constexpr RecordBinding<Engagement> kBindings[] = {
    {Company, &Engagement::client_company_name}, {Partner, &Engagement::icpak_partner_sign_off_ref},
    {Retainer, &Engagement::audit_retainer_fee}, {Cleared, &Engagement::working_papers_cleared},
    {RecordSource::Currency, &Engagement::currency}};
// The second column joins two members in one stretching cell. statutory_filing_scope is not among
// the bindings, so nothing typed at this desk reaches it and the cell shows whatever the record
// holds.
constexpr RecordColumn<Engagement> kColumns[] = {
    {{"Eng #"}, {.member = &Engagement::engagement_number}},
    {{"Client Company & Filing Scope", ColumnFit::Stretch},
     {.member = &Engagement::client_company_name, .joined = &Engagement::statutory_filing_scope}},
    {{"ICPAK Partner"},
     {.text = &industry::referenceCell<Engagement, &Engagement::icpak_partner_sign_off_ref, &industry::passesGate>}},
    {{"Engagement Fee"}, {.text = &industry::amountCell<Engagement, industry::kAuditEngagementPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Engagement, &Engagement::receipt_doc_number>}}};

// Audits post as a bank transfer, like the vehicle, sprint and bunkering desks; the other five
// desks here post as M-Pesa.
const DeskDefinition<Engagement> kDesk{
    .code = "CPA-AUD", .title = "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)",
    .family = &FamilyRegistry::cpaAuditTaxEngagements, .records = &VaultDatabase::sharedCpaAuditTaxEngagements,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::signIcpakAndBillAuditEngagement, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSign, .columns = kColumns,
    .doneTitle = {"Audit Signed \u2014 %1", &Engagement::engagement_number},
    .refusedTitle = "ICPAK Audit Partner Gate Blocked",
    .prepare = &industry::referencePlaceholder<Engagement, Partner, &industry::referenceSample>};
// clang-format on

} // namespace audit_desk

namespace cake_desk {

using Cake = CustomEventCakeOrder;
// Index 1 is a description here and not a reference, which is why .prepare uses startingTexts in
// place of referencePlaceholder.
enum Field { Client, Design, Tiers, Signed };
// clang-format off
constexpr RegisterAction kConfirm = industry::primaryAction("  Confirm && Bill Cake");
// One answer stands for two conditions, the allergen check and the design proof, and fills a
// single member. A blocked order therefore does not say which of the two was outstanding.
constexpr RegisterChoice kSigned[] = {{"Allergen & Proof Signed \u2713"}, {"Unsigned (Block)"}};
// Tiers are counted with a Whole input, from 1 to 15. The start of 4 agrees with the 4-Tier in the
// starting description, but the two are separate inputs and separate literals: a new usual design
// has to be changed in both, and a clerk who picks 6 tiers also has to edit the text.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Couple / Event Client Name", .stretch = 2, .clearedAfterWrite = true},
    // The cake's description, which no check reads: it starts at the studio's usual design.
    {.kind = FieldKind::Text, .value = "4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 15, .start = 4, .suffix = " tiers"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kConfirm}};
// Design is bound like the other inputs, so the description belongs to the record and comes back
// in the joined column of the list. At the reference desks the joined text is not typed on the row
// at all.
constexpr RecordBinding<Cake> kBindings[] = {
    {Client, &Cake::couple_or_event_client}, {Design, &Cake::tiers_flavor_and_decor_spec},
    {Tiers, &Cake::cake_tiers_count}, {Signed, &Cake::allergen_and_design_proof_signed},
    {RecordSource::Currency, &Cake::currency}};
// The tier count is neither money nor plain text, so a small lambda formats it: a count of 4 gives
// "4 tiers". It captures nothing and works from the row alone.
constexpr RecordColumn<Cake> kColumns[] = {
    {{"Order #"}, {.member = &Cake::cake_order_number}},
    {{"Event Client & Cake Spec", ColumnFit::Stretch},
     {.member = &Cake::couple_or_event_client, .joined = &Cake::tiers_flavor_and_decor_spec}},
    {{"Tiers"}, {.text = [](const Cake& r) { return QStringLiteral("%1 tiers").arg(r.cake_tiers_count); }}},
    {{"Cake + Cold Van"}, {.text = &industry::amountCell<Cake, industry::kEventCakePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cake, &Cake::receipt_doc_number>}}};

// startingTexts is told the Design index, so the input that carries a .value and the one named
// here have to stay the same.
const DeskDefinition<Cake> kDesk{
    .code = "CKR-EVT", .title = "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)",
    .family = &FamilyRegistry::customEventCakeOrders, .records = &VaultDatabase::sharedCustomEventCakeOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::confirmAllergenAndBillEventCake, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kConfirm, .columns = kColumns,
    .doneTitle = {"Event Cake Billed \u2014 %1", &Cake::cake_order_number},
    .refusedTitle = "Cake Allergen & Proof Gate Blocked", .prepare = &industry::startingTexts<true, Design>};
// clang-format on

} // namespace cake_desk

namespace sprint_desk {

using Sprint = SoftwareSprintUatMilestone;
enum Field { Client, Reference, Hours, Passed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify UAT && Bill Sprint");
// There is no third answer for a test still under way. Pending counts as blocking, so a sprint is
// either passed or held.
constexpr RegisterChoice kPassed[] = {{"Client UAT Passed \u2713"}, {"Pending UAT (Block)"}};
// The clerk enters hours and not an amount, from 1 to 5,000 and starting at 80. The input is a
// Number and not a Whole, so its kind does not rule out part hours.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Enterprise Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 80, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kVerify}};
// No rate or fee is bound, only the hours logged. A change of price therefore belongs in
// kSprintUatPolicy and not in this desk.
constexpr RecordBinding<Sprint> kBindings[] = {
    {Client, &Sprint::enterprise_client_name}, {Reference, &Sprint::uat_approval_cert_ref},
    {Hours, &Sprint::engineering_hours_logged}, {Passed, &Sprint::client_uat_sign_off_passed},
    {RecordSource::Currency, &Sprint::currency}};
// The sprint number is shown straight from its member, while the receipt number goes through
// documentCell, which leaves it to that function how the number is shown, an empty one included.
constexpr RecordColumn<Sprint> kColumns[] = {
    {{"Sprint #"}, {.member = &Sprint::sprint_milestone_number}},
    {{"Enterprise Client & Cloud Scope", ColumnFit::Stretch},
     {.member = &Sprint::enterprise_client_name, .joined = &Sprint::module_and_cloud_scope}},
    {{"UAT Cert Ref"},
     {.text = &industry::referenceCell<Sprint, &Sprint::uat_approval_cert_ref, &industry::passesGate>}},
    {{"Milestone Fee"}, {.text = &industry::amountCell<Sprint, industry::kSprintUatPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Sprint, &Sprint::receipt_doc_number>}}};

// The last input and .action point at the same kVerify, so its label is changed in one place.
// Giving them different actions would let the button on the row and the action of the desk drift
// apart.
const DeskDefinition<Sprint> kDesk{
    .code = "DEV-UAT", .title = "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)",
    .family = &FamilyRegistry::softwareSprintUatMilestones, .records = &VaultDatabase::sharedSoftwareSprintUatMilestones,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyUatAndBillSoftwareSprint, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"UAT Go-Live Billed \u2014 %1", &Sprint::sprint_milestone_number},
    .refusedTitle = "Software UAT Sign-Off Gate Blocked",
    .prepare = &industry::referencePlaceholder<Sprint, Reference, &industry::referenceSample>};
// clang-format on

} // namespace sprint_desk

namespace bunkering_desk {

using Bunker = MarineShipBunkeringOrder;
enum Field { Vessel, Reference, Tons, Cleared };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Sign BDN && Settle");
// The master's signature and the port clearance share one answer and one member. The blocking
// wording names only the BDN, yet it is also the answer to choose when the port has not cleared
// the delivery.
constexpr RegisterChoice kCleared[] = {{"Master BDN & KPA Cleared \u2713"}, {"Unsigned BDN (Block)"}};
// The minimum of 0.5 is why this quantity has to be a Number: a Whole input could not hold half a
// ton. The suffix begins with a space, so the starting value reads as 40 MT.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Vessel Name & IMO Number", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 5000, .start = 40, .suffix = " MT"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Bunker> kBindings[] = {
    {Vessel, &Bunker::vessel_name_and_imo}, {Reference, &Bunker::kpa_bunker_clearance_ref},
    {Tons, &Bunker::metric_tons_delivered}, {Cleared, &Bunker::master_bdn_signed_and_kpa_cleared},
    {RecordSource::Currency, &Bunker::currency}};
constexpr RecordColumn<Bunker> kColumns[] = {
    {{"Bunker #"}, {.member = &Bunker::bunker_order_number}},
    {{"Vessel & Berth Spec", ColumnFit::Stretch},
     {.member = &Bunker::vessel_name_and_imo, .joined = &Bunker::fuel_grade_and_berth_spec}},
    {{"KPA BDN Ref"},
     {.text = &industry::referenceCell<Bunker, &Bunker::kpa_bunker_clearance_ref, &industry::passesGate>}},
    {{"Total Bunkering"}, {.text = &industry::amountCell<Bunker, industry::kShipBunkeringPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Bunker, &Bunker::receipt_doc_number>}}};

// The store methods are named by address and not called, so building this definition touches no
// data. A VaultDatabase object is needed only once runVerifyBillDesk hands the page's store to the
// register.
const DeskDefinition<Bunker> kDesk{
    .code = "SHP-BNK", .title = "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)",
    .family = &FamilyRegistry::marineShipBunkeringOrders, .records = &VaultDatabase::sharedMarineShipBunkeringOrders,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::signBdnAndBillShipBunkering, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Bunkering Settled \u2014 %1", &Bunker::bunker_order_number},
    .refusedTitle = "KPA Maritime BDN Gate Blocked",
    .prepare = &industry::referencePlaceholder<Bunker, Reference, &industry::referenceSample>};
// clang-format on

} // namespace bunkering_desk

namespace relocation_desk {

using Move = CommercialRelocationMoveJob;
enum Field { Client, Route, Volume, Signed };
// clang-format off
constexpr RegisterAction kSign = industry::primaryAction("  Sign && Bill Relocation");
constexpr RegisterChoice kSigned[] = {{"Pre-Load Inventory Signed \u2713"}, {"Unsigned (Block)"}};
// The volume starts at 35 to agree with the 35 cbm in the starting route. Nothing ties the two
// together, so a different usual move means editing both.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate Office / Relocation Client", .stretch = 2, .clearedAfterWrite = true},
    // The route and crating, which no check reads: it starts at the usual move.
    {.kind = FieldKind::Text, .value = "Westlands to Karen \u00B7 35 cbm Crated Office & Art", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 2000, .start = 35, .suffix = " cbm"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSign}};
// The volume is bound as a figure of its own and is not taken out of the route text. If the two
// differ, the Volume column follows the figure and the joined column follows the text.
constexpr RecordBinding<Move> kBindings[] = {
    {Client, &Move::client_or_corporate_office}, {Route, &Move::route_and_packing_spec},
    {Volume, &Move::volume_cubic_meters}, {Signed, &Move::pre_load_condition_inventory_signed},
    {RecordSource::Currency, &Move::currency}};
constexpr RecordColumn<Move> kColumns[] = {
    {{"Move #"}, {.member = &Move::move_job_number}},
    {{"Client & Crating Route", ColumnFit::Stretch},
     {.member = &Move::client_or_corporate_office, .joined = &Move::route_and_packing_spec}},
    {{"Volume"}, {.text = [](const Move& r) {
         // The unit is added here by hand, apart from the .suffix of the input, so a change of
         // unit has to be made in both places.
         return industry::fixed(r.volume_cubic_meters, 1) + QStringLiteral(" cbm"); }}},
    {{"Move + Transit Ins"}, {.text = &industry::amountCell<Move, industry::kRelocationMovePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Move, &Move::receipt_doc_number>}}};

// audit_desk has a kSign too. The enclosing namespace makes this one the relocation action, so a
// definition moved to another namespace could pick up a different button without an error.
const DeskDefinition<Move> kDesk{
    .code = "MOV-RLC", .title = "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)",
    .family = &FamilyRegistry::commercialRelocationJobs, .records = &VaultDatabase::sharedCommercialRelocationJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::signInventoryAndBillRelocation, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSign, .columns = kColumns,
    .doneTitle = {"Relocation Settled \u2014 %1", &Move::move_job_number},
    .refusedTitle = "Relocation Pre-Load Gate Blocked", .prepare = &industry::startingTexts<true, Route>};
// clang-format on

} // namespace relocation_desk

namespace translation_desk {

using Job = SwornTranslationNotaryJob;
// Seal is the reference of this desk, still at index 1, and is passed to referencePlaceholder
// under that name.
enum Field { Client, Seal, Words, Verified };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill");
constexpr RegisterChoice kVerified[] = {{"Notary & Apostille Verified \u2713"}, {"Unverified Seal (Block)"}};
// Words are counted whole, from 100 to 200,000 and starting at 3,500. The minimum means that a
// document of 60 words cannot be entered with its own count.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Law Firm / Embassy", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 100, .maximum = 200000, .start = 3500, .suffix = " words"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_or_law_firm}, {Seal, &Job::sworn_translator_seal_ref}, {Words, &Job::word_count},
    {Verified, &Job::notary_apostille_verified}, {RecordSource::Currency, &Job::currency}};
// The column titled Notary Seal shows the translator's seal reference. The notary's own part is
// the yes-or-no member behind the gate and has no text on the record's bindings.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::translation_job_number}},
    {{"Client & Language Spec", ColumnFit::Stretch},
     {.member = &Job::client_or_law_firm, .joined = &Job::language_pair_and_doc_spec}},
    {{"Notary Seal"}, {.text = &industry::referenceCell<Job, &Job::sworn_translator_seal_ref, &industry::passesGate>}},
    {{"Total + Apostille"}, {.text = &industry::amountCell<Job, industry::kSwornTranslationPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};

// refusedTitle is plain text with no %1 and no member, unlike doneTitle, so a refusal names the
// gate and not a job number.
const DeskDefinition<Job> kDesk{
    .code = "TRN-CRT", .title = "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)",
    .family = &FamilyRegistry::swornTranslationNotaryJobs, .records = &VaultDatabase::sharedSwornTranslationNotaryJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyNotaryAndBillTranslation, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Translation Certified \u2014 %1", &Job::translation_job_number},
    .refusedTitle = "Sworn Translation Notary Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Seal, &industry::referenceSample>};
// clang-format on

} // namespace translation_desk

namespace duct_desk {

using Duct = KitchenExhaustDuctJob;
enum Field { Kitchen, Certificate, Meters, Cleared };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Duct");
constexpr RegisterChoice kCleared[] = {{"NFPA-96 Grease Cleared \u2713"}, {"Grease Residue (Block)"}};
// The length runs from 1 to 500 metres and starts at 24. No input asks about the grease trap, so
// its share of the Duct + Trap Fee column cannot come from what is typed on this row.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Restaurant / Hotel Kitchen Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 24, .suffix = " m"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kCertify}};
// The certificate number and the grease clearance go to different members, so the record keeps the
// wording of the certificate apart from the answer that the gate depends on.
constexpr RecordBinding<Duct> kBindings[] = {
    {Kitchen, &Duct::restaurant_or_hotel_name}, {Certificate, &Duct::nfpa_cert_number},
    {Meters, &Duct::linear_meters_cleaned}, {Cleared, &Duct::nfpa_fire_code_grease_cleared},
    {RecordSource::Currency, &Duct::currency}};
constexpr RecordColumn<Duct> kColumns[] = {
    {{"Job #"}, {.member = &Duct::duct_job_number}},
    {{"Kitchen & Hood/Trap Spec", ColumnFit::Stretch},
     {.member = &Duct::restaurant_or_hotel_name, .joined = &Duct::hood_and_grease_trap_spec}},
    {{"NFPA-96 Cert"}, {.text = &industry::referenceCell<Duct, &Duct::nfpa_cert_number, &industry::passesGate>}},
    {{"Duct + Trap Fee"}, {.text = &industry::amountCell<Duct, industry::kKitchenDuctPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Duct, &Duct::receipt_doc_number>}}};

const DeskDefinition<Duct> kDesk{
    .code = "KTC-DCT", .title = "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)",
    .family = &FamilyRegistry::kitchenExhaustDuctJobs, .records = &VaultDatabase::sharedKitchenExhaustDuctJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyNfpaAndBillKitchenDuct, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Kitchen Duct Certified \u2014 %1", &Duct::duct_job_number},
    .refusedTitle = "NFPA-96 Kitchen Fire-Code Gate Blocked",
    .prepare = &industry::referencePlaceholder<Duct, Certificate, &industry::referenceSample>};
// clang-format on

} // namespace duct_desk

// A const object at namespace scope has internal linkage, so these references, declared extern in
// the header, are how other files reach the desks. Binding a reference to a static object happens
// before any dynamic initialiser runs, but reading through it that early would still need kDesk
// itself to be ready. The record type in each one lets runDesk deduce its template argument.
const DeskDefinition<CarDealershipSalesDeal>& kCarDealershipDealsDesk = vehicle_deal_desk::kDesk;
const DeskDefinition<FleetGpsSpeedGovernorOrder>& kFleetGpsGovernorDesk = governor_desk::kDesk;
const DeskDefinition<CpaAuditTaxEngagement>& kCpaAuditEngagementDesk = audit_desk::kDesk;
const DeskDefinition<CustomEventCakeOrder>& kCustomEventCakeDesk = cake_desk::kDesk;
const DeskDefinition<SoftwareSprintUatMilestone>& kSoftwareSprintUatDesk = sprint_desk::kDesk;
const DeskDefinition<MarineShipBunkeringOrder>& kMarineShipBunkeringDesk = bunkering_desk::kDesk;
const DeskDefinition<CommercialRelocationMoveJob>& kCommercialRelocationDesk = relocation_desk::kDesk;
const DeskDefinition<SwornTranslationNotaryJob>& kSwornTranslationDesk = translation_desk::kDesk;
// A further desk needs its namespace, its extern line in the header and its reference here. A
// header line without the matching reference compiles and then fails at link time as soon as
// something uses it.
const DeskDefinition<KitchenExhaustDuctJob>& kKitchenDuctCleaningDesk = duct_desk::kDesk;

} // namespace zuvenika
