#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace zuvenika::test {

// The texts of the toasts on show over a window (title first, then detail).
inline QStringList toastTextsOn(QWidget* window)
{
    QStringList texts;
    for (QFrame* f : window->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
        for (QLabel* l : f->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
    return texts;
}

// Whether the newest toast on show is a warning (false when none is on show).
inline bool newestToastIsWarningOn(QWidget* window)
{
    const QList<QFrame*> cards = window->findChildren<QFrame*>(QStringLiteral("FloatingToastCard"));
    return !cards.isEmpty() && cards.last()->property("warning").toBool();
}

// The warning a register's row action gives when its record was changed or cleared since the
// table was filled (title, then detail).
inline QStringList recordChangedToast()
{
    return {QStringLiteral("Record changed"),
            QStringLiteral("This record changed since the list was shown; the list has been refreshed.")};
}

// The button the newest toast on show carries (none: nullptr).
inline QPushButton* toastButtonOn(QWidget* window)
{
    const QList<QFrame*> cards = window->findChildren<QFrame*>(QStringLiteral("FloatingToastCard"));
    return cards.isEmpty() ? nullptr : cards.last()->findChild<QPushButton*>(QStringLiteral("ToastActionButton"));
}

// Removes the toasts on show, so a test sees only what follows.
inline void clearToastsOn(QWidget* window)
{
    for (QFrame* f : window->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
        delete f;
}

} // namespace zuvenika::test
