#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// Runs the print spooler's command: a program at an absolute path, started with an argument vector
// (never through a shell), ended by force when it runs past its time-out.
class SpoolerCommand
{
public:
    static constexpr int kTimeoutMs = 10000;

    // True when the program ran and exited normally with code 0; otherwise false with the reason.
    // output (may be null) receives what the program printed.
    static bool run(const QString& program, const QStringList& arguments, int timeoutMs, QString* error,
                    QString* output = nullptr);
};

} // namespace zuvenika
