/*
 * Three point-of-sale desks are described here as tables of data: car park exits, studio gear
 * rentals and ward stays. For each desk, kInputs lays out the form, kBindings carries the typed
 * values into a record, kColumns turns stored records into cells, and kActions ties each button to
 * a store call that posts or refuses. A car park ticket is finished in one step, while a rental or
 * a stay is opened from the form and closed later by a button on its own row. The enums number
 * fields and columns, so their order must follow the tables.
 */
#include "pages/pos/industry/CarParkGearWardDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace car_park_desk {

using Ticket = CarParkBarrierTicket;
// Positions in kInputs, counted from zero: Plate is 0 and Settle, the button, is 4. A field
// inserted in the middle of one list and not the other would send typed values to the wrong
// members.
enum Field { Plate, Mode, Hours, Rate, Settle };

// The plate is kept as the barrier camera reads it: upper case, whatever was typed.
bool upperPlate(RegisterDialog&, Ticket& t)
{
    // Only the letter case changes: "kdn 882l" is kept as "KDN 882L", inner space included.
    t.vehicle_plate_number = t.vehicle_plate_number.toUpper();
    return true;
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Open Barrier && Receipt");
// Each choice pairs the words the clerk sees with an underscored key. The label can be reworded
// freely; a change to the key also touches whatever compares ticket modes.
constexpr RegisterChoice kModes[] = {{"Hourly Visitor Tariff", "hourly_visitor"},
                                     {"Lost Ticket Penalty", "lost_ticket_penalty"},
                                     {"Monthly Season Pass", "monthly_season_pass"}};
// Hours run from half an hour to 240, which is ten days. Only the plate is emptied after a write,
// so the next vehicle starts from an empty plate.
constexpr RegisterField kInputs[] = {
    {.text = "Vehicle Plate (e.g. KDN 882L)", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kModes},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 240, .start = 3.5, .suffix = " hrs"},
    {.kind = FieldKind::Number, .text = "Rate/hr: ", .minimum = 10, .maximum = 5000, .start = 100},
    {.kind = FieldKind::Action, .action = &kSettle}};
// Settle has no binding because a button holds no value. The currency comes from the desk through
// RecordSource::Currency and is not typed, so the clerk cannot choose it here.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Plate, &Ticket::vehicle_plate_number}, {Mode, &Ticket::ticket_mode}, {Hours, &Ticket::hours_parked},
    {Rate, &Ticket::hourly_rate}, {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Vehicle Plate & Mode", ColumnFit::Stretch},
     {.member = &Ticket::vehicle_plate_number, .joined = &Ticket::ticket_mode}},
    {{"Duration"}, {.text = [](const Ticket& t) {
         // The money formatter is borrowed for a plain number, with one decimal and no thousands
         // grouping: 3.5 hours reads "3.5 hrs".
         return moneyText(t.hours_parked, {.decimals = 1, .grouped = false}) + QStringLiteral(" hrs"); }}},
    {{"Barrier Fee"}, {.text = [](const Ticket& t) { return industry::money(carParkBarrierFee(t), t.currency); }}},
    {{"Receipt"}, {.text = [](const Ticket& t) { return QStringLiteral("\u2713 ") + t.receipt_doc_number; }}}};
