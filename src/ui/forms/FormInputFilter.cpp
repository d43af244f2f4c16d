#include "ui/forms/FormInputFilter.h"

#include "ui/forms/LineEditRoom.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace zuvenika {

namespace {

// Marks a tool tip this filter set, so that it is taken back when the hint fits again and never
// replaces one of the widget's own.
constexpr char kHintTip[] = "zuvenikaHintTip";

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
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
