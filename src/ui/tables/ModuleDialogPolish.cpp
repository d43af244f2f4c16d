#include "ui/tables/ModuleDialogPolish.h"

#include "ui/theme/IconFont.h"
#include "ui/tables/InputRowsTable.h"
#include "ui/tables/LiveTableFilter.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/UiKit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

bool isSearchEdit(const QWidget* w)
{
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && edit->placeholderText().contains(QLatin1String("search"), Qt::CaseInsensitive);
}

// Inputs that make a frame or a row an entry form (a search box does not).
bool isEntryInput(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !isSearchEdit(w);
    return qobject_cast<const QDoubleSpinBox*>(w) || qobject_cast<const QSpinBox*>(w);
}

bool isPrimary(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) && w->objectName() == QLatin1String("PrimaryBtn");
}

bool staysBesideEntry(const QWidget* w)
{
    return w->property(ModuleDialogPolish::kBesideEntryProperty).toBool();
}

// The button that takes a form's entry: its primary one, unless that one stays beside the entry
// (a month's run, the form's main action); then the form's other button, the one that adds.
QPushButton* entryActionOf(const QList<QPushButton*>& buttons)
{
    for (QPushButton* b : buttons)
        if (isPrimary(b) && !staysBesideEntry(b))
            return b;
    if (std::none_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return staysBesideEntry(b); }))
        return nullptr;
    for (QPushButton* b : buttons)
        if (!staysBesideEntry(b))
            return b;
    return nullptr;
}

// The widgets of an entry row, or of the rows of an entry laid out one under another, in order.
QList<QWidget*> rowWidgetsOf(QLayout* row)
{
    QList<QWidget*> out;
    for (int k = 0; k < row->count(); ++k) {
        QLayoutItem* item = row->itemAt(k);
        if (QWidget* w = item->widget())
            out.append(w);
        else if (QLayout* nested = item->layout())
            out.append(rowWidgetsOf(nested));
    }
    return out;
}

// An entry row: one across the dialog, or the rows of one entry laid out one under another.
QBoxLayout* entryRowOf(QLayoutItem* item)
{
    auto* row = qobject_cast<QBoxLayout*>(item->layout());
    if (!row || qobject_cast<QHBoxLayout*>(row))
        return row;
    return row->objectName() == QLatin1String(ModuleDialogPolish::kEntryRowsName) ? row : nullptr;
}

bool containsAny(const QString& text, std::initializer_list<const char*> words,
                 Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return text.contains(QLatin1String(w), cs); });
}

QString withColon(QString text)
{
    text = text.trimmed();
    return text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':');
}

QString prefixLabel(const QString& prefix)
{
    QString p = prefix;
    p.remove(QLatin1Char(':'));
    return p.trimmed() + QLatin1Char(':');
}

// The state the record form popup shares between opening and the success test.
struct PopupState
{
    QPointer<QTableView> table;
    QPointer<QDialog> popup;
    QList<QPointer<QLineEdit>> lineEdits;
    int rowsAtOpening = 0;
    // The first field as the entry was sent: a field the user emptied before sending was not
    // taken by the dialog, which then refuses it.
    QString firstTextAtPress;
};

QLineEdit* firstLineEdit(const PopupState& s)
{
    return s.lineEdits.isEmpty() ? nullptr : s.lineEdits.first().data();
}

// The record form popup with its heading over the dialog's title.
QDialog* makeEntryPopup(QWidget* dialog, const QString& heading)
{
    auto* popup = new QDialog(dialog);
    popup->setWindowTitle(heading + QStringLiteral(" — ") + dialog->windowTitle());
    popup->setModal(true);
    popup->setMinimumSize(360, 320);
    auto* pl = new QVBoxLayout(popup);
    pl->setContentsMargins(22, 18, 22, 18);
    pl->setSpacing(12);

    auto* header = new QWidget(popup);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* hl = new QVBoxLayout(header);
    hl->setContentsMargins(0, 0, 0, 4);
    hl->setSpacing(2);
    auto* headingLabel = new QLabel(heading, header);
    headingLabel->setStyleSheet(QStringLiteral("font-size: 16.5px; font-weight: 800; background: transparent;"));
    auto* caption = new QLabel(dialog->windowTitle(), header);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    hl->addWidget(headingLabel);
    hl->addWidget(caption);
    pl->addWidget(header);
    return popup;
}

