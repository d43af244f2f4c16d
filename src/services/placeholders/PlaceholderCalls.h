#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The record the stand-in services, pages and dialogs keep of the calls made on them, so that the
// window's wiring can be checked before the real classes exist. One list for the whole process,
// in call order ("Class::method(arguments)"); it keeps the newest calls only. It goes with the last
// stand-in that uses it.
class PlaceholderCalls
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
