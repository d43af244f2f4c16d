/*
 * Describes four billing desks (air waybills, marina berths, advocate fee notes, lodge folios) as
 * constant tables, with small pure functions for the sums. Within a desk the inputs define the
 * form, the bindings carry typed values into a record, the action posts that record through a
 * VaultDatabase method, and the columns show the stored records. The charges in the grid are
 * worked out from the record whenever a cell's text is made, so a changed formula also changes
 * what older rows show. Nothing here keeps mutable state; the register objects at the end tie the
 * tables together.
 */
#include "pages/pos/industry/AirMarinaLawLodgeDesks.h"

#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Floors a rate, weight or fee at zero so that one negative member can't lower a bill: -40 counts
// as 0, 40 stays 40. The form's own ranges guard typed numbers, so this matters for members the
// form doesn't bind and for rows read back.
double airMarinaLawLodgeAtLeastNothing(double v)
{
    return std::max(v, 0.0);
}

// The four share the compact row at one opening size, over any store the page has.
constexpr RegisterFrame airMarinaLawLodgeFrame(const char* title, std::span<const RegisterField> fields,
                                               const FamilyDescriptor* family)
{
    // The span doesn't own the fields it points at. The input tables are namespace-scope constants
    // and so outlive the registers; a local array passed here would leave the frame dangling.
    return industry::compactFrame({.title = title, .open = {1020, 600}, .form = {.fields = fields}, .family = family});
}

} // namespace

