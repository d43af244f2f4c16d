#include "ui/forms/FormInputFilter.h"

#include "ui/forms/LineEditRoom.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace zuvenika {

namespace {

// Marks a tool tip this filter set, so that it is taken back when the text fits again and never
// replaces one of the widget's own.
constexpr char kHintTip[] = "zuvenikaHintTip";
// Marks a list box whose choice the filter follows.
constexpr char kChoiceFollowed[] = "zuvenikaChoiceFollowed";

bool choosesByWheel(const QObject* o)
{
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

void tipTheHint(QLineEdit* edit)
{
    const bool ours = edit->property(kHintTip).toBool();
    if (!ours && !edit->toolTip().isEmpty())
        return;
    const bool fits = edit->placeholderText().isEmpty() || LineEditRoom::hintFits(edit);
    if (fits && ours) {
        edit->setToolTip(QString());
        edit->setProperty(kHintTip, false);
    } else if (!fits) {
        edit->setToolTip(edit->placeholderText());
        edit->setProperty(kHintTip, true);
    }
}

// The protected option maker of a list box.
struct ComboOption : QComboBox
{
    static auto maker() { return &ComboOption::initStyleOption; }
};

// Whether a list box (not editable) shows its choice whole in the field the style draws it in.
bool choiceFits(const QComboBox* combo)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return true;
    QStyleOptionComboBox opt;
    (combo->*ComboOption::maker())(&opt);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon <= field.width();
}

// A list box too narrow for its choice, which it shortens, shows the choice whole in its tool tip.
void tipTheChoice(QComboBox* combo)
{
    const bool ours = combo->property(kHintTip).toBool();
    if (!ours && !combo->toolTip().isEmpty())
        return;
    if (choiceFits(combo)) {
        if (ours) {
            combo->setToolTip(QString());
            combo->setProperty(kHintTip, false);
        }
    } else {
        combo->setToolTip(combo->currentText());
        combo->setProperty(kHintTip, true);
    }
}

} // namespace

void FormInputFilter::install(QApplication& app)
{
    if (!app.findChild<FormInputFilter*>(QString(), Qt::FindDirectChildrenOnly))
        app.installEventFilter(new FormInputFilter(&app));
}

bool FormInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // No box takes the focus from a wheel turned over it on the way down a form.
        if (choosesByWheel(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->focusPolicy() & Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
        }
        // Once per box (a box is polished again on a change of style); a lambda cannot be a
        // unique connection.
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !combo->property(kChoiceFollowed).toBool()) {
            combo->setProperty(kChoiceFollowed, true);
            connect(combo, &QComboBox::currentTextChanged, combo, [combo] { tipTheChoice(combo); });
        }
        break;
    case QEvent::Wheel:
        if (choosesByWheel(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
            // Not taken here: the wheel goes on to the form around the box.
            event->ignore();
            return true;
        }
        break;
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            tipTheHint(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(watched))
            tipTheChoice(combo);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
