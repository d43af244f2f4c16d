/*
 * Turns a table of field descriptions into Qt input widgets, lays them out in the arrangement the
 * form asks for, and then reads, writes, resets and tab-orders them by their place in the table.
 * The constructor makes the widgets first, in table order, and only then places them, because the
 * layout code looks them up by index. Three vectors run parallel to the table (widgets, slot
 * boxes, labels), and a null entry means the field has none. Slots are boxes left for the caller
 * to fill, so the tab order can only be set once that is done. Sign-off and measured fields open
 * in a blocking or unset state and return to it after each write.
 */
#include "ui/registers/RegisterFormFields.h"

#include "core/Clock.h"
#include "ui/forms/ChoiceRoom.h"
#include "ui/forms/LineEditRoom.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/forms/WideListComboBox.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/tables/ModuleDialogPolish.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/FittedSpinBox.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/HeightCachedLabel.h"
#include "ui/widgets/MeasuredSpinBox.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

namespace zuvenika {

namespace {

using Kind = RegisterField::Kind;

// A label and its box as one: where the row gives the pair more room than the box may take, the
// room goes after the box, never into the label, so the box stays beside its name.
void keepBeside(QHBoxLayout* pair, QLabel* label)
{
    // Maximum lets the label shrink but never grow past its size hint. Its vertical policy is
    // carried over unchanged, since only the width matters here. The label is null for a slot that
    // shows no name.
    if (label)
        label->setSizePolicy(QSizePolicy::Maximum, label->sizePolicy().verticalPolicy());
    pair->addStretch(0);
}

// A null entry in the table means the text was not given; it becomes an empty string, so optional
// entries can be passed straight in.
QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A number box's name, which a label beside it shows: never a part of the value typed into it.
QString nameOf(const RegisterField& field)
{
    // Figure and Sum boxes hold numbers too, but they fall to the default: their text is not taken
    // as a name, so only a caption or a label can name them.
    switch (field.kind) {
    case Kind::Number:
    case Kind::Money:
    case Kind::Whole:
    case Kind::Measured:
        break;
    default:
        return QString();
    }
    QString name = textOf(field.text).trimmed();
    // "Weight: " is trimmed to "Weight:", loses its colon here and becomes "Weight"; the last trim
    // catches a space left before the colon, as in "Weight :".
    while (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

// As QComboBox::setEditable(true) leaves a fresh box (its line edit with the box's palette, the
// inline completer, the size it takes before its entries), without building the drop-down list
// there and then: the box makes it itself when first opened or asked for its view. A form of
// several editable boxes would otherwise pay for lists most openings never show.
void makeEditable(QComboBox* list)
{
    auto* line = new QLineEdit(list);
    line->setPalette(list->palette());
    list->setLineEdit(line);
    // WA_Resized is set once a widget has been given a size, so only a box still at its default
    // size is fitted here.
    if (!list->testAttribute(Qt::WA_Resized))
        list->adjustSize();
}

QComboBox* listOf(const RegisterField& field, QWidget* parent)
{
    // A Records box with no length of its own falls back to 28; for the other kinds a length of 0
    // leaves Qt's own sizing in force.
    auto* list = field.kind == Kind::Records
        ? new WideListComboBox(field.minimumContents > 0 ? field.minimumContents : 28, 32, parent)
        : new QComboBox(parent);
    if (field.kind == Kind::Editable)
        makeEditable(list);
    // A choice with a stored value keeps it as item data, which text() returns in place of the
    // shown words. One without has no data, and text() then falls back to what is shown.
    for (const RegisterChoice& c : field.choices) {
        if (c.stored)
            list->addItem(QString::fromUtf8(c.shown), QString::fromUtf8(c.stored));
        else
            list->addItem(QString::fromUtf8(c.shown));
    }
    // A Records box was already given its length when it was constructed, so it is left out here.
    if (field.minimumContents > 0 && field.kind != Kind::Records) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(field.minimumContents);
    }
    // The starting value is matched against the shown texts, not the stored ones. In a fixed list
    // a value that matches no entry changes nothing; in an editable list it becomes the text
    // itself.
    if (field.value)
        list->setCurrentText(QString::fromUtf8(field.value));
    if (QLineEdit* line = list->lineEdit())
        line->setCursorPosition(0); // its choice or starting text from its start, as a line edit's
    // The length asked for is the least: a longer choice (an item's name and stock) shows whole.
    if (field.minimumContents > 0 || field.kind == Kind::Records)
        ChoiceRoom::holdChoiceWhole(list);
    else if (field.kind == Kind::Editable && !list->currentText().isEmpty()) {
        // The choice it opens on shows whole however its row is squeezed, measured in the font
        // its style gives it; a text typed later may run past its end, as a line edit's does.
        // Its line edit keeps two pixels clear a side within the field.
        list->ensurePolished();
        const int text = list->fontMetrics().horizontalAdvance(list->currentText()) + 4;
        list->setMinimumWidth(std::max(list->minimumWidth(), ChoiceRoom::widthFor(list, text)));
    }
    return list;
}

// The kind picks the factory and the suffix, grouping and step are then applied alike. The
// argument order differs: Number and Money pass the decimals third and set the start value
// afterwards, while Figure passes the start value third and the decimals fourth. Sum is what
// reaches the default, and its decimals entry is not used.
QWidget* numberOf(const RegisterField& field, QWidget* parent, const QString& currency)
{
    QDoubleSpinBox* box = nullptr;
    switch (field.kind) {
    case Kind::Number:
        box = RegisterDialog::numberBox(field.minimum, field.maximum, field.decimals, QString(), parent);
        box->setValue(field.start);
        break;
    case Kind::Money:
        box = RegisterDialog::numberBox(field.minimum, field.maximum, field.decimals, currency + u' ', parent);
        box->setValue(field.start);
        break;
    case Kind::Figure:
        box = RegisterDialog::numberBox(field.minimum, field.maximum, field.start, field.decimals, parent);
        break;
    default:
        box = RegisterDialog::currencyBox(currency, field.minimum, field.maximum, field.start, parent);
        break;
    }
    if (field.suffix)
        box->setSuffix(QString::fromUtf8(field.suffix));
    if (field.groupDigits)
        box->setGroupSeparatorShown(true);
    // A step of 0 means none was given, and the box keeps the step it was made with.
    if (field.step > 0)
        box->setSingleStep(field.step);
    return box;
}

// One step below the range: the value a measured box reads as unset.
double unsetOf(const RegisterField& field)
{
    // With a minimum of 0 and a step of 0.5 this gives -0.5; with no step it gives -1. Both the
    // box's lower limit and resetEvidence() take the value from here, so the two must go on
    // agreeing.
    return field.minimum - (field.step > 0 ? field.step : 1);
}

QWidget* measuredOf(const RegisterField& field, QWidget* parent)
{
    // Never narrower than its "not measured" text.
    const QString unset = QStringLiteral("\u2014 not measured \u2014");
    auto* box = new MeasuredSpinBox(unset, field.minimum, parent);
    // The decimals are set before the range because QDoubleSpinBox rounds its limits to the
    // decimals in force: at 2 decimals a limit of 0.125 would lose its last digit.
    if (box->decimals() != field.decimals)
        box->setDecimals(field.decimals);
    // The lower limit lies one step below the field's real minimum. Qt shows the special text only
    // at the box's lowest value, so the real minimum stays free to be entered as a measurement.
    box->setRange(unsetOf(field), field.maximum);
    box->setSpecialValueText(unset);
    if (field.suffix)
        box->setSuffix(QString::fromUtf8(field.suffix));
    if (field.step > 0)
        box->setSingleStep(field.step);
    // The box opens at its lowest value, so it reads as not measured until someone enters a
    // figure.
    box->setValue(box->minimum());
    return box;
}

// The blocking choice of a sign-off selector: its last.
void blockSignOff(QComboBox* list)
{
    // The order of the choices carries meaning: the last blocks, and value() counts only the first
    // as signed off. For an empty list the index is -1, which selects nothing.
    list->setCurrentIndex(list->count() - 1);
}

QWidget* wholeOf(const RegisterField& field, QWidget* parent)
{
    auto* box = new TypedWholeBox(parent);
    // The table keeps its limits as numbers that may have a fraction; the cast cuts toward zero,
    // so a maximum of 9.5 becomes 9. The range is set before the value because a spin box clamps
    // its value to the range in force.
    box->setRange(int(field.minimum), int(field.maximum));
    if (field.step > 0)
        box->setSingleStep(field.step);
    if (field.suffix)
        box->setSuffix(QString::fromUtf8(field.suffix));
    box->setValue(int(field.start));
    return box;
}

// Applies the table's object name, horizontal policy and size limits to a finished widget. An
// entry left null or 0 keeps what the widget already has.
void shape(QWidget* w, const RegisterField& field)
{
    if (field.name)
        w->setObjectName(QString::fromUtf8(field.name));
    // Setting a size policy replaces both directions at once, so the widget's own vertical policy
    // is read first and handed back with each new horizontal one.
    const QSizePolicy::Policy vertical = w->sizePolicy().verticalPolicy();
    switch (field.width) {
    case RegisterField::Width::Natural:
        break;
    case RegisterField::Width::Fixed:
        w->setSizePolicy(QSizePolicy::Fixed, vertical);
        break;
    case RegisterField::Width::Minimum:
        w->setSizePolicy(QSizePolicy::Minimum, vertical);
        break;
    case RegisterField::Width::Preferred:
        w->setSizePolicy(QSizePolicy::Preferred, vertical);
        break;
    case RegisterField::Width::Expanding:
        w->setSizePolicy(QSizePolicy::Expanding, vertical);
        break;
    case RegisterField::Width::Placeholder:
        // The example is the field's only label: shown whole.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            LineEditRoom::holdHintWhole(edit);
        break;
    }
    if (field.minimumWidth > 0)
        w->setMinimumWidth(field.minimumWidth);
    if (field.maximumWidth > 0)
        w->setMaximumWidth(field.maximumWidth);
    if (field.minimumHeight > 0)
        w->setMinimumHeight(field.minimumHeight);
}

} // namespace

void RegisterFormFields::keepPlaceholderWhole(QLineEdit* edit)
{
    // In the font its style sheet gives it, with the style's padding, frame and icons, and room
    // for the cursor; taken again when any of them changes.
    edit->ensurePolished();
    const int text = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
    // A hint 200 pixels wide asks for at least 248, and a larger minimum already set is kept. An
    // empty placeholder measures 0 and sets no minimum here.
    if (text > 0)
        edit->setMinimumWidth(std::max(edit->minimumWidth(), text + 48));
    LineEditRoom::holdHintWhole(edit);
}

RegisterFormFields::RegisterFormFields(const RegisterForm& form, QWidget* parent, const QString& currency,
                                       const MakeButton& makeButton)
    : spec(form)
    , currency(currency)
{
    // All three vectors get their full length up front, so any field's index is valid in each of
    // them, even where the entry stays null.
    const std::size_t n = form.fields.size();
    widgets.assign(n, nullptr);
    slotBoxes.assign(n, nullptr);
    labels.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i)
        widgets[i] = make(form.fields[i], parent, currency, makeButton);
    switch (form.panel) {
    case RegisterForm::Panel::CardGrid:
        layOutGrid(form, parent);
        break;
    case RegisterForm::Panel::FormRows:
        layOutFormRows(form, parent);
        break;
    case RegisterForm::Panel::Responsive:
        // Here the parent is itself the grid that receives the fields. No layout is made, so
        // layout() stays null, and no label is recorded, so labelOf() gives null for these fields.
        if (auto* grid = qobject_cast<ResponsiveFormGrid*>(parent))
            for (int i = 0; i < int(n); ++i)
                grid->addField(labelText(form.fields[std::size_t(i)]), widgets[std::size_t(i)],
                               form.fields[std::size_t(i)].wide);
        break;
    case RegisterForm::Panel::CardRow:
    case RegisterForm::Panel::SubtlePanel:
    case RegisterForm::Panel::Plain:
    case RegisterForm::Panel::Row:
        layOutRows(form, parent);
        break;
    }
}

QWidget* RegisterFormFields::make(const RegisterField& field, QWidget* parent, const QString& currency,
                                  const MakeButton& makeButton)
{
    QWidget* w = nullptr;
    switch (field.kind) {
    case Kind::Text: {
        auto* edit = new QLineEdit(textOf(field.value), parent);
        // A starting text reads from its start: a line edit given its text keeps the cursor at the
        // end, and a text longer than its box would show only its tail.
        edit->setCursorPosition(0);
        edit->setPlaceholderText(textOf(field.text));
        if (field.clearButton)
            edit->setClearButtonEnabled(true);
        if (field.glyph)
            IconFont::attachLeadingIcon(edit, field.glyph, QColor(QString::fromUtf8(field.glyphColour)));
        w = edit;
        break;
    }
    case Kind::Number:
    case Kind::Money:
    case Kind::Figure:
    case Kind::Sum:
        w = numberOf(field, parent, currency);
        break;
    case Kind::Whole:
        w = wholeOf(field, parent);
        break;
    case Kind::Choice:
    case Kind::Editable:
    case Kind::Records:
        w = listOf(field, parent);
        break;
    case Kind::SignOff: {
        auto* list = qobject_cast<QComboBox*>(listOf(field, parent));
        // This overrides any starting value listOf() selected, so a sign-off opens blocked
        // whatever the table says.
        blockSignOff(list);
        w = list;
        break;
    }
    case Kind::Measured:
        w = measuredOf(field, parent);
        break;
    case Kind::Date: {
        // Days are added before months, and the order shows at month ends. From 30 January with
        // one day and one month, the day gives 31 January and the month is then cut to 28 February
        // in a common year; the other way round would give 1 March.
        auto* date = new QDateEdit(Clock::today().addDays(qint64(field.start)).addMonths(field.startMonths), parent);
        date->setCalendarPopup(true);
        date->setDisplayFormat(field.dateFormat ? QString::fromUtf8(field.dateFormat) : QStringLiteral("yyyy-MM-dd"));
        w = date;
        break;
    }
    case Kind::Check: {
        auto* check = new QCheckBox(textOf(field.text), parent);
        check->setChecked(field.start != 0);
        w = check;
        break;
    }
    case Kind::Label:
        w = new HeightCachedLabel(textOf(field.text), parent);
        break;
    case Kind::Action:
        // An Action field must carry its action, which is dereferenced here. The button comes from
        // the caller's factory, and the table's shape, name and style are then applied to it as to
        // any other widget.
        w = makeButton(*field.action, parent);
        if (field.action->besideEntry)
            w->setProperty(ModuleDialogPolish::kBesideEntryProperty, true);
        break;
    case Kind::Slot:
    case Kind::Stretch:
        // A slot or a stretch has no widget, so it leaves before the shared steps below, which all
        // need one. Its null entry is what orderTabs() uses to tell a slot from an input.
        return nullptr;
    }
    shape(w, field);
    giveName(w, field);
    if (spec.placeholdersWhole && field.kind == Kind::Text)
        keepPlaceholderWhole(qobject_cast<QLineEdit*>(w));
    if (field.style)
        w->setStyleSheet(QString::fromUtf8(field.style));
    return w;
}

// Every input carries its name: its own (see ownName), which a label beside it shows, else the
// label beside it. The name is kept on the input for whoever asks which input is unnamed.
void RegisterFormFields::giveName(QWidget* w, const RegisterField& field) const
{
    // Two names are kept apart: the accessible name is set only from the field's own name, while
    // the property falls back to the label's text. A box known only by its label therefore gets
    // the property but no accessible name here.
    QString name = ownName(field);
    if (!name.isEmpty())
        w->setAccessibleName(name);
    if (name.isEmpty())
        name = labelText(field);
    // Colons and spaces are stripped in any mix, so "Amount :" and "Amount: " both end as
    // "Amount".
    while (name.endsWith(u':') || name.endsWith(u' '))
        name.chop(1);
    w->setProperty(kFormFieldProperty, name);
}

QString RegisterFormFields::labelText(const RegisterField& field) const
{
    // A null label and an empty one differ. With null, the field's own name stands in, followed by
    // a colon; an empty label stays empty, so no label is made even for a box that has a name.
    if (!field.label) {
        const QString name = ownName(field);
        return name.isEmpty() ? name : name + u':';
    }
    QString text = textOf(field.label);
    // "Price (%1):" with the currency "EUR" becomes "Price (EUR):". The test comes first because
    // QString::arg() prints a warning when the text has no place marker.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(currency);
    return text;
}

QLabel* RegisterFormFields::makeLabel(const RegisterField& field, QWidget* parent)
{
    const QString text = labelText(field);
    // Null, not an empty label, tells the callers to place the field without a label beside it.
    return text.isEmpty() ? nullptr : new HeightCachedLabel(text, parent);
}

QString RegisterFormFields::ownName(const RegisterField& field)
{
    // A caption outranks every other source and works for any kind of field; the sign-off wording
    // and the number box's text are tried only without one.
    if (field.caption)
        return QString::fromUtf8(field.caption);
    // A sign-off's choices say what it signs off; with no label of its own it is called so.
    if (field.kind == Kind::SignOff && !field.label)
        return QStringLiteral("Sign-off");
    return nameOf(field);
}

QLabel* RegisterFormFields::sharedLabelName(const RegisterField& field, QWidget* parent)
{
    // A box under a label it shares with the boxes after it ("Split Amounts:") still shows its own
    // name.
    const QString name = field.label ? ownName(field) : QString();
    QString shared = textOf(field.label).trimmed();
    while (shared.endsWith(u':'))
        shared.chop(1);
    // Under the label "Split Amounts:" a box named "Cash" gets an extra "Cash:". Under "cash:" it
    // gets none, as the comparison ignores case and the label's colon. Without a label the name is
    // empty here, because labelText() already shows the box's own name.
    if (name.isEmpty() || name.compare(shared.trimmed(), Qt::CaseInsensitive) == 0)
        return nullptr;
    return new HeightCachedLabel(name + u':', parent);
}

QVBoxLayout* RegisterFormFields::makeSlotBox(int i)
{
    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    // The box is recorded before it has a parent; the caller must add it to a layout, which then
    // owns it.
    slotBoxes[std::size_t(i)] = box;
    return box;
}

void RegisterFormFields::addToFlow(FlowLayout* row, int i, QWidget* parent)
{
    const RegisterField& field = spec.fields[std::size_t(i)];
    if (field.kind == Kind::Stretch) {
        row->addStretch(field.stretch);
        return;
    }
    QLabel* label = makeLabel(field, parent);
    // A field with no label goes into the row by itself, and only in this case is alignRight used,
    // as a stretch put before it. A slot never comes this way, since it has no widget and needs a
    // box made for it.
    if (!label && field.kind != Kind::Slot) {
        if (field.alignRight)
            row->addStretch(1);
        row->addWidget(widgets[std::size_t(i)], field.stretch);
        return;
    }
    auto* pair = new QHBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    // The gap between a label and its box equals the gap between fields, so the row reads evenly.
    pair->setSpacing(row->horizontalSpacing());
    if (label) {
        labels[std::size_t(i)] = label;
        pair->addWidget(label);
        if (QLabel* name = sharedLabelName(field, parent))
            pair->addWidget(name);
    }
    if (field.kind == Kind::Slot)
        pair->addLayout(makeSlotBox(i), 1);
    else
        pair->addWidget(widgets[std::size_t(i)], 1);
    keepBeside(pair, label);
    // The pair is added as one item, so when the row wraps, the label and its box move to the next
    // line together.
    row->addLayout(pair, field.stretch);
}

FlowLayout* RegisterFormFields::flowOf(const RegisterForm& form, int spacing)
{
    auto* flow = new FlowLayout;
    flow->setContentsMargins(0, 0, 0, 0);
    // The row's own spacing wins, then the form's, then 10: a row at 0 in a form at 12 gets 12.
    flow->setHorizontalSpacing(spacing > 0 ? spacing : form.spacing > 0 ? form.spacing : 10);
    flow->setVerticalSpacing(form.rowSpacing > 0 ? form.rowSpacing : 8);
    return flow;
}

void RegisterFormFields::layOutRows(const RegisterForm& form, QWidget* parent)
{
    // Every row takes another line where its fields, each with its label beside it and as wide as
    // it needs to show its text whole, would pass the window's width.
    const bool allOnFirstRow
        = std::all_of(form.fields.begin(), form.fields.end(), [](const RegisterField& f) { return f.row == 0; });
    // A card whose fields all stand on row 0 needs no outer column, so the wrapping row itself
    // carries the form's margins. An empty table also ends here, with an empty row, because all_of
    // is true when there is nothing to test.
    if (form.panel == RegisterForm::Panel::CardRow && allOnFirstRow) {
        FlowLayout* flow = flowOf(form, 0);
        flow->setContentsMargins(form.left, form.top, form.right, form.bottom);
        top = flow;
        for (int i = 0; i < int(form.fields.size()); ++i)
            addToFlow(flow, i, parent);
        return;
    }
    auto* outer = new QVBoxLayout;
    // A one-row panel's lines, or a panel's rows, are still one entry: embedded, the record form
    // takes them all.
    if (form.panel == RegisterForm::Panel::CardRow || form.panel == RegisterForm::Panel::Row)
        outer->setObjectName(QLatin1String(ModuleDialogPolish::kEntryRowsName));
    outer->setContentsMargins(form.left, form.top, form.right, form.bottom);
    outer->setSpacing(form.rowSpacing > 0 ? form.rowSpacing : 10);
    top = outer;
    // The rows in the order they first appear; a slot alone on its row stands in the panel itself.
    std::vector<int> order;
    // Row numbers only group fields; they don't sort them. Fields on rows 2, 0, 2 give row 2
    // first, holding both its fields, and then row 0.
    for (const RegisterField& f : form.fields)
        if (std::find(order.begin(), order.end(), f.row) == order.end())
            order.push_back(f.row);
    for (int r : order) {
        std::vector<int> members;
        for (int i = 0; i < int(form.fields.size()); ++i)
            if (form.fields[std::size_t(i)].row == r)
                members.push_back(i);
        // Each row number came from a field in the table, so a row has at least one member.
        const RegisterField& first = form.fields[std::size_t(members.front())];
        if (members.size() == 1 && first.kind == Kind::Slot) {
            auto* box = new QVBoxLayout;
            box->setContentsMargins(0, 0, 0, 0);
            // A slot alone on its row takes the panel's own spacing, so the widgets put into it
            // stand as far apart as the rows around them.
            box->setSpacing(outer->spacing());
            slotBoxes[std::size_t(members.front())] = box;
            outer->addLayout(box);
            continue;
        }
        // A negative columnSpan on a lone field means the full width of the panel. No label is
        // made for it, so labelOf() gives null there.
        if (members.size() == 1 && first.columnSpan < 0) {
            // A field of its own across the panel.
            outer->addWidget(widgets[std::size_t(members.front())]);
            continue;
        }
        // The first field of a row decides the spacing for the whole row.
        FlowLayout* row = flowOf(form, first.spacing);
        for (int i : members)
            addToFlow(row, i, parent);
        outer->addLayout(row);
    }
}

void RegisterFormFields::layOutGrid(const RegisterForm& form, QWidget* parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(form.left, form.top, form.right, form.bottom);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // setSpacing() overwrites both directions, so the separate values must come after it. With a
    // spacing of 6 and gridHorizontal at 20 the grid ends at 20 across and 6 down.
    if (form.spacing > 0)
        grid->setSpacing(form.spacing);
    if (form.gridHorizontal > 0)
        grid->setHorizontalSpacing(form.gridHorizontal);
    if (form.gridVertical > 0)
        grid->setVerticalSpacing(form.gridVertical);
    top = grid;
    // The fields of each cell, in the table's order; a cell of one field holds it alone.
    std::map<std::pair<int, int>, std::vector<int>> cells;
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < int(form.fields.size()); ++i) {
        const RegisterField& f = form.fields[std::size_t(i)];
        const std::pair<int, int> at{f.row, f.column};
        // Looking a cell up creates it empty, so an empty list marks the first field to land
        // there. The map sorts by position, and this second list keeps the cells in table order.
        if (cells[at].empty())
            order.push_back(at);
        cells[at].push_back(i);
    }
    for (const auto& at : order) {
        const std::vector<int>& members = cells[at];
        const RegisterField& first = form.fields[std::size_t(members.front())];
        // The cell's label goes in the cell to its left; a box's own name, in its cell before it
        // (the cell to its left may hold another field).
        if (first.label) {
            QLabel* label = makeLabel(first, parent);
            labels[std::size_t(members.front())] = label;
            // The label takes the column to the left, so a labelled field must stand in column 1
            // or higher, with that neighbouring cell left free.
            grid->addWidget(label, at.first, at.second - 1);
        }
        // A lone box that shows no name of its own goes straight into the grid, and alignRight
        // counts only here. Any other cell needs an inner layout. In both cases the first field's
        // columnSpan holds for the whole cell.
        if (members.size() == 1 && first.kind != Kind::Slot && !namedInCell(members, members.front())) {
            const Qt::Alignment align = first.alignRight ? Qt::AlignRight : Qt::Alignment();
            grid->addWidget(widgets[std::size_t(members.front())], at.first, at.second, 1, first.columnSpan, align);
            continue;
        }
        grid->addLayout(cellOf(members, parent), at.first, at.second, 1, first.columnSpan);
    }
    // The list is flat pairs of column and stretch: 1, 2, 3, 1 gives column 1 a stretch of 2 and
    // column 3 a stretch of 1. An unpaired last number is ignored.
    for (std::size_t k = 0; k + 1 < form.columnStretch.size(); k += 2)
        grid->setColumnStretch(form.columnStretch[k], form.columnStretch[k + 1]);
}

