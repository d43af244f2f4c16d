/*
 * Clocks the operator in or out and lists their latest closed shifts. The constructor reads the
 * session first, because the open shift found there decides the titles, the clock button and
 * whether the float can be edited, and then builds the widgets. Clocking, signing out and asking
 * for a Y report all finish through leave(), which accepts the dialog, so the result code does not
 * tell them apart; the caller reads signOut and yReportShiftId through their getters. reject() is
 * the other way out, and mandatory mode blocks it.
 */
#include "dialogs/ShiftCheckInDialog.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

constexpr int kRecentShifts = 5;

// Tries the form with milliseconds first and then the plain ISO form. Text that fits neither gives
// an invalid QDateTime, so callers test isValid() before they format it.
QDateTime localTimeOf(const QString& iso)
{
    const QDateTime t = QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs);
    return t.isValid() ? t.toLocalTime() : QDateTime::fromString(iso.trimmed(), Qt::ISODate).toLocalTime();
}

// A time that cannot be parsed is cut out of the raw text instead: characters 11 to 15 of
// "2024-05-01T08:30:00" are "08:30". That fallback is not converted to local time, and a text
// shorter than 12 characters gives an empty string.
QString clockText(const QString& iso)
{
    const QDateTime t = localTimeOf(iso);
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : iso.mid(11, 5);
}

