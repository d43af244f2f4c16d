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

// Clicks `button` and runs `answer` on the modal it opens over `below`.
template <typename T>
void clickAndAnswer(QAbstractButton* button, QWidget* below, const std::function<void(T*)>& answer)
{
    answerWhen<T>(answer, below);
    button->click();
}

} // namespace zuvenika::test
