#pragma once
// Finding the controls of the record desks (deliveries, containers, bookings) the way a cashier
// sees them: fields by placeholder, buttons by caption, a row's cell text and its action buttons.

#include "NamedBox.h"
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QtTest/QTest>

#include <functional>

namespace zuvenika::test {

// Opens the desk, runs act on its dialog and closes it (unless act did); checks that it opened.
inline void inDesk(PosFixture& f, void (PosPage::*open)(), const std::function<void(QDialog*)>& act)
{
    bool shown = false;
    answerWhen<QDialog>([&](QDialog* d) {
        shown = true;
        act(d);
        if (d->isVisible())
            d->reject();
    });
    (f.page().*open)();
    QVERIFY(shown);
}

inline QLineEdit* fieldNamed(QWidget* dialog, const QString& placeholder)
{
    for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
        if (e->placeholderText() == placeholder)
            return e;
    return nullptr;
}

inline QPushButton* buttonNamed(QWidget* within, const QString& caption)
{
    for (QPushButton* b : within->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

inline QTableView* deskTable(QWidget* dialog)
{
    return registerTable(dialog);
}

// The captions of the buttons in a row's action cell (the cell widget itself when it is one).
inline QStringList rowActions(QTableView* t, int row, int column)
{
    QStringList out;
    QWidget* cell = cellWidget(t, row, column);
    if (auto* only = qobject_cast<QPushButton*>(cell))
        return {only->text()};
    if (cell)
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            out << b->text();
    return out;
}

inline QPushButton* rowAction(QTableView* t, int row, int column, const QString& caption)
{
    QWidget* cell = cellWidget(t, row, column);
    if (auto* only = qobject_cast<QPushButton*>(cell))
        return only->text() == caption ? only : nullptr;
    return cell ? buttonNamed(cell, caption) : nullptr;
}

// The spin box whose prefix begins with the text ("Fee ", "COD ", "Deposit ").
template <typename Box>
Box* boxWithPrefix(QWidget* dialog, const QString& prefix)
{
    for (Box* b : dialog->findChildren<Box*>())
        if (zuvenika::test::namedAs(b, prefix))
            return b;
    return nullptr;
}

} // namespace zuvenika::test
