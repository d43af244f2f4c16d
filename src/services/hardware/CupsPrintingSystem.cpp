/*
 * Describes print queues, submits and cancels jobs, and tells how a job is getting on. Queue
 * names, descriptions and the coarse state come from Qt, submitting runs a spooler command, and
 * the rest goes through the function table of CupsLibrary. The helpers send a request, own its
 * reply through IppReply and pull single attributes out of it. submit() yields the job number that
 * look() and cancel() take. look() reads the job first and judges by the printer when the job's
 * own state does not settle the outcome.
 */
#include "services/hardware/CupsPrintingSystem.h"

#include "services/hardware/CupsLibrary.h"
#include "services/hardware/SpoolerCommand.h"

#include <QPrinterInfo>
#include <QRegularExpression>

#include <memory>

namespace zuvenika {

namespace {

using Cups = CupsLibrary;

// What the socket backend says once it has sent every byte and waits for the printer to hang up.
constexpr char kWaitingToFinish[] = "Waiting for printer to finish.";

// Frees a reply with the library's own function. unique_ptr skips the deleter for null, so an
// empty IppReply makes no call.
struct IppDeleter
{
    // A reply exists only once the library is loaded.
    void operator()(Cups::Message* ipp) const { Cups::get()->ippDelete(ipp); }
};
using IppReply = std::unique_ptr<Cups::Message, IppDeleter>;

QString printerUri(const Cups& c, const QString& queue)
{
    char uri[Cups::kMaxUri];
    // The library percent-encodes the queue name as it fills in the %s, so "Front Desk" ends as
    // /printers/Front%20Desk. Port 0 leaves the port out of the address.
    c.httpAssembleURIf(Cups::kUriCodingAll, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                       queue.toUtf8().constData());
    return QString::fromUtf8(uri);
}

QString textOf(const Cups& c, Cups::Message* reply, const char* name)
{
    // TagZero matches an attribute of whatever value kind. Only the first value is read, so
    // attributes with several values need hasKeyword() or a loop.
    Cups::Attribute* a = c.ippFindAttribute(reply, name, Cups::TagZero);
    return a ? QString::fromUtf8(c.ippGetString(a, 0, nullptr)).trimmed() : QString();
}

// Gives 0 for a missing attribute, which equals none of the job or printer states, so comparisons
// with them simply fail.
int enumOf(const Cups& c, Cups::Message* reply, const char* name)
{
    Cups::Attribute* a = c.ippFindAttribute(reply, name, Cups::TagZero);
    return a ? c.ippGetInteger(a, 0) : 0;
}

// Looks through the attribute's values for a whole match: "paused" is found beside other reasons,
// but not inside "moving-to-paused".
bool hasKeyword(const Cups& c, Cups::Message* reply, const char* name, const char* keyword)
{
    Cups::Attribute* a = c.ippFindAttribute(reply, name, Cups::TagZero);
    return a && c.ippContainsString(a, keyword);
}

// Null stands for no answer as well as for a refusal such as an unknown queue; callers cannot tell
// the two apart.
IppReply printerAttributes(const Cups& c, const QString& queue)
{
    Cups::Message* request = c.ippNewRequest(Cups::GetPrinterAttributes);
    c.ippAddString(request, Cups::TagOperation, Cups::TagUri, "printer-uri", nullptr,
                   printerUri(c, queue).toUtf8().constData());
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons",
                                         "printer-is-accepting-jobs"};
    // The count must match the number of names in the array above; a name left out of it is not
    // asked for, and reading it later finds nothing.
    c.ippAddStrings(request, Cups::TagOperation, Cups::TagKeyword, "requested-attributes", 4, nullptr, wanted);
    // cupsDoRequest frees the request itself whatever the outcome, so only the reply needs an
    // owner.
    IppReply reply(c.cupsDoRequest(nullptr, request, "/"));
    if (!reply || c.ippGetStatusCode(reply.get()) > Cups::StatusOkConflicting)
        return nullptr;
    return reply;
}

// The job's attributes; null with notFound set when the system has no such job (cancelled and
// purged, or its queue deleted), null alone when the system did not answer.
IppReply jobAttributes(const Cups& c, int jobId, bool* notFound)
{
    *notFound = false;
    Cups::Message* request = c.ippNewRequest(Cups::GetJobAttributes);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(jobId);
    c.ippAddString(request, Cups::TagOperation, Cups::TagUri, "job-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    c.ippAddStrings(request, Cups::TagOperation, Cups::TagKeyword, "requested-attributes", 3, nullptr, wanted);
    IppReply reply(c.cupsDoRequest(nullptr, request, "/"));
    // Without a reply the status is taken from the library's last error, so a not-found is
    // recognised whichever way it arrives.
    const int status = reply ? c.ippGetStatusCode(reply.get()) : c.cupsLastError();
    if (status > Cups::StatusOkConflicting) {
        *notFound = status == Cups::StatusNotFound;
        return nullptr;
    }
    return reply;
}

// The job's own words, else its first reason keyword made readable.
QString jobReason(const Cups& c, Cups::Message* job)
{
    QString text = textOf(c, job, "job-printer-state-message");
    if (text.isEmpty()) {
        // For example "job-hold-until-specified" becomes "job hold until specified", while "none"
        // gives an empty text.
        text = textOf(c, job, "job-state-reasons");
        if (text == QLatin1String("none"))
            text.clear();
        text.replace(u'-', u' ');
    }
    return text;
}

// What the socket, USB and other backends say when they cannot reach the printer.
bool saysUnreachable(const QString& message)
{
    static const char* const phrases[] = {"The printer may not exist or is unavailable at this time.",
                                          "The printer is not responding.",
                                          "The printer is unreachable at this time.",
                                          "The printer is in use.",
                                          "The printer is not connected.",
                                          "Unable to locate printer",
                                          "Unable to contact printer"};
    // Compares only the beginning, case included, so words that follow the phrase do no harm.
    for (const char* phrase : phrases)
        if (message.startsWith(QLatin1String(phrase)))
            return true;
    return false;
}

// A reason of the printer's that stops it until someone sees to it: the printer reports itself
// offline, or a fault ("media-empty-error").
QString printerFault(const Cups& c, Cups::Message* printer)
{
    // The first matching reason wins. Warnings such as "media-low-warning" are passed over, since
    // the printer still prints, and a missing attribute ends the loop at once.
    Cups::Attribute* reasons = c.ippFindAttribute(printer, "printer-state-reasons", Cups::TagZero);
    for (int i = 0; reasons && i < c.ippGetCount(reasons); ++i) {
        const QString r = QString::fromUtf8(c.ippGetString(reasons, i, nullptr));
        if (r == QLatin1String("offline-report") || r == QLatin1String("timed-out")
            || r.endsWith(QLatin1String("-error")))
            return r;
    }
    return QString();
}

} // namespace

QStringList CupsPrintingSystem::queueNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrintingSystem::defaultQueueName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<PrintQueueInfo> CupsPrintingSystem::describe(const QString& queue) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull())
        return std::nullopt;
    return PrintQueueInfo{info.description(), info.makeAndModel(), info.isDefault()};
}

