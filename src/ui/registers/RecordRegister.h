#pragma once

#include "store/frame/SharedRecords.h"
#include "ui/registers/RecordSteps.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QString>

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
// tip. An empty text shows `empty`.
template <typename R>
struct RecordCell
{
    using Look = RecordSteps::Look;
    QString R::*member = nullptr;
    QString (*text)(const R&) = nullptr;
    QString (*make)(const RegisterDialog&, const R&) = nullptr;
    double R::*money = nullptr;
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
// function of the register and the record.
template <typename R>
struct RecordText
{
    const char* format = nullptr;
    QString R::*arg = nullptr;
    QString (*make)(const RegisterDialog&, const R&) = nullptr;
    bool posted = false;

    QString of(const RegisterDialog& d, const R& r, const QString& postedNumber = QString()) const
    {
        if (make)
            return make(d, r);
        const QString text = QString::fromUtf8(format ? format : "");
        return arg ? text.arg(r.*arg) : posted ? text.arg(postedNumber) : text;
    }
};

// What a button does. Its look is `button`: a form field's action, a header action, or, with a
// column, a row's (offered where `offered` says, else the cell shows doneText). A write checks the
// frame's right and reads the record: from the form's bindings, the row's own, or from a sheet the
// button opens (its own bindings; OK stores, a refusal keeps what was typed). Then the `required`
// fields must be filled ("Missing Details" with `missing`), `prepare` may stop it (false: it said
// why) and the store call runs (a family's writer, with or without the store's error, one of its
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
    bool stored = false;
    const RegisterSheet* sheet = nullptr;
    std::span<const RecordBinding<R>> sheetForm = {};
    // The sheet's lists filled as it opens, and what its bindings cannot say read from it.
    void (*sheetReady)(RegisterDialog&, RegisterFormFields&) = nullptr;
    void (*fromSheet)(const RegisterFormFields&, R&) = nullptr;
    std::span<const int> required = {};
    const char* missing = nullptr;
    const char* missingTitle = nullptr; // none: "Missing Details"
    bool (*prepare)(RegisterDialog&, R&) = nullptr;
    bool (VaultDatabase::*save)(const QString& tenant, R&) = nullptr;
    bool (VaultDatabase::*saveWithError)(const QString& tenant, R&, QString* error) = nullptr;
    bool (*store)(RegisterDialog&, R&, QString* error) = nullptr;
    bool (*post)(RegisterDialog&, R&, QString* posted, QString* error) = nullptr;
    const char* refusedTitle = nullptr;
    const char* fallback = nullptr;
    RecordText<R> doneTitle{};
    RecordText<R> doneDetail{};
    bool pageChanges = false;
    const RecordFile<R>* file = nullptr;
    void (*own)(RegisterDialog&, const R&) = nullptr;
};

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
    SharedRecords<R> records;
};

template <typename R>
struct RecordRegister
{
    RegisterFrame frame;
    std::span<const RecordColumn<R>> columns = {};
    std::span<const RecordBinding<R>> form = {};
    std::span<const RecordAction<R>> actions = {};
    // The records listed, read at each fill: a family's getter, or a list of the register's own.
    std::vector<R> (VaultDatabase::*records)(const QString& tenant) const = nullptr;
    SharedRecords<R> (VaultDatabase::*shared)(const QString& tenant) const = nullptr;
    RecordList<R> (*list)(RegisterDialog&) = nullptr;
    // Whether it opens over the page (none: RegisterDialog::mayOpen).
    bool (*opens)(VaultDatabase& db, QWidget* page) = nullptr;
    // Before the first fill (its lists' entries, widgets of its own): false, it does not open (the
    // hook said why, over the page). And after every fill, with the records it lists.
    bool (*prepare)(RegisterDialog&) = nullptr;
    void (*filled)(RegisterDialog&, const std::vector<R>& records) = nullptr;
    // After every stored change of an action marked pageChanges: the page's own step (its
    // counters, its cart), in place of the runner's.
    void (*changed)(RegisterDialog&) = nullptr;
};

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
QString cellText(const RegisterDialog& d, const RecordCell<R>& cell, const R& r)
{
    if (cell.text)
        return cell.text(r);
    if (cell.make)
        return cell.make(d, r);
    if (cell.member)
        return r.*cell.member;
    if (cell.money) {
        if constexpr (requires { r.currency; })
            return RecordSteps::money(r.*cell.money, r.currency);
        else
            return RecordSteps::money(r.*cell.money, d.currency());
    }
    return QString();
}

// The records the register lists now.
template <typename R>
RecordList<R> listed(RegisterDialog& d, const RecordRegister<R>& reg)
{
    return reg.shared ? RecordList<R>((d.store().*reg.shared)(d.tenant()))
        : reg.records ? RecordList<R>((d.store().*reg.records)(d.tenant()))
                      : reg.list(d);
}

// A row's record as the list reads now, found again by its id; false (after the list is refilled
// with the "Record changed" warning) when it is gone or no longer offered the action.
template <typename R>
bool current(RegisterDialog& d, const RecordRegister<R>& reg, const RecordAction<R>& a, R& record)
{
    const RecordList<R> now = listed(d, reg);
    for (const R& r : *now.records)
        if (r.id == record.id && (!a.offered || a.offered(r))) {
            record = r;
            return true;
        }
    d.staleRecord();
    return false;
}

