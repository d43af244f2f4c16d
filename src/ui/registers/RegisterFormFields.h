#pragma once

#include "ui/registers/RegisterField.h"

#include <QString>

#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace zuvenika {

class FlowLayout;

// A form made from its field table: each field's widget, by its place in the table, and the
// layout that places them (for the caller to put in its panel or dialog). The widgets are made in
// the table's order, children of `parent`.
class RegisterFormFields
{
public:
    // The name of every widget the form makes from its fields, empty when nothing names it (a
    // register's own widgets in its slots carry none).
    static constexpr const char* kFormFieldProperty = "registerFormField";

    using MakeButton = std::function<QPushButton*(const RegisterAction&, QWidget*)>;

    RegisterFormFields(const RegisterForm& form, QWidget* parent, const QString& currency,
                       const MakeButton& makeButton);
    RegisterFormFields(const RegisterFormFields&) = delete;
    RegisterFormFields& operator=(const RegisterFormFields&) = delete;

    // The layout of the whole form (the panel's, with its margins; a modal form's rows); none for a
    // responsive form, whose grid lays itself out.
    QLayout* layout() const { return top; }

    // A field by its place in the table: a number, or an enumerator of the register's own list.
    struct Field
    {
        template <typename E>
        constexpr Field(E e)
            : at(int(e))
        {
        }
        int at;
    };

    // The field's widget (none for a slot or a stretch), and the same as the kind of widget it is.
    QWidget* widget(Field field) const;
    QLineEdit* edit(Field field) const;
    QDoubleSpinBox* number(Field field) const;
    QSpinBox* whole(Field field) const;
    QComboBox* list(Field field) const;
    QDateEdit* date(Field field) const;
    QCheckBox* check(Field field) const;
    QLabel* label(Field field) const;
    QPushButton* button(Field field) const;
    // A slot's box, for the register's own widgets.
    QBoxLayout* slot(Field field) const;
    // The label made before the field (from its `label`, or a number box's name), or null.
    QLabel* labelOf(Field field) const;
    // The button of the form's Action field that describes `action` (null when none does).
    QPushButton* buttonFor(const RegisterAction& action) const;

    // A field's value as a record keeps it: a line edit's text and an editable list's, trimmed; a
    // list's current entry by its stored value (its shown text where it carries none, or always
    // with `shown`); a date box's date as "yyyy-MM-dd"; a check box's "1" or "0".
    QString text(Field field, bool shown = false) const;
    // A number box's or whole-number box's value; a check box's 1 or 0; a number typed into a line
    // edit in the English form (0 when it holds none).
    double value(Field field) const;
    // The reverse, for a form that shows a record: the text set (a list's entry chosen by its
    // stored value, else by its text; a date read as "yyyy-MM-dd"), the value set.
    void setText(Field field, const QString& text) const;
    void setValue(Field field, double value) const;

    // Once the register has filled its slots: the focus moves through the form in the table's
    // order, a slot's widgets at its place (made after the form, they would otherwise come last).
    void orderTabs() const;

    // After the action stored its record: the fields marked clearedAfterWrite are emptied, the
    // others keep their values.
    void clearAfterWrite() const;
    // After every stored write, row actions' included: each sign-off selector back on its
    // blocking choice, each measured box unset.
    void resetEvidence() const;
    // A measured box at its unset value; the label (as the form shows it, without a trailing
    // colon) of the first such box, else empty.
    bool unset(Field field) const;
    QString firstUnset() const;
    // A line edit at least as wide as its placeholder (its only label), set now or later.
    static void keepPlaceholderWhole(QLineEdit* edit);
    // The pass of RegisterForm::keepWhole over the form's widgets.
    static void keepControlsWhole(QWidget* panel);

private:
    QWidget* make(const RegisterField& field, QWidget* parent, const QString& currency, const MakeButton& makeButton);
    QLabel* makeLabel(const RegisterField& field, QWidget* parent);
    // The box's own name: its caption, else a number box's name.
    static QString ownName(const RegisterField& field);
    static QLabel* sharedLabelName(const RegisterField& field, QWidget* parent);
    void layOutRows(const RegisterForm& form, QWidget* parent);
    void layOutGrid(const RegisterForm& form, QWidget* parent);
    // Whether a box of a grid cell shows its own name beside it (a cell's lone box shows its label).
    bool namedInCell(const std::vector<int>& members, int field) const;
    // The layout of a grid cell of several fields, or of one that shows its own name.
    QLayout* cellOf(const std::vector<int>& members, QWidget* parent);
    void layOutFormRows(const RegisterForm& form, QWidget* parent);
    // A row that wraps, its fields `spacing` apart (0: the form's).
    static FlowLayout* flowOf(const RegisterForm& form, int spacing);
    // The box a slot field's widgets go into, kept for RegisterFormFields::slot.
    QVBoxLayout* makeSlotBox(int field);
    // The same in a row that wraps: a label stays with its field.
    void addToFlow(FlowLayout* row, int field, QWidget* parent);

    QString labelText(const RegisterField& field) const;
    void giveName(QWidget* w, const RegisterField& field) const;

    RegisterForm spec;
    QString currency;
    std::vector<QWidget*> widgets;
    std::vector<QBoxLayout*> slotBoxes;
    std::vector<QLabel*> labels;
    QLayout* top = nullptr;
};

} // namespace zuvenika
