/*
 * Builds a register dialog from a description, wires its buttons, labels and lists, runs it, and
 * supplies the steps its actions take. Control starts in run, which checks access, connects the
 * clicks, fills lists, runs the hooks and hands the dialog its fill before showing it. A write
 * then ends in either done or refused; done reloads the rows itself or leaves that to the dialog's
 * change handling. The functions here keep no state of their own: what lasts lives in the dialog,
 * and the callbacks given to it refer to the caller's Run, which must outlive it.
 */
#include "ui/registers/RecordSteps.h"

#include "core/MoneyText.h"
#include "services/printing/WrittenFileOpener.h"
#include "ui/registers/RecordEntries.h"
#include "ui/registers/RecordRegister.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

// A negative place names a value of the register itself, not an input of the form, so it must not
// be looked up among the fields.
bool fromRegister(RegisterFormFields::Field field)
{
    return field.at < 0;
}

// The button that runs `action`: a field of the form or the footer, or one of the header's.
QPushButton* buttonOf(RegisterDialog& dialog, const RegisterFrame& frame, const RegisterAction& action)
{
    // The frame is asked first whether it has a form or a footer, so the dialog's fields are
    // touched only where the frame declares some.
    if (!frame.form.fields.empty())
        if (QPushButton* b = dialog.fields().buttonFor(action))
            return b;
    if (!frame.footer.fields.empty())
        if (QPushButton* b = dialog.footerFields().buttonFor(action))
            return b;
    // Header actions are matched by address, not by content: a copy of an action with equal
    // members is not found, and its button stays unconnected.
    for (std::size_t i = 0; i < frame.headerActions.size(); ++i)
        if (&frame.headerActions[i] == &action)
            return dialog.headerButton(int(i));
    return nullptr;
}

} // namespace

bool RecordSteps::storeOpen(VaultDatabase& db, QWidget*)
{
    return RegisterDialog::storeReady(&db);
}

QString RecordSteps::text(const RegisterFormFields* fields, const QString& currency, RegisterFormFields::Field field,
                          RecordRead read)
{
    // Of the register's own values only the currency has a text; another one reads as empty. This
    // comes before the null check, so the currency can be read without a form.
    if (fromRegister(field))
        return field.at == int(RecordSource::Currency) ? currency : QString();
    if (!fields)
        return QString();
    if (read == RecordRead::Matched)
        return RegisterDialog::matchedId(fields->list(field));
    return fields->text(field, read == RecordRead::Shown);
}

double RecordSteps::value(const RegisterFormFields* fields, RegisterFormFields::Field field)
{
    return fromRegister(field) || !fields ? 0 : fields->value(field);
}

bool RecordSteps::filled(const RegisterFormFields* fields, std::span<const int> required, const char* title,
                         const char* missing, QWidget* over)
{
    // Stops at the first empty field, so several gaps still give one toast. Without a form any
    // required field counts as missing, while an empty `required` passes even then.
    for (const int at : required)
        if (!fields || fields->text(at).isEmpty()) {
            UiKit::showToast(over, QString::fromUtf8(title ? title : "Missing Details"),
                             QString::fromUtf8(missing ? missing : ""), true);
            return false;
        }
    return true;
}

bool RecordSteps::measured(const RegisterFormFields& fields, QWidget* over)
{
    const QString unset = fields.firstUnset();
    if (unset.isEmpty())
        return true;
    UiKit::showToast(over, QStringLiteral("Not Measured"),
                     QStringLiteral("Enter the measured %1; nothing was saved.").arg(unset), true);
    return false;
}

QString RecordSteps::money(double amount, const QString& currency)
{
    return moneyText(amount, {.currency = currency});
}

