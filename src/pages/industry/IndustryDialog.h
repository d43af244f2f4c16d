#pragma once

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/IndustryPolicy.h"
#include "ui/UiKit.h"
#include "ui/registers/RecordRegister.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

class QWidget;

namespace zuvenika {

class VaultDatabase;

// An industry dialog of the sale screen, the inventory page or the documents page is data: the
// register description it fills (its frame, the form bound to the record, the columns and the
// actions) with what opens it and what it does to its page. runRecordRegister runs it on the one
// register core (RecordRunner), so a dialog adds data and small hooks, never widgets of its own.
namespace industry {

// What the dialog needs to open: a store, or a store that is open.
enum class Guard : unsigned char { Store, Open };

template <typename R>
struct DialogSpec
{
    RecordRegister<R> reg;
    Guard guard = Guard::Store;
    // After every stored change of an action marked pageChanges: the host page's refresh (none:
    // the page is left to its own change signal).
    void (*refreshPage)(QWidget* page) = nullptr;
};

// The compact row shape: one input row above the record table and the closing button, 20, 18,
// 20, 18 about them and 12 between, rows at least 46 high (taller where a text wraps), opened at
// the given size or as much wider as the input row needs to show its hints whole; every write behind
// "modules.use", with the module host's view-only tip, and a stored list that cannot be read
// warned of while the store still refuses to write over it.
constexpr RegisterFrame compactFrame(RegisterFrame frame)
{
    frame.minimum = {0, 0};
    frame.opening = RegisterFrame::Opening::Fit;
    frame.minimumFitsContents = true;
    frame.margins = {20, 18, 20, 18};
    frame.spacing = 12;
    frame.header = RegisterFrame::Header::None;
    frame.form.panel = RegisterForm::Panel::Row;
    frame.form.left = frame.form.top = frame.form.right = frame.form.bottom = 0;
    frame.form.placeholdersWhole = true;
    frame.formFirst = true;
    frame.rowHeight = 46;
    frame.writeKey = "modules.use";
    frame.viewOnlyTip = UiKit::kViewOnlyButtonTip;
    frame.unreadable = RegisterFrame::Unreadable::Warn;
    return frame;
}

// The card under a header (a full desk or register): the desk's title and its minimum size, the
// header's text over a Card grid form (16, 12, 16, 12 about it, 8 between its cells), 24, 22, 24,
// 20 about everything (24, 20, 24, 20 under a guide banner) and 12 between; the table without a
// sideways scroll bar; every write behind "modules.use" with the module host's view-only tip, and
// a list that cannot be read warned of. With an opening size, it opens that large where the screen
// has the room (a desk whose rows run to two lines, so that it opens on five of them).
constexpr RegisterFrame cardFrame(RegisterFrame frame)
{
    frame.opening = frame.open.height > 0 ? RegisterFrame::Opening::Fit : RegisterFrame::Opening::Minimum;
    frame.margins = {24, frame.header == RegisterFrame::Header::Guide ? 20 : 22, 24, 20};
    frame.spacing = 12;
    if (frame.form.panel == RegisterForm::Panel::SubtlePanel)
        frame.form.panel = RegisterForm::Panel::CardGrid;
    if (frame.form.spacing == 0)
        frame.form.spacing = 8;
    // Its number boxes and buttons never squeezed below their texts, nor the window below them.
    frame.form.keepWhole = true;
    frame.minimumFitsContents = true;
    frame.formFirst = true;
    frame.horizontalScroll = false;
    frame.writeKey = "modules.use";
    frame.viewOnlyTip = UiKit::kViewOnlyButtonTip;
    frame.unreadable = RegisterFrame::Unreadable::Warn;
    return frame;
}

// The form's action button of a compact row: a PrimaryBtn with its text.
constexpr RegisterAction primaryAction(const char* text)
{
    return {.text = text, .look = RegisterAction::Look::Primary};
}

// The register's guards, as RecordRegister::opens.
bool storePresent(VaultDatabase& db, QWidget* page);
bool storeOpen(VaultDatabase& db, QWidget* page);

// Cells. A mark states what the stored record holds: the evidence of a gate followed by " ✓"
// only when the record passes its family's gate, else by " (not verified)" (the mark alone where
// no evidence was given); a document's number after "✓ ", or "—" alone while it has none.
QString evidenceMark(const QString& evidence, bool passes);
QString measuredMark(double value, int decimals, const char* unit, bool passes);
QString documentMark(const QString& number);
// An amount in the record's currency with the English digits: grouped, whole or with decimals.
QString money(double amount, const QString& currency, int decimals = 0);

// The days from today to a stored "yyyy-MM-dd" date, as " (%1d)" (negative once it has passed); a
// date that does not read is unknown, " (date?)", never a count of 0.
QString dayCount(const QString& isoDate);

// A header button's month billing run (the store's month call, the month the local one at the
// click) and a queue sent (the store's queue call), for RecordSteps::Batch.
template <auto call>
bool monthRun(RegisterDialog& d, const QString& month, int* count, double* total)
{
    return (d.faceOf<call>().*call)(d.tenant(), month, count, total);
}
template <auto call>
bool queueRun(RegisterDialog& d, const QString&, int* count, double*)
{
    return (d.faceOf<call>().*call)(d.tenant(), count, nullptr);
}

// The amount of the record as its family's policy reckons it (its own charges where it has them),
// in the record's currency: the amount its document was issued for.
template <typename R, const Policy<R>& policy, int decimals = 0>
QString amountCell(const R& r)
{
    return money(amountOf(policy, r), r.currency, decimals);
}

// The same amount whole and without grouping, as the registers whose invoices print it so show it.
template <typename R, const Policy<R>& policy>
QString plainAmountCell(const R& r)
{
    return moneyText(amountOf(policy, r), {.currency = r.currency, .decimals = 0, .grouped = false});
}

template <typename R, QString R::*number>
QString documentCell(const R& r)
{
    return documentMark(r.*number);
}

template <typename R, QString R::*reference, bool (*passes)(const R&)>
QString referenceCell(const R& r)
{
    return evidenceMark(r.*reference, passes(r));
}

// A hook before the first fill: the reference input at `field` shows the family's sample
// reference until one is typed; it starts empty.
template <typename R, int field, QString (*sampleOf)(const R&)>
bool referencePlaceholder(RegisterDialog& d)
{
    const QString sample = sampleOf(R{});
    QLineEdit* edit = d.fields().edit(field);
    if (!sample.isEmpty()) {
        edit->setPlaceholderText(sample);
        RegisterFormFields::keepPlaceholderWhole(edit);
    }
    return true;
}

// Before the first fill: the number boxes without the step buttons the theme draws invisible,
// which still take their room, so a long row shows its hints whole on a laptop's screen; typing,
// the arrow keys and the wheel still step them.
template <int... fields>
bool withoutStepButtons(RegisterDialog& d)
{
    for (QDoubleSpinBox* box : {d.fields().number(fields)...})
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return true;
}

// Before the first fill: each starting text of a line edit shows whole, the row opening as wide as
// they need (the frame does as much for placeholders, and shows every starting text from its
// start); a row with no room to spare on the screen leaves them to the stretch.
template <int... fields>
bool startingTexts(RegisterDialog& d)
{
    for (QLineEdit* edit : {d.fields().edit(fields)...}) {
        edit->ensurePolished();
        edit->setMinimumWidth(
            std::max(edit->minimumWidth(), edit->fontMetrics().horizontalAdvance(edit->text()) + 48));
    }
    return true;
}

// The operation of a gated family, the gate always switched on: a document issued beside the
// record, its number the one the toast names; with a payment method where the operation takes one.
// The call is a member of whichever of the store's faces declares it.
template <typename Call>
struct Gated;
template <typename Face, typename R>
struct Gated<bool (Face::*)(const QString&, R&, bool, const QString&, FinancialDocument*, QString*)>
{
    using Record = R;
    static constexpr bool takesMethod = true;
};
template <typename Face, typename R>
struct Gated<bool (Face::*)(const QString&, R&, bool, FinancialDocument*, QString*)>
{
    using Record = R;
    static constexpr bool takesMethod = false;
};

inline constexpr char kMPesa[] = "M-Pesa";
inline constexpr char kBankTransfer[] = "Bank Transfer";
inline constexpr char kCash[] = "Cash";

// A method named by the desk, or none (the operation's own).
inline QString textOrNone(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Where money changes hands the form asks how: a list of the ways of paying whose first is the
// method the desk bills by, read at the click (chosenMethod); the money moves on the one chosen.
inline constexpr RegisterChoice kPayByMPesa[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};
inline constexpr RegisterChoice kPayByCash[] = {{"Cash"}, {"M-Pesa"}, {"Card"}, {"Bank Transfer"}};
inline constexpr RegisterChoice kPayByBank[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}, {"Card"}};
inline constexpr char kPayModeName[] = "PaymentMethodChoice";
// Taken as a view, not a pointer checked for null: with the sanitizers on, the compiler will not
// compare a constant's address in a constant expression.
constexpr std::span<const RegisterChoice> payModes(std::string_view first)
{
    if (first == kBankTransfer)
        return kPayByBank;
    if (first == kCash)
        return kPayByCash;
    return kPayByMPesa;
}
// The form's list of the ways of paying, its first the method given (none: M-Pesa), on the row given.
inline constexpr char kPaidBy[] = "Paid by:";
constexpr RegisterField payModeField(std::string_view first, const char* label = nullptr, int row = 0)
{
    return {.kind = RegisterField::Kind::Choice, .label = label, .name = kPayModeName, .row = row,
            .choices = payModes(first)};
}
// A paid form keeps its row of inputs as wide as it was: under it, at the right, the ways of paying
// beside the action that takes the money (this spare room, payModeField on the row, the action).
constexpr RegisterField paidByRoom(int row = 1)
{
    return {.kind = RegisterField::Kind::Stretch, .row = row, .stretch = 1};
}
// The way of paying chosen on the form at the click, else the method the desk names (none: the
// operation's own).
QString chosenMethod(const RegisterDialog& d, const char* fallback);

// A later step that takes money (a checkout, a collection, a settlement) asks how in its prompt,
// from the same ways of paying as the form, opening on the way the record was first paid; the
// store call takes the answer's text. `firstOf` names that way (empty: the list's first).
// With `owes`, it is asked only while the record owes something: with nothing to pay, nothing is
// asked and the store call is given the way the record was first paid.
template <typename R>
constexpr RecordPrompt<R> payPrompt(RecordText<R> title, QString (*labelOf)(const RegisterDialog&, const R&),
                                    QString (*firstOf)(const RegisterDialog&, const R&),
                                    bool (*owes)(const R&) = nullptr, std::string_view first = kMPesa)
{
    return {.kind = RecordPrompt<R>::Kind::Choice, .title = title, .label = kPaidBy, .labelOf = labelOf,
            .choices = payModes(first), .startTextIn = firstOf, .askedWhen = owes};
}
// The way a stored document of the type and number given was paid; empty when there is none.
QString documentMethod(const RegisterDialog& d, const char* docType, const QString& number);
template <typename R, QString R::*number, const char* docType>
QString documentMethodOf(const RegisterDialog& d, const R& r)
{
    return documentMethod(d, docType, r.*number);
}
inline constexpr char kReceiptType[] = "receipt";
inline constexpr char kInvoiceType[] = "invoice";

template <auto call, const char* method = nullptr>
bool gatedPost(RegisterDialog& d, typename Gated<decltype(call)>::Record& r, QString* posted, QString* error)
{
    FinancialDocument document;
    bool stored = false;
    // Told by the call, not by comparing `method` with null: a sanitized build cannot take an
    // object's address for a constant there. Without a method the operation takes its own.
    if constexpr (Gated<decltype(call)>::takesMethod)
        stored = (d.faceOf<call>().*call)(d.tenant(), r, true, chosenMethod(d, method), &document, error);
    else
        stored = (d.faceOf<call>().*call)(d.tenant(), r, true, &document, error);
    *posted = document.doc_number;
    return stored;
}

// The operation of a family without a gate switch, paid by the method named (M-Pesa unless
// another is given): a document issued beside the record, its number the one the toast names.
template <typename Call>
struct Paid;
template <typename Face, typename R>
struct Paid<bool (Face::*)(const QString&, R&, const QString&, FinancialDocument*, QString*)>
{
    using Record = R;
};

template <auto call, const char* method = kMPesa>
bool paidPost(RegisterDialog& d, typename Paid<decltype(call)>::Record& r, QString* posted, QString* error)
{
    FinancialDocument document;
    const bool stored = (d.faceOf<call>().*call)(d.tenant(), r, chosenMethod(d, method), &document, error);
    *posted = document.doc_number;
    return stored;
}

// The refresh of a dialog's host page, for DialogSpec::refreshPage (instantiated where the page's
// class is whole).
template <typename Page>
void refreshOf(QWidget* page)
{
    static_cast<Page*>(page)->refresh();
}

// The core's run of a dialog, out of its template: the guard set, the page's refresh hooked.
int run(const RecordRunner::Kind& kind, const void* reg, VaultDatabase* db, QWidget* page,
        void (*refreshPage)(QWidget*));

} // namespace industry

// Runs an industry dialog over its page as a register description runs: nothing without a store
// (or an open one, as its guard says), else its result once closed.
template <typename R>
int runRecordRegister(const industry::DialogSpec<R>& spec, VaultDatabase* db, QWidget* page)
{
    RecordRegister<R> reg = spec.reg;
    reg.opens = spec.guard == industry::Guard::Open ? &industry::storeOpen : &industry::storePresent;
    return industry::run(record_register::RunnerTable<R>::table, &reg, db, page, spec.refreshPage);
}

} // namespace zuvenika
