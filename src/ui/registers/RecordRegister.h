#pragma once

#include "core/CodeWords.h"
#include "store/frame/SharedRecords.h"
#include "ui/registers/RecordEntries.h"
#include "ui/registers/RecordRunner.h"
#include "ui/registers/RecordSteps.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QList>
#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

class QWidget;

namespace zuvenika {

class VaultDatabase;

// A register or desk as data: its frame, the records it lists, the form fields bound to the
// members they fill, the columns that make their own cells and the actions its buttons run, with
// their texts. runRecordRegister builds the frame from it and runs it; the unit writes only what
// is its own (a label of its own, a check before a store call, a document), as small hooks.

// The names a register's tables use most.
using FieldKind = RegisterField::Kind;
using CellLook = RecordSteps::Look;
using ColumnFit = RegisterColumn::Fit;
using EntrySource = RecordEntries::Source;
using EntryShown = RecordEntries::Shown;

// Where a bound member's value comes from when it is no field of the form.
enum class RecordSource : int {
    Currency = -1, // the register's currency
};

// How a bound list is read: its stored value, its shown text, or (an editable list) the stored
// value of the entry whose text is the one typed, else nothing: a typed name never takes the id of
// whichever entry happens to be current.
enum class RecordRead : unsigned char { Value, Shown, Matched };

// A form field and the record member it fills (and, where the form shows a record, shows): a
// line edit's trimmed text, a list's value as `read` says, a date as "yyyy-MM-dd", a number box's
// value, a check box's state.
template <typename R>
struct RecordBinding
{
    RegisterFormFields::Field field;
    std::variant<QString R::*, double R::*, int R::*, qint64 R::*, bool R::*> member;
    RecordRead read = RecordRead::Value;
};

// How a column makes its cell from a record: a member's text, a function's (of the record, or of
// the register and the record), or an amount in the record's own currency ("KES 1,234.50"; the
// register's for a record without one), in a look (the record number bold, a status bold in its
// colour, a text in a colour of its own; without a colour for the record, plain) and with its tool
// tip. A second member, `joined`, follows behind `separator` where it is not empty. An empty text
// shows `empty`.
template <typename R>
struct RecordCell
{
    using Look = RecordSteps::Look;
    QString R::*member = nullptr;
    QString (*text)(const R&) = nullptr;
    QString (*make)(const RegisterDialog&, const R&) = nullptr;
    double R::*money = nullptr;
    QString R::*joined = nullptr;
    const char* separator = " \u00B7 ";
    Look look = Look::Plain;
    const char* colour = nullptr;
    const char* (*colourOf)(const R&) = nullptr;
    QString (*tip)(const R&) = nullptr;
    const char* empty = nullptr;
    // In place of a text, a widget of the unit's own (a live list, a cell of buttons beside a
    // chip), made when the row first shows.
    QWidget* (*widget)(RegisterDialog&, const R&) = nullptr;
};

template <typename R>
struct RecordColumn
{
    RegisterColumn column;
    RecordCell<R> cell{};
    // How its row buttons sit: one in a cell of its own, several packed at the left (Own), or
    // always in a row-button cell, packed or sharing its width.
    RecordSteps::Buttons buttons = RecordSteps::Buttons::Own;
    int buttonMargin = 6; // a button in a cell of its own: this far from the cell's sides
};

// A file a row's record is written to: the save dialog's caption, the file proposed and its
// filter, the writer, and the toast naming the path once written (none: no toast).
template <typename R>
struct RecordFile
{
    const char* caption = "";
    QString (*name)(const R&) = nullptr;
    const char* filter = "PDF Document (*.pdf)";
    bool (*write)(RegisterDialog&, const R&, const QString& path) = nullptr;
    const char* doneTitle = nullptr;
    bool opens = true; // the file is opened once written
};

// A text of the register's: as written, with "%1" standing for a member of the record or (with
// `posted`) for the number of the document the write posted (a receipt, a journal), or made by a
// function of the register and the record (`madePosted`: and of that number).
template <typename R>
struct RecordText
{
    const char* format = nullptr;
    QString R::*arg = nullptr;
    QString (*make)(const RegisterDialog&, const R&) = nullptr;
    bool posted = false;
    QString (*madePosted)(const RegisterDialog&, const R&, const QString& postedNumber) = nullptr;