// What an entry card or row held: its fields and notes, the row's other widgets and its search box.
struct EntryParts
{
    QList<FormFieldEntry> fields;
    QList<QLabel*> notes;
    QList<QWidget*> rowWidgets;
    QLineEdit* rowSearch = nullptr;
};

// Takes the entry card (or row) out of the dialog's layout; a card moves into the popup, hidden.
EntryParts takeEntryParts(QBoxLayout* L, QPushButton* D, QWidget* card, QLayout* row, QDialog* popup)
{
    EntryParts parts;
    QSet<QWidget*> visited;
    if (card) {
        L->removeWidget(card);
        ModuleDialogPolish::collectFormFields(card->layout(), D, parts.fields, parts.notes, visited);
        card->setParent(popup);
        card->hide();
        return parts;
    }
    for (QWidget* w : rowWidgetsOf(row)) {
        if (isSearchEdit(w) && !parts.rowSearch)
            parts.rowSearch = qobject_cast<QLineEdit*>(w);
        else
            parts.rowWidgets.append(w);
    }
    L->removeItem(row);
    // A search box in the entry row filters the table; it is not a field of the new record.
    if (parts.rowSearch)
        visited.insert(parts.rowSearch);
    ModuleDialogPolish::collectFormFields(row, D, parts.fields, parts.notes, visited);
    delete row;
    return parts;
}

// The fields in a scrolling responsive grid, the notes under it.
void placeEntryFields(QDialog* popup, QVBoxLayout* pl, const EntryParts& parts, PopupState& state)
{
    auto* scroll = new QScrollArea(popup);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    auto* grid = new ResponsiveFormGrid(235, 3);
    scroll->setWidget(grid);
    for (const FormFieldEntry& f : parts.fields) {
        if (!f.widget)
            continue;
        f.widget->setMinimumWidth(0);
        f.widget->setMaximumWidth(16777215);
        f.widget->setMinimumHeight(38);
        f.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (auto* edit = qobject_cast<QLineEdit*>(f.widget))
            state.lineEdits.append(edit);
        grid->addField(f.label, f.widget, f.wide);
        f.widget->show();
    }
    pl->addWidget(scroll, 1);
    for (QLabel* note : parts.notes) {
        note->setParent(popup);
        note->setWordWrap(true);
        note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pl->addWidget(note);
        note->show();
    }
}

// Cancel and the dialog's own primary button at the popup's foot.
void placeEntryButtons(QDialog* popup, QVBoxLayout* pl, QPushButton* D)
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), popup);
    cancel->setMinimumHeight(38);
    cancel->setMinimumWidth(96);
    UiKit::markReadOnlyButton(cancel);
    QObject::connect(cancel, &QPushButton::clicked, popup, &QDialog::reject);
    buttons->addWidget(cancel);
    D->setParent(popup);
    D->setMinimumHeight(38);
    D->setMaximumWidth(16777215);
    D->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    const int advance = D->fontMetrics().horizontalAdvance(D->text());
    D->setMinimumWidth(advance < 97 ? 148 : advance + 52);
    buttons->addWidget(D);
    D->show();
    pl->addLayout(buttons);
}

// Where the entry was: the search (the row's own, a live one, or room for the dialog's) and the
// button that opens the popup.
QPushButton* placeEntryToolbar(QWidget* dialog, QBoxLayout* L, int index, QTableView* table, QLineEdit* rowSearch,
                               bool hasSearch, const QString& buttonLabel)
{
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(10);
    if (rowSearch) {
        toolbar->addWidget(rowSearch, 1);
    } else if (hasSearch) {
        toolbar->addStretch(1);
    } else {
        toolbar->addWidget(ModuleDialogPolish::makeLiveSearchField(dialog, table), 1);
    }
    auto* open = new QPushButton(QStringLiteral("  ") + buttonLabel, dialog);
    open->setObjectName(QStringLiteral("PrimaryBtn"));
    open->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    open->setCursor(Qt::PointingHandCursor);
    open->setMinimumHeight(38);
    open->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolbar->addWidget(open);
    L->insertLayout(index, toolbar);
    return open;
}