bool RegisterFormFields::namedInCell(const std::vector<int>& members, int i) const
{
    // A lone box with a label is already named in the cell to its left, so it shows no second
    // name. Boxes sharing a cell each show their own, since the label then speaks for the group.
    const RegisterField& first = spec.fields[std::size_t(members.front())];
    return !ownName(spec.fields[std::size_t(i)]).isEmpty() && !(members.size() == 1 && first.label);
}

QLayout* RegisterFormFields::cellOf(const std::vector<int>& members, QWidget* parent)
{
    const auto named = [&](int i) { return namedInCell(members, i); };
    const auto nameLabel = [&](int i) -> QLabel* {
        if (!named(i))
            return nullptr;
        auto* label = new HeightCachedLabel(ownName(spec.fields[std::size_t(i)]) + u':', parent);
        // The first field may already have the label to its left recorded by layOutGrid(). That
        // one is kept, so labelOf() gives the cell's label for it and the box's own name for the
        // fields after it.
        if (!labels[std::size_t(i)])
            labels[std::size_t(i)] = label;
        return label;
    };
    const bool slotted = std::any_of(members.begin(), members.end(), [&](int i) {
        return spec.fields[std::size_t(i)].kind == Kind::Slot;
    });
    // A cell with a slot never wraps, because the slot hands its caller a QBoxLayout. A cell in
    // which no box shows a name has nothing to keep together and uses the plain row below as well.
    if (!slotted && std::any_of(members.begin(), members.end(), named)) {
        // The cell's boxes, each with its name beside it, take more lines where the column is
        // narrower than them all.
        FlowLayout* cell = flowOf(spec, spec.cellSpacing);
        for (int i : members) {
            const RegisterField& f = spec.fields[std::size_t(i)];
            QLabel* label = f.kind == Kind::Stretch ? nullptr : nameLabel(i);
            if (f.kind == Kind::Stretch)
                cell->addStretch(f.stretch);
            else if (!label)
                cell->addWidget(widgets[std::size_t(i)], f.stretch);
            else {
                auto* pair = new QHBoxLayout;
                pair->setContentsMargins(0, 0, 0, 0);
                pair->addWidget(label);
                pair->addWidget(widgets[std::size_t(i)], 1);
                keepBeside(pair, label);
                cell->addLayout(pair, f.stretch);
            }
        }
        return cell;
    }
    auto* box = new QHBoxLayout;
    if (spec.cellSpacing > 0)
        box->setSpacing(spec.cellSpacing);
    for (int i : members) {
        const RegisterField& f = spec.fields[std::size_t(i)];
        // In a shared cell the slot has no box of its own but stands for the cell's whole row.
        // Widgets the caller appends to it come after the fields placed here, wherever the slot
        // stands in the table.
        if (f.kind == Kind::Slot)
            slotBoxes[std::size_t(i)] = box;
        else if (f.kind == Kind::Stretch)
            box->addStretch(f.stretch);
        else {
            if (QLabel* label = nameLabel(i))
                box->addWidget(label);
            box->addWidget(widgets[std::size_t(i)], f.stretch);
        }
    }
    return box;
}