// Whole minutes, with the rest dropped: 29130 seconds are 485 minutes, shown as "8h 05m". A
// missing or unreadable time, or an end before the start, shows a dash instead of a negative
// length.
QString hoursText(const AttendanceRecord& r)
{
    const QDateTime in = localTimeOf(r.check_in);
    const QDateTime out = localTimeOf(r.check_out);
    if (!in.isValid() || !out.isValid() || out < in)
        return QStringLiteral("—");
    const qint64 minutes = in.secsTo(out) / 60;
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Two blank names do not match, otherwise a record without a name would count as the shift of an
// operator without one.
bool sameName(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// QLabel guesses the format of its text by default, so a name that looks like markup would be
// rendered as such. Plain text shows it literally.
QLabel* plainTextLabel(const QString& text, QWidget* parent, const QString& objectName = QString())
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

} // namespace

ShiftCheckInDialog::ShiftCheckInDialog(VaultDatabase* store, SyncEngine* syncEngine, bool mandatory, QWidget* parent)
    : QDialog(parent)
    , store(store)
    , sync(syncEngine)
    , mandatory(mandatory)
{
    QString currency = AppConstants::defaultCurrency();
    QString roleName;
    double lastFloat = 0.0;
    // Without a store the defaults above stay, the shift list is empty and the clock button does
    // nothing.
    if (store)
        readSession(&currency, &roleName, &lastFloat);
    const bool onShift = !openShift.id.isEmpty();

    setWindowTitle(QStringLiteral("Daily Staff Shift Check-In"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // never smaller than the shifts table and the form
    // The strut is the inner width: 508 plus the left and right margins of 26 each makes the
    // dialog at least 560 wide.
    layout->addStrut(560 - 52);
    layout->setContentsMargins(26, 22, 26, 20);
    layout->setSpacing(14);

    layout->addWidget(UiKit::makePageHeader(
        onShift ? QStringLiteral("Shift Check-Out") : QStringLiteral("Daily Shift Check-In"),
        mandatory ? QStringLiteral("Clock in to start today's shift, or sign out to hand the computer to someone else.")
                  : QStringLiteral("Clock in or out of your shift, or reopen the Y report of a shift you closed."),
        0xF274, onShift ? QStringLiteral("#059669") : QStringLiteral("#D97706"), this));

    layout->addWidget(buildStatusCard(currency, roleName, lastFloat, onShift));

    auto* recentTitle = new QLabel(QStringLiteral("Recent Shifts"), this);
    recentTitle->setObjectName(QStringLiteral("SectionTitle"));
    layout->addWidget(recentTitle);
    layout->addWidget(buildShiftList(), 1);

    // The buttons come last in the layout, but the button returned here is needed for the Enter
    // key and the first focus.
    QPushButton* clockButton = buildButtons(layout, onShift);
    // Enter clocks in (or out) from the button and from the float box alike; no other button is
    // pressed by it.
    FormEnterKey::install(this, clockButton);
    clockButton->setFocus();
}

// Fills the members that the build methods and the clock button rely on, so it has to run before
// any widget is made. The caller sets *currency beforehand; it is replaced only when the tenant's
// configuration names one.
void ShiftCheckInDialog::readSession(QString* currency, QString* roleName, double* lastFloat)
{
    operatorId = store->activeOperatorStaffId();
    operatorName = store->activeOperatorDisplayName();
    *roleName = store->activeRoleDisplayName();
    // openShift.id is the test for "on shift" throughout the dialog: empty means the button clocks
    // in, anything else means it clocks out that very shift.
    store->activeShiftForSession(&openShift);
    *lastFloat = store->openingFloatAmount();
    const QString base = store->tenantConfig().base_currency.trimmed();
    if (!base.isEmpty())
        *currency = base;
    // Nothing is sorted here, so the list is newest first only as long as the store returns the
    // records in that order. The loop stops at the fifth match, which leaves older records unread.
    for (const AttendanceRecord& r : store->getAttendances(store->currentTenantId())) {
        if (r.isOpen())
            continue;
        // The staff id decides when there is one; the name is the second chance, for records whose
        // id does not match or an operator without an id.
        const bool mine =
            (!operatorId.isEmpty() && r.staff_member_id == operatorId) || sameName(r.staff_name, operatorName);
        if (mine)
            closedShifts << r;
        if (closedShifts.size() == kRecentShifts)
            break;
    }
}

QFrame* ShiftCheckInDialog::buildStatusCard(const QString& currency, const QString& roleName, double lastFloat,
                                            bool onShift)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("SubtlePanel"));
    auto* form = new QFormLayout(card);
    form->setContentsMargins(16, 14, 16, 14);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    auto* who =
        plainTextLabel(roleName.isEmpty() ? operatorName : QStringLiteral("%1  ·  %2").arg(operatorName, roleName), card);
    who->setStyleSheet(QStringLiteral("font-weight: 700;"));
    who->setWordWrap(true);
    form->addRow(QStringLiteral("Operator:"), who);
    form->addRow(QStringLiteral("Date:"),
                 plainTextLabel(Clock::nowUtc().toLocalTime().toString(QStringLiteral("dddd d MMMM yyyy")), card));
    auto* status = plainTextLabel(onShift ? QStringLiteral("On shift since %1").arg(clockText(openShift.check_in))
                                      : QStringLiteral("Not clocked in"),
                              card);
    status->setStyleSheet(onShift ? QStringLiteral("color: #059669; font-weight: 700;")
                                  : QStringLiteral("color: #D97706; font-weight: 700;"));
    form->addRow(QStringLiteral("Status:"), status);
    floatSpin = new TypedNumberBox(card);
    floatSpin->setObjectName(QStringLiteral("OpeningFloat"));
    // Range and decimals go before setValue(), because a spin box clamps and rounds a value to the
    // limits in force at that moment; the default maximum of 99.99 would cut down a larger float.
    floatSpin->setRange(0.0, 100000000.0);
    floatSpin->setDecimals(2);
    floatSpin->setGroupSeparatorShown(true);
    floatSpin->setPrefix(currency + QLatin1Char(' '));
    floatSpin->setValue(lastFloat);
    floatSpin->setMinimumWidth(200);
    // The float is passed on only at clock-in, so during a shift it is shown but cannot be edited.
    floatSpin->setEnabled(!onShift);
    floatSpin->setToolTip(QStringLiteral("The cash in the drawer when the shift starts"));
    form->addRow(QStringLiteral("Opening Float:"), floatSpin);
    return card;
}

QPushButton* ShiftCheckInDialog::buildButtons(QVBoxLayout* layout, bool onShift)
{
    auto* buttons = new QHBoxLayout;
    auto* signOutButton = new QPushButton(QStringLiteral("  Sign Out"), this);
    signOutButton->setObjectName(QStringLiteral("DangerBtn"));
    signOutButton->setIcon(IconFont::icon(0xF2F5, QColor(QStringLiteral("#EF4444")), 13));
    // The flag is set before leave(), since the dialog ends there and the caller looks at
    // signOutRequested() next.
    connect(signOutButton, &QPushButton::clicked, this, [this] {
        signOut = true;
        leave();
    });
    buttons->addWidget(signOutButton);
    buttons->addStretch(1);
    // In mandatory mode a Close button would only run into the refusal in reject(), so it is left
    // out.
    if (!mandatory) {
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(close);
    }
    auto* clockButton = new QPushButton(onShift ? QStringLiteral("  Clock Out") : QStringLiteral("  Clock In"), this);
    clockButton->setObjectName(onShift ? QStringLiteral("AccentBtn") : QStringLiteral("PrimaryBtn"));
    clockButton->setIcon(IconFont::icon(onShift ? 0xF2F5 : 0xF017, Qt::white, 13));
    connect(clockButton, &QPushButton::clicked, this, &ShiftCheckInDialog::clockInOrOut);
    buttons->addWidget(clockButton);
    layout->addLayout(buttons);
    return clockButton;
}

// Returns either a note or the table, so the constructor can add the result without knowing which.
// It reads closedShifts and openShift, and therefore depends on readSession() having run.
QWidget* ShiftCheckInDialog::buildShiftList()
{
    if (closedShifts.isEmpty()) {
        auto* none =
            new QLabel(QStringLiteral("No closed shifts yet. Your Y reports appear here once you clock out."), this);
        none->setObjectName(QStringLiteral("Muted"));
        none->setWordWrap(true);
        return none;
    }
    // Mandatory mode alone does not block the reports: with a shift already open they can be used.
    const bool blocked = mandatory && openShift.id.isEmpty();
    auto* table = new QTableWidget(int(closedShifts.size()), 5, this);
    table->setObjectName(QStringLiteral("RecentShifts"));
    table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Clock In"), QStringLiteral("Clock Out"),
                                      QStringLiteral("Hours"), QString()});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UiKit::styleTable(table, 40);
    for (int row = 0; row < closedShifts.size(); ++row) {
        const AttendanceRecord& r = closedShifts[row];
        const QDateTime in = localTimeOf(r.check_in);
        table->setItem(
            row, 0,
            new QTableWidgetItem(in.isValid() ? in.toString(QStringLiteral("ddd d MMM yyyy")) : r.check_in.left(10)));
        table->setItem(row, 1, new QTableWidgetItem(clockText(r.check_in)));
        table->setItem(row, 2, new QTableWidgetItem(clockText(r.check_out)));
        table->setItem(row, 3, new QTableWidgetItem(hoursText(r)));
        auto* cell = new QWidget(table);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(6, 4, 8, 4);
        auto* report = new QPushButton(QStringLiteral(" Y Report"), cell);
        report->setObjectName(QStringLiteral("TableActionBtn"));
        report->setIcon(IconFont::icon(0xF56C, QColor(QStringLiteral("#4F46E5")), 12));
        report->setEnabled(!blocked);
        if (blocked)
            report->setToolTip(QStringLiteral("Clock in first; past Y reports open after today's check-in."));
        // The handler keeps its own copy of the id, so it does not depend on the reference r,
        // which belongs to this pass of the loop.
        const QString id = r.id;
        connect(report, &QPushButton::clicked, this, [this, id] { askForYReport(id); });
        yReportButtons << report;
        cellLayout->addWidget(report);
        cellLayout->addStretch();
        table->setCellWidget(row, 4, UiKit::polishTableActionCell(cell));
    }
    // Five rows at most: the table shows them all, at full width, without scrolling.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    QHeaderView* header = table->horizontalHeader();
    // The width is summed while the columns still have the size of their contents. Stretching the
    // first column comes afterwards, as it hands that column's width over to the header, and the
    // scroll bars can be off because the minimum size covers every row and column.
    int width = 2 * table->frameWidth() + 4;
    for (int c = 0; c < table->columnCount(); ++c)
        width += header->sectionSize(c);
    table->setMinimumWidth(width);
    table->setMinimumHeight(header->height() + table->verticalHeader()->length() + 2 * table->frameWidth() + 2);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

