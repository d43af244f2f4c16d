// The cash drawer desk: the drawer opened without a sale (written to the audit log first, every
// time) and the slips of cash dropped to the safe, paid out or put in during the shift. Every
// movement of the tenant is listed, also those other records made.
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "dialogs/pos/PosMoneyText.h"
#include "services/hardware/HardwareManager.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "ui/UiKit.h"
#include "ui/printing/DrawerPulseNotice.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace zuvenika {

namespace {

// The slips the desk records, as offered (shown text, stored type).
constexpr PosDeskFrame::Choice kDrawerSlipKinds[] = {
    {"Safe Drop (Move Excess Cash to Safe)", CashDrawerMovement::kSafeDrop},
    {"Petty Cash Payout (Counter Expense)", CashDrawerMovement::kPettyCash},
    {"Cash-In / Float Top-Up", CashDrawerMovement::kCashIn},
};

// The desk's controls.
struct DrawerDeskView
{
    // Held by reference, so the desk must outlive this view. The pointers below stay null until
    // the three build functions have run, and the slots and the refresh use them unchecked.
    PosDeskFrame& desk;
    QComboBox* kind = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QLineEdit* reason = nullptr;
    QPushButton* record = nullptr;
    QPushButton* pop = nullptr;
    QTableWidget* table = nullptr;
};

// Adds the title line with the button that opens the drawer. The button is only created here;
// openCashDrawerSafeDropDialog restricts and connects it.
void buildDrawerHeader(DrawerDeskView& v)
{
    QDialog& dialog = v.desk.dialog();
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Register Cash Drawer & Mid-Shift Safe Drops"), &dialog);
    title->setObjectName(QStringLiteral("CardTitle"));
    header->addWidget(title);
    header->addStretch();
    v.pop = new QPushButton(QStringLiteral("  Pop Open Physical Drawer"), &dialog);
    v.pop->setObjectName(QStringLiteral("TableActionBtn"));
    v.pop->setIcon(IconFont::icon(0xF51E, QColor(QStringLiteral("#059669")), 12));
    v.pop->setCursor(Qt::PointingHandCursor);
    header->addWidget(v.pop);
    v.desk.layout()->addLayout(header);
}

// Builds the line on which a slip is entered: its type, amount and reason. The limits set on the
// amount box take the place of checks in recordDrawerSlip.
void buildDrawerEntry(DrawerDeskView& v)
{
    QDialog& dialog = v.desk.dialog();
    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    v.kind = PosDeskFrame::choiceBox(kDrawerSlipKinds, panel);
    row->addWidget(v.kind);
    v.amount = new QDoubleSpinBox(panel);
    // No slip can be zero or negative. The amount is entered without a sign, and whether cash came
    // in or went out is told by the movement type.
    v.amount->setRange(1, 99999999);
    v.amount->setDecimals(2);
    v.amount->setPrefix(v.desk.currency() + u' ');
    v.amount->setGroupSeparatorShown(true);
    // Has to follow setRange: a double spin box ends at 99.99 by default, so 5000 set earlier
    // would be cut down to that.
    v.amount->setValue(5000);
    row->addWidget(v.amount);
    v.reason = new QLineEdit(panel);
    v.reason->setPlaceholderText(QStringLiteral("Reason / Reference (e.g. Afternoon safe drop to manager)"));
    // The example is the field's only label: shown whole.
    v.reason->setMinimumWidth(v.reason->fontMetrics().horizontalAdvance(v.reason->placeholderText()) + 24);
    row->addWidget(v.reason, 1);
    v.record = new QPushButton(QStringLiteral("  + Record Slip"), panel);
    v.record->setObjectName(QStringLiteral("PrimaryBtn"));
    v.record->setCursor(Qt::PointingHandCursor);
    row->addWidget(v.record);
    v.desk.layout()->addWidget(panel);
}

// Adds the list and the closing button below it. The heading order gives the columns 0 to 4 that
// refreshDrawerTable fills.
void buildDrawerTable(DrawerDeskView& v)
{
    v.table = v.desk.addTable({QStringLiteral("Slip #"), QStringLiteral("Type"), QStringLiteral("Reason"),
                               QStringLiteral("Operator"), QStringLiteral("Drawer Effect")},
                              38, 2);
    v.desk.addDoneButton();
}

// Redraws the list from the store. The table owns its items, and setItem deletes the one it
// replaces, so repeated refreshes do not pile up old cells.
void refreshDrawerTable(DrawerDeskView& v)
{
    const std::vector<CashDrawerMovement> movements = v.desk.store()->getCashDrawerMovements(v.desk.tenant());
    v.table->setRowCount(int(movements.size()));
    for (int r = 0; r < int(movements.size()); ++r) {
        const CashDrawerMovement& m = movements[std::size_t(r)];
        v.table->setItem(r, 0, new QTableWidgetItem(m.ref_number));
        v.table->setItem(r, 1, new QTableWidgetItem(m.movement_type.toUpper()));
        v.table->setItem(r, 2, new QTableWidgetItem(m.reason.isEmpty() ? QStringLiteral("—") : m.reason));
        v.table->setItem(r, 3, new QTableWidgetItem(m.staff_name));
        const bool in = m.bringsCashIn();
        // The stored amount gets its sign here: 5000 reads as +5000 if the movement brings cash in
        // and -5000 if not. The currency is the movement's own and not the desk's, so older
        // entries keep theirs.
        auto* effect = new QTableWidgetItem((in ? QStringLiteral("+") : QStringLiteral("-"))
                                            + PosMoneyText::format(m.currency, m.amount));
        effect->setForeground(QColor(in ? QStringLiteral("#059669") : QStringLiteral("#D97706")));
        // font() returns a copy, so the bold version must be set back on the item to take effect.
        QFont bold = effect->font();
        bold.setBold(true);
        effect->setFont(bold);
        v.table->setItem(r, 4, effect);
    }
}

// Stores one slip from the entry line. A reason is not required: an empty one is saved and shows
// as a dash in the list.
void recordDrawerSlip(DrawerDeskView& v)
{
    if (!v.desk.writeAllowed())
        return;
    CashDrawerMovement slip;
    // Reads the stored type behind the chosen entry, not its shown text, so the wording in
    // kDrawerSlipKinds can change without touching the records.
    slip.movement_type = v.kind->currentData().toString();
    slip.amount = v.amount->value();
    slip.currency = v.desk.currency();
    slip.reason = v.reason->text().trimmed();
    if (!v.desk.store()->recordCashDrawerMovement(v.desk.tenant(), slip)) {
        v.desk.notSaved(QString());
        return;
    }
    // Only the reason is cleared, and only after a successful save. The type and amount stay for
    // the next slip, and a failed save loses nothing that was typed.
    v.reason->clear();
    v.desk.changed(QStringLiteral("Recorded ") + slip.ref_number,
                   QStringLiteral("Live X/Y/Z expected drawer cash updated."));
}

} // namespace