void RegisterFormFields::layOutFormRows(const RegisterForm& form, QWidget* parent)
{
    auto* rows = new QFormLayout;
    if (form.spacing > 0)
        rows->setSpacing(form.spacing);
    top = rows;
    // Each field gets a row of its own in table order, whatever row number it carries. One without
    // a label spans both columns.
    for (int i = 0; i < int(form.fields.size()); ++i) {
        const RegisterField& f = form.fields[std::size_t(i)];
        if (QLabel* label = makeLabel(f, parent)) {
            labels[std::size_t(i)] = label;
            rows->addRow(label, widgets[std::size_t(i)]);
        } else {
            rows->addRow(widgets[std::size_t(i)]);
        }
    }
}

QWidget* RegisterFormFields::widget(Field field) const
{
    // An index outside the table throws std::out_of_range. The typed accessors from edit() to
    // button() go through here and give null when the field has no widget or one of another class.
    return widgets.at(std::size_t(field.at));
}

void RegisterFormFields::clearAfterWrite() const
{
    // Only line edits are emptied; the mark has no effect on a field of another kind. Sign-offs
    // and measured boxes are reset below whether marked or not.
    for (std::size_t i = 0; i < spec.fields.size() && i < widgets.size(); ++i)
        if (spec.fields[i].clearedAfterWrite)
            if (auto* line = qobject_cast<QLineEdit*>(widgets[i]))
                line->clear();
    resetEvidence();
}

