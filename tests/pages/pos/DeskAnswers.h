#pragma once
// Answers to the dialogs a counter desk opens over its own (still modal) dialog, for the desks'
// tests: each waits for a modal of its type on top and is dropped with its test.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <type_traits>

namespace zuvenika::test {

inline QList<QPointer<QTimer>>& pendingDeskAnswers()
{
    static QList<QPointer<QTimer>> timers;
    return timers;
}

// Runs `answer` once a modal of type T, other than `below`, is on top.
template <typename T>
void answerWhen(const std::function<void(T*)>& answer, QWidget* below = nullptr)
{
    auto* timer = new QTimer;
    pendingDeskAnswers().append(timer);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, below] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        // A question box closing is not the dialog that follows it.
        if (std::is_same_v<T, QDialog> && qobject_cast<QMessageBox*>(modal))
            return;
        // Nor is the window's own start-up check-in or guide, which may come up late on a loaded
        // machine: the window tests' start-up watch closes those, and the dialog awaited follows.
        if (std::is_same_v<T, QDialog> && modal
            && (modal->inherits("zuvenika::ShiftCheckInDialog") || modal->inherits("zuvenika::HelpManualDialog")))
            return;
        if (modal && modal != below) {
            const std::function<void(T*)> run = answer; // the answer's dialogs may delete the timer
            timer->stop();
            timer->deleteLater();
            run(modal);
        }
    });
    timer->start();
}

// Opens a desk with `open`, checks it showed under `title` and runs `act` on it; the desk is closed
// afterwards unless the act closed it.
inline void inDeskDialog(const QString& title, const std::function<void(QDialog*)>& act,
                         const std::function<void()>& open)
{
    bool opened = false;
    answerWhen<QDialog>([&](QDialog* d) {
        opened = true;
        QCOMPARE(d->windowTitle(), title);
        act(d);
        if (d->isVisible())
            d->reject();
    });
    open();
    QVERIFY(opened);
}

// At a test's end: answers no dialog took, and dialogs a failed check left open.
inline void dropDeskAnswers()
{
    for (const QPointer<QTimer>& timer : std::as_const(pendingDeskAnswers()))
        delete timer.data();
    pendingDeskAnswers().clear();
    while (QWidget* modal = QApplication::activeModalWidget())
        delete modal;
}

} // namespace zuvenika::test