// The write once its record is read: the required fields (read on `fields`, warned over `over`),
// the check, the store call and its tail. False when it did not store.
template <typename R>
bool write(RegisterDialog& d, const RecordAction<R>& a, const RegisterFormFields* fields, QWidget* over, R& record,
           bool row)
{
    if (!RecordSteps::filled(fields, a.required, a.missingTitle, a.missing, over))
        return false;
    if (a.prepare && !a.prepare(d, record))
        return false;
    QString error;
    QString posted;
    const bool stored = a.save    ? (d.store().*a.save)(d.tenant(), record)
        : a.saveWithError         ? (d.store().*a.saveWithError)(d.tenant(), record, &error)
        : a.post                  ? a.post(d, record, &posted, &error)
                                  : a.store(d, record, &error);
    if (!stored) {
        RecordSteps::refused(d, over, a.refusedTitle, a.fallback, error, row);
        return false;
    }
    RecordSteps::done(d, !row && !a.sheet, a.pageChanges, a.doneTitle.of(d, record, posted),
                      a.doneDetail.of(d, record, posted));
    return true;
}

template <typename R>
void act(RegisterDialog& d, const RecordRegister<R>& reg, const RecordAction<R>& a, R record)
{
    if (a.file) {
        RecordSteps::saveFile(d, a.file->caption, a.file->name(record), a.file->filter, a.file->doneTitle,
                              a.file->opens, [&](const QString& path) { return a.file->write(d, record, path); });
        return;
    }
    const bool row = a.column >= 0;
    const RegisterFormFields* fields = d.hasForm() ? &d.fields() : nullptr;
    // A form's required fields are looked at first: reading them changes nothing.
    if (!row && !a.sheet && !RecordSteps::filled(fields, a.required, a.missingTitle, a.missing, &d))
        return;
    if (a.button->writes && !d.mayWrite())
        return;
    if constexpr (requires { record.id; })
        if (row && a.stored && !current(d, reg, a, record))
            return;
    if (a.own) {
        a.own(d, record);
        return;
    }
    if (a.sheet) {
        RecordSteps::runSheet(d, *a.sheet, a.sheetReady, [&](const RegisterFormFields& fields, QWidget* over) {
            R typed = record;
            read<R>(&fields, d.currency(), a.sheetForm, typed);
            if (a.fromSheet)
                a.fromSheet(fields, typed);
            // The right is checked again: it may have changed while the sheet was open.
            return RecordSteps::filled(&fields, a.required, a.missingTitle, a.missing, over) && d.mayWrite()
                && write<R>(d, a, &fields, over, typed, false);
        });
        return;
    }
    if (!row)
        read<R>(d, reg.form, record);
    write<R>(d, a, fields, &d, record, row);
}

template <typename R>
void describe(RegisterDialog& d, const RecordRegister<R>& reg, const R& r, RegisterRow& row)
{
    for (int c = 0; c < int(reg.columns.size()); ++c) {
        const RecordColumn<R>& column = reg.columns[std::size_t(c)];
        const RecordCell<R>& cell = column.cell;
        if (cell.widget) {
            row.setWidget(c, [&d, r, make = cell.widget] { return make(d, r); });
            continue;
        }
        RecordSteps::setCell(row, c, cellText(d, cell, r), cell.look, cell.colourOf ? cell.colourOf(r) : cell.colour,
                             cell.empty);
        if (cell.tip)
            row.setToolTip(c, cell.tip(r));
    }
    std::vector<RecordSteps::RowButton> buttons;
    for (const RecordAction<R>& a : reg.actions) {
        if (a.column < 0 || (a.shownBy && !a.shownBy(d, r)))
            continue;
        if (a.offered && !a.offered(r)) {
            if (a.doneText)
                row.setCell(a.column, QString::fromUtf8(a.doneText));
            continue;
        }
        const RecordColumn<R>& column = reg.columns[std::size_t(a.column)];
        buttons.push_back({a.column, column.column.fit, column.buttons, column.buttonMargin, a.button,
                           [&d, &reg, &a, r] { act(d, reg, a, r); }});
    }
    if (!buttons.empty())
        RecordSteps::placeButtons(d, row, std::move(buttons));
}

} // namespace record_register

// Runs the register over the page: nothing when it does not open, else its result once closed.
// `pageChanged` runs after every stored change of an action marked pageChanges (the page's own
// counters or lists).
template <typename R>
int runRecordRegister(const RecordRegister<R>& reg, VaultDatabase* db, QWidget* page,
                      std::function<void()> pageChanged = {})
{
    RecordSteps::Run run;
    run.pageChanged = std::move(pageChanged);
    run.frame = &reg.frame;
    run.opens = reg.opens;
    run.prepare = reg.prepare;
    run.changed = reg.changed;
    for (const RecordColumn<R>& c : reg.columns)
        run.columns.push_back(c.column);
    for (const RecordAction<R>& a : reg.actions)
        if (a.column < 0)
            run.actions.push_back({a.button, [&reg, &a](RegisterDialog& d) { record_register::act(d, reg, a, R{}); }});
    run.fill = [&reg](RegisterDialog& d) {
        RecordList<R> list = record_register::listed(d, reg);
        const SharedRecords<R> records = list.records;
        d.setRecords(std::move(list.records), [&d, &reg](const R& r, RegisterRow& row) {
            record_register::describe(d, reg, r, row);
        });
        if (reg.filled)
            reg.filled(d, *records);
    };
    return RecordSteps::run(run, db, page);
}

} // namespace zuvenika
