#pragma once
// Driving an industry dialog as a user does: its input row by place (left to right, as the form
// shows it), its action, its cells and its toasts.

#include "NamedBox.h"
#include "ReceiptNotice.h"
#include "../pos/DeskAnswers.h"
#include "RegisterCells.h"
#include "ToastReader.h"

#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/registers/RegisterRowActions.h"
#include "ui/tables/ModuleDialogPolish.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace zuvenika::test {

// The inputs of the dialog's form row of a kind, left to right.
template <typename W>
QList<W*> inputs(QDialog* d)
{
    QList<W*> out = d->findChildren<W*>();
    out.erase(std::remove_if(out.begin(), out.end(),
                             [d](W* w) {
                                 // A number box's or a list's own line edit is part of it, and
                                 // the embedded canvas's live search is none of the form's; the
                                 // ways of paying are the frame's (payList).
                                 QWidget* up = w->parentWidget();
                                 return registerTable(d)->isAncestorOf(w) || !w->isVisibleTo(d)
                                     || w->objectName() == QLatin1String("PaymentMethodChoice")
                                     || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up)
                                     || w->property("placeholderText").toString()
                                     == QLatin1String(ModuleDialogPolish::kLiveSearchPlaceholder);
                             }),
              out.end());
    // Left to right; in one column of a grid, top to bottom.
    std::sort(out.begin(), out.end(), [d](W* a, W* b) {
        const QPoint p = a->mapTo(d, QPoint()), q = b->mapTo(d, QPoint());
        return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
    });
    return out;
}

// The form's list of the ways of paying, or none.
inline QComboBox* payList(QDialog* d)
{
    return d->findChild<QComboBox*>(QStringLiteral("PaymentMethodChoice"));
}

// A line edit of the dialog by its placeholder, shown or in the form a module view keeps for its
// pop-up.
inline QLineEdit* inputShowing(QDialog* d, const char* placeholder)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText() == QString::fromUtf8(placeholder))
            return e;
    return nullptr;
}

inline QPushButton* primaryButton(QDialog* d)
{
    return d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
}

// The form's own action: its primary button, or where that is a month's run kept beside the
// entry (the desk's main action), the form's other button, which adds the record.
inline QPushButton* formAction(QDialog* d)
{
    const char* beside = ModuleDialogPolish::kBesideEntryProperty;
    for (QPushButton* b : d->findChildren<QPushButton*>(QStringLiteral("PrimaryBtn")))
        if (!b->property(beside).toBool())
            return b;
    for (QPushButton* run : d->findChildren<QPushButton*>(QStringLiteral("PrimaryBtn")))
        for (QPushButton* b : run->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b != run && !b->property(beside).toBool())
                return b;
    return nullptr;
}

inline QPushButton* closeButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Close"))
            return b;
    return nullptr;
}

// What the form's line edits show, left to right: their hints, or their texts.
inline QStringList lineEditTexts(QDialog* d, bool hints)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << (hints ? e->placeholderText() : e->text());
    return out;
}

// Every entry of the form's lists, left to right, as "text=stored value".
inline QStringList listEntries(QDialog* d)
{
    QStringList out;
    for (QComboBox* c : inputs<QComboBox>(d))
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i) + u'=' + c->itemData(i).toString();
    return out;
}

// Clicks the action and reads the toast it left (title first, then detail).
inline QStringList press(QDialog* d)
{
    clearToastsOn(d->window());
    formAction(d)->click();
    return toastTextsOn(d->window());
}

// A measured box set by typing, as a user enters a reading; a negative value leaves it unset.
inline void measure(QDoubleSpinBox* box, double value)
{
    if (value < 0)
        box->setValue(box->minimum());
    else
        box->setValue(value);
}

// Opens a dialog with `open` embedded in a module view (launched view-only when asked): `look`
// runs on it once shown, and it is closed after. True when it showed. With `onScreen`, the view
// itself shows, so that the dialog's rows come into view and get their buttons.
inline bool inEmbeddedHost(bool viewOnly, const std::function<void(QDialog*)>& look, const std::function<void()>& open,
                           bool onScreen = false)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    if (onScreen) {
        host.resize(1366, 768);
        host.show();
    }
    bool shown = false;
    UiKit::armEmbeddedModuleHost(
        &host, layout,
        [&](QDialog* d) {
            shown = true;
            // Closed once looked at, whatever the checks find.
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            look(d);
        },
        [] {}, viewOnly);
    open();
    return shown;
}

