#pragma once

#include "services/hardware/PrintingSystem.h"

#include <QByteArray>
#include <QString>

namespace zuvenika {

class VaultDatabase;

// One job given to a queue of the printing system and followed to its end: printed, refused, ended
// without printing, or still waiting when the follow time is up. The window keeps painting while
// it is followed.
class SpooledJob
{
public:
    // How long a job is followed; a printer that has not finished by then is reported waiting.
    static constexpr int kFollowMs = 3000;

    // The spooler program of the setting print_spooler_path (default /usr/bin/lp).
    static QString spoolerProgram(const VaultDatabase* store);

    // The file at path to the queue, checked first: a queue the system does not list or that
    // rejects jobs is refused with its reason and nothing is sent. cancelWhenWaiting: a job that
    // has not printed in time is cancelled (and a paused queue is not given it at all), so that it
    // never comes out later by itself.
    static PrintJobEnd send(const QString& spooler, const QString& queue, const QString& path, bool raw,
                            bool cancelWhenWaiting);
    // The same for bytes, written to a private temporary file first (removed afterwards).
    static PrintJobEnd sendBytes(const QString& spooler, const QString& queue, const QByteArray& bytes, bool raw,
                                 bool cancelWhenWaiting);
};

} // namespace zuvenika
