/*
 * Follows one cash drawer pulse from its sending to its outcome. A pulse made by onQueue starts as
 * Opening; settle then makes it final, marks it Queued, or leaves it Opening, and whenEnded
 * reports the end of one still on its way. Both turn the queue's answer into a result through
 * fromQueue, but the fallback path is tried only by settle.
 */
#include "services/hardware/DrawerPulse.h"

#include "services/hardware/SpooledJob.h"

#include <QMetaObject>
#include <QObject>

namespace zuvenika {

DrawerPulse DrawerPulse::finished(bool opened, const QString& message)
{
    DrawerPulse p;
    p.pulseState = opened ? State::Opened : State::NotOpened;
    p.text = message;
    p.why = message;
    return p;
}

DrawerPulse DrawerPulse::unconfirmed(const QString& why)
{
    DrawerPulse p;
    p.pulseState = State::Unconfirmed;
    p.why = why;
    p.text = QStringLiteral("Cash drawer not confirmed: ") + why;
    return p;
}

DrawerPulse DrawerPulse::onQueue(std::shared_ptr<SpooledJob> job, std::function<DrawerPulse()> otherwise)
{
    DrawerPulse p;
    p.pulseState = State::Opening;
    // Has to be read before the job is moved away on the next line, which leaves the parameter
    // null.
    p.text = QStringLiteral("The cash drawer is being opened through printer queue ") + job->queue();
    p.job = std::move(job);
    p.otherwise = std::move(otherwise);
    return p;
}

DrawerPulse DrawerPulse::fromQueue(const QString& queue, const PrintJobEnd& end, bool withdrawn)
{
    if (end.stage == PrintJobEnd::Stage::Delivered) {
        DrawerPulse p = finished(true, QStringLiteral("Cash drawer RJ11 pulse sent to printer queue ") + queue);
        p.queueRemedies = end.remedies();
        return p;
    }
    // The state stays at its default, NotOpened, for every stage other than Delivered.
    DrawerPulse p;
    p.queueRemedies = end.remedies();
    // The remedy comes first, then a fixed sentence for a job still printing without any words,
    // then the queue's plain words. A wordless Printing job that was withdrawn gives "the printer
    // did not take the pulse in time; the pulse was withdrawn".
    if (!end.remedy.isEmpty())
        // Behind a job that the queue keeps open: that, and what to change, is the reason.
        p.why = end.remedy + (withdrawn ? QStringLiteral(" The pulse was withdrawn.") : QString());
    else
        p.why = (end.stage == PrintJobEnd::Stage::Printing && end.words.isEmpty()
                     ? QStringLiteral("the printer did not take the pulse in time")
                     : end.plainWords())
                + (withdrawn ? QStringLiteral("; the pulse was withdrawn") : QString());
    p.reason = end.reason;
    p.text = QStringLiteral("Cash drawer NOT opened: ") + p.why;
    return p;
}

void DrawerPulse::settle()
{
    if (pulseState != State::Opening || !job)
        return;
    const PrintJobEnd end = job->answer();
    if (end.stage == PrintJobEnd::Stage::Printing)
        return; // still on its way: followed on in the background
    if (end.stage == PrintJobEnd::Stage::Queued) {
        // Not started: it waits behind an earlier job, and is followed on as well.
        pulseState = State::Queued;
        why = end.plainWords();
        reason = end.reason;
        queueRemedies = end.remedies();
        text = QStringLiteral("The cash drawer pulse is ") + why;
        return;
    }
    // Copied out first because the assignment below replaces the whole object, and the result of
    // fromQueue carries neither job nor fallback. From then on onItsWay is false.
    const std::function<DrawerPulse()> next = otherwise;
    *this = fromQueue(job->queue(), end, job->withdrawn());
    if (opened() || !next)
        return;
    // The paths after the queue (a drawer's own trigger box); the queue's words stay when none opens.
    const DrawerPulse after = next();
    if (after.opened())
        *this = after;
    else if (end.stage == PrintJobEnd::Stage::Refused)
        text = after.text; // no job was made: the manager's own message, the queue's words for the cashier
}

void DrawerPulse::whenEnded(QObject* context, std::function<void(const DrawerPulse&)> ended) const
{
    if (onItsWay()) {
        // The callback holds the job itself and nothing of this object, so this pulse may be
        // destroyed before the queue answers.
        const std::shared_ptr<SpooledJob> queued = job;
        queued->whenEnded(context, [queued, ended](const PrintJobEnd& end) {
            ended(fromQueue(queued->queue(), end, queued->withdrawn()));
        });
        return;
    }
    // Without a context a settled pulse makes no callback at all.
    if (!context)
        return;
    // A copy, since the queued call runs after this method has returned, when the pulse may be
    // gone.
    const DrawerPulse now = *this;
    QMetaObject::invokeMethod(
        context, [ended, now] { ended(now); }, Qt::QueuedConnection);
}

QString DrawerPulse::notice() const
{
    switch (pulseState) {
    case State::Opened:
        return QStringLiteral("Cashbox opened");
    case State::Opening:
        return QStringLiteral("Cash drawer being opened");
    case State::Queued:
        return QStringLiteral("Cash drawer ") + why;
    case State::Unconfirmed:
        return text;
    case State::NotOpened:
        break;
    }
    // The reason is empty for a default-constructed pulse, hence the substitute words.
    return QStringLiteral("Cash drawer NOT opened: ") + (why.isEmpty() ? QStringLiteral("no pulse was sent") : why);
}

} // namespace zuvenika
