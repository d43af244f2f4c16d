#pragma once

#include <QApplication>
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

} // namespace zuvenika::test
