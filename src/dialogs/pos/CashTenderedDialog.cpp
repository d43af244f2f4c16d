/*
 * Asks for the cash received and shows the change or the shortfall while the amount is edited. The
 * spin box holds the one copy of the amount: quick notes write into it, its valueChanged signal
 * redraws the banner, and tendered(), change() and covers() are worked out from it on each call.
 * covers() decides both whether the confirm button is enabled and whether confirm() goes on.
 * prompt() wraps the whole run and hands the amounts to its caller.
 */
#include "dialogs/pos/CashTenderedDialog.h"

#include "core/MoneyText.h"
#include "core/Rounding.h"
#include "dialogs/pos/PosMoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Within half a cent of the due counts as paid.
constexpr double kCashPaidTolerance = 0.005;
// More than this many times the due is asked about before it is taken.
constexpr double kUnlikelyTenderFactor = 10;

// The role becomes the object name, by which a style sheet can pick out the label; an empty role
// leaves the label unnamed.
QLabel* cashDialogLabel(const QString& text, const QString& role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (!role.isEmpty())
        label->setObjectName(role);
    return label;
}

} // namespace

// Rounds the due up to the next multiple of each note, smallest note first, and keeps the results
// that differ from the due and from one another. A due of 1,230 gives the exact amount, 1,250,
// 1,300, 1,400, 1,500 and 2,000, which fills the list.
QList<CashTenderedDialog::Note> CashTenderedDialog::suggestedNotes(double amountDue, const QString& currency)
{
    QList<Note> notes;
    notes.append({QStringLiteral("Exact (") + moneyText(amountDue) + u')', amountDue});
    for (const double note : {50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
        // A due that is already a multiple of the note comes out as itself and is dropped below.
        const double candidate = note * std::ceil(amountDue / note);
        const bool taken = std::any_of(notes.cbegin(), notes.cend(),
                                       [&](const Note& n) { return std::fabs(n.value - candidate) < 0.01; });
        // Once the list is full the remaining notes are passed over, so the large ones get a
        // button only when smaller ones gave nothing new.
        if (candidate > amountDue + 0.01 && !taken && notes.size() < kMaxNotes)
            notes.append({moneyText(candidate, {.currency = currency, .decimals = 0}), candidate});
    }
    // Filled up with the due plus a step that grows with the list; the label rounds to whole units
    // while the button keeps the exact sum.
    static const double kFillerSteps[kMaxNotes] = {0, 100, 200, 500, 1000, 2000};
    while (notes.size() < kMaxNotes) {
        // The step is picked by the entry's position in the list. For a due of 10,000 no note
        // rounds higher, so the exact amount is followed by 10,100, 10,200, 10,500, 11,000 and
        // 12,000. The 0 at index 0 is not used, as the exact amount already holds that place.
        const double value = amountDue + kFillerSteps[notes.size()];
        notes.append({moneyText(value, {.currency = currency, .decimals = 0}), value});
    }
    return notes;
}

double CashTenderedDialog::initialAmount(const QString& cashFieldText, double amountDue)
{
    const double typed = PosMoneyText::readAmount(cashFieldText);
    // Anything up to 0.001 counts as no amount, and the dialog then starts at the due itself.
    return typed > 0.001 ? typed : amountDue;
}

CashTenderedDialog::CashTenderedDialog(double amountDue, const QString& currency, bool printReceipt,
                                       const QString& cashFieldText, QWidget* parent)
    : QDialog(parent)
    , amountDue(amountDue)
    , currency(currency)
{
    // build() has to come first, because updateBanner() writes to the widgets it creates. The
    // signal is not yet connected when the initial amount is set, so the first banner is drawn by
    // this explicit call.
    build(printReceipt, initialAmount(cashFieldText, amountDue));
    updateBanner();
    // Once the dialog shows: typing replaces the pre-filled amount.
    QTimer::singleShot(0, this, [this] {
        // The dialog is the timer's context, so this is dropped if the dialog is destroyed before
        // the event loop gets to it.
        amountSpin->setFocus(Qt::OtherFocusReason);
        amountSpin->selectAll();
    });
}

// The parts appear on screen in the order they are added to the column, including those added by
// buildQuickNotes() and buildBanner().
void CashTenderedDialog::build(bool printReceipt, double initial)
{
    QVBoxLayout* column =
        TenderDialogParts::frame(this, QStringLiteral("Cash Tendered & Customer Change Calculator"), 14);
    TenderDialogParts::addHeader(column, this, 0xF53A, QStringLiteral("#059669"),
                                 QStringLiteral("Enter Cash Received from Customer"),
                                 QStringLiteral("Type the tendered cash amount or click a quick note below to see the "
                                                "exact balance/change to give back."))
        ->setObjectName(QStringLiteral("SectionTitle"));
    TenderDialogParts::addAmountPanel(
        column, this, QStringLiteral("TOTAL SALE AMOUNT DUE"), moneyText(amountDue, {.currency = currency}),
        QStringLiteral("font-size: 22px; font-weight: 800; color: #0F172A;"), QStringLiteral("CashAmountDue"));

    column->addWidget(cashDialogLabel(QStringLiteral("CASH TENDERED BY CUSTOMER (") + currency + u')',
                                      QStringLiteral("Eyebrow"), this));
    amountSpin = new TypedNumberBox(this);
    amountSpin->setObjectName(QStringLiteral("CashTenderedAmount"));
    // Fixed, so that the point stays the decimal separator whatever the system's locale is.
    amountSpin->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Values set later are rounded to these two decimals: a due of 10.004 is held as 10.00, a gap
    // that covers() tolerates.
    amountSpin->setDecimals(2);
    // setValue() clamps to this range, so tendered() is never negative, whatever the cash field or
    // a note supplies.
    amountSpin->setRange(0, 999999999);
    amountSpin->setPrefix(currency + u' ');
    amountSpin->setSingleStep(100);
    amountSpin->setMinimumHeight(48);
    amountSpin->setStyleSheet(QStringLiteral("QDoubleSpinBox { font-size: 20px; font-weight: 800; padding-left: 12px; }"));
    amountSpin->setValue(initial);
    column->addWidget(amountSpin);

    column->addWidget(cashDialogLabel(QStringLiteral("QUICK CASH NOTES / DENOMINATIONS"), QStringLiteral("Eyebrow"), this));
    buildQuickNotes(column);

    buildBanner(column);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setMinimumHeight(42);
    cancel->setCursor(Qt::PointingHandCursor);
    // Push buttons in a dialog are auto-default unless told otherwise, and would take Enter from
    // the confirm button while they have the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The doubled ampersand shows as a single one; a lone one would mark a shortcut key.
    // printReceipt changes this text and nothing else in the dialog.
    confirmButton = new QPushButton(printReceipt ? QStringLiteral("  Confirm Cash && Print Receipt (Enter)")
                                                 : QStringLiteral("  Confirm Cash && Complete Sale (Enter)"),
                                    this);
    confirmButton->setObjectName(QStringLiteral("AccentBtn"));
    confirmButton->setIcon(IconFont::icon(0xF058, Qt::white, 15));
    confirmButton->setIconSize(QSize(15, 15));
    confirmButton->setMinimumHeight(42);
    confirmButton->setCursor(Qt::PointingHandCursor);
    confirmButton->setDefault(true);
    connect(confirmButton, &QPushButton::clicked, this, &CashTenderedDialog::confirm);
    buttons->addWidget(cancel);
    buttons->addWidget(confirmButton, 1);
    column->addLayout(buttons);

    // Connected last: the setValue() call above would otherwise run updateBanner() while the
    // banner and the confirm button are still null.
    connect(amountSpin, &QDoubleSpinBox::valueChanged, this, &CashTenderedDialog::updateBanner);
}

void CashTenderedDialog::buildBanner(QVBoxLayout* column)
{
    banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("CashChangeBanner"));
    auto* bannerColumn = new QVBoxLayout(banner);
    bannerColumn->setContentsMargins(18, 14, 18, 14);
    bannerColumn->setSpacing(4);
    bannerTitle = new QLabel(QStringLiteral("CHANGE / BALANCE TO GIVE BACK TO CUSTOMER"), banner);
    // A starting text that gives the label a height to measure; updateBanner() replaces it before
    // the dialog shows.
    bannerAmount = new QLabel(currency + QStringLiteral(" 0.00"), banner);
    bannerDetail = new QLabel(banner);
    bannerDetail->setWordWrap(true);
    // The sizes of the banner's texts are theirs from the start, so the dialog is laid out for
    // them; the banner's state changes only their colours.
    bannerTitle->setStyleSheet(QStringLiteral("font-size: 11.5px; font-weight: 800;"));
    bannerAmount->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: 800;"));
    bannerDetail->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600;"));
    for (QLabel* line : {bannerTitle, bannerAmount}) {
        // Polishing applies the style sheet, so that sizeHint() measures the text in its large
        // bold font and not in the default one.
        line->ensurePolished();
        line->setMinimumHeight(line->sizeHint().height());
    }
    bannerColumn->addWidget(bannerTitle);
    bannerColumn->addWidget(bannerAmount);
    bannerColumn->addWidget(bannerDetail);
    column->addWidget(banner);
}