// upperPlate has to run as the prepare step, before the post, so that the ticket handed to the
// store already carries the upper-case plate.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kSettle, .prepare = &upperPlate, .post = &industry::paidPost<&VaultDatabase::settleCarParkBarrierExit>, .refusedTitle = "Barrier Blocked",
     .doneTitle = {"Barrier Opened \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace car_park_desk

namespace studio_gear_desk {

using Rental = StudioGearRentalCheckout;
// Positions in kInputs; Checkout is the button and has no binding.
enum Field { Client, Kit, Days, Rate, Deposit, Checkout };
// Positions in kColumns. Settlement is the one used below, to place the return button, so a column
// added before it must be added here too or the button moves to another column.
enum Column { Number, ClientKit, BaseFee, Held, Status, Settlement };

// The match is exact, so any other status, an empty one included, counts as still out.
bool returned(const Rental& r)
{
    return r.status == QLatin1String("returned_settled");
}

// Decides whether a row offers the return button. As the plain opposite of returned(), it keeps
// the button and the settled texts from appearing together on one rental.
bool out(const Rental& r)
{
    return !returned(r);
}

// A clean return charges nothing: the whole deposit goes back on the store's credit note, which the
// toast names.
bool cleanReturn(RegisterDialog& d, Rental& r, QString* posted, QString* error)
{
    // Both charges are sent as zero and the document slot is null, so the call itself hands back
    // no document and the credit note's number has to be looked up afterwards. On a refusal the
    // method leaves at once, with posted untouched.
    if (!d.store().returnStudioGearAndSettleCharges(d.tenant(), r.id, 0, 0, QString::fromUtf8(industry::kMPesa),
                                                    nullptr, error))
        return false;
    // Emptied first, so that a rental not found, or one stored without a refund document, leaves
    // an empty text, for which the toast has its own wording.
    posted->clear();
    // The record in hand still holds what the row knew before the return, since only its id went
    // to the store. The rentals are therefore read afresh and matched by that id to reach the new
    // refund document.
    for (const Rental& stored : d.store().getStudioGearRentals(d.tenant()))
        if (stored.id == r.id)
            *posted = stored.deposit_refund_doc;
    // The return is already stored by now, so a missing note number does not turn success into
    // failure.
    return true;
}

// clang-format off
constexpr RegisterAction kCheckout = industry::primaryAction("  Checkout Kit && Receipt");
constexpr RegisterAction kReturn{.text = "Clean Return", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Production Crew / Client Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough to show the kit's serials whole; the rate and the deposit in whole shillings, so
    // that the row still fits a laptop's screen.
    {.value = "Sony FX6 + 24-70 GM II + Aputure 600d", .stretch = 1, .minimumWidth = 320},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 90, .start = 3, .suffix = " days"},
    {.kind = FieldKind::Number, .text = "Rate/d: ", .minimum = 500, .maximum = 500000, .start = 18000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Dep Hold: ", .maximum = 1000000, .start = 30000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kCheckout}};
// Five values fill a new rental, four typed and one, the currency, from the desk. Status and
// document numbers are not set from the form.
constexpr RecordBinding<Rental> kBindings[] = {
    {Client, &Rental::production_client_name}, {Kit, &Rental::gear_kit_and_serials},
    {Days, &Rental::rental_days_booked}, {Rate, &Rental::daily_rental_rate},
    {Deposit, &Rental::security_deposit_held}, {RecordSource::Currency, &Rental::currency}};
// Must keep the order of the Column enum, because the return button finds its cell by that number.
constexpr RecordColumn<Rental> kColumns[] = {
    {{"Rental #"}, {.member = &Rental::rental_number}},
    {{"Client & Serialized Kit", ColumnFit::Stretch},
     {.member = &Rental::production_client_name, .joined = &Rental::gear_kit_and_serials}},
    {{"Base Fee"}, {.text = &industry::amountCell<Rental, industry::kStudioGearPolicy>}},
    {{"Deposit Held"}, {.text = [](const Rental& r) { return industry::money(r.security_deposit_held, r.currency); }}},
    {{"Status"}, {.text = [](const Rental& r) {
         return returned(r) ? QStringLiteral("\u2713 Refund ") + moneyText(studioGearRefundableDeposit(r), {.decimals = 0})
                            : QStringLiteral("Checked Out"); }}},
    {{"Return Settlement"}, {.text = [](const Rental& r) {
         // Empty while the kit is out, which leaves the cell to the return button; after the
         // return it shows the settlement document.
         return returned(r) ? QStringLiteral("\u2713 ") + r.settlement_doc_number : QString(); }}}};
// The first action writes a new rental from the form. The second works on an existing row: out()
// decides where it is offered, Settlement says in which column, and cleanReturn does the work in
// place of the paidPost wrapper.
constexpr RecordAction<Rental> kActions[] = {
    {.button = &kCheckout, .post = &industry::paidPost<&VaultDatabase::checkOutStudioGearKit>, .refusedTitle = "Checkout Blocked",
     .doneTitle = {"Kit Checked Out \u2014 %1", &Rental::rental_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kReturn, .column = Settlement, .offered = &out, .keepRows = true, .post = &cleanReturn,
     .refusedTitle = "Return Blocked", .doneTitle = {"Gear Kit Returned Clean"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Rental&, const QString& note) {
         // The note is the text cleanReturn left in posted, so this wording depends on that method
         // clearing it before the search.
         return note.isEmpty() ? QStringLiteral("Full security deposit released")
                               : QStringLiteral("Full security deposit refunded on ") + note; }}}};
// clang-format on

} // namespace studio_gear_desk

namespace ward_desk {

using Stay = MedicalWardAdmissionStay;
// Positions in kInputs, matched by kBindings; Admit is the button.
enum Field { Patient, WardBed, BedRate, Deposit, Admit };
// Positions in kColumns; the discharge button is placed by Clearance, the last of them.
enum Column { Number, PatientBed, DepositPaid, Gross, Status, Clearance };

// A discharge from the row settles the standard stay: four bed-days, the theatre pack and the
// nursing and lab fees, cleared by the attending clinician and receipted to the patient.
constexpr int kDischargeBedDays = 4;
// Sent unchanged with every discharge made from the row, as is the nursing fee below. At the
// form's starting rate of 6,500, four bed-days come to 26,000, and these two fixed fees add up to
// 32,000 beside them.
constexpr double kTheatreFee = 24000;
constexpr double kNursingFee = 8000;

// Compares the whole status text, so a stay with any other status still counts as admitted.
bool discharged(const Stay& s)
{
    return s.status == QLatin1String("discharged_cleared");
}

// Offers the discharge button on a row until the stay is settled, and withdraws it afterwards, so
// that the same stay is not offered for discharge twice.
bool admitted(const Stay& s)
{
    return !discharged(s);
}

// The row's counterpart to the admission: it takes nothing from the form, only the stay's id from
// the row and the fixed amounts above.
bool discharge(RegisterDialog& d, Stay& s, QString* posted, QString* error)
{
    // Filled in by the store through the pointer; its number is what the toast shows as the final
    // settlement.
    FinancialDocument settlement;
    // The clinician's title, the document kind and the payment method are fixed texts here, so
    // each discharge from this desk is sent with the same three.
    const bool stored = d.store().dischargeWardPatientAndClearBill(
        d.tenant(), s.id, kDischargeBedDays, kTheatreFee, kNursingFee, QStringLiteral("Attending Clinician"),
        QStringLiteral("cash_receipt"), QString::fromUtf8(industry::kMPesa), &settlement, error);
    *posted = settlement.doc_number;
    // posted has been written by now whether or not the store accepted the discharge, so this
    // result is the only sign of success.
    return stored;
}

// clang-format off
constexpr RegisterAction kAdmit = industry::primaryAction("  Admit && Receipt Deposit");
// The doubled ampersand is Qt's way of writing a literal one on a button, where a single one would
// mark a shortcut letter. Window titles and column headings in these tables use a single one.
constexpr RegisterAction kDischarge{.text = "Clear && Discharge", .look = RegisterAction::Look::Plain};
// The ward and bed start from a sample value and stay after a write, while the patient's name is
// emptied for the next admission.
constexpr RegisterField kInputs[] = {
    {.text = "Patient Full Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough to show the ward and bed whole.
    {.value = "Surgical Wing \u00B7 Bed B-04", .stretch = 1, .minimumWidth = 215},
    {.kind = FieldKind::Number, .text = "Bed/d: ", .minimum = 500, .maximum = 200000, .start = 6500},
    {.kind = FieldKind::Number, .text = "Deposit: ", .maximum = 2000000, .start = 15000},
    {.kind = FieldKind::Action, .action = &kAdmit}};
// The bed rate is stored with the stay at admission, which is why discharge() has no rate to pass.
constexpr RecordBinding<Stay> kBindings[] = {
    {Patient, &Stay::patient_name}, {WardBed, &Stay::ward_and_bed_label}, {BedRate, &Stay::daily_bed_rate},
    {Deposit, &Stay::interim_deposit_paid}, {RecordSource::Currency, &Stay::currency}};
// Must keep the order of the Column enum. The gross bill is worked out from the record by
// wardGrossCharge, while the deposit is shown as stored.
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Admission #"}, {.member = &Stay::admission_number}},
    {{"Patient & Ward Bed", ColumnFit::Stretch}, {.member = &Stay::patient_name, .joined = &Stay::ward_and_bed_label}},
    {{"Deposit Paid"}, {.text = [](const Stay& s) { return industry::money(s.interim_deposit_paid, s.currency); }}},
    {{"Gross Bill"}, {.text = [](const Stay& s) { return industry::money(wardGrossCharge(s), s.currency); }}},
    {{"Status"}, {.text = [](const Stay& s) {
         // Once discharged, the cell names who cleared the stay and not merely that it is closed.
         return discharged(s) ? QStringLiteral("\u2713 By ") + s.discharge_cleared_by : QStringLiteral("Admitted"); }}},
    {{"Discharge Clearance"}, {.text = [](const Stay& s) {
         // Empty until the discharge, since the button stands in this column for an admitted
         // patient.
         return discharged(s) ? QStringLiteral("\u2713 ") + s.discharge_settlement_doc : QString(); }}}};
// keepRows is set on the row action alone; the admission, which adds a record, goes without it.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kAdmit, .post = &industry::paidPost<&VaultDatabase::admitWardPatientWithDeposit>, .refusedTitle = "Admission Blocked",
     .doneTitle = {"Patient Admitted \u2014 %1", &Stay::admission_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}},
    {.button = &kDischarge, .column = Clearance, .offered = &admitted, .keepRows = true, .post = &discharge,
     .refusedTitle = "Discharge Blocked", .doneTitle = {"Patient Discharged & Cleared"},
     .doneDetail = {.format = "Final Settlement %1", .posted = true}}};
// clang-format on

} // namespace ward_desk

