#pragma once
// Driving an industry dialog as a user does: its input row by place (left to right, as the form
// shows it), its action, its cells and its toasts.

#include "../pos/DeskAnswers.h"
#include "RegisterCells.h"
#include "ToastReader.h"

#include "ui/tables/ModuleDialogPolish.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace zuvenika::test {

// The inputs of the dialog's form row of a kind, left to right.
template <typename W>
QList<W*> inputs(QDialog* d)
{
    QList<W*> out = d->findChildren<W*>();
    out.erase(std::remove_if(out.begin(), out.end(),
                             [d](W* w) {
                                 // A number box's or a list's own line edit is part of it, and
                                 // the embedded canvas's live search is none of the form's.
                                 QWidget* up = w->parentWidget();
                                 return registerTable(d)->isAncestorOf(w) || !w->isVisibleTo(d)
                                     || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up)
                                     || w->property("placeholderText").toString()
                                     == QLatin1String(ModuleDialogPolish::kLiveSearchPlaceholder);
                             }),
              out.end());
    std::sort(out.begin(), out.end(), [d](W* a, W* b) { return a->mapTo(d, QPoint()).x() < b->mapTo(d, QPoint()).x(); });
    return out;
}

inline QPushButton* primaryButton(QDialog* d)
{
    return d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
}

inline QPushButton* closeButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Close"))
            return b;
    return nullptr;
}

// Clicks the action and reads the toast it left (title first, then detail).
inline QStringList press(QDialog* d)
{
    clearToastsOn(d->window());
    primaryButton(d)->click();
    return toastTextsOn(d->window());
}

// A measured box set by typing, as a user enters a reading; a negative value leaves it unset.
inline void measure(QDoubleSpinBox* box, double value)
{
    if (value < 0)
        box->setValue(box->minimum());
    else
        box->setValue(value);
}

} // namespace zuvenika::test
