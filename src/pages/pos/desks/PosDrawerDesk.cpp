#include "pages/pos/desks/PosDrawerDesk.h"

#include "core/MoneyText.h"
#include "services/hardware/HardwareManager.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "ui/printing/DrawerPulseNotice.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

// The slips the desk records, as offered (shown text, stored type).
constexpr RegisterChoice kDrawerSlipKinds[] = {
    {"Safe Drop (Move Excess Cash to Safe)", CashDrawerMovement::kSafeDrop},
    {"Petty Cash Payout (Counter Expense)", CashDrawerMovement::kPettyCash},
    {"Cash-In / Float Top-Up", CashDrawerMovement::kCashIn},
};
// Opening the drawer without a sale is a change like any other: a view-only role cannot.
constexpr RegisterAction kDrawerPop[] = {{.text = "  Pop Open Physical Drawer",
                                          .glyph = 0xF51E,
                                          .glyphColour = "#059669",
                                          .look = RegisterAction::Look::TableAction}};
constexpr RegisterAction kDrawerRecord{.text = "  + Record Slip"};

enum class DrawerField : int { Kind, Amount, Reason, Record };
using DrawerKind = RegisterField::Kind;
constexpr RegisterField kDrawerFields[] = {
    {.kind = DrawerKind::Choice, .choices = kDrawerSlipKinds, .width = RegisterField::Width::Fixed},
    {.kind = DrawerKind::Money, .minimum = 1, .maximum = 99999999, .start = 5000, .groupDigits = true},
    {.kind = DrawerKind::Text,
     .text = "Reason / Reference (e.g. Afternoon safe drop to manager)",
     .stretch = 1,
     .width = RegisterField::Width::Placeholder},
    {.kind = DrawerKind::Action, .action = &kDrawerRecord},
};

constexpr RegisterColumn kDrawerColumns[] = {
    {"Slip #"}, {"Type"}, {"Reason", RegisterColumn::Fit::Stretch}, {"Operator"}, {"Drawer Effect"},
};

// Never narrower than the entry line needs: its controls are not squeezed below their text.
constexpr RegisterFrame kDrawerFrame{
    .title = "Cash Drawer, Mid-Shift Safe Drops & Petty Cash",
    .minimum = {700, 500},
    .minimumFitsContents = true,
    .margins = {24, 22, 24, 20},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Register Cash Drawer & Mid-Shift Safe Drops",
    .headerName = "CardTitle",
    .headerActions = kDrawerPop,
    .form = {.fields = kDrawerFields, .left = 12, .top = 10, .right = 12, .bottom = 10, .spacing = 8},
    .formFirst = true,
    .columns = kDrawerColumns,
    .rowHeight = 38,
    .closeText = "Done",
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::cashDrawerMovements,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

} // namespace

void PosDrawerDesk::open(PosPage& page)
{
    PosDrawerDesk desk(page);
    desk.shell.run();
}

PosDrawerDesk::PosDrawerDesk(PosPage& page)
    : PosDesk(page, kDrawerFrame)
{
    const RegisterFormFields& form = shell.fields();
    kind = form.list(DrawerField::Kind);
    amount = form.number(DrawerField::Amount);
    reason = form.edit(DrawerField::Reason);
    QObject::connect(form.button(DrawerField::Record), &QPushButton::clicked, &shell, [this] { record(); });
    QObject::connect(shell.headerButton(), &QPushButton::clicked, &shell, [this] { popDrawer(); });
    shell.setRefill([this] { fill(); });
}

void PosDrawerDesk::fill()
{
    shell.setRecords(
        shell.store().getCashDrawerMovements(shell.tenant()), [](const CashDrawerMovement& m, RegisterRow& row) {
            row.setCell(0, m.ref_number);
            row.setCell(1, m.movement_type.toUpper());
            row.setCell(2, m.reason.isEmpty() ? QStringLiteral("—") : m.reason);
            row.setCell(3, m.staff_name);
            const bool in = m.bringsCashIn();
            row.setStatusCell(
                4, (in ? QStringLiteral("+") : QStringLiteral("-")) + moneyText(m.amount, {.currency = m.currency}),
                in ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
        });
}

void PosDrawerDesk::record()
{
    if (!shell.mayWrite())
        return;
    CashDrawerMovement slip;
    slip.movement_type = kind->currentData().toString();
    slip.amount = amount->value();
    slip.currency = shell.currency();
    slip.reason = reason->text().trimmed();
    if (!shell.store().recordCashDrawerMovement(shell.tenant(), slip)) {
        shell.notSaved(QString());
        return;
    }
    reason->clear();
    shell.changed(QStringLiteral("Recorded ") + slip.ref_number,
                  QStringLiteral("Live X/Y/Z expected drawer cash updated."));
}

void PosDrawerDesk::popDrawer()
{
    if (!shell.mayWrite())
        return;
    // Written first, every time, whether or not the drawer then opens.
    shell.store().appendSecurityAuditEvent(shell.tenant(), QStringLiteral("drawer_open"), QStringLiteral("warning"),
                                           QStringLiteral("Manual cash drawer open triggered without sale"), QString());
    HardwareManager* hardware = sale.hardware();
    if (!hardware)
        return;
    DrawerPulse pulse = hardware->startCashDrawerPulse();
    pulse.settle();
    DrawerPulseNotice::show(&shell, pulse, QStringLiteral("Money Box Opened"), QStringLiteral("Money Box"));
}

} // namespace zuvenika