void RegisterFormFields::resetEvidence() const
{
    // These fields must be given afresh for each record, so one record's sign-off or measurement
    // is not carried into the next. The measured box returns to the value measuredOf() made its
    // lowest, which brings its unset text back.
    for (std::size_t i = 0; i < spec.fields.size() && i < widgets.size(); ++i) {
        if (spec.fields[i].kind == Kind::SignOff)
            blockSignOff(qobject_cast<QComboBox*>(widgets[i]));
        else if (spec.fields[i].kind == Kind::Measured)
            qobject_cast<QDoubleSpinBox*>(widgets[i])->setValue(unsetOf(spec.fields[i]));
    }
}

bool RegisterFormFields::unset(Field field) const
{
    const RegisterField& f = spec.fields[std::size_t(field.at)];
    auto* box = qobject_cast<MeasuredSpinBox*>(widget(field));
    return f.kind == Kind::Measured && box && box->unset();
}

QString RegisterFormFields::firstUnset() const
{
    for (std::size_t i = 0; i < spec.fields.size() && i < widgets.size(); ++i)
        if (unset(int(i))) {
            // The label on screen is preferred. Where none was recorded, as in a responsive form,
            // the text is worked out from the table instead.
            QString label = labels[i] ? labels[i]->text() : labelText(spec.fields[i]);
            while (label.endsWith(u':') || label.endsWith(u' '))
                label.chop(1);
            // An empty result tells the caller that nothing is unset, so an unset box without a
            // name still has to give some word.
            return label.isEmpty() ? QStringLiteral("value") : label;
        }
    return QString();
}