// The popup opens with its first field selected, and closes once the dialog took the entry (a row
// was added, or the dialog cleared the first field the entry was sent with). A refused entry
// leaves it open, its fields and focus where they were, so what is typed next lands in them.
void connectEntryPopup(QPushButton* open, QPushButton* D, const std::shared_ptr<PopupState>& state)
{
    QObject::connect(open, &QPushButton::clicked, state->popup.data(), [state] {
        if (!state->popup)
            return;
        state->rowsAtOpening = state->table ? state->table->model()->rowCount() : 0;
        QLineEdit* first = firstLineEdit(*state);
        if (first) {
            first->setFocus();
            first->selectAll();
        }
        state->popup->exec();
    });
    QObject::connect(D, &QPushButton::pressed, state->popup.data(), [state] {
        const QLineEdit* first = firstLineEdit(*state);
        state->firstTextAtPress = first ? first->text().trimmed() : QString();
    });
    // Connected after the module's own handlers, so this runs once they have taken the entry.
    QObject::connect(D, &QPushButton::clicked, state->popup.data(), [state] {
        QTimer::singleShot(15, state->popup.data(), [state] {
            if (!state->popup || !state->popup->isVisible())
                return;
            const bool rowAdded = state->table && state->table->model()->rowCount() > state->rowsAtOpening;
            QLineEdit* first = firstLineEdit(*state);
            const bool cleared = !state->firstTextAtPress.isEmpty() && first && first->text().trimmed().isEmpty();
            if (rowAdded || cleared)
                state->popup->accept();
        });
    });
}

void convertEntryForm(QWidget* dialog, QBoxLayout* L, int index, QTableView* table, QPushButton* D,
                      QWidget* card, QLayout* row, bool hasSearch)
{
    const QString b = D->text().trimmed();
    QString heading = b;
    heading.replace(QLatin1String("&&"), QLatin1String("&"));
    QString buttonLabel = b.startsWith(QLatin1Char('+')) ? b.mid(1).trimmed() : b;
    if (buttonLabel.isEmpty())
        buttonLabel = QStringLiteral("New Record");

    QDialog* popup = makeEntryPopup(dialog, heading);
    auto* pl = static_cast<QVBoxLayout*>(popup->layout());
    const EntryParts parts = takeEntryParts(L, D, card, row, popup);
    auto state = std::make_shared<PopupState>();
    state->table = table;
    state->popup = popup;
    placeEntryFields(popup, pl, parts, *state);
    placeEntryButtons(popup, pl, D);

    const int n = int(parts.fields.size());
    // Wider where its fields need more to show their hints and choices whole.
    const int width = std::max(n < 5 ? 580 : (n < 9 ? 720 : 820), popup->sizeHint().width());
    const int height = n < 3 ? 340 : std::min(((n + 1) / 2) * 74, 400) + 220;
    popup->resize(width, height);

    // Widgets of the row that found no place in the popup would float at the dialog's corner;
    // a button that stays beside the entry goes to the toolbar.
    QList<QPushButton*> beside;
    for (QWidget* w : parts.rowWidgets) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (button && button != D && button->property(ModuleDialogPolish::kBesideEntryProperty).toBool())
            beside << button;
        else if (w != D && w->parentWidget() == dialog)
            w->hide();
    }
    QPushButton* open = placeEntryToolbar(dialog, L, index, table, parts.rowSearch, hasSearch, buttonLabel);
    if (auto* toolbar = qobject_cast<QBoxLayout*>(L->itemAt(index)->layout()))
        for (QPushButton* button : beside) {
            button->setMinimumHeight(38);
            toolbar->insertWidget(toolbar->indexOf(open), button);
        }
    connectEntryPopup(open, D, state);
}

} // namespace

bool ModuleDialogPolish::isFormInput(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QDoubleSpinBox*>(w) || qobject_cast<const QSpinBox*>(w)
           || qobject_cast<const QDateTimeEdit*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const ModernToggle*>(w);
}