void CashTenderedDialog::buildQuickNotes(QVBoxLayout* column)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const QList<Note> notes = suggestedNotes(amountDue, currency);
    for (int i = 0; i < notes.size(); ++i) {
        auto* button = new QPushButton(notes[i].label, this);
        button->setObjectName(QStringLiteral("CashQuickNote"));
        button->setMinimumHeight(36);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false); // Enter stays with the confirm button
        // Copied by value, since the list of notes is gone by the time the button is clicked.
        const double value = notes[i].value;
        connect(button, &QPushButton::clicked, this, [this, value] {
            // Redraws the banner through valueChanged, which is emitted only if the value differs
            // from the one held.
            amountSpin->setValue(value);
            amountSpin->setFocus(Qt::OtherFocusReason);
            // With everything selected, the next digit typed replaces the note's amount instead of
            // adding to it.
            amountSpin->selectAll();
        });
        // Three to a row: index 4 goes to row 1, column 1, so six notes fill two rows.
        grid->addWidget(button, i / 3, i % 3);
    }
    column->addLayout(grid);
}

double CashTenderedDialog::tendered() const
{
    return amountSpin->value();
}

double CashTenderedDialog::change() const
{
    // A shortfall gives 0 here and is told apart by covers(). Rounding to cents removes what
    // binary subtraction leaves over, so 1000 less 849.90 is 150.10.
    return roundHalfAwayFromZero(std::max(tendered() - amountDue, 0.0), 2);
}

