#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

namespace zuvenika::test {

// A virtual X display of its own (Xvfb) with one screen of the given size, on the first free
// display number, listening on no network port. Stopped by its process id when the object goes.
class XvfbScreen
{
public:
    XvfbScreen() = default;
    ~XvfbScreen();
    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;

    // False with the reason when Xvfb is missing or does not start.
    bool start(const QSize& size, QString* why);
    // ":N"
    QString display() const { return name; }
    // This process's environment with the display and the X platform in place of the offscreen one.
    QProcessEnvironment environment() const;

private:
    QProcess server;
    QString name;
};

} // namespace zuvenika::test
