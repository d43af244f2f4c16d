#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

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
    // Runs this test program again on the display with `args`, under openbox when `windowManager`
    // (started first, running once it names itself on the root window); the child's shots go to
    // `shotsSub` under the caller's shot folder. Its whole output in `output`; false with the
    // reason when the manager or the child could not run, or the child failed.
    bool runSelf(const QStringList& args, bool windowManager, const QString& shotsSub, QString* output, QString* why);
    // Starts a display of its own of `size` and runs this test program's `functions` on it as
    // runSelf does (the shots under "xvfb-openbox" or "xvfb-bare"): true when the child passed and
    // its output holds every line of `passes` ("PASS   : Class::function(row)"), else false with
    // the reason.
    // The rows of a test that runs on such a display: "windowManager", bare and under openbox.
    static void addWindowManagerRows();
    static bool passesOnADisplay(const QSize& size, const QStringList& functions, bool windowManager,
                                 const QStringList& passes, QString* why);

private:
    QProcess server;
    QString name;
};

} // namespace zuvenika::test