bool CashTenderedDialog::covers() const
{
    // A due of 850.004 is covered by 850.00, as the gap of 0.004 is within the tolerance; 849.99
    // is short.
    return tendered() - amountDue >= -kCashPaidTolerance;
}

// Each branch sets every text, every colour and the button's state anew, because the previous call
// may have left those of the other branch.
void CashTenderedDialog::updateBanner()
{
    const double difference = tendered() - amountDue;
    if (covers()) {
        const double handBack = change();
        banner->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(16, 185, 129, 0.14); "
                                             "border: 2px solid #10B981; border-radius: 12px; }"));
        bannerTitle->setText(QStringLiteral("CHANGE / BALANCE TO GIVE BACK TO CUSTOMER"));
        // setStyleSheet() replaces the label's whole sheet, so the size from buildBanner() is
        // repeated. QLabel derives from QFrame, so the banner's own rule reaches its labels as
        // well; the transparent, borderless style keeps each from being drawn as a box of its own.
        bannerTitle->setStyleSheet(QStringLiteral("font-size: 11.5px; font-weight: 800; color: #065F46; "
                                                  "background: transparent; border: none;"));
        bannerAmount->setText(moneyText(handBack, {.currency = currency}));
        bannerAmount->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: 800; color: #059669; "
                                                   "background: transparent; border: none;"));
        // handBack is already rounded to cents, so a value below the tolerance means 0.00; change
        // of a single cent gets the hand-back text.
        bannerDetail->setText(
            handBack < kCashPaidTolerance
                ? QStringLiteral("Exact cash amount received \u2014 no change required.")
                : QStringLiteral("Hand back %1 %2 in change to the customer.").arg(currency, moneyText(handBack)));
        bannerDetail->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: #047857; "
                                                   "background: transparent; border: none;"));
        confirmButton->setEnabled(true);
        // The detail text wraps, so its height can change with its wording; the dialog is fitted
        // once the new texts are in.
        TenderDialogParts::fitHeight(this);
        return;
    }
    // The difference is below -0.005 here, and fabs() turns it into the amount owed: 800 against
    // 850 gives 50.
    const double shortfall = std::fabs(difference);
    banner->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(239, 68, 68, 0.12); "
                                         "border: 2px solid #EF4444; border-radius: 12px; }"));
    bannerTitle->setText(QStringLiteral("INSUFFICIENT CASH \u2014 AMOUNT STILL OWED BY CUSTOMER"));
    bannerTitle->setStyleSheet(QStringLiteral("font-size: 11.5px; font-weight: 800; color: #991B1B; "
                                              "background: transparent; border: none;"));
    bannerAmount->setText(QStringLiteral("- ") + moneyText(shortfall, {.currency = currency}));
    bannerAmount->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: 800; color: #DC2626; "
                                               "background: transparent; border: none;"));
    // The currency fills both places marked %1. All the values go in with one arg() call, so a
    // percent sign inside one of them is not taken for a marker.
    bannerDetail->setText(QStringLiteral("Customer is short by %1 %2. Enter at least %1 %3 to complete cash sale.")
                              .arg(currency, moneyText(shortfall), moneyText(amountDue)));
    bannerDetail->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: #B91C1C; "
                                               "background: transparent; border: none;"));
    // This stops Enter as well, since a disabled default button is not clicked by it.
    confirmButton->setEnabled(false);
    TenderDialogParts::fitHeight(this);
}