// Builds and runs the drawer desk. The build functions add to one layout from top to bottom, so
// their call order is the order on screen. They must also come before the minimum size is taken,
// which depends on the finished controls: a hint of 820 by 430 gives 820 by 500.
void PosPage::openCashDrawerSafeDropDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Cash Drawer, Mid-Shift Safe Drops & Petty Cash"),
                      PosDeskFrame::checkoutKey(), nullptr);
    desk.layout()->setContentsMargins(24, 22, 24, 20);
    DrawerDeskView v{desk};
    buildDrawerHeader(v);
    buildDrawerEntry(v);
    buildDrawerTable(v);
    // Opening the drawer without a sale is a change like any other: a view-only role cannot.
    desk.restrict(v.pop);
    desk.restrict(v.record);
    QObject::connect(v.record, &QPushButton::clicked, &desk.dialog(), [&v] { recordDrawerSlip(v); });
    QObject::connect(v.pop, &QPushButton::clicked, &desk.dialog(), [this, &v] {
        if (!v.desk.writeAllowed())
            return;
        // Written first, every time, whether or not the drawer then opens.
        db->appendSecurityAuditEvent(v.desk.tenant(), QStringLiteral("drawer_open"), QStringLiteral("warning"),
                                     QStringLiteral("Manual cash drawer open triggered without sale"), QString());
        // Without a hardware manager the attempt has still been logged, but no pulse is sent and
        // no notice appears.
        if (!hardwareManager)
            return;
        DrawerPulse pulse = hardwareManager->startCashDrawerPulse();
        // The pulse is settled before it is handed to the notice, which reports on it.
        pulse.settle();
        DrawerPulseNotice::show(&v.desk.dialog(), pulse, QStringLiteral("Money Box Opened"), QStringLiteral("Money Box"));
    });
    desk.setRefresh([&v] { refreshDrawerTable(v); });
    desk.warnWhenUnreadable(QStringLiteral("cash_drawer_movements_"));
    // Never narrower than the entry line needs: its controls are not squeezed below their text.
    desk.dialog().setMinimumSize(desk.dialog().minimumSizeHint().expandedTo(QSize(700, 500)));
    // Comes last, when the controls, connections and refresh are all in place.
    desk.run();
}

} // namespace zuvenika