void RecordSteps::setCell(RegisterRow& row, int column, const QString& text, Look look, const char* colour,
                          const char* empty)
{
    const QString shown = text.isEmpty() && empty ? QString::fromUtf8(empty) : text;
    // A status or coloured cell without a colour for this record reads as a plain one.
    if ((look == Look::Status || look == Look::Coloured) && !colour)
        look = Look::Plain;
    switch (look) {
    case Look::Plain:
        row.setCell(column, shown);
        break;
    case Look::Number:
        // Only the first column goes through setRecordNumber; a number look in a later column is
        // set like a plain cell.
        if (column == 0)
            row.setRecordNumber(shown);
        else
            row.setCell(column, shown);
        break;
    case Look::Status:
        row.setStatusCell(column, shown, QString::fromUtf8(colour));
        break;
    case Look::Coloured:
        row.setColouredCell(column, shown, QString::fromUtf8(colour));
        break;
    }
}

void RecordSteps::refused(RegisterDialog& dialog, QWidget* over, const char* title, const char* fallback,
                          const QString& error, bool refill)
{
    if (refill)
        dialog.refill();
    if (!title) {
        RegisterDialog::showNotSaved(over, error);
        return;
    }
    // The store's own text wins; the fallback is used only when that text is empty.
    UiKit::showToast(over, QString::fromUtf8(title), error.isEmpty() && fallback ? QString::fromUtf8(fallback) : error,
                     true);
}

void RecordSteps::done(RegisterDialog& dialog, bool clearForm, bool pageChanges, const QString& title,
                       const QString& detail, bool warning, const UiKit::ToastAction& action)
{
    if (clearForm && dialog.hasForm())
        dialog.fields().clearAfterWrite();
    // One of the two runs, never both: with pageChanges the change handling set in run is reached
    // through afterChange, otherwise only the rows are read again.
    if (pageChanges)
        dialog.afterChange();
    else
        dialog.refill();
    if (!title.isEmpty())
        UiKit::showToast(&dialog, title, detail, warning, QString(), action);
}