QString ModuleDialogPolish::inferFieldLabel(const QWidget* w)
{
    // A box named by its form is called so; only a box without a name is named by its kind.
    if (!w->accessibleName().trimmed().isEmpty())
        return withColon(w->accessibleName().trimmed());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // The hint names the box whole (its label wraps); an example in it stays in the box.
        QString placeholder = edit->placeholderText();
        static const QRegularExpression example(QStringLiteral("\\s*\\(e\\.g\\.[^)]*\\)"));
        placeholder.remove(example);
        placeholder = placeholder.trimmed();
        if (!placeholder.isEmpty())
            return withColon(placeholder);
        const QString text = edit->text().trimmed();
        return text.contains(QLatin1String("2026")) || text.contains(QLatin1Char('-'))
                   ? QStringLiteral("Reference / Code:")
                   : QStringLiteral("Details:");
    }
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(w)) {
        const QString prefix = spin->prefix().trimmed();
        if (!prefix.isEmpty() && prefix != QLatin1String("KES") && prefix != QLatin1String("USD"))
            return prefixLabel(prefix);
        const QString suffix = spin->suffix().trimmed();
        if (!suffix.isEmpty())
            return QStringLiteral("Quantity / Value (%1):").arg(suffix);
        return QStringLiteral("Amount / Value:");
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(w)) {
        const QString prefix = spin->prefix().trimmed();
        if (!prefix.isEmpty())
            return prefixLabel(prefix);
        if (!spin->suffix().trimmed().isEmpty())
            return QStringLiteral("Count (%1):").arg(spin->suffix().trimmed());
        return QStringLiteral("Count:");
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        const QString first = combo->count() > 0 ? combo->itemText(0).toLower() : QString();
        if (containsAny(first, {"m-pesa", "cash", "bank"}))
            return QStringLiteral("Payment Method:");
        if (containsAny(first, {"pass", "clear", "ok", "verified"}))
            return QStringLiteral("Compliance Gate:");
        if (first.contains(QLatin1String("bay")))
            return QStringLiteral("Bay / Station:");
        if (containsAny(first, {"specialist", "staff", "technician"}))
            return QStringLiteral("Assigned Specialist:");
        if (containsAny(first, {":00", ":30"}))
            return QStringLiteral("Time Slot:");
        return QStringLiteral("Selection / Mode:");
    }
    // QDateEdit and QTimeEdit derive from QDateTimeEdit: test the narrower kinds first.
    if (qobject_cast<const QDateEdit*>(w))
        return QStringLiteral("Date:");
    if (qobject_cast<const QTimeEdit*>(w))
        return QStringLiteral("Time:");
    if (qobject_cast<const QDateTimeEdit*>(w))
        return QStringLiteral("Date & Time:");
    if (const auto* check = qobject_cast<const QCheckBox*>(w))
        return check->text().isEmpty() ? QStringLiteral("Option:") : check->text();
    return QStringLiteral("Field:");
}

void ModuleDialogPolish::collectFormFields(QLayout* layout, QPushButton* primary, QList<FormFieldEntry>& fields,
                                           QList<QLabel*>& notes, QSet<QWidget*>& visited)
{
    if (!layout)
        return;
    QString pending;
    for (int k = 0; k < layout->count(); ++k) {
        QLayoutItem* item = layout->itemAt(k);
        if (QLayout* nested = item->layout()) {
            collectFormFields(nested, primary, fields, notes, visited);
            pending.clear();
            continue;
        }
        QWidget* w = item->widget();
        if (!w || w == primary || visited.contains(w))
            continue;
        visited.insert(w);

        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty()) {
            QWidget* next = nullptr;
            for (int m = k + 1; m < layout->count() && !next; ++m) {
                QWidget* candidate = layout->itemAt(m)->widget();
                if (candidate && candidate != primary)
                    next = candidate;
            }
            if (next && isFormInput(next)) {
                pending = label->text().trimmed();
                label->hide();
            } else if (containsAny(label->text(), {"KES", "·", "Total", "Net", "Payout"})) {
                notes.append(label);
            }
            continue;
        }
        if (!isFormInput(w)) {
            if (w->layout())
                collectFormFields(w->layout(), primary, fields, notes, visited);
            continue;
        }
        FormFieldEntry entry;
        entry.widget = w;
        if (!pending.isEmpty()) {
            entry.label = pending;
            pending.clear();
        } else {
            entry.label = inferFieldLabel(w);
        }
        entry.wide = containsAny(entry.label.toLower(), {"address", "notes", "description", "fault", "landmark"});
        fields.append(entry);
    }
}

