#pragma once

#include "services/hardware/PrintingSystem.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace zuvenika {

class SpooledJob;

// What became of one pulse for the cash drawer: opened (its bytes reached the drawer's device, or
// the print queue it went through delivered them to the printer), not opened and why, still on its
// way through a print queue that is at work on it, waiting in that queue behind an earlier job, or
// not confirmed: its bytes went to a printer that then failed the rest of its job, so it may have
// opened the drawer and is never sent again.
class DrawerPulse
{
public:
    enum class State { Opened, NotOpened, Opening, Queued, Unconfirmed };

    DrawerPulse() = default; // not opened, nothing said
    // A path that ends at once (a raw port, a drawer's own trigger box, none at all).
    static DrawerPulse finished(bool opened, const QString& message);
    // Sent with a job the printer then failed: why, in the cashier's words.
    static DrawerPulse unconfirmed(const QString& why);
    // The pulse as a job of its own on a print queue; otherwise: the paths after the queue, tried
    // when the queue did not deliver it (and it is not still on its way).
    static DrawerPulse onQueue(std::shared_ptr<SpooledJob> job, std::function<DrawerPulse()> otherwise);

    // Waits for the queue's answer (a pulse on no queue is settled already).
    void settle();
    // Once a pulse still on its way has ended: calls `ended` on the GUI thread with what became of
    // it, as long as context lives. A settled pulse calls back at once (queued).
    void whenEnded(QObject* context, std::function<void(const DrawerPulse&)> ended) const;

    State state() const { return pulseState; }
    bool opened() const { return pulseState == State::Opened; }
    // Not ended yet: a second word on it follows once it has.
    bool onItsWay() const { return (pulseState == State::Opening || pulseState == State::Queued) && job; }
    // What the hardware manager says of it ("Cash drawer RJ11 pulse sent to printer queue Receipt80",
    // a transport's error).
    QString message() const { return text; }
    // The confirmation's words: "Cashbox opened", "Cash drawer being opened", "Cash drawer waiting
    // behind an earlier job on <queue>", "Cash drawer NOT opened: <why>" or "Cash drawer not
    // confirmed: <why>".
    QString notice() const;
    // The printing system's own words on a pulse that did not go out, for a tooltip.
    QString systemReason() const { return reason; }
    // What to change on a queue that holds its printer's connection, and on one that asks the
    // printer first (none for any other).
    QStringList remedies() const { return queueRemedies; }

private:
    static DrawerPulse fromQueue(const QString& queue, const PrintJobEnd& end, bool withdrawn);

    State pulseState = State::NotOpened;
    QString text;
    QString why;    // the cashier's words when not opened
    QString reason; // the printing system's words
    QStringList queueRemedies;
    std::shared_ptr<SpooledJob> job;
    std::function<DrawerPulse()> otherwise;
};

} // namespace zuvenika
