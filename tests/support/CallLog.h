#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The calls the tests' watchers see the window make (a dialog opened at start-up, a scan started,
// a release asked for), so that its wiring can be checked where the real dialog or service would
// block or reach outside. One list for the whole process, in call order
// ("Class::method(arguments)"); it keeps the newest calls only.
class CallLog
{
public:
    static void record(const QString& call);
    static QStringList all();
    // The recorded calls that begin with the prefix ("LanSyncServer::" for one class).
    static QStringList matching(const QString& prefix);
    static void clear();
    // "true" or "false", for the recorded arguments.
    static QString flag(bool on);
};

} // namespace zuvenika
