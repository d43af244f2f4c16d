#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace zuvenika::test {

// The modal windows on show, the active one first. A dialog run by exec() that a later,
// window-modal dialog covers is no longer the active one, yet its nested loop keeps a waiting
// test from ever reaching the one on top: a watch that closes a kind of dialog looks at them all.
inline QList<QWidget*> modalsOnShow()
{
    QList<QWidget*> modals;
    if (QWidget* active = QApplication::activeModalWidget())
        modals << active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!modals.contains(top) && top->isVisible() && top->isModal())
            modals << top;
    return modals;
}

} // namespace zuvenika::test