    QString of(const RegisterDialog& d, const R& r, const QString& postedNumber = QString()) const
    {
        if (make)
            return make(d, r);
        if (madePosted)
            return madePosted(d, r, postedNumber);
        const QString text = QString::fromUtf8(format ? format : "");
        return arg ? text.arg(r.*arg) : posted ? text.arg(postedNumber) : text;
    }
};

// A value a row's action asks for first (RecordSteps::Prompt): its title (the record's number,
// say), label and bounds, starting at the record's value (`startOf`), else at `start` (`startText`
// for a text). A label or starting text made from the row's record (its party, what it still owes)
// comes from `labelOf` and `startTextOf`.
template <typename R>
struct RecordPrompt
{
    using Kind = RecordSteps::Prompt::Kind;
    Kind kind = Kind::Whole;
    RecordText<R> title{};
    const char* label = "";
    double minimum = 0;
    double maximum = 0;
    double step = 1;
    int decimals = 2;
    double (*startOf)(const R&) = nullptr;
    double start = 0;
    QString R::*startText = nullptr;
    QString (*labelOf)(const RegisterDialog&, const R&) = nullptr;
    QString (*startTextOf)(const R&) = nullptr;
    // An upper bound the row's record sets (what it still owes), in place of `maximum`; the
    // minimum then never passes it.
    double (*maximumOf)(const R&) = nullptr;
    // A choice's entries, and the starting text read with the register's store (the way the
    // record was first paid, from its document).
    std::span<const RegisterChoice> choices = {};
    QString (*startTextIn)(const RegisterDialog&, const R&) = nullptr;
    // Whether the row's record needs it asked (none: always).
    bool (*askedWhen)(const R&) = nullptr;
};

// What a button does. Its look is `button`: a form field's action, a header action, or, with a
// column, a row's (offered where `offered` says, else the cell shows doneText). A row's action
// first reads its record again as stored: one cleared, or no longer offered the action, since the
// fill gets the frame's "Record changed" warning and a refill, and nothing more runs. A write checks
// the frame's right and reads the record: from the form's bindings, the row's own, or from a sheet the
// button opens (its own bindings; OK stores, a refusal keeps what was typed). Then the `required`
// fields must be filled ("Missing Details" with `missing`), `prepare` may stop it (false: it said
// why), the question `confirmTitle` asks (where `confirmWhen` says, or always) must be answered Yes,
// and the store call runs (a family's writer, with or without the store's error, one of its
// own, or one that posts a document whose number the toast may name); a refusal warns under
// refusedTitle with the store's text or `fallback` (no title: "Not saved"), and a row's list is
// read again. Done, the form's fields marked clearedAfterWrite are emptied, the list refilled
// (and, with pageChanges, the page's hook run) and the toast shown. A file, or a step of its own
// (`own`, after the write check), runs instead.
template <typename R>
struct RecordAction
{
    const RegisterAction* button = nullptr;
    int column = -1;
    bool (*offered)(const R&) = nullptr;
    // Whether the row shows it at all, by what the register has beside the record (a gateway).
    bool (*shownBy)(const RegisterDialog&, const R&) = nullptr;
    const char* doneText = nullptr;
    // A refused row action leaves the rows as they were (else its list is read again).
    bool keepRows = false;
    const RegisterSheet* sheet = nullptr;
    std::span<const RecordBinding<R>> sheetForm = {};
    // The sheet's lists filled as it opens, and what its bindings cannot say read from it.
    void (*sheetReady)(RegisterDialog&, RegisterFormFields&) = nullptr;
    void (*fromSheet)(const RegisterFormFields&, R&) = nullptr;
    std::span<const int> required = {};
    const char* missing = nullptr;
    const char* missingTitle = nullptr; // none: "Missing Details"
    bool (*prepare)(RegisterDialog&, R&) = nullptr;
    const char* confirmTitle = nullptr;
    RecordText<R> confirmText{};
    bool (*confirmWhen)(const R&) = nullptr;
    bool (FaceOf<R>::*save)(const QString& tenant, R&) = nullptr;
    bool (FaceOf<R>::*saveWithError)(const QString& tenant, R&, QString* error) = nullptr;
    bool (*store)(RegisterDialog&, R&, QString* error) = nullptr;
    bool (*post)(RegisterDialog&, R&, QString* posted, QString* error) = nullptr;
    // A receipt the call issues beside the document it posts (a co-pay beside an insurer's claim),
    // as the stored record keeps its number: it prints, as the posted one does when a receipt.
    QString R::*receipt = nullptr;
    const char* refusedTitle = nullptr;
    const char* fallback = nullptr;
    RecordText<R> doneTitle{};
    RecordText<R> doneDetail{};
    bool pageChanges = false;
    const RecordFile<R>* file = nullptr;
    void (*own)(RegisterDialog&, const R&) = nullptr;
    // A row's action that asks first (Cancel: nothing runs), its store call given what was entered.
    std::span<const RecordPrompt<R>> prompts = {};
    bool (*answered)(RegisterDialog&, R&, std::span<const RecordSteps::Answer>, QString* posted,
                     QString* error) = nullptr;
    // A header button's run over the whole list, in place of a record's write.
    const RecordSteps::Batch* batch = nullptr;
    // After a stored write, with the record as stored: what the form shows next; and whether its
    // toast takes the warning look (the record says something is wrong).
    void (*written)(RegisterDialog&, const R&) = nullptr;
    bool (*warnsWhen)(const R&) = nullptr;
};

namespace record_register {

// What the check of a description's bindings refuses, each named so that the compiler's refusal
// says which: they are called only while a description is checked as it is compiled, where a call
// of a function that is not constexpr is an error.
inline void bindingBeyondTheFormsFields() {}
inline void bindingOfAFieldThatHoldsNoValue() {}
inline void numberBoundToAFieldThatHoldsNoNumber() {}
inline void listReadOfAFieldThatIsNoList() {}

// Whether each binding names a field of `fields` (or the register's currency) that can give its
// member a value: a number, count or flag from a number box, a check, a sign-off or a typed
// number; a list's shown text or matched entry from a list.
template <typename R>
constexpr bool bindingsFit(std::span<const RegisterField> fields, std::span<const RecordBinding<R>> bindings)
{
    using Kind = RegisterField::Kind;
    for (const RecordBinding<R>& b : bindings) {
        if (b.field.at == int(RecordSource::Currency))
            continue;
        if (b.field.at < 0 || std::size_t(b.field.at) >= fields.size()) {
            if (std::is_constant_evaluated())
                bindingBeyondTheFormsFields();
            return false;
        }
        const Kind kind = fields[std::size_t(b.field.at)].kind;
        if (kind == Kind::Label || kind == Kind::Action || kind == Kind::Slot || kind == Kind::Stretch) {
            if (std::is_constant_evaluated())
                bindingOfAFieldThatHoldsNoValue();
            return false;
        }
        const bool isText = b.member.index() == 0;
        if (!isText && (kind == Kind::Choice || kind == Kind::Editable || kind == Kind::Records || kind == Kind::Date)) {
            if (std::is_constant_evaluated())
                numberBoundToAFieldThatHoldsNoNumber();
            return false;
        }
        const bool isList = kind == Kind::Choice || kind == Kind::Editable || kind == Kind::Records;
        if (b.read != RecordRead::Value && !isList) {
            if (std::is_constant_evaluated())
                listReadOfAFieldThatIsNoList();
            return false;
        }
    }
    return true;
}

// The register's form and each action's sheet, each against its own fields.
template <typename R>
constexpr bool formsFit(std::span<const RegisterField> fields, std::span<const RecordBinding<R>> form,
                        std::span<const RecordAction<R>> actions)
{
    bool fit = bindingsFit<R>(fields, form);
    for (const RecordAction<R>& a : actions)
        fit = bindingsFit<R>(a.sheet ? a.sheet->form.fields : std::span<const RegisterField>(), a.sheetForm) && fit;
    return fit;
}

} // namespace record_register

// The records a register lists, however the store hands them.
template <typename R>
struct RecordList
{
    RecordList(SharedRecords<R> shared)
        : records(std::move(shared))
    {
    }
    RecordList(std::vector<R> list)
        : records(std::make_shared<const std::vector<R>>(std::move(list)))
    {
    }
    RecordList(const QList<R>& list)
        : records(std::make_shared<const std::vector<R>>(list.begin(), list.end()))
    {
    }
    SharedRecords<R> records;
};

template <typename R>
struct RecordRegister
{
    RegisterFrame frame;
    std::span<const RecordColumn<R>> columns = {};
    std::span<const RecordBinding<R>> form = {};
    std::span<const RecordAction<R>> actions = {};
    // The form's lists the frame fills from the store as it opens, before `prepare`.
    std::span<const RecordEntries> entries = {};
    // The records listed, read at each fill: a family's getter, or a list of the register's own.
    std::vector<R> (FaceOf<R>::*records)(const QString& tenant) const = nullptr;
    SharedRecords<R> (FaceOf<R>::*shared)(const QString& tenant) const = nullptr;
    RecordList<R> (*list)(RegisterDialog&) = nullptr;
    // Whether it opens over the page (none: RegisterDialog::mayOpen); and, with `noneTitle`, it
    // opens only over records to list: with none, that notice (and `noneDetail`) shows on the page.
    bool (*opens)(VaultDatabase& db, QWidget* page) = nullptr;
    const char* noneTitle = nullptr;
    const char* noneDetail = nullptr;
    // Before the first fill (its lists' entries, widgets of its own): false, it does not open (the
    // hook said why, over the page). And after every fill, with the records it lists.
    bool (*prepare)(RegisterDialog&) = nullptr;
    void (*filled)(RegisterDialog&, const std::vector<R>& records) = nullptr;
    // After every stored change of an action marked pageChanges: the page's own step (its
    // counters, its cart), in place of the runner's.
    void (*changed)(RegisterDialog&) = nullptr;
    // Labels that follow the number boxes they are made from; lists that preset other inputs.
    std::span<const RecordSteps::Live> live = {};
    std::span<const RecordSteps::Preset> presets = {};
    // Set as the description is made, never named: a description made as a constant (constexpr or
    // constinit) does not compile with a binding its fields cannot fill.
    bool bindingsChecked = record_register::formsFit<R>(frame.form.fields, form, actions);
};

namespace record_register {

// The record and the document of a store call that writes a document of its own beside the record.
template <typename Call>
struct DocumentCall;
template <typename Face, typename R, typename Doc>
struct DocumentCall<bool (Face::*)(const QString& tenant, R&, Doc*, QString* error)>
{
    using Record = R;
    using Document = Doc;
};

} // namespace record_register

// A store call that writes a document beside the record (a bill, a receipt, a journal), as an
// action's `store`: the document's `number` is kept in the record's member `keep` (none: the
// record keeps what it needs itself).
template <auto call, auto keep = nullptr, auto number = nullptr>
bool storeWithDocument(RegisterDialog& d, typename record_register::DocumentCall<decltype(call)>::Record& r,
                       QString* error)
{
    typename record_register::DocumentCall<decltype(call)>::Document document;
    const bool stored = (d.faceOf<call>().*call)(d.tenant(), r, &document, error);
    if constexpr (keep != nullptr)
        r.*keep = document.*number;
    return stored;
}

// The same as an action's `post`: the document's `number` is the posted one its toast may name.
template <auto call, auto number>
bool postWithDocument(RegisterDialog& d, typename record_register::DocumentCall<decltype(call)>::Record& r,
                      QString* posted, QString* error)
{
    typename record_register::DocumentCall<decltype(call)>::Document document;
    const bool stored = (d.faceOf<call>().*call)(d.tenant(), r, &document, error);
    *posted = document.*number;
    return stored;
}

namespace record_register {

template <typename R>
void read(const RegisterFormFields* fields, const QString& currency, std::span<const RecordBinding<R>> form, R& record)
{
    for (const RecordBinding<R>& b : form)
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    record.*member = RecordSteps::text(fields, currency, b.field, b.read);
                else if constexpr (std::is_same_v<T, bool>)
                    record.*member = RecordSteps::value(fields, b.field) != 0;
                else
                    record.*member = T(RecordSteps::value(fields, b.field));
            },
            b.member);
}