// An answer that accepts a text prompt emptied (an empty answer cancels).
inline const QString kEmptiedAnswer = QStringLiteral("<emptied>");

// Answers the prompts that follow, in turn: each value typed and accepted, or (empty) cancelled;
// `seen` gets each prompt's title, label and starting text.
inline void answerPrompts(const QStringList& values, QStringList* seen)
{
    if (values.isEmpty())
        return;
    answerWhen<QInputDialog>([values, seen](QInputDialog* in) {
        if (seen)
            *seen << in->windowTitle() << in->labelText()
                  << (in->inputMode() == QInputDialog::TextInput ? in->textValue()
                      : in->inputMode() == QInputDialog::IntInput ? QString::number(in->intValue())
                                                                  : QString::number(in->doubleValue()));
        if (values.first().isEmpty()) {
            in->reject();
            return;
        }
        if (in->inputMode() == QInputDialog::TextInput)
            in->setTextValue(values.first() == kEmptiedAnswer ? QString() : values.first());
        else if (in->inputMode() == QInputDialog::IntInput)
            in->setIntValue(values.first().toInt());
        else
            in->setDoubleValue(values.first().toDouble());
        answerPrompts(values.mid(1), seen);
        in->accept();
    });
}

// Runs `body` on the next form prompt over `below` (an evidence prompt); whatever the checks in
// it find, the prompt is left after it, so the click that opened it returns.
inline void answerFormPrompt(QWidget* below, const std::function<void(RegisterFormDialog*)>& body)
{
    answerWhen<QDialog>(
        [body](QDialog* modal) {
            const auto left = qScopeGuard([modal] {
                if (modal->isVisible())
                    modal->reject();
            });
            auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
            QVERIFY(prompt);
            body(prompt);
        },
        below);
}

