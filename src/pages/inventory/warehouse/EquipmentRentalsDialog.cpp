/*
 * Describes the hire-out register as constant tables (form fields, bindings, columns and two
 * button actions), which the RecordRegister at the end gathers for the register code to run. A
 * check-out takes a Rental read from the form, adds the item name in its prepare step and hands it
 * to VaultCore in its store step. A check-in starts from a listed row, asks for a deduction and
 * lets VaultCore's answer overwrite that row's contract. The tables refer to one another by
 * position and by address, so fields, columns and action objects have to be changed together.
 */
#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QInputDialog>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Rental = EquipmentRentalContract;

constexpr RegisterAction kRentalCheckOut{.text = "  Check-Out Rental (RNT)", .glyph = 0xF084};
// Qt reads a single ampersand in a button text as a shortcut mark, so it is doubled to show one.
constexpr RegisterAction kRentalCheckIn{.text = " Check-In && Refund Dep"};

// The names follow the entries of kRentalFields one for one; a field added or moved in one has to
// be added or moved in the other, or lookups such as list(RentalField::Equipment) reach another
// box.
enum class RentalField : int { Client, Phone, Equipment, Qty, Days, Rate, Deposit, LateFee, Payment, CheckOut };
// An entry with the same row and column as the one before it shares that cell, as Qty and Days do.
constexpr RegisterField kRentalFields[] = {
    {.kind = FieldKind::Text, .text = "Client Full Name / Event Hirer", .label = "Client:", .row = 0, .column = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "+2547XXXXXXXX", .label = "Phone:", .row = 0, .column = 3},
    {.kind = FieldKind::Choice, .label = "Equipment:", .row = 1, .column = 1, .minimumContents = 20},
    // The boxes that share a label carry their own names, which the record form shows each under.
    {.kind = FieldKind::Whole, .label = "Qty & Days:", .row = 1, .column = 3, .minimum = 1, .maximum = 100000, .start = 1,
     .caption = "Quantity"},
    {.kind = FieldKind::Whole, .row = 1, .column = 3, .minimum = 1, .maximum = 365, .start = 3, .suffix = " days",
     .caption = "Days Booked"},
    {.kind = FieldKind::Sum, .label = "Daily Rate:", .row = 2, .column = 1, .minimum = 1, .maximum = 99999999, .start = 1500},
    {.kind = FieldKind::Sum, .label = "Deposit & Late/d:", .row = 2, .column = 3, .maximum = 99999999, .start = 5000,
     .caption = "Security Deposit"},
    {.kind = FieldKind::Sum, .row = 2, .column = 3, .maximum = 9999999, .start = 500, .caption = "Late Fee per Day"},
    {.kind = FieldKind::Choice, .row = 2, .column = 3, .choices = kRegisterPaymentMethods, .width = RegisterField::Width::Fixed,
     .caption = "Payment Method"},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .width = RegisterField::Width::Fixed, .action = &kRentalCheckOut}};
// Weights of grid columns 0 to 3; the fields themselves stand in columns 1 and 3.
constexpr int kRentalStretch[] = {1, 1, 3, 2};
// Payment is left out because it is no part of the contract: the check-out passes it to the store
// as an argument of its own. The currency has no box and comes from the register.
constexpr RecordBinding<Rental> kRentalBindings[] = {
    {RentalField::Client, &Rental::customer_name}, {RentalField::Phone, &Rental::customer_phone},
    {RentalField::Equipment, &Rental::item_id}, {RentalField::Qty, &Rental::qty_rented}, {RentalField::Days, &Rental::days_booked},
    {RentalField::Rate, &Rental::daily_rate}, {RentalField::Deposit, &Rental::security_deposit},
    {RentalField::LateFee, &Rental::late_fee_per_day}, {RecordSource::Currency, &Rental::currency}};

// This one test decides the status text, its colour and whether the check-in button is offered, so
// the three cannot disagree. A status other than exactly "returned" counts as still checked out.
bool returned(const Rental& c)
{
    return c.status == QLatin1String("returned");
}

QString wholeMoney(double value)
{
    return moneyText(value, {.decimals = 0});
}

constexpr RecordColumn<Rental> kRentalColumns[] = {
    {{"Rental #"}, {.member = &Rental::rental_number, .look = CellLook::Number}},
    {{"Hirer & Equipment", ColumnFit::Stretch}, {.text = [](const Rental& c) {
        // The quantity is shown without decimals and the days follow in brackets, so 2 tents for 3
        // days end in "(3d)".
        return QStringLiteral("%1 \u00B7 %2 %3 (%4d)").arg(c.customer_name, QString::number(c.qty_rented, 'f', 0), c.item_name).arg(c.days_booked); }}},
    // The hire fee: quantity x daily rate x the days booked (at least one).
    {{"Hire Fee & Deposit"}, {.text = [](const Rental& c) {
        // The currency is named once in the arguments but used twice through %1. With 2 pieces at
        // 1500 a day for 3 days the hire is 9000; a contract with 0 days is charged as 1 day,
        // giving 3000.
        return QStringLiteral("Hire %1 %2\nDep %1 %3")
            .arg(c.currency, wholeMoney(c.qty_rented * c.daily_rate * std::max(c.days_booked, 1)), wholeMoney(c.security_deposit)); }}},
    {{"Due Date"}, {.member = &Rental::due_return_date}},
    {{"Status & Settlement"}, {.text = [](const Rental& c) {
        // The receipt number shows while the equipment is out; once returned, the refunded deposit
        // takes its place.
        return returned(c) ? QStringLiteral("RETURNED \u00B7 Refund %1 %2").arg(c.currency, wholeMoney(c.deposit_refunded))
                           : QStringLiteral("CHECKED OUT \u00B7 ") + c.receipt_doc_number; },
                               .look = CellLook::Status, .colourOf = [](const Rental& c) { return returned(c) ? "#059669" : "#D97706"; }}},
    // Fitting the column to its contents sees only texts: the buttons set its width as they show.
    {.column = {"Actions", ColumnFit::Widgets}, .buttonMargin = 4}};

