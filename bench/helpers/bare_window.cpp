// Baseline of the start-up benchmark: the least Qt Widgets program that shows one window. It says
// "window-shown" on standard error at the window's first paint and quits, like the real program
// does under ZUVENIKA_STARTUP_TRACE=quit.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            std::fprintf(stderr, "zuvenika-trace: window-shown\n");
            std::fflush(stderr);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Zuvenika Rovez"));
    window.resize(1100, 720);
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
