#pragma once
// The customer registers as their tests open and read them: a register opened from the page and
// handed to the test once it shows, its buttons by their text, and the rows of its table.

#include "CustomersFixture.h"
#include "RegisterCells.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace zuvenika::test {

// Opens the register through `open` and runs body on it once it shows; false when it never showed.
inline bool withCrmRegister(CustomersFixture& f, const QString& title, const std::function<void()>& open,
                            const std::function<void(QDialog*)>& body = {})
{
    return f.withRegister(title, open, body);
}

// The buttons of that text on show in the dialog (a refilled row's old ones are not), in the order made.
inline QList<QPushButton*> crmButtons(const QWidget* in, const QString& text)
{
    QList<QPushButton*> found;
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisible())
            found << b;
    return found;
}

// The texts of one column of the dialog's register table, top to bottom.
inline QStringList crmColumn(const QWidget* dialog, int column)
{
    QStringList texts;
    const QTableView* table = registerTable(dialog);
    for (int r = 0; table && r < rowCount(table); ++r)
        texts << cellText(table, r, column);
    return texts;
}

} // namespace zuvenika::test