// Each action is tied to its button by the address of the RegisterAction: the check-out button is
// a field of the form, the check-in button stands in column 5 of the rows, counted from 0, which
// is the Actions column.
constexpr RecordAction<Rental> kRentalActions[] = {
    {.button = &kRentalCheckOut, .prepare = [](RegisterDialog& d, Rental& c) {
         // The binding fills only the item's id, so the name for the contract is cut from the
         // chosen list text, up to the first " (".
         const QString listed = d.fields().list(RentalField::Equipment)->currentText();
         // Without such a bracket indexOf gives -1, and left(-1) keeps the whole text.
         c.item_name = listed.left(listed.indexOf(QStringLiteral(" (")));
         return true; },
     .store = [](RegisterDialog& d, Rental& c, QString* error) {
         // The store fills this receipt during the check-out; only its number is kept, for the
         // message and the status column.
         FinancialDocument receipt;
         const bool out = d.face<VaultCore>().checkoutEquipmentRental(d.tenant(), c, d.fields().text(RentalField::Payment, true), &receipt, error);
         // Copied before returning, because the done message reads the number from the contract
         // and never sees the receipt itself.
         c.receipt_doc_number = receipt.doc_number;
         return out; },
     .refusedTitle = "Rental Checkout Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Rental Checked Out \u2014 %1", &Rental::rental_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Rental& c) {
         return QStringLiteral("Receipt ") + c.receipt_doc_number + QStringLiteral(" \u00B7 Due ") + c.due_return_date; }}},
    // The deduction is asked for first; cancelled, nothing is stored.
    {.button = &kRentalCheckIn, .column = 5, .offered = [](const Rental& c) { return !returned(c); }, .doneText = "Closed",
     .prepare = [](RegisterDialog& d, Rental& c) {
         bool ok = false;
         // Starts at 0 and takes 0 to 9999999 with two decimals, so a negative deduction cannot be
         // entered. Cancelling leaves ok false, which ends the action before its store step.
         c.damage_or_late_deduction = QInputDialog::getDouble(
             &d, QStringLiteral("Equipment Return & Inspection"),
             QStringLiteral("Damage / cleaning deduction (if any) for %1 (%2):").arg(c.rental_number, c.item_name), 0, 0, 9999999, 2,
             &ok, Qt::WindowFlags(), 1);
         return ok; },
     // The contract as returned replaces the row's copy (its id is read before).
     .store = [](RegisterDialog& d, Rental& c, QString* error) {
         // A copy is needed because the same call gets &c to write to; a reference to c.id could
         // change while the call still reads it.
         const QString id = c.id;
         return d.face<VaultCore>().checkinEquipmentRental(d.tenant(), id, c.damage_or_late_deduction, QString(), &c, error); },
     .refusedTitle = "Check-In Error", .fallback = "The change could not be stored.",
     .doneTitle = {"Equipment Returned \u2014 %1", &Rental::rental_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Rental& c) {
         return QStringLiteral("Refund Deposit: %1 %2").arg(c.currency, moneyText(c.deposit_refunded)); }}}};

// The equipment list is filled from the active items. The prepare step above depends on how these
// entries are worded, so a change of the shown form has to keep the name in front of " (".
constexpr RecordEntries kRentalEntries[] = {
    {.field = RentalField::Equipment, .source = EntrySource::ActiveItems, .shown = EntryShown::Available}};

} // namespace

// The header's extern declaration gives this constant external linkage; without that include a
// namespace-level constexpr would be private to this source and other users would not link.
constexpr RecordRegister<Rental> kEquipmentRentalsRegister{
    .frame = {.minimum = {950, 640}, .open = {1240, 680},
              .opening = RegisterFrame::Opening::Fit, .margins = {.top = 22},
              .headerText = "Equipment, Tools, Tents/Chairs & Asset Hire-Out Register with Refundable Security Deposits",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kRentalFields, .spacing = 10, .columnStretch = kRentalStretch},
              .rowHeight = 46, .family = &FamilyRegistry::equipmentRentals},
    .columns = kRentalColumns, .form = kRentalBindings, .actions = kRentalActions, .entries = kRentalEntries,
    .shared = &VaultCore::sharedEquipmentRentals, .opens = RecordSteps::storeOpen};

} // namespace zuvenika
