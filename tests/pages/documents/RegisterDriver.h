#pragma once
// Drives the documents page's registers in tests: opens one, finds its buttons, table texts and
// row buttons, and answers the dialog it opens on top.

#include "../inventory/StockDialogDriver.h"
#include "RegisterCells.h"
#include "ToastReader.h"

#include <QDialog>
#include <QPushButton>

namespace zuvenika::test {

inline QString cellText(QDialog* d, int row, int column)
{
    return cellText(registerTable(d), row, column);
}

// The texts of the row buttons in the row's action cell, widgets or painted.
inline QStringList rowButtonTexts(QDialog* d, int row, int column)
{
    QStringList texts;
    if (QWidget* cell = cellWidget(registerTable(d), row, column))
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            texts << b->text();
    else
        texts = rowActionTexts(registerTable(d), row, column); // buttons the table paints
    return texts;
}

inline QPushButton* rowButton(QDialog* d, int row, int column, const QString& part)
{
    QWidget* cell = cellWidget(registerTable(d), row, column);
    return cell ? buttonWith(cell, part) : nullptr;
}

// The place of the first painted button of the cell whose text holds `part`; -1 when none.
inline int paintedRowButton(QDialog* d, int row, int column, const QString& part)
{
    const QStringList texts = rowActionTexts(registerTable(d), row, column);
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).contains(part))
            return i;
    return -1;
}

// Clicks the row's button whose text holds `part`, a widget or (with the mouse, where it shows)
// painted; false when the cell has none in view.
inline bool clickRowButton(QDialog* d, int row, int column, const QString& part)
{
    if (QPushButton* widget = rowButton(d, row, column, part)) {
        widget->click();
        return true;
    }
    const int painted = paintedRowButton(d, row, column, part);
    return painted >= 0 && clickRowAction(registerTable(d), row, column, painted);
}

// Whether the row's button whose text holds `part` is offered (false when there is none).
inline bool rowButtonEnabled(QDialog* d, int row, int column, const QString& part)
{
    if (QPushButton* widget = rowButton(d, row, column, part))
        return widget->isEnabled();
    const int painted = paintedRowButton(d, row, column, part);
    return painted >= 0 && rowActionEnabled(registerTable(d), row, column, painted);
}

// Clicks `button` and runs `answer` on the modal it opens over `below`.
template <typename T>
void clickAndAnswer(QAbstractButton* button, QWidget* below, const std::function<void(T*)>& answer)
{
    answerWhen<T>(answer, below);
    button->click();
}

} // namespace zuvenika::test
