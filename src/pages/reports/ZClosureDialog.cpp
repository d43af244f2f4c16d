/*
 * Builds a modal-style form that shows an open period's register figures, takes a typed cash count
 * and releases a record only if the figures have held still meanwhile. The constructor lays out
 * the panels from top to bottom, then showFigures fills them from `shown` and from the ledger.
 * Typing a count runs updateVariance, which compares it with the expected cash in `shown`. onSeal
 * computes a fresh record: if it matches, it goes into `sealed` and the dialog accepts; if not, it
 * replaces `shown` and the user has to press the button again. The store is held as const, so the
 * caller has to act on the sealed record.
 */
#include "pages/reports/ZClosureDialog.h"

#include "services/reports/RegisterLedgerMoney.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/forms/OptionalAmountEdit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <cmath>

namespace zuvenika {

namespace {

// A currency of spaces only counts as blank and gives KES; any other value is passed on exactly as
// stored, without trimming.
QString closureCurrency(const ZReportRecord& record)
{
    return record.currency.trimmed().isEmpty() ? QStringLiteral("KES") : record.currency;
}

QLabel* closureValueLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The range and decimals go in before the value, because a spin box clamps and rounds what it is
// given to the limits it has at that moment. With Qt's default maximum of 99.99, a float of 5,000
// set first would be cut down to 99.99.
QDoubleSpinBox* closureAmountBox(const QString& objectName, double maximum, const QString& currency, double value,
                                 QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setObjectName(objectName);
    box->setRange(0, maximum);
    box->setDecimals(2);
    box->setPrefix(currency + u' ');
    box->setGroupSeparatorShown(true);
    box->setValue(value);
    return box;
}

// The accounts in the order of the tender lines; each cell is named "ZLedger<code><figure>".
constexpr std::pair<const char*, const char*> kLedgerAccounts[] = {
    {"1000", "Cash"}, {"1020", "M-Pesa / Mobile"}, {"1010", "Bank & Card"}};
// These names are the last part of each cell's object name, and their order is shared by the
// headings in buildLedgerMoney and the `figures` array in showFigures. A figure added or moved
// here has to change in both of those places too.
constexpr const char* kLedgerFigures[] = {"Takings", "OtherIn", "PaidOut", "Net"};

} // namespace

ZClosureDialog::ZClosureDialog(const VaultDatabase* store, const ZReportRecord& shown, const QString& closerName,
                               QWidget* parent)
    : QDialog(parent)
    , store(store)
    , shown(shown)
    , currency(closureCurrency(shown))
{
    setObjectName(QStringLiteral("ZClosureDialog"));
    setWindowTitle(QStringLiteral("End-of-Day Fiscal Register Closure (%1)").arg(shown.z_number));
    setMinimumWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(14);

    auto* heading = new QLabel(QStringLiteral("Seal Official %1 End-of-Day Closure").arg(shown.z_number), this);
    heading->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800;"));
    column->addWidget(heading);
    auto* intro = new QLabel(QStringLiteral("Count physical notes and coins in the cash drawer. Sealing a Z-Report "
                                            "permanently locks this period's register totals and advances the Grand "
                                            "Totalizer."),
                             this);
    intro->setObjectName(QStringLiteral("Muted"));
    intro->setWordWrap(true);
    column->addWidget(intro);

    // The four panels go into the column in the order they are called. showFigures must come last:
    // it writes to labels from the first two and, through updateVariance, reads the count field
    // made by buildEntry.
    buildSummary(column);
    buildLedgerMoney(column);
    buildEntry(column, closerName);
    buildButtons(column);
    showFigures();
    // Never narrower than its rows need: the notes' hint is whole at the least width too; nor
    // shorter than its rows at that width, so no figure is squeezed.
    setMinimumWidth(std::max(minimumWidth(), column->minimumSize().width()));
    // The introduction wraps, so the height depends on the width. It is therefore worked out after
    // the minimum width is final.
    setMinimumHeight(column->totalHeightForWidth(minimumWidth()));
}

// Creates the summary rows with empty values. The form is kept in a member because showFigures
// hides and shows the row for other drawer movements through it, label included.
void ZClosureDialog::buildSummary(QVBoxLayout* column)
{
    auto* summary = new QFrame(this);
    summary->setObjectName(QStringLiteral("SubtlePanel"));
    summaryForm = new QFormLayout(summary);
    summaryForm->setContentsMargins(16, 12, 16, 12);
    summaryForm->setSpacing(7);
    summaryForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txValue = closureValueLabel(QStringLiteral("ZSummaryTransactions"), summary);
    grossValue = closureValueLabel(QStringLiteral("ZSummaryGross"), summary);
    floatValue = closureValueLabel(QStringLiteral("ZSummaryFloat"), summary);
    cashValue = closureValueLabel(QStringLiteral("ZSummaryCash"), summary);
    paidOutValue = closureValueLabel(QStringLiteral("ZSummaryPaidOut"), summary);
    otherMovementsValue = closureValueLabel(QStringLiteral("ZSummaryOtherMovements"), summary);
    otherMovementsValue->setToolTip(QStringLiteral("Pay-ins − payouts − refunds + cash on account"));
    expectedValue = closureValueLabel(QStringLiteral("ZSummaryExpected"), summary);
    expectedValue->setStyleSheet(QStringLiteral("font-weight: 800; color: #4F46E5;"));
    summaryForm->addRow(QStringLiteral("Transactions Since Last Z:"), txValue);
    summaryForm->addRow(QStringLiteral("Gross Period Sales (All Tenders):"), grossValue);
    summaryForm->addRow(QStringLiteral("Opening Cash Float:"), floatValue);
    summaryForm->addRow(QStringLiteral("Cash Tender Sales:"), cashValue);
    // The cash the books paid out of the drawer's account (bills, advances, refunds): float plus
    // cash sales less what was paid out (and whatever else moved the drawer) is the expected cash.
    summaryForm->addRow(QStringLiteral("Cash Paid Out (Bills, Advances, Refunds):"), paidOutValue);
    summaryForm->addRow(QStringLiteral("Other Drawer Movements (Net):"), otherMovementsValue);
    summaryForm->addRow(QStringLiteral("Expected Cash in Drawer:"), expectedValue);
    column->addWidget(summary);
}

void ZClosureDialog::buildLedgerMoney(QVBoxLayout* column)
{
    auto* caption = new QLabel(QStringLiteral("Money accounts as posted to the books this period"), this);
    caption->setStyleSheet(QStringLiteral("font-weight: 700;"));
    column->addWidget(caption);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    ledgerGrid = new QGridLayout(panel);
    ledgerGrid->setContentsMargins(16, 10, 16, 10);
    ledgerGrid->setHorizontalSpacing(18);
    ledgerGrid->setVerticalSpacing(5);
    // After the account column, the headings follow the order of kLedgerFigures, which fills
    // columns 1 to 4.
    const QStringList headings{QStringLiteral("Account"), QStringLiteral("Takings"), QStringLiteral("Other In"),
                               QStringLiteral("Paid Out"), QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c) {
        auto* heading = new QLabel(headings.at(c), panel);
        heading->setObjectName(QStringLiteral("Muted"));
        ledgerGrid->addWidget(heading, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    int row = 1;
    for (const auto& [code, name] : kLedgerAccounts) {
        ledgerGrid->addWidget(new QLabel(QStringLiteral("%1 · %2").arg(QLatin1String(code), QLatin1String(name)), panel),
                              row, 0);
        int c = 1;
        for (const char* figure : kLedgerFigures) {
            // The object name is how showFigures finds the cell again, since no pointer to it is
            // kept. Account 1000 with "Takings" gives "ZLedger1000Takings"; both places must build
            // the name the same way.
            QLabel* cell = closureValueLabel(QStringLiteral("ZLedger%1%2").arg(QLatin1String(code), QLatin1String(figure)),
                                             panel);
            ledgerGrid->addWidget(cell, row, c++, Qt::AlignRight);
        }
        ++row;
    }
    column->addWidget(panel);
}

void ZClosureDialog::buildEntry(QVBoxLayout* column, const QString& closerName)
{
    auto* entry = new QFormLayout;
    entry->setSpacing(10);
    entry->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // This field can tell "nothing typed" from a typed 0, which a plain spin box can't.
    // updateVariance and onSeal both depend on that difference.
    counted = new OptionalAmountEdit(999999999, this);
    counted->setObjectName(QStringLiteral("ZCountedCash"));
    counted->setPrefix(currency + u' ');
    counted->setPlaceholderText(QStringLiteral("Type the cash counted"));
    variance = new QLabel(this);
    variance->setObjectName(QStringLiteral("ZDrawerVariance"));
    // The next float starts as this period's opening float, so a shop that keeps the same float
    // need not type it again.
    nextFloat = closureAmountBox(QStringLiteral("ZNextFloat"), 99999999, currency, shown.opening_float, this);
    closer = new QLineEdit(closerName, this);
    closer->setObjectName(QStringLiteral("ZClosedBy"));
    notes = new QLineEdit(this);
    notes->setObjectName(QStringLiteral("ZNotes"));
    notes->setPlaceholderText(QStringLiteral("Optional cash drop, M-Pesa settlement, or handover remarks..."));
    // Wide enough for the notes' hint, so the user reads what may go there.
    notes->setMinimumWidth(notes->fontMetrics().horizontalAdvance(notes->placeholderText()) * 6 / 5 + 40);
    entry->addRow(QStringLiteral("Physical Cash Counted:"), counted);
    entry->addRow(QStringLiteral("Drawer Variance:"), variance);
    entry->addRow(QStringLiteral("Next Shift Opening Float:"), nextFloat);
    // The doubled ampersand shows as one; a single one would be taken as a keyboard shortcut
    // marker for the field.
    entry->addRow(QStringLiteral("Closed && Verified By:"), closer);
    entry->addRow(QStringLiteral("Closure Notes:"), notes);
    column->addLayout(entry);
    column->addStretch(1); // a taller window keeps the form together above its buttons

    // The count is the only input that moves the variance. The other side, the expected cash,
    // changes only in onSeal, which refreshes the line through showFigures.
    connect(counted, &OptionalAmountEdit::valueChanged, this, &ZClosureDialog::updateVariance);
}

void ZClosureDialog::buildButtons(QVBoxLayout* column)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* seal = new QPushButton(QStringLiteral("  Seal Official %1").arg(shown.z_number), this);
    seal->setObjectName(QStringLiteral("AccentBtn"));
    seal->setIcon(IconFont::icon(0xF5BF, Qt::white, 14));
    seal->setCursor(Qt::PointingHandCursor);
    // As the default button, it also answers Enter pressed in one of the line edits, so onSeal has
    // to check for a missing count itself.
    seal->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(seal);
    column->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Goes to onSeal and not straight to accept, so the dialog can refuse and stay open.
    connect(seal, &QPushButton::clicked, this, &ZClosureDialog::onSeal);
}

ZClosureDialog::Variance ZClosureDialog::drawerVariance(double difference, const QString& currency)
{
    const QLocale english(QLocale::English);
    if (std::abs(difference) < 0.005)
        return {QStringLiteral("Exact Match (0.00)"), QStringLiteral("font-weight: 700; color: #10B981;")};
    if (difference > 0)
        return {QStringLiteral("OVER +%1 %2").arg(currency, english.toString(difference, 'f', 2)),
                QStringLiteral("font-weight: 700; color: #059669;")};
    // One sign only: the word says which way the count is out.
    return {QStringLiteral("SHORT %1 %2").arg(currency, english.toString(-difference, 'f', 2)),
            QStringLiteral("font-weight: 700; color: #DC2626;")};
}

// Read straight from the field and not part of the sealed record, so the caller must ask for it
// while the dialog still exists.
double ZClosureDialog::nextOpeningFloat() const
{
    return nextFloat->value();
}

QString ZClosureDialog::money(double amount) const
{
    return QStringLiteral("%1 %2").arg(currency, QLocale(QLocale::English).toString(amount, 'f', 2));
}

// An amount that would round to zero gets no sign: -0.004 gives "KES 0.00", not a minus zero. The
// sign stands before the currency, so the absolute value is what gets formatted.
QString ZClosureDialog::signedMoney(double amount) const
{
    if (std::abs(amount) < 0.005)
        return money(0);
    return (amount < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + money(std::abs(amount));
}

// Runs once from the constructor and again whenever onSeal finds changed figures, so it must
// overwrite each value and leave nothing from an earlier run.
void ZClosureDialog::showFigures()
{
    txValue->setText(QString::number(shown.tx_count));
    grossValue->setText(money(shown.gross_sales));
    floatValue->setText(money(shown.opening_float));
    cashValue->setText(money(shown.cash_sales));
    RegisterLedgerMoney ledger;
    // The ledger is read anew on each call, from the start of the period in `shown`, so it keeps
    // up with a replaced record. Without a store the default-constructed ledger is used.
    if (store)
        ledger = RegisterLedgerMoney::read(*store, store->currentTenantId(), shown.period_start);
    const double paidOut = ledger.cash.paidOut;
    // The ledger holds the paid-out cash as a positive amount; negating it makes 2000 show as an
    // outflow with a minus.
    paidOutValue->setText(signedMoney(-paidOut));
    for (const auto& [code, name] : kLedgerAccounts) {
        const RegisterLedgerMoney::Account* a = ledger.accountOf(QLatin1String(code));
        // Same order as kLedgerFigures, as the loop below pairs the two by index. The paid-out
        // amount is negated here as well, so that column reads as money leaving.
        const double figures[] = {a->takings, a->otherIn, -a->paidOut, a->movement()};
        for (int i = 0; i < 4; ++i)
            if (auto* cell = findChild<QLabel*>(
                    QStringLiteral("ZLedger%1%2").arg(QLatin1String(code), QLatin1String(kLedgerFigures[i]))))
                cell->setText(i == 0 ? money(figures[i]) : signedMoney(figures[i]));
    }
    // Pay-ins, payouts, refunds and cash on account, and an expected cash that could not go below
    // 0: shown when there are any, so the lines always add up.
    const double other = shown.expected_cash - shown.opening_float - shown.cash_sales + paidOut;
    // With a float of 5,000, cash sales of 12,000, 2,000 paid out and 15,300 expected, this is
    // 15,300 - 5,000 - 12,000 + 2,000 = 300. Read down the panel: 5,000 + 12,000 - 2,000 + 300 =
    // 15,300.
    otherMovementsValue->setText(signedMoney(other));
    // Uses the same half-cent limit as signedMoney, so the row disappears exactly when it would
    // read zero.
    summaryForm->setRowVisible(otherMovementsValue, std::abs(other) >= 0.005);
    expectedValue->setText(money(shown.expected_cash));
    // The expected cash may have just changed under a count that is already typed, so the variance
    // has to follow.
    updateVariance();
}

// An empty field is not a count of zero. Nothing typed shows the neutral text, while a typed 0
// against an expected 1,000 shows "SHORT KES 1,000.00".
void ZClosureDialog::updateVariance()
{
    if (!counted->hasValue()) {
        variance->setText(QStringLiteral("Not counted yet"));
        variance->setStyleSheet(QStringLiteral("font-weight: 700; color: #64748B;"));
        return;
    }
    const Variance v = drawerVariance(counted->value() - shown.expected_cash, currency);
    variance->setText(v.text);
    variance->setStyleSheet(v.style);
}

// Leaves the dialog open on two paths, a missing count and changed figures, and accepts on the
// third. What the user typed stays in place on both refusals.
void ZClosureDialog::onSeal()
{
    if (!counted->hasValue()) {
        UiKit::showToast(this, QStringLiteral("Cash Not Counted"),
                         QStringLiteral("Count the cash in the drawer and type the total before sealing."), true);
        counted->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Sales recorded while the drawer was counted change what is expected in it: what is sealed
    // must be what the user saw and counted against.
    const ZReportRecord fresh = TypesetReportEngine::computeLiveRegisterState(store, counted->value(),
                                                                              closer->text().trimmed(),
                                                                              notes->text().trimmed());
    // Either change is enough to stop. The number of transactions is compared as well because a
    // sale paid by another tender can be recorded without moving the expected cash, and the sealed
    // totals would then differ from those on screen.
    if (std::abs(fresh.expected_cash - shown.expected_cash) >= 0.005 || fresh.tx_count != shown.tx_count) {
        // The fresh record becomes the one the next attempt is compared with. Without this, each
        // further press would find the same difference and the dialog could never accept.
        shown = fresh;
        showFigures();
        UiKit::showToast(this, QStringLiteral("Figures changed"),
                         QStringLiteral("Sales were recorded while you counted. Check the figures and seal again."),
                         true);
        return;
    }
    // Stored before accept, so that sealedRecord is filled by the time the caller learns of the
    // result. After Cancel it still holds a default record.
    sealed = fresh;
    accept();
}

} // namespace zuvenika
