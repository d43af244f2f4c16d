/*
 * Clears or selects the number in a numeric field as the focus enters it, and fills a field left
 * empty as the focus goes. The event filter finds the line edit, sorts it into a kind, and hands
 * it to a queued action on entry or to an immediate restore on leaving. What must last between the
 * two is kept in dynamic properties on the edit, so one filter can serve many fields.
 */
#include "ui/forms/RovezNumericInputFilter.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

namespace zuvenika {

namespace {

const char* const kJustFocused = "zs_just_focused";
const char* const kZeroRestore = "zs_zero_restore";

enum class Kind { None, DoubleSpin, Spin, Plain };

// The kind also vouches for the parent's type: the static casts further down rest on it. A
// read-only edit counts as None, so it is neither cleared nor refilled.
Kind numericKind(QLineEdit* edit)
{
    if (edit->isReadOnly())
        return Kind::None;
    QObject* parent = edit->parent();
    if (qobject_cast<QDoubleSpinBox*>(parent))
        return Kind::DoubleSpin;
    if (qobject_cast<QSpinBox*>(parent))
        return Kind::Spin;
    const QValidator* v = edit->validator();
    if (qobject_cast<const QDoubleValidator*>(v) || qobject_cast<const QIntValidator*>(v))
        return Kind::Plain;
    return Kind::None;
}

// Clears the number part (keeping prefix and suffix) or selects it.
void focusSpinText(QLineEdit* edit, const QString& prefix, const QString& suffix, bool isZero)
{
    if (isZero) {
        edit->setText(prefix + suffix);
        edit->setCursorPosition(int(prefix.size()));
        return;
    }
    // For "$12.50" with prefix "$" and no suffix this selects 5 characters from position 1. Text
    // shorter than prefix and suffix together gives 0, not a negative length.
    const int length = qMax(0, int(edit->text().size() - prefix.size() - suffix.size()));
    edit->setSelection(int(prefix.size()), length);
}

// Focus and kind are looked at again because this runs later than the event that asked for it, and
// either may have changed.
void runFocusAction(QLineEdit* edit)
{
    if (!edit->hasFocus())
        return;
    switch (numericKind(edit)) {
    case Kind::DoubleSpin: {
        auto* box = static_cast<QDoubleSpinBox*>(edit->parent());
        focusSpinText(edit, box->prefix(), box->suffix(), std::abs(box->value()) < 1e-9);
        break;
    }
    case Kind::Spin: {
        auto* box = static_cast<QSpinBox*>(edit->parent());
        focusSpinText(edit, box->prefix(), box->suffix(), box->value() == 0);
        break;
    }
    case Kind::Plain: {
        const QString t = edit->text().trimmed();
        if (t == QLatin1String("0") || t == QLatin1String("0.0") || t == QLatin1String("0.00")) {
            // The spelling is kept so that "0.00" comes back as "0.00" and not as "0".
            edit->setProperty(kZeroRestore, t);
            edit->clear();
        } else if (!t.isEmpty()) {
            edit->selectAll();
        }
        break;
    }
    case Kind::None:
        break;
    }
}

// An event filter runs before the widget handles the event, and that handling may move the cursor
// or the selection. The zero timer puts the action after it.
void scheduleFocusAction(QLineEdit* edit)
{
    QPointer<QLineEdit> guarded(edit);
    QTimer::singleShot(0, edit, [guarded] {
        if (guarded)
            runFocusAction(guarded);
    });
}

QString numberPart(const QString& text, const QString& prefix, const QString& suffix)
{
    QString t = text;
    if (!prefix.isEmpty() && t.startsWith(prefix))
        t.remove(0, prefix.size());
    if (!suffix.isEmpty() && t.endsWith(suffix))
        t.chop(suffix.size());
    return t.trimmed();
}

// Runs at once, ahead of the widget's own focus-out handling, which then finds the text filled in.
// An emptied spin box is filled whatever number it held before.
void restoreOnFocusOut(QLineEdit* edit, Kind kind)
{
    switch (kind) {
    case Kind::DoubleSpin: {
        auto* box = static_cast<QDoubleSpinBox*>(edit->parent());
        if (numberPart(edit->text(), box->prefix(), box->suffix()).isEmpty()) {
            box->setValue(0);
            edit->setText(box->prefix() + QString::number(0.0, 'f', box->decimals()) + box->suffix());
        }
        break;
    }
    case Kind::Spin: {
        auto* box = static_cast<QSpinBox*>(edit->parent());
        if (numberPart(edit->text(), box->prefix(), box->suffix()).isEmpty()) {
            box->setValue(0);
            edit->setText(box->specialValueText().isEmpty() ? box->prefix() + QStringLiteral("0") + box->suffix()
                                                            : box->specialValueText());
        }
        break;
    }
    case Kind::Plain: {
        // Set only when a zero was cleared on focus: a plain edit that never had one cleared stays
        // empty.
        const QString zero = edit->property(kZeroRestore).toString();
        if (edit->text().trimmed().isEmpty() && !zero.isEmpty())
            edit->setText(zero);
        break;
    }
    case Kind::None:
        break;
    }
}

} // namespace

RovezNumericInputFilter::~RovezNumericInputFilter() = default;

bool RovezNumericInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonRelease)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit && type != QEvent::MouseButtonRelease) {
        // A spin box hands focus events straight to its editor, past the application's filters.
        if (qobject_cast<QAbstractSpinBox*>(watched))
            edit = watched->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (!edit)
        return false;
    const Kind kind = numericKind(edit);
    if (kind == Kind::None)
        return false;

    switch (type) {
    case QEvent::FocusIn:
        edit->setProperty(kJustFocused, true);
        scheduleFocusAction(edit);
        break;
    case QEvent::MouseButtonRelease:
        // The click that gives the focus can also drop the selection, so its release runs the
        // action again. That uses up the flag, and later clicks place the cursor freely.
        if (edit->property(kJustFocused).toBool()) {
            edit->setProperty(kJustFocused, false);
            scheduleFocusAction(edit);
        }
        break;
    case QEvent::FocusOut:
        edit->setProperty(kJustFocused, false);
        restoreOnFocusOut(edit, kind);
        break;
    default:
        break;
    }
    return false;
}

} // namespace zuvenika