namespace air_waybill_desk {

using Awb = AirFreightAwbShipment;
// Positions in kInputs, which kBindings uses to pair an input with a record member. Reordering,
// adding or removing an input means changing this list in step, or a value lands in the wrong
// member. Bill holds the button's place and has no binding.
enum Field { Shipper, Route, ActualWeight, Length, Rate, Bill };

// Weight by volume, in kg from centimetres: 60 x 40 x 50 is 120000, and divided by 5000 gives 24
// kg. Just the length has an input on this form; width and height are whatever the record already
// carries. One dimension at zero or below makes the result 0, and the actual weight then decides.
double volumetricKg(const Awb& w)
{
    return airMarinaLawLodgeAtLeastNothing(w.length_cm) * airMarinaLawLodgeAtLeastNothing(w.width_cm)
           * airMarinaLawLodgeAtLeastNothing(w.height_cm) / 5000;
}

// The heavier of scale weight and volume weight is billed: 18 kg actual against 24 kg by volume
// bills 24, while 30 kg actual bills 30.
double chargeableKg(const Awb& w)
{
    return std::max(airMarinaLawLodgeAtLeastNothing(w.actual_gross_weight_kg), volumetricKg(w));
}

// With 24 chargeable kg at 850, freight is 20400; a 10 percent surcharge adds 2040 and a screening
// fee of 1500 brings the total to 23940.
double total(const Awb& w)
{
    const double freight = airMarinaLawLodgeAtLeastNothing(w.rate_per_chargeable_kg) * chargeableKg(w);
    // The surcharge is held between 0 and 50 percent and applies to freight alone, not to the
    // screening fee. A stored 80 is billed as 50, a stored -5 as 0.
    return freight + freight * std::clamp(w.fuel_surcharge_percent, 0.0, 50.0) / 100
           + airMarinaLawLodgeAtLeastNothing(w.security_screening_fee);
}

// The press is the screening's attestation: the form has no input for it, so the button that
// says "X-Ray Clear" sets it on the record it bills.
bool screened(RegisterDialog&, Awb& w)
{
    w.xray_security_cleared = true;
    // This step never holds a press back; it returns true whatever the record contains.
    return true;
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  X-Ray Clear && Bill AWB");
// The name alone is marked to clear after a write; the other inputs carry no such mark. Designated
// initialisers must keep the order in which RegisterField declares its members, or the table won't
// compile.
constexpr RegisterField kInputs[] = {
    {.text = "Shipper / Consignee Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample route whole in the form's bold face, not only its tail.
    {.value = "NBO -> LHR \u00B7 Express Commercial", .stretch = 1, .minimumWidth = 300},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 50000, .start = 18, .suffix = " kg act"},
    {.kind = FieldKind::Number, .text = "L:", .minimum = 1, .maximum = 500, .start = 60},
    {.kind = FieldKind::Number, .text = "Rate/kg: ", .minimum = 50, .maximum = 20000, .start = 850},
    {.kind = FieldKind::Action, .action = &kBill}};
// Currency comes from a RecordSource instead of an input, which is why it has no value in Field.
constexpr RecordBinding<Awb> kBindings[] = {
    {Shipper, &Awb::shipper_or_consignee_name}, {Route, &Awb::route_and_commodity},
    {ActualWeight, &Awb::actual_gross_weight_kg}, {Length, &Awb::length_cm}, {Rate, &Awb::rate_per_chargeable_kg},
    {RecordSource::Currency, &Awb::currency}};
constexpr RecordColumn<Awb> kColumns[] = {
    {{"AWB #"}, {.member = &Awb::awb_number}},
    {{"Shipper & Route", ColumnFit::Stretch},
     {.member = &Awb::shipper_or_consignee_name, .joined = &Awb::route_and_commodity}},
    {{"Chargeable Wt"}, {.text = [](const Awb& w) {
         // Rounded to one decimal for display only; total() uses the unrounded weight, so a sum
         // checked by hand from this cell can differ slightly.
         return QStringLiteral("%1 kg (vol %2)").arg(QString::number(chargeableKg(w), 'f', 1),
                                                     QString::number(volumetricKg(w), 'f', 1)); }}},
    {{"Total Charges"}, {.text = [](const Awb& w) { return industry::money(total(w), w.currency); }}},
    {{"Receipt"}, {.text = [](const Awb& w) { return QStringLiteral("\u2713 ") + w.receipt_doc_number; }}}};
// The screening flag has to be set in prepare, ahead of the post, because the post receives the
// record and no input supplies the flag. The payment method is fixed as a template argument, as
// the form doesn't ask for one.
constexpr RecordAction<Awb> kActions[] = {
    {.button = &kBill, .prepare = &screened,
     .post = &industry::gatedPost<&VaultDatabase::screenAndBillAirFreightAwb, industry::kMPesa>,
     .refusedTitle = "AWB Security Blocked", .doneTitle = {"AWB Uplift Cleared \u2014 %1", &Awb::awb_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace air_waybill_desk

namespace marina_berth_desk {

using Stay = MarinaYachtBerthStay;
// Positions in kInputs, as on the air desk. The enum is unscoped and reuses the name Length, so
// the desk's own namespace is what keeps the two apart.
enum Field { Vessel, Clearance, Length, Nights, ShorePower, Settle };

// Mooring is length x nights x rate, then power and the slipway fee are added. 42 ft for 5 nights
// at 100 is 21000, and 150 kWh at 30 adds 4500, giving 25500 with no haul-out.
double total(const Stay& s)
{
    // Length and nights are floored at one, not zero, so a record with 0 nights is still charged
    // for one. The rates and the power used may drop to zero.
    return std::max(s.vessel_length_overall_ft, 1.0) * std::max(s.mooring_nights, 1)
               * airMarinaLawLodgeAtLeastNothing(s.rate_per_foot_per_night)
           + airMarinaLawLodgeAtLeastNothing(s.shore_power_kwh_used)
                 * airMarinaLawLodgeAtLeastNothing(s.rate_per_shore_kwh)
           + airMarinaLawLodgeAtLeastNothing(s.slipway_haul_out_fee);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Harbor Clear && Receipt");
constexpr RegisterField kInputs[] = {
    {.text = "Vessel Name & Captain", .stretch = 1, .clearedAfterWrite = true},
    // The departure gate reads this reference: it starts empty, the sample only a hint, so no
    // vessel is cleared on a clearance nobody typed.
    {.text = "KMA-KLF-2026-304"},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 300, .start = 42, .suffix = " ft LOA"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 365, .start = 5, .suffix = " nights"},
    {.kind = FieldKind::Number, .maximum = 10000, .start = 150, .suffix = " kWh"},
    {.kind = FieldKind::Action, .action = &kSettle}};
// The two rates and the slipway fee that total() reads aren't bound here: they stay as the record
// has them.
constexpr RecordBinding<Stay> kBindings[] = {
    {Vessel, &Stay::vessel_name_and_captain}, {Clearance, &Stay::harbor_master_clearance_ref},
    {Length, &Stay::vessel_length_overall_ft}, {Nights, &Stay::mooring_nights},
    {ShorePower, &Stay::shore_power_kwh_used}, {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Berth #"}, {.member = &Stay::berth_ticket_number}},
    {{"Vessel & Slip", ColumnFit::Stretch},
     {.member = &Stay::vessel_name_and_captain, .joined = &Stay::berth_pier_and_slip}},
    // Length and nights as stored: the tariff's floor of one is the total's, not the record's.
    {{"LOA \u00D7 Nights"}, {.text = [](const Stay& s) {
         // The length is rounded to whole feet here but not in the total: 42.6 shows as 43ft and
         // is billed as 42.6.
         return QStringLiteral("%1ft \u00D7 %2n").arg(QString::number(s.vessel_length_overall_ft, 'f', 0))
             .arg(s.mooring_nights); }}},
    {{"Total Charges"}, {.text = [](const Stay& s) { return industry::money(total(s), s.currency); }}},
    {{"Clearance & Receipt"}, {.text = [](const Stay& s) {
         // Both texts go in through one arg() call, which replaces the markers in a single pass.
         // With chained calls, a typed reference containing "%2" would itself be filled with the
         // receipt number.
         return QStringLiteral("\u2713 %1 / %2").arg(s.harbor_master_clearance_ref, s.receipt_doc_number); }}}};
// There is no prepare step, so nothing here alters the clearance reference between the form and
// the post.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kSettle,
     .post = &industry::gatedPost<&VaultDatabase::settleMarinaBerthAndClearDeparture, industry::kMPesa>,
     .refusedTitle = "Marina Departure Blocked",
     .doneTitle = {"Vessel Cleared \u2014 %1", &Stay::berth_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace marina_berth_desk

namespace advocate_trust_desk {

using Matter = AdvocateClientTrustMatter;
// The first five values match the first five inputs, and kBindings uses just those. An input
// inserted among them shifts the ones after it.
enum Field { Title, Advocate, Escrow, Fee, Disbursements, Open };

// The fee note is the legal fee plus disbursements, with negatives counted as zero: 120000 + 35000
// = 155000. The fee column and trustRemaining() both use it, so the two cells of a row can't
// disagree.
double feeNote(const Matter& m)
{
    return airMarinaLawLodgeAtLeastNothing(m.advocate_scale_legal_fee)
           + airMarinaLawLodgeAtLeastNothing(m.court_and_registry_disbursements);
}

// The escrow as held, the fee note above it leaving nothing rather than a debt.
double trustRemaining(const Matter& m)
{
    // The floor is applied after the subtraction: 500000 held less 155000 leaves 345000, while
    // 100000 held leaves 0, not -55000.
    return std::max(m.client_trust_escrow_held - feeNote(m), 0.0);
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  Verify LSK && Bill Fee Note");
// The inputs marked row 1 form the second line. The Stretch entry takes a place in the table
// though it holds no value, so it counts when positions are worked out.
constexpr RegisterField kInputs[] = {
    {.text = "Client & Conveyancing / Litigation Matter Title", .stretch = 1, .clearedAfterWrite = true},
    // The practice gate reads the advocate and the practising certificate: typed for each fee
    // note, the sample only a hint.
    {.text = "Adv. W. Chepkoech \u00B7 LSK/2026/04718"},
    {.kind = FieldKind::Number, .text = "Escrow: ", .row = 1, .maximum = 500000000, .start = 500000},
    {.kind = FieldKind::Number, .text = "Fee: ", .row = 1, .minimum = 1000, .maximum = 100000000, .start = 120000},
    {.kind = FieldKind::Number, .text = "Disb: ", .row = 1, .maximum = 50000000, .start = 35000},
    {.kind = FieldKind::Stretch, .row = 1, .stretch = 1},
    {.kind = FieldKind::Action, .row = 1, .action = &kOpen}};
constexpr RecordBinding<Matter> kBindings[] = {
    {Title, &Matter::client_and_matter_title}, {Advocate, &Matter::advocate_name_and_lsk_pc_ref},
    {Escrow, &Matter::client_trust_escrow_held}, {Fee, &Matter::advocate_scale_legal_fee},
    {Disbursements, &Matter::court_and_registry_disbursements}, {RecordSource::Currency, &Matter::currency}};
constexpr RecordColumn<Matter> kColumns[] = {
    {{"Matter #"}, {.member = &Matter::matter_number}},
    {{"Client Matter & Advocate PC", ColumnFit::Stretch},
     {.member = &Matter::client_and_matter_title, .joined = &Matter::advocate_name_and_lsk_pc_ref}},
    {{"Fee Note + Disb"}, {.text = [](const Matter& m) { return industry::money(feeNote(m), m.currency); }}},
    {{"Trust Bal Rem"}, {.text = [](const Matter& m) { return industry::money(trustRemaining(m), m.currency); }}},
    {{"Invoice"}, {.text = [](const Matter& m) { return QStringLiteral("\u2713 ") + m.fee_note_invoice_doc; }}}};
// No payment method is passed to gatedPost, unlike the air and berth desks, and the posted
// document is announced as an invoice, not a receipt.
constexpr RecordAction<Matter> kActions[] = {
    {.button = &kOpen, .post = &industry::gatedPost<&VaultDatabase::openMatterAndBillAdvocateFeeNote>,
     .refusedTitle = "LSK Gate Blocked", .doneTitle = {"Legal Fee Note Billed \u2014 %1", &Matter::matter_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}}};
// clang-format on

// The matter's two texts whole beside the three amounts, each box wide enough for the largest sum
// it takes, and the action make a row wider than a laptop's screen: the amounts and the action
// go on a second line under the texts, the two lines in a panel that a module view takes into its
// record form as it takes a row.
constexpr RegisterFrame twoLines(RegisterFrame frame)
{
    // The frame arrives by value, so these settings change this desk's copy alone and the shared
    // compact frame stays as it is for the other three.
    frame.form.panel = RegisterForm::Panel::SubtlePanel;
    frame.form.left = frame.form.right = 14;
    frame.form.top = frame.form.bottom = 12;
    return frame;
}

} // namespace advocate_trust_desk

namespace safari_lodge_desk {

using Folio = SafariLodgeGuestFolio;
enum Field { Guest, Tent, Adults, Children, Nights, Checkout };

// Sharing rates and the levy multiply by nights; the extras are added once. For 2 adults at 20000
// and 1 child at 10000 over 3 nights the stay is 150000, a levy of 1000 for 3 heads adds 9000, and
// extras of 5000 make 164000.
double total(const Folio& f)
{
    // The floored counts are kept in locals so that the stay and the levy use the same party. A
    // record with 0 adults, 0 children and 0 nights is charged as one adult for one night, in both
    // parts.
    const int adults = std::max(f.adult_guests_count, 1);
    const int children = std::max(f.child_guests_count, 0);
    const int nights = std::max(f.nights_stayed, 1);
    // Children pay their own nightly rate but the same levy as adults, since the levy counts
    // adults + children.
    return (adults * airMarinaLawLodgeAtLeastNothing(f.adult_per_night_sharing_rate)
            + children * airMarinaLawLodgeAtLeastNothing(f.child_per_night_rate))
               * nights
           + airMarinaLawLodgeAtLeastNothing(f.conservancy_park_levy_per_person_night) * (adults + children) * nights
           + airMarinaLawLodgeAtLeastNothing(f.game_drive_and_bush_dinner_extras);
}

// clang-format off
constexpr RegisterAction kCheckout = industry::primaryAction("  Checkout && Receipt Folio");
constexpr RegisterField kInputs[] = {
    {.text = "Guest Name & Origin", .stretch = 1, .clearedAfterWrite = true},
    // Likewise the sample tent.
    {.value = "Mara River Luxury Tent #06", .stretch = 1, .minimumWidth = 250},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 10, .start = 2, .suffix = " adults"},
    {.kind = FieldKind::Whole, .maximum = 10, .start = 1, .suffix = " kids"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 60, .start = 3, .suffix = " nights"},
    {.kind = FieldKind::Action, .action = &kCheckout}};
// The nightly rates, the levy and the extras have no input, so total() takes them from the record
// as it stands.
constexpr RecordBinding<Folio> kBindings[] = {
    {Guest, &Folio::guest_name_and_origin}, {Tent, &Folio::tent_or_cottage_label},
    {Adults, &Folio::adult_guests_count}, {Children, &Folio::child_guests_count}, {Nights, &Folio::nights_stayed},
    {RecordSource::Currency, &Folio::currency}};
constexpr RecordColumn<Folio> kColumns[] = {
    {{"Folio #"}, {.member = &Folio::folio_number}},
    {{"Guest & Luxury Tent", ColumnFit::Stretch},
     {.member = &Folio::guest_name_and_origin, .joined = &Folio::tent_or_cottage_label}},
    // The party as stored: the floors of one adult and one night are the total's.
    {{"Guests \u00D7 Nights"}, {.text = [](const Folio& f) {
         return QStringLiteral("%1A/%2C \u00D7 %3n").arg(f.adult_guests_count).arg(f.child_guests_count)
             .arg(f.nights_stayed); }}},
    {{"Total Folio"}, {.text = [](const Folio& f) { return industry::money(total(f), f.currency); }}},
    {{"Receipt"}, {.text = [](const Folio& f) { return QStringLiteral("\u2713 ") + f.receipt_doc_number; }}}};
// This desk posts through paidPost where the other three use gatedPost, and it has no prepare
// step.
constexpr RecordAction<Folio> kActions[] = {
    {.button = &kCheckout, .post = &industry::paidPost<&VaultDatabase::settleSafariLodgeFolio>,
     .refusedTitle = "Safari Folio Blocked", .doneTitle = {"Lodge Folio Settled \u2014 %1", &Folio::folio_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace safari_lodge_desk

// A namespace-scope const has internal linkage unless an extern declaration comes before it, so
// the header include must stay for other sources to reach these registers.
const RecordRegister<AirFreightAwbShipment> kAirFreightAwbDesk{
    .frame = airMarinaLawLodgeFrame("Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)",
                                    air_waybill_desk::kInputs, &FamilyRegistry::airFreightAwbShipments),
    .columns = air_waybill_desk::kColumns,
    .form = air_waybill_desk::kBindings,
    .actions = air_waybill_desk::kActions,
    .records = &VaultDatabase::getAirFreightAwbShipments,
    .opens = &industry::storePresent};

const RecordRegister<MarinaYachtBerthStay> kMarinaYachtBerthsDesk{
    .frame = airMarinaLawLodgeFrame("Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)",
                                    marina_berth_desk::kInputs, &FamilyRegistry::marinaYachtBerths),
    .columns = marina_berth_desk::kColumns,
    .form = marina_berth_desk::kBindings,
    .actions = marina_berth_desk::kActions,
    .records = &VaultDatabase::getMarinaYachtBerthStays,
    .opens = &industry::storePresent};

// The only frame that passes through twoLines(), because its inputs are the only ones split over
// two rows; the row numbers and this wrapper belong together.
const RecordRegister<AdvocateClientTrustMatter> kAdvocateTrustMattersDesk{
    .frame = advocate_trust_desk::twoLines(
        airMarinaLawLodgeFrame("Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)",
                               advocate_trust_desk::kInputs, &FamilyRegistry::advocateTrustMatters)),
    .columns = advocate_trust_desk::kColumns,
    .form = advocate_trust_desk::kBindings,
    .actions = advocate_trust_desk::kActions,
    .records = &VaultDatabase::getAdvocateTrustMatters,
    .opens = &industry::storePresent};

// The record type in the template argument ties the parts together: bindings, columns and actions
// written for another desk's record wouldn't compile here. The frame's field list has no such tie,
// so the right kInputs must be passed by hand.
const RecordRegister<SafariLodgeGuestFolio> kSafariLodgeFoliosDesk{
    .frame = airMarinaLawLodgeFrame(
        "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)",
        safari_lodge_desk::kInputs, &FamilyRegistry::safariLodgeFolios),
    .columns = safari_lodge_desk::kColumns,
    .form = safari_lodge_desk::kBindings,
    .actions = safari_lodge_desk::kActions,
    .records = &VaultDatabase::getSafariLodgeFolios,
    .opens = &industry::storePresent};

} // namespace zuvenika
