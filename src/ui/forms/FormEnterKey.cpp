/*
 * Answers Enter for a whole form through an event filter on the form widget alone. install() first
 * strips the push buttons' defaults, then attaches the filter, which clicks the action.
 */
#include "ui/forms/FormEnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace zuvenika {

FormEnterKey::FormEnterKey(QWidget* form, QAbstractButton* action) : QObject(form), form(form), action(action)
{
}

FormEnterKey* FormEnterKey::install(QWidget* form, QAbstractButton* action)
{
    if (!form)
        return nullptr;
    clearButtonDefaults(form);
    auto* keys = new FormEnterKey(form, action);
    form->installEventFilter(keys);
    return keys;
}

void FormEnterKey::clearButtonDefaults(QWidget* root)
{
    if (!root)
        return;
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
}

bool FormEnterKey::eventFilter(QObject* watched, QEvent* event)
{
    // A key a child did not take goes on to the form; only there does the form answer it.
    if (watched != form || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, so that one is masked out; Shift+Enter or Ctrl+Enter
    // passes on unhandled.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    key->accept();
    if (action && !key->isAutoRepeat())
        action->click();
    // Held repeats, and presses after the button is destroyed, are consumed too, so they don't
    // travel on to the dialog.
    return true;
}

} // namespace zuvenika