QLineEdit* RegisterFormFields::edit(Field field) const
{
    return qobject_cast<QLineEdit*>(widget(field));
}

QDoubleSpinBox* RegisterFormFields::number(Field field) const
{
    return qobject_cast<QDoubleSpinBox*>(widget(field));
}

QSpinBox* RegisterFormFields::whole(Field field) const
{
    return qobject_cast<QSpinBox*>(widget(field));
}

QComboBox* RegisterFormFields::list(Field field) const
{
    return qobject_cast<QComboBox*>(widget(field));
}

QDateEdit* RegisterFormFields::date(Field field) const
{
    return qobject_cast<QDateEdit*>(widget(field));
}

QCheckBox* RegisterFormFields::check(Field field) const
{
    return qobject_cast<QCheckBox*>(widget(field));
}

QLabel* RegisterFormFields::label(Field field) const
{
    return qobject_cast<QLabel*>(widget(field));
}

QPushButton* RegisterFormFields::button(Field field) const
{
    return qobject_cast<QPushButton*>(widget(field));
}

QBoxLayout* RegisterFormFields::slot(Field field) const
{
    // Null for a field that is not a slot.
    return slotBoxes.at(std::size_t(field.at));
}

QLabel* RegisterFormFields::labelOf(Field field) const
{
    return labels.at(std::size_t(field.at));
}

