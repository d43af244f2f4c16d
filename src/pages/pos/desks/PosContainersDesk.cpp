/*
 * Describes the returnable containers desk as constant tables and supplies the functions they
 * point to. The form fills a new record, whose deposit is adjusted to the chosen terms before
 * issueReturnableContainer stores it; the list is read through getReturnableContainers. A row with
 * containers still out offers a return, which asks for a count and passes it to the store with the
 * record's id. The amounts out and the deposit held are asked of the record itself, so the desk
 * keeps no totals.
 */
#include "pages/pos/desks/PosContainersDesk.h"

#include "pages/pos/desks/PosDesk.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/StatusWords.h"

#include <QInputDialog>

// clang-format off
namespace zuvenika {

namespace {

using Container = ReturnableContainerRecord;

// These are suggestions, not a closed list: the field is Editable, so container_type can hold a
// text typed by the user.
constexpr RegisterChoice kContainerKinds[] = {{"13kg LPG Gas Cylinder Shell"}, {"6kg LPG Gas Cylinder Shell"},
                                              {"24-Bottle Beverage Crate"}, {"20L Water Dispenser Bottle"},
                                              {"Milk Can / Reusable Drum"}};
// The second text of each pair is the code kept in the record's mode. The Log action compares it
// with "deposit_paid", so changing that code here means changing it there too; the wording shown
// is free to change.
constexpr RegisterChoice kContainerTerms[] = {{"Deposit Paid (Refundable on Return)", "deposit_paid"},
                                              {"Empty Swapped (1-for-1 Shell Exchange)", "empty_swapped"},
                                              {"Loaned Shell (Trusted Account)", "loaned_shell"}};
constexpr RegisterAction kContainersLog{.text = "  + Log Container / Shell", .glyph = 0xF2F1, .glyphSize = 13};
// Fitted to the row as every row button: at a fixed height of its own its text was cut.
constexpr RegisterAction kContainersReturn{.text = "Return Empty"};
// The values follow the order of kContainerFields, 0 for the name up to 6 for the Log button, and
// kContainerRequired uses them as ints. The bindings below may stand in another order because each
// names its field.
enum class ContainerField : int { Name, Phone, Kind, Terms, Count, Deposit, Log };
constexpr RegisterField kContainerFields[] = {
    {.kind = FieldKind::Text, .text = "Customer Name *", .row = 0, .stretch = 1},
    {.kind = FieldKind::Text, .text = "Customer Phone", .row = 0, .stretch = 1},
    {.kind = FieldKind::Editable, .label = "Container:", .row = 0, .stretch = 2, .choices = kContainerKinds},
    {.kind = FieldKind::Choice, .label = "Terms:", .row = 1, .stretch = 2, .choices = kContainerTerms},
    {.kind = FieldKind::Whole, .text = "Quantity", .row = 1, .minimum = 1, .maximum = 5000, .start = 1, .suffix = " shells/crates"},
    {.kind = FieldKind::Money, .text = "Deposit ", .row = 1, .maximum = 999999, .start = 2500},
    {.kind = FieldKind::Action, .row = 1, .action = &kContainersLog}};
constexpr RecordBinding<Container> kContainerBindings[] = {
    {ContainerField::Name, &Container::customer_name}, {ContainerField::Kind, &Container::container_type},
    {ContainerField::Phone, &Container::customer_phone}, {ContainerField::Terms, &Container::mode},
    {ContainerField::Count, &Container::qty_issued}, {ContainerField::Deposit, &Container::deposit_per_unit},
    {RecordSource::Currency, &Container::currency}};
constexpr int kContainerRequired[] = {int(ContainerField::Name), int(ContainerField::Kind)};

// The Action column is the seventh, index 6, which the Return Empty button names as its .column.
// Deposit Held uses .make instead of .text because it needs the dialog to format the money.
constexpr RecordColumn<Container> kContainerColumns[] = {
    {{"Ref"}, {.member = &Container::record_number}},
    {{"Customer"}, {.member = &Container::customer_name}},
    {{"Container / Cylinder", ColumnFit::Stretch}, {.member = &Container::container_type}},
    {{"Issued / Out"}, {.text = [](const auto& r) { return QStringLiteral("%1 issued · %2 out").arg(r.qty_issued).arg(r.stillOut()); }}},
    {{"Deposit Held"}, {.make = [](const RegisterDialog& d, const Container& r) { return d.money(r.depositStillHeld()); }}},
    {{"Status"}, {.text = [](const auto& r) { return StatusWords::of(r.status).toUpper(); }}},
    {.column = {"Action", ColumnFit::Actions}, .buttonMargin = 0}};

void returnEmpties(RegisterDialog& d, const Container& r)
{
    // Lives on the stack with the desk as its parent: it is centred over the desk, and its
    // destructor takes it off the parent's list of children, so nothing deletes it twice.
    QInputDialog ask(&d);
    ask.setWindowTitle(QStringLiteral("Return Empty Cylinders / Crates"));
    ask.setLabelText(QStringLiteral("How many empty %1 returned by %2? (Outstanding: %3)")
                         .arg(r.container_type, r.customer_name).arg(r.stillOut()));
    ask.setInputMode(QInputDialog::IntInput);
    // The button is offered only while stillOut() is above 0, so this range is never empty. With 6
    // out the box accepts 1 to 6 and starts at 6, so accepting it at once returns everything.
    ask.setIntRange(1, r.stillOut());
    ask.setIntStep(1);
    ask.setIntValue(r.stillOut());
    if (ask.exec() != QDialog::Accepted)
        return;
    // The desk offers no choice of refund method: each return is sent with "Cash". The store
    // answers only with true or false, so on failure there is no text of its own to pass to
    // notSaved, and the success message is skipped.
    if (!d.face<VaultCore>().returnEmptyContainers(d.tenant(), r.id, ask.intValue(), true, QStringLiteral("Cash"))) {
        d.notSaved(QString());
        return;
    }
    d.changed(QStringLiteral("Empties Returned — ") + r.record_number, QStringLiteral("Empty stock updated & refundable deposit settled."));
}

constexpr RecordAction<Container> kContainerActions[] = {
    // A swap or a loan carries no deposit, whatever the box shows.
    {.button = &kContainersLog, .required = kContainerRequired, .missing = "Enter customer name and container/cylinder type.",
     .prepare = [](RegisterDialog&, Container& r) {
         // The Deposit box starts at 2500 and keeps that value when the terms change, so a loan
         // logged with the box untouched would otherwise be stored with a deposit of 2500 that
         // nobody paid.
         if (r.mode != QLatin1String("deposit_paid"))
             r.deposit_per_unit = 0;
         return true; },
     .save = &VaultCore::issueReturnableContainer, .doneTitle = {"Logged %1", &Container::record_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Container& r) { return r.customer_name + QStringLiteral(" · ") + r.container_type; }},
     .pageChanges = true},
    {.button = &kContainersReturn, .column = 6, .offered = [](const Container& r) { return r.stillOut() > 0; },
     .doneText = "Settled", .own = returnEmpties}};

// The sale's customer, where there is one, is the one the containers go to.
bool prefillCustomer(RegisterDialog& d)
{
    // Both fields stay open to editing, so the containers can also be logged for somebody other
    // than the sale's customer.
    deskCustomerInto(d, ContainerField::Name, ContainerField::Phone);
    return true;
}

} // namespace

constexpr RecordRegister<Container> kPosContainersDesk{
    .frame = deskBookingFrame({.minimum = {880, 560},
                               .open = {1080, 600}, .headerText = "Returnable Crates, LPG Gas Cylinder Shells & Water Bottle Deposits",
                               .rowHeight = 42, .family = &FamilyRegistry::returnableContainers}, kContainerFields),
    .columns = kContainerColumns, .form = kContainerBindings, .actions = kContainerActions,
    .records = &VaultCore::getReturnableContainers, .opens = RecordSteps::storeOpen, .prepare = prefillCustomer,
    .changed = deskCountersChanged};
// clang-format on

} // namespace zuvenika
