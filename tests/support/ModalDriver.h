#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

namespace zuvenika::test {

// Runs body once a modal dialog of type T shows (inside its own event loop), so a test can drive a
// dialog that a blocking call runs.
template <typename T>
void whenModalShows(std::function<void(T*)> body)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, body] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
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
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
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

// Runs body once the modal dialog of that window title shows, then closes it if body left it
// open; the watch lives with context and ends with it.
inline void whenModalTitled(QObject* context, const QString& title, std::function<void(QDialog*)> body)
{
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title, body] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != title)
            return;
        timer->stop();
        timer->deleteLater();
        body(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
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