QPushButton* RegisterFormFields::buttonFor(const RegisterAction& action) const
{
    // The action is matched by address, not by content, so the caller must pass the same object
    // the table points to; an equal copy finds nothing.
    for (std::size_t i = 0; i < spec.fields.size() && i < widgets.size(); ++i)
        if (spec.fields[i].kind == Kind::Action && spec.fields[i].action == &action)
            return qobject_cast<QPushButton*>(widgets[i]);
    return nullptr;
}

QString RegisterFormFields::text(Field field, bool shown) const
{
    QWidget* w = widget(field);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text().trimmed();
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        // An editable list gives what stands in its field, even when that matches an entry with a
        // stored value, because the user may have typed something else.
        if (list->isEditable())
            return list->currentText().trimmed();
        const QVariant stored = list->currentData();
        // An entry shown as "Cash in hand" and stored as "cash" gives "cash", or "Cash in hand"
        // when the shown text is asked for.
        return shown || !stored.isValid() ? list->currentText() : stored.toString();
    }
    // A date box is also a QAbstractSpinBox, so it must be tested before that class; otherwise the
    // date would come out in the field's display format and not in ISO form.
    if (auto* date = qobject_cast<QDateEdit*>(w))
        return date->date().toString(Qt::ISODate);
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A number box's text is what it displays, prefix and suffix included, such as "5 kg"; value()
    // gives the bare number.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        return box->text();
    return QString();
}