void ModuleDialogPolish::filterRows(QTableView* table, const QString& query, int first, int last)
{
    const QAbstractItemModel* model = table->model();
    const int columns = model->columnCount();
    last = std::min(last, model->rowCount() - 1);
    QHeaderView* rowHeader = table->verticalHeader();
    // Nothing to show again and nothing to hide: the rows need not be read at all.
    if (query.isEmpty() && rowHeader->hiddenSectionCount() == 0)
        return;
    // A row header that paints works out each hidden section's place on screen, and that walks
    // every section before it: hiding most rows of a large table grows with the square of its
    // size. The header paints once at the end instead; the table's rows follow each hide as before.
    const bool pausePainting = rowHeader->updatesEnabled();
    if (pausePainting)
        rowHeader->setUpdatesEnabled(false);
    for (int r = std::max(first, 0); r <= last; ++r) {
        bool show = query.isEmpty();
        for (int c = 0; c < columns && !show; ++c) {
            show = model->index(r, c).data(Qt::DisplayRole).toString().contains(query, Qt::CaseInsensitive);
        }
        // Touch the header only on a change: hiding a section is costly on large tables.
        if (table->isRowHidden(r) == show)
            table->setRowHidden(r, !show);
    }
    if (pausePainting)
        rowHeader->setUpdatesEnabled(true);
}

LiveTableFilter* ModuleDialogPolish::attachLiveSearch(QLineEdit* field, QTableView* table)
{
    if (!field || !table)
        return nullptr;
    return new LiveTableFilter(field, table);
}

QLineEdit* ModuleDialogPolish::makeLiveSearchField(QWidget* dialog, QTableView* table)
{
    auto* field = new QLineEdit(dialog);
    field->setPlaceholderText(QString::fromLatin1(kLiveSearchPlaceholder));
    field->setMinimumHeight(38);
    field->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(field, 0xF002, QColor("#2563EB"));
    attachLiveSearch(field, table);
    return field;
}

void ModuleDialogPolish::polishModuleDialog(QWidget* dialog)
{
    if (!dialog)
        return;
    auto* L = qobject_cast<QBoxLayout*>(dialog->layout());
    if (!L || L->direction() != QBoxLayout::TopToBottom)
        return;
    int tableIndex = -1;
    QTableView* table = nullptr;
    for (int k = 0; k < L->count() && !table; ++k) {
        if ((table = qobject_cast<QTableView*>(L->itemAt(k)->widget())))
            tableIndex = k;
    }
    if (!table)
        return;

    bool hasSearch = false;
    for (int j = 0; j < tableIndex; ++j) {
        QLayoutItem* item = L->itemAt(j);
        QWidget* w = item->widget();
        if (isSearchEdit(w)) {
            hasSearch = true;
            continue;
        }
        if (auto* frame = qobject_cast<QFrame*>(w)) {
            const bool hasInput = !frame->findChildren<QLineEdit*>().isEmpty()
                                  || !frame->findChildren<QAbstractSpinBox*>().isEmpty();
            QPushButton* D = entryActionOf(frame->findChildren<QPushButton*>());
            // A form with a table of its own (rows of ingredients) has no place in the popup's
            // list of fields: it stays where it is.
            const bool ownTable = !frame->findChildren<QTableView*>().isEmpty()
                                  || !frame->findChildren<InputRowsTable*>().isEmpty();
            if (hasInput && D && frame->layout() && !ownTable) {
                convertEntryForm(dialog, L, j, table, D, frame, nullptr, hasSearch);
                return;
            }
            continue;
        }
        QBoxLayout* row = entryRowOf(item);
        if (!row || row->count() == 0)
            continue;
        bool blocked = false;
        bool hasInput = false;
        QList<QPushButton*> buttons;
        for (QWidget* c : rowWidgetsOf(row)) {
            const QString name = c->objectName();
            if ((qobject_cast<QLabel*>(c) && name == QLatin1String("CardTitle"))
                || (qobject_cast<QFrame*>(c) && name == QLatin1String("SubtlePanel")))
                blocked = true;
            if (isSearchEdit(c))
                hasSearch = true;
            hasInput = hasInput || isEntryInput(c);
            if (auto* button = qobject_cast<QPushButton*>(c))
                buttons.prepend(button);
        }
        // The last primary button of the row, as the row lays them out.
        QPushButton* D = entryActionOf(buttons);
        if (!blocked && hasInput && D) {
            convertEntryForm(dialog, L, j, table, D, nullptr, row, hasSearch);
            return;
        }
    }
    if (!hasSearch)
        L->insertWidget(tableIndex, makeLiveSearchField(dialog, table));
}

} // namespace zuvenika