void RecordSteps::saveFile(RegisterDialog& dialog, const char* caption, const QString& name, const char* filter,
                           const char* doneTitle, bool opens, const std::function<bool(const QString&)>& write)
{
    const QString path =
        RegisterDialog::askSavePath(&dialog, QString::fromUtf8(caption), name, QString::fromUtf8(filter));
    // An empty path means no file was chosen, so this ends quietly: nothing is written and no
    // message appears.
    if (path.isEmpty())
        return;
    if (!write(path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    if (opens)
        WrittenFileOpener::open(path);
    if (doneTitle)
        dialog.notify(QString::fromUtf8(doneTitle), path);
}

void RecordSteps::runSheet(RegisterDialog& dialog, const RegisterSheet& sheet,
                           void (*ready)(RegisterDialog&, RegisterFormFields&),
                           const std::function<bool(const RegisterFormFields&, QWidget*)>& accepts)
{
    RegisterFormDialog form(sheet, &dialog, dialog.currency());
    if (ready)
        ready(dialog, form.fields());
    // The check holds references to the local form and to the caller's `accepts`. That holds
    // because exec returns only once the sheet is closed, while both still exist.
    form.setCheck([&form, &accepts] { return accepts(form.fields(), &form); });
    form.exec();
}

bool RecordSteps::askEvidence(RegisterDialog& dialog, const RegisterSheet& sheet, const QString& title,
                              void (*ready)(RegisterDialog&, RegisterFormFields&),
                              const std::function<void(const RegisterFormFields&)>& take)
{
    RegisterFormDialog form(sheet, &dialog, dialog.currency());
    form.setWindowTitle(title);
    if (ready)
        ready(dialog, form.fields());
    if (form.exec() != QDialog::Accepted)
        return false;
    // Read while the form is still alive; `take` must copy what it needs, as the fields go with
    // the form on return.
    take(form.fields());
    return true;
}

void RecordSteps::placeButtons(RegisterDialog& dialog, RegisterRow& row, std::vector<RowButton> buttons)
{
    // Takes runs of neighbouring buttons that share a column: columns 4, 4, 6 give the groups [0,
    // 2) and [2, 3). Buttons of one column must therefore stand side by side; split up, they would
    // form two groups and set the same cell twice. The first button's fit and placement decide for
    // its whole group.
    for (std::size_t first = 0; first < buttons.size();) {
        std::size_t end = first + 1;
        while (end < buttons.size() && buttons[end].column == buttons[first].column)
            ++end;
        const RowButton& lead = buttons[first];
        if (lead.fit == RegisterColumn::Fit::Painted) {
            for (std::size_t i = first; i < end; ++i)
                row.addAction(buttons[i].column, *buttons[i].action, std::move(buttons[i].onClick));
        } else if (end - first == 1 && lead.buttons == Buttons::Own) {
            // The row gets a maker, not a finished widget, so the maker owns its callback and
            // copies the margin: `buttons` is gone once this function returns. The action is kept
            // as a pointer and must outlive the row.
            row.setWidget(lead.column, [&dialog, action = lead.action, margin = lead.margin,
                                        click = std::move(buttons[first].onClick)] {
                return dialog.rowButton(*action, click, margin);
            });
        } else {
            std::vector<RowButton> cell(std::make_move_iterator(buttons.begin() + std::ptrdiff_t(first)),
                                        std::make_move_iterator(buttons.begin() + std::ptrdiff_t(end)));
            // `lead` refers to an element just moved from. Its column is a plain int and still
            // valid, but its onClick must not be used after the move.
            row.setWidget(lead.column, [&dialog, cell = std::move(cell)] {
                QHBoxLayout* box = RegisterDialog::actionCell(cell.front().buttons != Buttons::Shared);
                for (const RowButton& b : cell)
                    dialog.addRowButton(box, *b.action, b.onClick);
                return box->parentWidget();
            });
        }
        first = end;
    }
}

bool RecordSteps::ask(QWidget* over, const Prompt& prompt, Answer* answer)
{
    // A skipped prompt counts as answered: the text is the start text and the number is reset to
    // 0, whatever `start` holds.
    if (prompt.skipped) {
        *answer = {.text = prompt.startText};
        return true;
    }
    bool ok = false;
    switch (prompt.kind) {
    case Prompt::Kind::Whole:
        // The bounds are cut to whole numbers, and the step is kept at 1 or more: a step of 0.5
        // would become 0 and is raised to 1.
        answer->number = QInputDialog::getInt(over, prompt.title, prompt.label, int(prompt.start), int(prompt.minimum),
                                              int(prompt.maximum), qMax(1, int(prompt.step)), &ok);
        answer->text = QString::number(int(answer->number));
        break;
    case Prompt::Kind::Decimal:
        answer->number = QInputDialog::getDouble(over, prompt.title, prompt.label, prompt.start, prompt.minimum,
                                                 prompt.maximum, prompt.decimals, &ok, Qt::WindowFlags(), prompt.step);
        answer->text = moneyText(answer->number, {.decimals = prompt.decimals, .grouped = false});
        break;
    case Prompt::Kind::Text:
        // Trimmed, so an entry of spaces alone comes back as an empty text with a true result; a
        // caller that needs a text must test for it.
        answer->text = QInputDialog::getText(over, prompt.title, prompt.label, QLineEdit::Normal, prompt.startText, &ok)
                           .trimmed();
        answer->number = 0;
        break;
    case Prompt::Kind::Choice: {
        QStringList shown;
        for (const RegisterChoice& choice : prompt.choices)
            shown << QString::fromUtf8(choice.shown);
        // A start text that is not among the choices gives -1, which is raised to 0, the first
        // entry.
        const int first = std::max<int>(0, int(shown.indexOf(prompt.startText)));
        answer->text = QInputDialog::getItem(over, prompt.title, prompt.label, shown, first, false, &ok);
        // The number is the place in `choices`, from which the caller can get the stored value;
        // two choices shown alike both give the first one's place.
        answer->number = shown.indexOf(answer->text);
        break;
    }
    }
    // The answer has been written to even on cancel, so only this result tells whether it counts.
    return ok;
}

QString RecordSteps::batchText(const char* format, const QString& first, const QString& currency, double total)
{
    QString text = QString::fromUtf8(format ? format : "");
    // One pass over the placeholders, so a month or a currency never reads as one.
    QString out;
    // With "%1 bills, %2 %3", a first of 12, KES and 4500, this gives "12 bills, KES 4,500.00".
    // The extra step skips the digit; a "%4" or a last "%" is copied as it stands.
    for (int i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (text.at(i) == u'%' && next >= u'1' && next <= u'3') {
            out += next == u'1' ? first
                : next == u'2'  ? currency
                                : moneyText(total, {.decimals = 2});
            ++i;
            continue;
        }
        out += text.at(i);
    }
    return out;
}

void RecordSteps::watch(RegisterDialog& dialog, std::span<const Live> live, std::span<const Preset> presets)
{
    if (!dialog.hasForm())
        return;
    RegisterFormFields& fields = dialog.fields();
    for (const Live& l : live) {
        // `l` is captured by value because the connections outlast the loop. Using the dialog as
        // their context ends them with it.
        auto set = [&dialog, &fields, l] { fields.label(l.label)->setText(l.text(dialog, fields)); };
        set();
        for (const int w : l.watched) {
            if (QDoubleSpinBox* box = fields.number(w))
                QObject::connect(box, &QDoubleSpinBox::valueChanged, &dialog, set);
            else if (QSpinBox* whole = fields.whole(w))
                QObject::connect(whole, &QSpinBox::valueChanged, &dialog, set);
        }
    }
    // Reacts to changes only: a choice already selected at opening presets nothing, and moving to
    // another choice leaves the number as it is.
    for (const Preset& p : presets)
        QObject::connect(fields.list(p.choice), &QComboBox::currentIndexChanged, &dialog, [&fields, p] {
            if (fields.text(p.choice) == QString::fromUtf8(p.stored))
                fields.setValue(p.field, p.value);
        });
}

int RecordSteps::run(const Run& run, VaultDatabase* db, QWidget* page)
{
    // A register's own check replaces mayOpen altogether. It takes a reference, so db is tested
    // for null first. A 0 from here or the checks below means the dialog was not run.
    if (run.opens ? !db || !run.opens(*db, page) : !RegisterDialog::mayOpen(db, *run.frame, page))
        return 0;
    // A copy, so the columns can be replaced without changing the shared description. It is
    // declared before the dialog and so outlives it.
    RegisterFrame frame = *run.frame;
    if (!run.columns.empty())
        frame.columns = run.columns;
    RegisterDialog dialog(frame, *db, page);
    // The register's own hook takes precedence: when both are given, pageChanged is not connected.
    if (run.changed)
        dialog.setOnChanged([&dialog, changed = run.changed] { changed(dialog); });
    else if (run.pageChanged)
        dialog.setOnChanged(run.pageChanged);
    // `click` refers to the element inside run.actions, not a copy, so that list must stay
    // unchanged while the dialog runs. Actions without a button are passed over.
    for (const auto& [action, click] : run.actions)
        if (QPushButton* button = buttonOf(dialog, frame, *action))
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &click = click] { click(dialog); });
    if (run.opensOver && !run.opensOver(dialog))
        return 0;
    if (!run.entries.empty() && !RecordEntries::fill(dialog, run.entries))
        return 0;
    if (run.prepare && !run.prepare(dialog))
        return 0;
    // Connected after the lists are filled and `prepare` has run, so that filling does not set off
    // the presets, and the live labels start from the prepared values.
    watch(dialog, run.live, run.presets);
    dialog.setRefill([&dialog, &run] { run.fill(dialog); });
    return dialog.run();
}

} // namespace zuvenika