PrintQueueState CupsPrintingSystem::state(const QString& queue) const
{
    switch (QPrinterInfo::printerInfo(queue).state()) {
    case QPrinter::Active:
        return PrintQueueState::Active;
    case QPrinter::Aborted:
        return PrintQueueState::Aborted;
    case QPrinter::Error:
        return PrintQueueState::Error;
    default:
        return PrintQueueState::Idle;
    }
}

// known stays unset when the library or the queue's answer is missing, and the other members then
// say nothing about the queue.
PrintQueueReadiness CupsPrintingSystem::readiness(const QString& queue) const
{
    PrintQueueReadiness r;
    const Cups* library = Cups::get();
    if (!library)
        return r;
    const Cups& c = *library;
    const IppReply reply = printerAttributes(c, queue);
    if (!reply)
        return r;
    r.known = true;
    Cups::Attribute* accepting = c.ippFindAttribute(reply.get(), "printer-is-accepting-jobs", Cups::TagBoolean);
    // A missing attribute counts as not accepting.
    r.accepting = accepting && c.ippGetBoolean(accepting, 0);
    // Either sign is enough for paused; look() tests the same pair.
    r.paused = enumOf(c, reply.get(), "printer-state") == Cups::PrinterStopped
        || hasKeyword(c, reply.get(), "printer-state-reasons", "paused");
    r.reason = textOf(c, reply.get(), "printer-state-message");
    if (r.reason.isEmpty() && r.paused)
        r.reason = QStringLiteral("the queue is paused");
    return r;
}