// Any failure returns with the dialog still open, so the user can try again. Only a recorded
// change of shift reaches the push and leave() at the end.
void ShiftCheckInDialog::clockInOrOut()
{
    if (!store)
        return;
    if (openShift.id.isEmpty()) {
        bool ok = false;
        store->startShiftCheckIn(operatorId, operatorName, floatSpin->value(), &ok);
        if (!ok) {
            UiKit::showToast(this, QStringLiteral("Clock-in not saved"),
                             QStringLiteral("The shift could not be recorded; try again."), true);
            return;
        }
    } else {
        QString refusal;
        // The first try carries no PIN. A refusal text means the store wants someone's authority
        // and leads to the PIN prompt; a failure without a text skips the prompt and ends in the
        // general message below.
        bool closed = store->finishShiftCheckOut(openShift.id, QString(), &refusal);
        if (!closed && !refusal.isEmpty()) {
            // Another person's shift: the owner or a supervisor closes it with their own PIN.
            bool given = false;
            const QString pin = QInputDialog::getText(this, QStringLiteral("Close Another's Shift"),
                                                      refusal + QStringLiteral("\n\nOwner or supervisor PIN:"),
                                                      QLineEdit::Password, QString(), &given);
            // Cancelling the prompt changes nothing: the shift stays open and so does the dialog.
            if (!given)
                return;
            // Cleared so that a second failure without a reason of its own does not show the first
            // refusal again.
            refusal.clear();
            closed = store->finishShiftCheckOut(openShift.id, pin, &refusal);
        }
        if (!closed) {
            UiKit::showToast(this, QStringLiteral("Clock-out not saved"),
                             refusal.isEmpty() ? QStringLiteral("The end of the shift could not be recorded; try again.")
                                               : refusal,
                             true);
            return;
        }
    }
    // Pushed after the store has accepted the change, so the outbox can already hold it.
    if (sync)
        sync->pushOutboxFast();
    leave();
}

// Opens no report itself: it notes the shift and ends the dialog, and the caller fetches the id.
// The condition repeats the one that disables the buttons, so the rule also holds if this is
// reached another way.
void ShiftCheckInDialog::askForYReport(const QString& shiftId)
{
    if (mandatory && openShift.id.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Clock in first"),
                         QStringLiteral("Clock in for today's shift, then open past Y reports."), true);
        return;
    }
    yReportShiftId = shiftId;
    leave();
}

// The one exit for a completed choice. The flag goes up before accept(), so that a reject()
// arriving while the dialog closes is no longer refused.
void ShiftCheckInDialog::leave()
{
    leaving = true;
    accept();
}

// The Close button of the optional mode comes here too, and passes straight through to QDialog.
void ShiftCheckInDialog::reject()
{
    // Escape and the window's close both end here.
    if (mandatory && !leaving) {
        UiKit::showToast(this, QStringLiteral("Clock in to continue"),
                         QStringLiteral("Clock in for today's shift, or sign out."), true);
        return;
    }
    QDialog::reject();
}

} // namespace zuvenika
