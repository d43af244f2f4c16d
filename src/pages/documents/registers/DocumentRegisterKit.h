#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTableView;

namespace zuvenika {

class RegisterDialog;

// What the documents registers share beyond the register frame: the guard against a stored list
// that cannot be read, the row action cell and its buttons, and the id of a typed selector entry.
class DocumentRegisterKit
{
public:
    DocumentRegisterKit() = delete;

    // True (and a "Records unreadable" warning once the dialog shows) when the family list under
    // keyPrefix cannot be read; the register then offers no writes.
    static bool warnWhenUnreadable(RegisterDialog& dialog, const QString& keyPrefix);

    // A row's action cell: a widget with a horizontal row of margins 4, 2, 4, 2 and spacing 4;
    // the row's widget maker returns layout->parentWidget().
    static QHBoxLayout* actionCell();
    // A 28-pixel row button; a write one is disabled when the register offers no writes.
    static QPushButton* rowButton(QHBoxLayout* cell, const QString& text, const char* objectName, bool writes,
                                  bool writesOffered);

    // The id of the entry whose text equals the trimmed typed text, else empty: a typed name never
    // takes the id of whichever entry happens to be current.
    static QString matchedId(const QComboBox* selector);

    // Gives the columns named their own width (the user may drag them); the stretch column takes
    // what is left. Where the window is too narrow for them all, the table scrolls sideways rather
    // than pushing the row actions out of sight.
    static void sizeColumns(QTableView* table, std::initializer_list<std::pair<int, int>> columnWidths);

    // Whole units with group separators ("1,200,000").
    static QString wholeUnits(double value);
};

} // namespace zuvenika
