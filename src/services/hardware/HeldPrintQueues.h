#pragma once

#include <QString>

namespace zuvenika {

// The print queues whose printer was seen keeping a job's connection open after its bytes: the
// system's socket backend then holds the queue until the printer hangs up, so a drawer pulse
// cannot go with the sale and the next receipt waits. Kept for the run of the program, from any
// thread; a job on the queue that completes in time takes the queue off the list.
class HeldPrintQueues
{
public:
    HeldPrintQueues() = delete;

    // What the queue does and what to change: the queue's address with the backend told not to wait
    // for the printer, or the printer's own raw address. deviceUri: the queue's printer address
    // ("socket://192.168.1.50:9100/?snmp=false"), empty when unknown.
    static QString remedy(const QString& queue, const QString& deviceUri);

    static void noteHeld(const QString& queue, const QString& remedy);
    static void noteReleased(const QString& queue);
    // The remedy last noted for the queue, empty when it was not seen holding its connection.
    static QString remedyFor(const QString& queue);
};

} // namespace zuvenika
