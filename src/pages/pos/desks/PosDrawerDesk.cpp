/*
 * Records slips of cash moved in or out of the drawer, lists the movements in the vault, and opens
 * the drawer outside a sale. A slip passes from the entry line through the bindings straight to
 * recordCashDrawerMovement, with no handler of its own. The header button runs
 * popDrawerWithoutSale instead, which leaves an audit event and then pulses the hardware, without
 * recording a movement.
 */
#include "pages/pos/desks/PosDrawerDesk.h"

#include "pages/pos/desks/PosDesk.h"
#include "services/hardware/HardwareManager.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/printing/DrawerPulseNotice.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

// clang-format off
namespace zuvenika {

namespace {

using Drawer = CashDrawerMovement;

// The slips the desk records, as offered (shown text, stored type).
constexpr RegisterChoice kDrawerSlipKinds[] = {{"Safe Drop (Move Excess Cash to Safe)", Drawer::kSafeDrop},
    {"Petty Cash Payout (Counter Expense)", Drawer::kPettyCash}, {"Cash-In / Float Top-Up", Drawer::kCashIn}};
// Opening the drawer without a sale is a change like any other: a view-only role cannot.
constexpr RegisterAction kDrawerPop[] = {{.text = "  Pop Open Physical Drawer", .glyph = 0xF51E, .glyphColour = "#059669",
                                    .look = RegisterAction::Look::TableAction}};
constexpr RegisterAction kDrawerRecord{.text = "  + Record Slip"};
// Same order as kDrawerFields: Amount = 1 is the second field there, and the bindings rely on it.
enum class DrawerField : int { Kind, Amount, Reason, Record };
// The amount is entered without a sign, 1 at the least, so a slip of zero cannot be made; the slip
// kind tells the direction. An untouched amount records 5000.
constexpr RegisterField kDrawerFields[] = {
    {.kind = FieldKind::Choice, .choices = kDrawerSlipKinds, .width = RegisterField::Width::Fixed, .caption = "Slip Kind"},
    {.kind = FieldKind::Money, .minimum = 1, .maximum = 99999999, .start = 5000, .groupDigits = true, .caption = "Amount"},
    {.kind = FieldKind::Text, .text = "Reason / Reference (e.g. Afternoon safe drop to manager)", .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .action = &kDrawerRecord}};
constexpr RecordBinding<Drawer> kDrawerBindings[] = {{DrawerField::Kind, &Drawer::movement_type}, {DrawerField::Amount, &Drawer::amount},
                                          {RecordSource::Currency, &Drawer::currency}, {DrawerField::Reason, &Drawer::reason}};
// Sign and colour both come from bringsCashIn, so they cannot disagree: 5000 that does not bring
// cash in shows with a minus, in amber. The money is written in the movement's own currency, not
// the desk's.
constexpr RecordColumn<Drawer> kDrawerColumns[] = {
    {{"Slip #"}, {.member = &Drawer::ref_number}},
    {{"Type"}, {.text = [](const auto& m) { return StatusWords::of(m.movement_type).toUpper(); }}},
    {{"Reason", ColumnFit::Stretch}, {.member = &Drawer::reason, .empty = "—"}},
    {{"Operator"}, {.member = &Drawer::staff_name}},
    {{"Drawer Effect"}, {.text = [](const auto& m) { return (m.bringsCashIn() ? u'+' : u'-') + RecordSteps::money(m.amount, m.currency); },
                         .look = CellLook::Status, .colourOf = [](const auto& m) { return m.bringsCashIn() ? "#059669" : "#D97706"; }}}};
// The record parameter is unnamed because a header button acts on no row.
void popDrawerWithoutSale(RegisterDialog& d, const Drawer&)
{
    // Written first, every time, whether or not the drawer then opens.
    d.face<VaultCore>().appendSecurityAuditEvent(d.tenant(), QStringLiteral("drawer_open"), QStringLiteral("warning"),
                                       QStringLiteral("Manual cash drawer open triggered without sale"), QString());
    // Without hardware the audit event stands and the handler ends with no pulse and no notice.
    if (HardwareManager* hardware = deskSale(d).hardware()) {
        DrawerPulse pulse = hardware->startCashDrawerPulse();
        // Settled before the notice is shown, since the notice is handed this same pulse and
        // speaks of its outcome.
        pulse.settle();
        DrawerPulseNotice::show(&d, pulse, QStringLiteral("Money Box Opened"), QStringLiteral("Money Box"));
    }
}
// The header's button list and this table both point at the first element of kDrawerPop; that
// shared address is what joins the button to its handler.
constexpr RecordAction<Drawer> kDrawerActions[] = {
    {.button = &kDrawerRecord, .save = &VaultCore::recordCashDrawerMovement, .doneTitle = {"Recorded %1", &Drawer::ref_number},
     .doneDetail = {"Live X/Y/Z expected drawer cash updated."}}, {.button = kDrawerPop, .own = popDrawerWithoutSale}};
} // namespace

// Never narrower than the entry line needs: its controls are not squeezed below their text.
constexpr RecordRegister<Drawer> kPosDrawerDesk{
    .frame = {.minimum = {700, 500},
              .minimumFitsContents = true, .margins = {24, 22, 24, 20}, .header = RegisterFrame::Header::TitleRow,
              .headerText = "Register Cash Drawer & Mid-Shift Safe Drops", .headerName = "CardTitle",
              .headerActions = kDrawerPop, .form = {.fields = kDrawerFields, .left = 12, .top = 10, .right = 12, .bottom = 10,
              .spacing = 8}, .formFirst = true, .rowHeight = 38, .closeText = "Done", .writeKey = "pos.checkout",
              .family = &FamilyRegistry::cashDrawerMovements, .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kDrawerColumns, .form = kDrawerBindings, .actions = kDrawerActions, .records = &VaultCore::getCashDrawerMovements,
    .opens = RecordSteps::storeOpen};

} // namespace zuvenika