int CupsPrintingSystem::submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
                               const QStringList& options, QString* error) const
{
    // With raw set, queue Receipt80 gives -d Receipt80 -o raw, then one -o for each option and the
    // path last.
    QStringList args{QStringLiteral("-d"), queue};
    if (raw)
        args << QStringLiteral("-o") << QStringLiteral("raw");
    for (const QString& option : options)
        args << QStringLiteral("-o") << option;
    args << path;
    QString said;
    if (!SpoolerCommand::run(spooler, args, SpoolerCommand::kTimeoutMs, error, &said))
        return 0;
    // "request id is Receipt80-12 (1 file(s))"
    static const QRegularExpression id(QStringLiteral("request id is .*-(\\d+)\\b"));
    // The greedy .* runs to the last dash before digits, so a queue name with its own number is no
    // trouble: "Front-2-15" gives 15. The result 0 is kept for failure.
    const QRegularExpressionMatch m = id.match(said);
    if (!m.hasMatch()) {
        if (error)
            *error = QStringLiteral("The print spooler gave no job number: ") + said;
        return 0;
    }
    return m.captured(1).toInt();
}

// The order of the tests decides the answer. As long as the system cannot be asked, the job counts
// as Printing and not as ended, because its fate is unknown.
PrintJobEnd CupsPrintingSystem::look(const QString& queue, int jobId) const
{
    using Stage = PrintJobEnd::Stage;
    const Cups* library = Cups::get();
    if (!library)
        return {Stage::Printing, Cups::loadError(), QStringLiteral("the printing system does not answer")};
    const Cups& c = *library;
    bool notFound = false;
    const IppReply job = jobAttributes(c, jobId, &notFound);
    if (!job) {
        // The error text is taken here, before readiness() sends another request that would
        // replace it.
        if (!notFound)
            return {Stage::Printing, QString::fromUtf8(c.cupsLastErrorString()),
                    QStringLiteral("the printing system does not answer")};
        // The job is gone, so the queue is asked for next: if its attributes cannot be had either,
        // the queue is taken as removed and named as the cause.
        if (!readiness(queue).known)
            return {Stage::Cancelled, QStringLiteral("the queue %1 no longer exists").arg(queue),
                    QStringLiteral("the job was cancelled (the queue %1 was removed)").arg(queue)};
        return {Stage::Cancelled, QStringLiteral("the job no longer exists"), QString()};
    }
    const QString said = jobReason(c, job.get());
    const int state = enumOf(c, job.get(), "job-state");
    switch (state) {
    case Cups::JobCompleted:
        return {Stage::Delivered, QString(), QString()};
    case Cups::JobCanceled:
        // Deleting a queue cancels its jobs.
        return {Stage::Cancelled, said,
                readiness(queue).known ? QString()
                                       : QStringLiteral("the job was cancelled (the queue %1 was removed)").arg(queue)};
    case Cups::JobAborted:
        return {Stage::Aborted, said, QString()};
    case Cups::JobHeld:
        return {Stage::Held, said, QString()};
    case Cups::JobStopped:
        return {Stage::Paused, said, QString()};
    // What gets past here is a job waiting or processing, or one whose state was not given; the
    // printer has to explain those.
    default:
        break;
    }
    const IppReply printer = printerAttributes(c, queue);
    if (!printer)
        return {Stage::Printing, said, QStringLiteral("the printing system does not answer")};
    const QString printerSaid = textOf(c, printer.get(), "printer-state-message");
    const bool processing = state == Cups::JobProcessing;
    // The backend has sent every byte of the job under way and only waits for the printer to hang up.
    const bool waitsForHangUp = hasKeyword(c, printer.get(), "printer-state-reasons", "cups-waiting-for-job-completed")
        || printerSaid == QLatin1String(kWaitingToFinish);
    // Tested before the paused and unreachable cases, so a job already sent in full is not
    // reported as stuck. It needs processing, because the printer's message concerns the job under
    // way and not one queued behind it.
    if (processing
        && (waitsForHangUp || textOf(c, job.get(), "job-printer-state-message") == QLatin1String(kWaitingToFinish)))
        return {Stage::Delivered, QString(), QString(), true};
    if (enumOf(c, printer.get(), "printer-state") == Cups::PrinterStopped
        || hasKeyword(c, printer.get(), "printer-state-reasons", "paused"))
        return {Stage::Paused, printerSaid.isEmpty() ? QStringLiteral("paused") : printerSaid, QString()};
    // The job's own message counts only while it is processing; for a waiting job the printer's
    // message alone decides.
    if (saysUnreachable(printerSaid) || (processing && saysUnreachable(said)))
        return {Stage::PrinterDown, processing && !said.isEmpty() ? said : printerSaid, QString()};
    const QString fault = printerFault(c, printer.get());
    if (!fault.isEmpty()) {
        // "media-empty-error" reads as "media empty" in the sentence for the user. The two offline
        // reasons get no such sentence.
        QString readable = fault;
        readable.remove(QLatin1String("-error")).replace(u'-', u' ');
        return {Stage::PrinterDown, printerSaid.isEmpty() ? fault : printerSaid,
                fault == QLatin1String("offline-report") || fault == QLatin1String("timed-out")
                    ? QString()
                    : QStringLiteral("the printer reports a fault (%1)").arg(readable)};
    }
    // Not started yet: its turn comes once the job ahead of it has ended.
    if (!processing) {
        const bool busy = enumOf(c, printer.get(), "printer-state") == Cups::PrinterProcessing;
        // The last value is true only when the job ahead has been sent and merely waits for the
        // printer to hang up.
        return {Stage::Queued, printerSaid,
                (busy ? QStringLiteral("waiting behind an earlier job on ") : QStringLiteral("waiting its turn on "))
                    + queue,
                busy && waitsForHangUp};
    }
    return {Stage::Printing, said, QString()};
}

