#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace zuvenika {

class RegisterDialog;

// What the intake registers (quality control, trade-ins, produce intake, kits) share beyond the
// register frame: the guard against a stored list that cannot be read and the action button a
// record's row carries.
class IntakeRows
{
public:
    // True when the register's stored list cannot be read: the action is disabled (the table shows
    // what could be read, which is nothing) and the warning toast names the key once the dialog shows.
    static bool lockIfUnreadable(RegisterDialog& dialog, const QString& keyPrefix, QWidget* action);

    // Fills the table and runs the register, opening wider than its minimum where the screen has
    // the room: the form's rows and the table's columns need it.
    static void run(RegisterDialog& dialog, std::function<void()> fill);

    // A row's button in a cell of its own (margins 4, 2, 4, 2), 28 pixels high, running onClick;
    // disabled with the view-only tip when the register may not write. Made as the row shows.
    static QWidget* rowButton(RegisterDialog& dialog, const QString& text, bool writable, std::function<void()> onClick);

    // Keeps the card's list boxes, number boxes and buttons at least as wide as their texts need;
    // list boxes of records (editable, or with ids attached) ask room for a short name and take spare width.
    static void keepControlsWhole(QWidget* card);

    // A line edit of the form with its placeholder.
    static QLineEdit* field(const QString& placeholder, QWidget* parent);

    // A store refusal under the register's own title: the store's text, or a plain one when it has none.
    static void blocked(RegisterDialog& dialog, const QString& title, const QString& storeError);

    // Quantities as the registers show them: plain digits with the given decimals.
    static QString plain(double value, int decimals);
};

} // namespace zuvenika
