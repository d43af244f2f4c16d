#pragma once
// Drives a dialog that an inventory page opener runs: `body` works on it once it shows; a dialog
// body left open is then rejected, so the opener returns.

#include "../pos/DeskAnswers.h"
#include "RegisterCells.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace zuvenika::test {

// True when the dialog showed (the opener may refuse before it does).
inline bool whileDialogShows(const std::function<void()>& open, const std::function<void(QDialog*)>& body)
{
    bool shown = false;
    answerWhen<QDialog>([&](QDialog* d) {
        shown = true;
        body(d);
        if (d->isVisible())
            d->reject();
    });
    open();
    return shown;
}

// The same for a register: `body` gets the dialog and its record table.
inline bool whileRegisterShows(const std::function<void()>& open, const std::function<void(QDialog*, QTableView*)>& body)
{
    return whileDialogShows(open, [&](QDialog* d) { body(d, registerTable(d)); });
}

// The dialog's first button whose text holds `part`, or null.
inline QPushButton* buttonWith(QDialog* d, const char* part)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text().contains(QLatin1String(part)))
            return b;
    return nullptr;
}

// The widget's first button whose text holds `part`, or null.
inline QPushButton* buttonWith(QWidget* d, const QString& part)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text().contains(part))
            return b;
    return nullptr;
}

// The dialog's first label whose text holds `part`, or null.
inline QLabel* labelWith(QDialog* d, const QString& part)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().contains(part))
            return l;
    return nullptr;
}

// Presses a sheet's commit button and answers the question it asks before storing with the
// question's button whose text holds `answer` (no question, no answer given).
inline void pressAndAnswer(QPushButton* commit, const QString& answer)
{
    answerWhen<QMessageBox>([answer](QMessageBox* question) {
        for (QAbstractButton* b : question->buttons())
            if (b->text().contains(answer)) {
                b->click();
                return;
            }
        question->reject();
    });
    commit->click();
}

} // namespace zuvenika::test
