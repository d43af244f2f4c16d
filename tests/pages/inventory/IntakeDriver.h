#pragma once
// Drives the goods-in and kit registers in their tests: the register's buttons and cells, and the
// answers to the input dialogs its actions ask.

#include "RegisterCells.h"
#include "StockDialogDriver.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika::test {

// The dialog's line edit whose placeholder starts with `placeholder`, or null.
inline QLineEdit* fieldWith(QWidget* d, const QString& placeholder)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText().startsWith(placeholder))
            return e;
    return nullptr;
}

inline QString cellOf(const QTableView* t, int row, int column)
{
    return cellText(t, row, column);
}

// The push button inside a row's cell widget, or null.
inline QPushButton* rowButton(const QTableView* t, int row, int column)
{
    QWidget* cell = cellWidget(t, row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

// Answers the next input dialog over `below` by setting a value (or cancelling, with `accept`
// false); `asked` counts the dialogs answered.
inline void answerInput(QWidget* below, const std::function<void(QInputDialog*)>& set, bool accept = true,
                        int* asked = nullptr)
{
    answerWhen<QInputDialog>(
        [set, accept, asked](QInputDialog* in) {
            if (asked)
                ++*asked;
            if (set)
                set(in);
            if (accept)
                in->accept();
            else
                in->reject();
        },
        below);
}

} // namespace zuvenika::test