double RegisterFormFields::value(Field field) const
{
    QWidget* w = widget(field);
    // Only the first choice counts as signed off. Any other choice, or none selected, gives 0.
    if (spec.fields[std::size_t(field.at)].kind == Kind::SignOff)
        return qobject_cast<QComboBox*>(w)->currentIndex() == 0 ? 1 : 0;
    if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
        return box->value();
    if (auto* whole = qobject_cast<QSpinBox*>(w))
        return whole->value();
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? 1 : 0;
    // A number typed into a text field, in the English form.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return QLocale::c().toDouble(line->text().trimmed());
    // A list that is no sign-off, a date box and a field without a widget have no number to give.
    return 0;
}

void RegisterFormFields::setText(Field field, const QString& text) const
{
    QWidget* w = widget(field);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Stored values are tried before shown texts, so a record's own key wins where both could
        // match. An editable list takes unknown text as it is; a fixed list tries its shown texts
        // and, failing that, keeps its current choice.
        const int stored = list->findData(text);
        if (stored >= 0)
            list->setCurrentIndex(stored);
        else if (list->isEditable())
            list->setEditText(text);
        else if (const int shown = list->findText(text); shown >= 0)
            list->setCurrentIndex(shown);
    } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
        // Text that is no valid ISO date leaves the box on the date it already shows.
        if (const QDate d = QDate::fromString(text, Qt::ISODate); d.isValid())
            date->setDate(d);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // Any text but "1" clears the tick, an empty one included. Number boxes are not touched by
        // this method and are filled through setValue().
        check->setChecked(text == QLatin1String("1"));
    }
}