// The register's own form.
template <typename R>
void read(const RegisterDialog& d, std::span<const RecordBinding<R>> form, R& record)
{
    read<R>(d.hasForm() ? &d.fields() : nullptr, d.currency(), form, record);
}

template <typename R>
QString cellBase(const RegisterDialog& d, const RecordCell<R>& cell, const R& r)
{
    if (cell.text)
        return cell.text(r);
    if (cell.make)
        return cell.make(d, r);
    if (cell.member) {
        // A state the record keeps as a code ("in_bay") reads as words.
        const QString& value = r.*cell.member;
        return CodeWords::isStateCode(value) ? CodeWords::of(value) : value;
    }
    if (cell.money) {
        if constexpr (requires { r.currency; })
            return RecordSteps::money(r.*cell.money, r.currency);
        else
            return RecordSteps::money(r.*cell.money, d.currency());
    }
    return QString();
}

template <typename R>
QString cellText(const RegisterDialog& d, const RecordCell<R>& cell, const R& r)
{
    const QString text = cellBase(d, cell, r);
    return !cell.joined || (r.*cell.joined).isEmpty() ? text : text + QString::fromUtf8(cell.separator) + r.*cell.joined;
}

// The records the register lists now.
template <typename R>
RecordList<R> listed(RegisterDialog& d, const RecordRegister<R>& reg)
{
    return reg.shared ? RecordList<R>((d.face<FaceOf<R>>().*reg.shared)(d.tenant()))
        : reg.records ? RecordList<R>((d.face<FaceOf<R>>().*reg.records)(d.tenant()))
                      : reg.list(d);
}

