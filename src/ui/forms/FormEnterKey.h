#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace zuvenika {

// What Enter (and Return, also on the keypad) does in a form: wherever it is pressed under the
// form and not taken by the widget itself, it presses the form's one action button, once per key
// press (a held key repeats nothing; a disabled action does nothing). No push button under the
// form stays a default or auto-default button, so Enter never reaches a second button through
// the dialog the form sits in, and a focused secondary button is pressed with Space, not Enter.
// Install once the form is built; the helper lives as a child of the form.
class FormEnterKey : public QObject
{
    Q_OBJECT

public:
    static FormEnterKey* install(QWidget* form, QAbstractButton* action);

    // Takes default and auto-default from every push button under root (panels and cards that
    // are no form, so that Enter in them presses nothing).
    static void clearButtonDefaults(QWidget* root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormEnterKey(QWidget* form, QAbstractButton* action);

    QWidget* form = nullptr;
    QPointer<QAbstractButton> action;
};

} // namespace zuvenika