// Types each text into a form prompt's fields in the order they were made (a number box's own line
// edit none of them).
inline void typeIntoFields(RegisterFormDialog* prompt, const QStringList& typed)
{
    QList<QWidget*> fields;
    for (QWidget* w : prompt->findChildren<QWidget*>())
        if (qobject_cast<QAbstractSpinBox*>(w)
            || (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            fields << w;
    for (int at = 0; at < typed.size(); ++at)
        QTest::keyClicks(fields.value(at), typed.at(at));
}

// How an evidence prompt is left: its OK, Escape or its Cancel button, as a user leaves it.
enum class PromptExit { Ok, Escape, Cancel };
inline void leavePrompt(RegisterFormDialog* prompt, PromptExit how)
{
    if (how == PromptExit::Escape) {
        QTest::keyClick(prompt, Qt::Key_Escape);
        return;
    }
    if (how == PromptExit::Ok) {
        prompt->okButton()->click();
        return;
    }
    for (QPushButton* b : prompt->findChildren<QPushButton*>())
        if (b != prompt->okButton() && b->text().remove(u'&') == QLatin1String("Cancel"))
            b->click();
}

// A step's evidence sheet, when it opens over `below`: `typed` into its fields in order, then OK.
inline void answerSheet(QWidget* below, const QStringList& typed)
{
    answerFormPrompt(below, [typed](RegisterFormDialog* sheet) {
        typeIntoFields(sheet, typed);
        leavePrompt(sheet, PromptExit::Ok);
    });
}

// A button's text as it shows ("&&" as "&").
inline QString shownText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The buttons a row offers in its action cell, as their texts show: painted, or widgets.
inline QStringList rowButtonTexts(QTableView* t, int row, int column, bool painted)
{
    QStringList out;
    if (painted) {
        for (const QString& text : rowActionTexts(t, row, column))
            out << shownText(text);
    } else if (QWidget* cell = cellWidget(t, row, column)) {
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            out << shownText(b->text());
    }
    return out;
}

inline QPushButton* rowWidgetButton(QTableView* t, int row, int column, const QString& text)
{
    QWidget* cell = cellWidget(t, row, column);
    for (QPushButton* b : cell ? cell->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (shownText(b->text()) == text)
            return b;
    return nullptr;
}

// Presses the row's button of that text, as a user does; false when the row does not offer it.
inline bool pressRowButton(QTableView* t, int row, int column, const QString& text, bool painted)
{
    const int at = int(rowButtonTexts(t, row, column, painted).indexOf(text));
    if (at < 0)
        return false;
    if (painted)
        return clickRowAction(t, row, column, at);
    rowWidgetButton(t, row, column, text)->click();
    return true;
}

// Presses a row's widget button and reads the toast it left (title first, then detail); names the
// button instead when the row does not offer it.
inline QStringList pressRowReadToast(QDialog* d, int row, int column, const QString& text, bool painted = false)
{
    clearToastsOn(d->window());
    if (!pressRowButton(registerTable(d), row, column, text, painted))
        return {QStringLiteral("no button ") + text};
    QCoreApplication::processEvents(); // the pressed button's cell, deleted later
    return toastTextsOn(d->window());
}

// Whether the row's button of that text may be pressed, and the tip it shows.
inline std::pair<bool, QString> rowButtonState(QTableView* t, int row, int column, const QString& text, bool painted)
{
    if (!painted) {
        QPushButton* b = rowWidgetButton(t, row, column, text);
        return b ? std::pair{b->isEnabled(), b->toolTip()} : std::pair{true, QStringLiteral("no button")};
    }
    const RegisterRowActions* actions = paintedActions(t);
    const int at = int(rowButtonTexts(t, row, column, true).indexOf(text));
    if (!actions || at < 0)
        return {true, QStringLiteral("no button")};
    const RegisterRowActions::State state = actions->state(t->model()->index(row, column), at);
    return {state.enabled, state.tip};
}

// Everything a dialog's form holds as shown: each line edit's text, then each number box's text.
inline QStringList formAsShown(QDialog* d)
{
    QStringList held;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        held << e->text();
    for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d))
        held << zuvenika::test::nameAndText(b);
    return held;
}

// Every cell of a table as shown, row by row.
inline QStringList cellsAsShown(QTableView* t)
{
    QStringList shown;
    for (int r = 0; r < rowCount(t); ++r)
        for (int c = 0; c < columnCount(t); ++c)
            shown << cellText(t, r, c);
    return shown;
}


// A number box set as a user types a value: a whole-number box takes its whole part.
inline void setNumberBox(QAbstractSpinBox* box, double value)
{
    if (auto* whole = qobject_cast<QSpinBox*>(box))
        whole->setValue(int(value));
    else
        qobject_cast<QDoubleSpinBox*>(box)->setValue(value);
}

// A compact row's reading: its second number box, after the count or quantity.
inline QDoubleSpinBox* readingBox(QDialog* d)
{
    return qobject_cast<QDoubleSpinBox*>(inputs<QAbstractSpinBox>(d).value(1));
}

// What a compact row holds, left to right: every line edit's text, every box's and list's as shown.
inline QStringList rowAsShown(QDialog* d)
{
    QStringList out = formAsShown(d);
    for (QComboBox* list : inputs<QComboBox>(d))
        out << list->currentText();
    return out;
}


// What a refused press must leave as it was, taken just before it: the family's stored list byte
// for byte, the tenant's documents and audit rows, the store's change signal unsent, the table not
// refilled and the form row as it holds.
class RefusalWitness
{
public:
    RefusalWitness(VaultCore& db, const QString& tenant, const QString& listKey, QDialog* d)
        : db(db), tenant(tenant), key(listKey + tenant), dialog(d), stored(db.getSecret(key)),
          documents(int(db.getNewestDocuments(tenant, 100).size())),
          audited(int(db.getSecurityAuditLog(tenant, 100).size())), rows(rowCount(registerTable(d))),
          form(rowAsShown(d)), changed(&db, &VaultCore::dataChanged),
          reset(registerTable(d)->model(), &QAbstractItemModel::modelReset)
    {
    }
    // What changed since, by name: empty when nothing did.
    QStringList changes() const
    {
        QStringList out;
        if (db.getSecret(key) != stored)
            out << QStringLiteral("stored list");
        if (int(db.getNewestDocuments(tenant, 100).size()) != documents)
            out << QStringLiteral("documents");
        if (int(db.getSecurityAuditLog(tenant, 100).size()) != audited)
            out << QStringLiteral("audit rows");
        if (changed.count() != 0)
            out << QStringLiteral("change told");
        if (reset.count() != 0 || rowCount(registerTable(dialog)) != rows)
            out << QStringLiteral("table refilled");
        if (rowAsShown(dialog) != form)
            out << QStringLiteral("form: ") + rowAsShown(dialog).join(u'|');
        return out;
    }

private:
    VaultCore& db;
    const QString tenant;
    const QString key;
    QDialog* dialog;
    const QString stored;
    const int documents;
    const int audited;
    const int rows;
    const QStringList form;
    QSignalSpy changed;
    QSignalSpy reset;
};

} // namespace zuvenika::test
