#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace zuvenika::test {

// The main window opens these itself, on a timer after it shows (the shift check-in, the guide,
// the phone pairing); on a loaded machine one may come up over the dialog a test waits for.
inline bool isWindowsOwnDialog(const QWidget* w)
{
    const char* name = w->metaObject()->className();
    for (const char* own : {"zuvenika::ShiftCheckInDialog", "zuvenika::HelpManualDialog", "zuvenika::LiveMonitorDialog"})
        if (qstrcmp(name, own) == 0)
            return true;
    return false;
}

// The modal dialog of type T now showing, or null; a watch for any dialog passes over the
// window's own, which a test asking for one of them names by its type.
template <typename T>
T* modalOfType()
{
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if constexpr (std::is_same_v<T, QDialog>)
        if (dialog && isWindowsOwnDialog(dialog))
            return nullptr;
    return dialog;
}

// Runs body once a modal dialog of type T shows (inside its own event loop), so a test can drive a
// dialog that a blocking call runs.
template <typename T>
void whenModalShows(std::function<void(T*)> body)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, body] {
        if (auto* dialog = modalOfType<T>()) {
            timer->stop();
            timer->deleteLater();
            body(dialog);
        }
    });
    timer->start();
}

// The same, but the watch lives with context and ends with it, so a dialog that never came
// leaves no watch behind for a later test.
template <typename T>
void whenModalShowsWithin(QObject* context, std::function<void(T*)> body)
{
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, body] {
        if (auto* dialog = modalOfType<T>()) {
            timer->stop();
            timer->deleteLater();
            body(dialog);
        }
    });
    timer->start();
}

// Chooses path in an open file dialog as a user typing it would. selectFile alone may not hold:
// it leaves the name field alone while the field has focus, and cannot go into a missing folder.
inline void chooseFile(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
}

// Runs body once the modal dialog that `is` accepts shows, then closes it if body left it open;
// the watch lives with context and ends with it. Another modal showing first (a window's own
// reminder on a loaded machine) is left to whoever answers it.
inline void whenModalMatches(QObject* context, std::function<bool(const QDialog*)> is,
                             std::function<void(QDialog*)> body)
{
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, is, body] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !is(dialog))
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        body(dialog);
        if (guard && guard->isVisible())
            guard->reject();
    });
    timer->start();
}

// As above, for the modal dialog of that window title.
inline void whenModalTitled(QObject* context, const QString& title, std::function<void(QDialog*)> body)
{
    whenModalMatches(context, [title](const QDialog* d) { return d->windowTitle() == title; }, std::move(body));
}

// As above, for the modal dialog of that object name.
inline void whenModalNamed(QObject* context, const QString& objectName, std::function<void(QDialog*)> body)
{
    whenModalMatches(context, [objectName](const QDialog* d) { return d->objectName() == objectName; },
                     std::move(body));
}

// Once the message box of that object name shows over `over`, hands it to `seen` (which may note
// its texts) and clicks `answer`. The watch lives with `over`, so it never outlasts it.
inline void answerMessageBox(QWidget* over, const QString& objectName, QMessageBox::StandardButton answer,
                             std::function<void(QMessageBox*)> seen)
{
    auto* timer = new QTimer(over);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = over->findChild<QMessageBox*>(objectName);
        if (!box || !box->isVisible())
            return;
        timer->stop();
        if (seen)
            seen(box);
        box->button(answer)->click();
    });
    timer->start();
}

} // namespace zuvenika::test
