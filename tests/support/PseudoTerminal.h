#pragma once

#include <QByteArray>
#include <QString>

#include <termios.h>

namespace zuvenika::test {

// A pseudo-terminal that stands in for a serial port: what is written to its terminal side is read
// back from the other side, and the terminal's settings (speed, raw mode) can be inspected. The
// terminal side stays open for the test's whole life, so settings made by a writer survive it.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isOpen() const { return controller >= 0 && terminal >= 0; }
    // The terminal side's node, /dev/pts/<n>.
    QString terminalPath() const { return path; }

    // The bytes that arrive within the time (stops early once `expected` bytes have come).
    QByteArray read(qsizetype expected, int timeoutMs = 3000) const;

    termios attributes() const;
    void setSpeed(speed_t speed) const;

private:
    int controller = -1;
    int terminal = -1;
    QString path;
};

} // namespace zuvenika::test