// What RecordRunner asks of a register of records R: each a small step on R, the rest of the run
// compiled once out of the template.
template <typename R>
struct RunnerTable
{
    using Runner = RecordRunner;

    static const RecordRegister<R>& of(const void* reg) { return *static_cast<const RecordRegister<R>*>(reg); }
    static const RecordAction<R>& action(const void* reg, int a) { return of(reg).actions[std::size_t(a)]; }
    static const R& record(const void* r) { return *static_cast<const R*>(r); }
    static R& record(void* r) { return *static_cast<R*>(r); }

    static Runner::Shape shape(const void* reg)
    {
        const RecordRegister<R>& g = of(reg);
        return {&g.frame, g.opens,      g.prepare, g.changed, int(g.columns.size()), int(g.actions.size()),
                g.entries, g.noneTitle, g.noneDetail, g.live, g.presets};
    }
    static Runner::Column column(const void* reg, int c)
    {
        const RecordColumn<R>& k = of(reg).columns[std::size_t(c)];
        return {&k.column, k.cell.look, k.cell.empty, k.buttons, k.buttonMargin, k.cell.widget != nullptr};
    }
    static Runner::Action plain(const void* reg, int i)
    {
        const RecordAction<R>& a = action(reg, i);
        Runner::Action p{.button = a.button, .column = a.column, .doneText = a.doneText,
                         .keepRows = a.keepRows, .sheet = a.sheet, .sheetReady = a.sheetReady, .required = a.required, .missing = a.missing,
                         .missingTitle = a.missingTitle, .refusedTitle = a.refusedTitle, .fallback = a.fallback,
                         .pageChanges = a.pageChanges, .own = a.own != nullptr, .prompts = int(a.prompts.size()),
                         .batch = a.batch, .written = a.written != nullptr, .warns = a.warnsWhen != nullptr};
        if (a.file) {
            p.file = true;
            p.fileCaption = a.file->caption;
            p.fileFilter = a.file->filter;
            p.fileDoneTitle = a.file->doneTitle;
            p.fileOpens = a.file->opens;
        }
        return p;
    }
    static Runner::Listed list(RegisterDialog& d, const void* reg)
    {
        SharedRecords<R> records = listed(d, of(reg)).records;
        const int count = int(records->size());
        return {std::move(records), count};
    }
    static const void* at(const void* records, int i)
    {
        return &(*static_cast<const std::vector<R>*>(records))[std::size_t(i)];
    }
    static void filled(RegisterDialog& d, const void* reg, const void* records)
    {
        if (of(reg).filled)
            of(reg).filled(d, *static_cast<const std::vector<R>*>(records));
    }
    static std::shared_ptr<void> copy(const void* from)
    {
        return from ? std::make_shared<R>(record(from)) : std::make_shared<R>();
    }
    static void assign(void* to, const void* from) { record(to) = record(from); }
    static bool sameId(const void* a, const void* b) { return record(a).id == record(b).id; }
    // As its stored form tells (a record kept as JSON), else as the type compares; a type that
    // says neither counts as unchanged while its id stays.
    static bool unchanged(const void* a, const void* b)
    {
        if constexpr (requires(const R& r) { R::toJson(r); })
            return R::toJson(record(a)) == R::toJson(record(b));
        else if constexpr (std::equality_comparable<R>)
            return record(a) == record(b);
        else
            return true;
    }
    static Runner::Cell cell(const RegisterDialog& d, const void* reg, int c, const void* r)
    {
        const RecordCell<R>& k = of(reg).columns[std::size_t(c)].cell;
        Runner::Cell out;
        out.text = cellText(d, k, record(r));
        out.colour = k.colourOf ? k.colourOf(record(r)) : k.colour;
        if (k.tip) {
            out.tip = k.tip(record(r));
            out.hasTip = true;
        }
        return out;
    }
    static bool offered(const void* reg, int a, const void* r)
    {
        return !action(reg, a).offered || action(reg, a).offered(record(r));
    }
    static bool shown(const RegisterDialog& d, const void* reg, int a, const void* r)
    {
        return !action(reg, a).shownBy || action(reg, a).shownBy(d, record(r));
    }
    static void read(const RegisterFormFields* fields, const QString& currency, const void* reg, int a, void* r)
    {
        if (a < 0) {
            record_register::read<R>(fields, currency, of(reg).form, record(r));
            return;
        }
        record_register::read<R>(fields, currency, action(reg, a).sheetForm, record(r));
        if (action(reg, a).fromSheet)
            action(reg, a).fromSheet(*fields, record(r));
    }
    static bool prepare(RegisterDialog& d, const void* reg, int a, void* r)
    {
        const RecordAction<R>& act = action(reg, a);
        if (act.prepare && !act.prepare(d, record(r)))
            return false;
        return !act.confirmTitle || (act.confirmWhen && !act.confirmWhen(record(r)))
            || d.confirm(QString::fromUtf8(act.confirmTitle), act.confirmText.of(d, record(r)));
    }
    static bool store(RegisterDialog& d, const void* reg, int i, void* r, std::span<const RecordSteps::Answer> answers,
                      QString* posted, QString* error)
    {
        const RecordAction<R>& a = action(reg, i);
        return a.answered       ? a.answered(d, record(r), answers, posted, error)
            : a.save           ? (d.face<FaceOf<R>>().*a.save)(d.tenant(), record(r))
            : a.saveWithError ? (d.face<FaceOf<R>>().*a.saveWithError)(d.tenant(), record(r), error)
            : a.post          ? a.post(d, record(r), posted, error)
                              : a.store(d, record(r), error);
    }
    static QString doneText(const RegisterDialog& d, const void* reg, int a, bool detail, const void* r,
                            const QString& posted)
    {
        return (detail ? action(reg, a).doneDetail : action(reg, a).doneTitle).of(d, record(r), posted);
    }
    static QString fileName(const void* reg, int a, const void* r) { return action(reg, a).file->name(record(r)); }
    static bool writeFile(RegisterDialog& d, const void* reg, int a, const void* r, const QString& path)
    {
        return action(reg, a).file->write(d, record(r), path);
    }
    static void own(RegisterDialog& d, const void* reg, int a, const void* r) { action(reg, a).own(d, record(r)); }
    static RecordSteps::Prompt prompt(const RegisterDialog& d, const void* reg, int a, int p, const void* r)
    {
        const RecordPrompt<R>& k = action(reg, a).prompts[std::size_t(p)];
        // A bound the record sets is never below the least the prompt takes: with less owed than
        // that, the prompt takes what is owed and no more.
        const double most = k.maximumOf ? k.maximumOf(record(r)) : k.maximum;
        return {k.kind,
                k.title.of(d, record(r)),
                k.labelOf ? k.labelOf(d, record(r)) : QString::fromUtf8(k.label),
                k.maximumOf ? std::min(k.minimum, most) : k.minimum,
                most,
                k.step,
                k.decimals,
                k.startOf ? k.startOf(record(r)) : k.start,
                k.startTextIn  ? k.startTextIn(d, record(r))
                    : k.startTextOf ? k.startTextOf(record(r))
                    : k.startText   ? record(r).*k.startText
                                    : QString(),
                k.choices,
                k.askedWhen && !k.askedWhen(record(r))};
    }
    static void written(RegisterDialog& d, const void* reg, int a, const void* r) { action(reg, a).written(d, record(r)); }
    static bool warnsOf(const void* reg, int a, const void* r) { return action(reg, a).warnsWhen(record(r)); }
    static QString receiptOf(const void* reg, int a, const void* r)
    {
        QString R::*const receipt = action(reg, a).receipt;
        return receipt ? record(r).*receipt : QString();
    }
    static QWidget* widget(RegisterDialog& d, const void* reg, int c, const void* r)
    {
        return of(reg).columns[std::size_t(c)].cell.widget(d, record(r));
    }

    // Records without an id are never looked up again before a write.
    static constexpr bool (*sameIdOf())(const void*, const void*)
    {
        if constexpr (requires(const R& r) { r.id; })
            return &sameId;
        else
            return nullptr;
    }
    static constexpr Runner::Kind table{&shape, &column, &plain, &list, &at, &filled, &copy, &assign,
                                        sameIdOf(), &unchanged, &cell, &offered, &shown, &read, &prepare,
                                        &store, &doneText, &fileName, &writeFile, &own, &widget,
                                        &prompt, &written, &warnsOf, &receiptOf};
};

} // namespace record_register

// Runs the register over the page: nothing when it does not open, else its result once closed.
// `pageChanged` runs after every stored change of an action marked pageChanges (the page's own
// counters or lists).
template <typename R>
int runRecordRegister(const RecordRegister<R>& reg, VaultDatabase* db, QWidget* page,
                      std::function<void()> pageChanged = {})
{
    return RecordRunner::run(record_register::RunnerTable<R>::table, &reg, db, page, std::move(pageChanged));
}

} // namespace zuvenika