// Closes the dialog as accepted once the amount covers the due and, if it is unlikely, the cashier
// has agreed to it. The comparison is strict: for a due of 850, a tender of 8,500 goes through
// without a question and 8,500.01 is asked about. With a due of 0, any positive amount is asked
// about.
void CashTenderedDialog::confirm()
{
    // The button is disabled while short; this holds for any other way of getting here too.
    if (!covers())
        return;
    // Ten times the due is no change a till gives: digits that came from elsewhere, a scan's.
    if (tendered() > kUnlikelyTenderFactor * amountDue
        && !TenderDialogParts::unlikelyFigureTaken(
            this, QStringLiteral("Check the Cash Tendered"),
            QStringLiteral("%1 tendered is more than ten times the %2 due. Take this amount?")
                .arg(moneyText(tendered(), {.currency = currency}), moneyText(amountDue, {.currency = currency})))) {
        // The cashier declined: the dialog stays open with the amount selected, ready to be typed
        // over.
        amountSpin->setFocus(Qt::OtherFocusReason);
        amountSpin->selectAll();
        return;
    }
    accept();
}

bool CashTenderedDialog::prompt(QWidget* parent, double amountDue, const QString& currency, bool printReceipt,
                                const QString& cashFieldText, double* tenderedOut, double* changeOut)
{
    // Being a local object, the dialog outlives its own closing, so the amounts can still be read
    // from its spin box after exec() returns.
    CashTenderedDialog dialog(amountDue, currency, printReceipt, cashFieldText, parent);
    // Cancelling, or closing the dialog in another way, leaves the caller's variables as they
    // were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (tenderedOut)
        *tenderedOut = dialog.tendered();
    if (changeOut)
        *changeOut = dialog.change();
    return true;
}

} // namespace zuvenika