void RegisterFormFields::setValue(Field field, double value) const
{
    // A whole-number box drops the fraction, so 2.7 becomes 2, and any value but 0 ticks a check
    // box. Lists, sign-offs among them, and line edits are left as they are, although value() can
    // read a number from some of them.
    QWidget* w = widget(field);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
        box->setValue(value);
    else if (auto* whole = qobject_cast<QSpinBox*>(w))
        whole->setValue(int(value));
    else if (auto* check = qobject_cast<QCheckBox*>(w))
        check->setChecked(value != 0);
}

namespace {

// The widgets a layout places, in its order, those of its inner layouts at their place.
void placedWidgets(const QLayout* layout, std::vector<QWidget*>* out)
{
    // Inner layouts are walked where they stand, so the result follows the order of placement.
    // Spacers are neither widget nor layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            out->push_back(w);
        else if (QLayout* inner = item->layout())
            placedWidgets(inner, out);
    }
}

} // namespace

void RegisterFormFields::orderTabs() const
{
    std::vector<QWidget*> chain;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // A slot has no widget but has a box, and its contents join the chain at the slot's place.
        // A stretch has neither and drops out. Widgets put into a slot after this call are not in
        // the chain.
        if (widgets[i])
            chain.push_back(widgets[i]);
        else if (slotBoxes[i])
            placedWidgets(slotBoxes[i], &chain);
    }
    // Labels and other widgets the Tab key doesn't stop at are dropped first, so each link below
    // joins two real stops.
    std::vector<QWidget*> focusable;
    for (QWidget* w : chain)
        if (w->focusPolicy() & Qt::TabFocus)
            focusable.push_back(w);
    // Each stop is tied to the one before it, in order from the front, as setTabOrder() expects.
    // With fewer than two stops there is nothing to link.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

void RegisterFormFields::keepControlsWhole(QWidget* panel)
{
    // findChildren() searches every level, so widgets inside nested panels are covered too. The
    // size policies set here replace those shape() gave from the table.
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        auto* combo = qobject_cast<QComboBox*>(w);
        // Editable lists, lists of more than three entries and lists with stored values may hold
        // long texts, so they may narrow to ten characters and grow with the room. A list of three
        // plain choices keeps its full width as its least, like the number boxes and buttons.
        if (combo && (combo->isEditable() || combo->count() > 3 || combo->itemData(0).isValid())) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(10);
            combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else if (combo || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPushButton*>(w)) {
            w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        }
    }
}

} // namespace zuvenika