// Sends its own request because printerAttributes() does not ask for device-uri. An empty result
// covers a missing library, a failed request and an absent attribute alike.
QString CupsPrintingSystem::deviceUri(const QString& queue) const
{
    const Cups* library = Cups::get();
    if (!library)
        return QString();
    const Cups& c = *library;
    Cups::Message* request = c.ippNewRequest(Cups::GetPrinterAttributes);
    c.ippAddString(request, Cups::TagOperation, Cups::TagUri, "printer-uri", nullptr,
                   printerUri(c, queue).toUtf8().constData());
    c.ippAddString(request, Cups::TagOperation, Cups::TagKeyword, "requested-attributes", nullptr, "device-uri");
    IppReply reply(c.cupsDoRequest(nullptr, request, "/"));
    if (!reply || c.ippGetStatusCode(reply.get()) > Cups::StatusOkConflicting)
        return QString();
    return textOf(c, reply.get(), "device-uri");
}

bool CupsPrintingSystem::cancel(const QString& queue, int jobId) const
{
    const Cups* c = Cups::get();
    if (!c)
        return false;
    // The 0 for purge cancels the job without erasing its record, which lets look() still read it
    // as cancelled while the system keeps it.
    return c->cupsCancelJob2(nullptr, queue.toUtf8().constData(), jobId, 0) == Cups::StatusOk;
}

} // namespace zuvenika
