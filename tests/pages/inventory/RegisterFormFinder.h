#pragma once
// Finds the controls of a register dialog by what the user sees on them: a button's text, a
// number box's prefix, a check box's text, a list box by one of its entries.

#include "NamedBox.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika::test {

inline QPushButton* buttonWith(const QWidget* d, const QString& part)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text().contains(part))
            return b;
    return nullptr;
}

inline QDoubleSpinBox* boxWithPrefix(const QWidget* d, const QString& prefix)
{
    for (QDoubleSpinBox* b : d->findChildren<QDoubleSpinBox*>())
        if (namedAs(b, prefix))
            return b;
    return nullptr;
}

inline QCheckBox* checkWith(const QWidget* d, const QString& text)
{
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

// The first list box with an entry holding `part`.
inline QComboBox* comboHolding(const QWidget* d, const QString& part)
{
    for (QComboBox* c : d->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).contains(part))
                return c;
    return nullptr;
}

inline QLineEdit* editWithPlaceholder(const QWidget* d, const QString& part)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText().contains(part))
            return e;
    return nullptr;
}

inline void selectData(QComboBox* c, const QString& data)
{
    c->setCurrentIndex(c->findData(data));
}

} // namespace zuvenika::test
