#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace zuvenika::test {

// The dialog's first push button whose text, without its padding blanks, is `text`; null if none.
inline QPushButton* buttonTitled(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text().trimmed() == text)
            return b;
    return nullptr;
}

} // namespace zuvenika::test