// A const at namespace scope is private to its source unless declared extern first, so the include
// of the desk's header is what lets other sources link to it. The named members must also stay in
// the order the struct declares them, or the initialiser does not compile.
const RecordRegister<CarParkBarrierTicket> kCarParkBarrierDesk{
    .frame = industry::compactFrame(
        {.title = "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)",
         .open = {980, 600},
         .form = {.fields = car_park_desk::kInputs},
         .family = &FamilyRegistry::carParkBarrierTickets}),
    .columns = car_park_desk::kColumns,
    .form = car_park_desk::kBindings,
    .actions = car_park_desk::kActions,
    .records = &VaultDatabase::getCarParkBarrierTickets,
    .opens = &industry::storePresent};

// The tables it refers to are constexpr arrays at namespace scope, which live as long as the
// program, so the register can point at them at any time.
const RecordRegister<StudioGearRentalCheckout> kStudioGearRentalDesk{
    .frame = industry::compactFrame(
        {.title = "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)",
         .open = {980, 600},
         .form = {.fields = studio_gear_desk::kInputs},
         .family = &FamilyRegistry::studioGearRentals}),
    .columns = studio_gear_desk::kColumns,
    .form = studio_gear_desk::kBindings,
    .actions = studio_gear_desk::kActions,
    .records = &VaultDatabase::getStudioGearRentals,
    .opens = &industry::storePresent};

// Its rows come through the shared member, where the two desks above use records; a change to how
// this desk lists its stays therefore starts from sharedMedicalWardAdmissions.
const RecordRegister<MedicalWardAdmissionStay> kMedicalWardAdmissionsDesk{
    .frame = industry::compactFrame(
        {.title = "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
         .open = {1020, 600},
         .form = {.fields = ward_desk::kInputs},
         .family = &FamilyRegistry::medicalWardAdmissions}),
    .columns = ward_desk::kColumns,
    .form = ward_desk::kBindings,
    .actions = ward_desk::kActions,
    .shared = &VaultDatabase::sharedMedicalWardAdmissions,
    .opens = &industry::storePresent};

} // namespace zuvenika
