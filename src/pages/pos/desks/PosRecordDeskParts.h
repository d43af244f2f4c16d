#pragma once

#include <QString>
#include <QStringList>

class QDoubleSpinBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace zuvenika {

class PosDeskFrame;

// The parts the record desks (deliveries, containers, bookings) are built from, top to bottom: a
// heading, an entry panel of two rows, the records table and the Close row; and the pieces of a
// row (a text cell, an action cell and its buttons).
class PosRecordDeskParts
{
public:
    PosRecordDeskParts() = delete;

    // Sets the desk's minimum size (opening wider where the screen allows) and margins (24, 20, 24, 20; spacing 12) and adds the heading.
    static void shell(PosDeskFrame& desk, int minWidth, int minHeight, const QString& heading);
    // The "SubtlePanel" frame with its two rows, the first and the second.
    static void entryPanel(PosDeskFrame& desk, QHBoxLayout** first, QHBoxLayout** second);
    // The table with these columns, one stretching, taking the remaining height.
    static QTableWidget* table(PosDeskFrame& desk, const QStringList& columns, int rowHeight, int stretchColumn);
    // Once the desk shows: the warning that the family's stored records cannot be read, when so.
    static void warnWhenUnreadable(PosDeskFrame& desk, const QString& keyPrefix);
    // "Close" at the right, accepting the dialog; the last part, after which the desk's minimum
    // grows to what its controls need.
    static void closeRow(PosDeskFrame& desk);

    static QLineEdit* field(QWidget* parent, const QString& placeholder, const QString& text = QString());
    static QDoubleSpinBox* moneyBox(QWidget* parent, const QString& prefix, double max, double value);
    // The panel's "PrimaryBtn" with a white glyph at 13 px.
    static QPushButton* primary(QWidget* parent, const QString& text, char32_t glyph);

    static void setText(QTableWidget* table, int row, int column, const QString& text);
    // The small widget of a row's buttons (margins 4, 2, 4, 2; spacing 4).
    static QWidget* actionCell(QTableWidget* table, int row, int column);
    // After a refill: the action column as wide as its widest cell widget (the header sizes the
    // other columns from their text only).
    static void fitActions(QTableWidget* table, int column);
    // A row button of the role; "PrimaryBtn" ones are 28 px high. Restricted by the desk when it
    // changes anything and the role may only look.
    static QPushButton* rowButton(PosDeskFrame& desk, QWidget* cell, const QString& text, const char* role,
                                  bool changes);
};

} // namespace zuvenika
