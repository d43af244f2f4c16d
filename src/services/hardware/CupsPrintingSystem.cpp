#include "services/hardware/CupsPrintingSystem.h"

#include "services/hardware/SpoolerCommand.h"

#include <QPrinterInfo>
#include <QRegularExpression>

#include <cups/cups.h>

#include <memory>

namespace zuvenika {

namespace {

// What the socket backend says once it has sent every byte and waits for the printer to hang up.
constexpr char kWaitingToFinish[] = "Waiting for printer to finish.";

struct IppDeleter
{
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppReply = std::unique_ptr<ipp_t, IppDeleter>;

QString printerUri(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    return QString::fromUtf8(uri);
}

QString textOf(ipp_t* reply, const char* name)
{
    ipp_attribute_t* a = ippFindAttribute(reply, name, IPP_TAG_ZERO);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed() : QString();
}

int enumOf(ipp_t* reply, const char* name)
{
    ipp_attribute_t* a = ippFindAttribute(reply, name, IPP_TAG_ZERO);
    return a ? ippGetInteger(a, 0) : 0;
}

bool hasKeyword(ipp_t* reply, const char* name, const char* keyword)
{
    ipp_attribute_t* a = ippFindAttribute(reply, name, IPP_TAG_ZERO);
    return a && ippContainsString(a, keyword);
}

IppReply printerAttributes(const QString& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).toUtf8().constData());
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons",
                                         "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    IppReply reply(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!reply || ippGetStatusCode(reply.get()) > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
    return reply;
}

// The job's attributes; null with notFound set when the system has no such job (cancelled and
// purged, or its queue deleted), null alone when the system did not answer.
IppReply jobAttributes(int jobId, bool* notFound)
{
    *notFound = false;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    IppReply reply(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    const ipp_status_t status = reply ? ippGetStatusCode(reply.get()) : cupsLastError();
    if (status > IPP_STATUS_OK_CONFLICTING) {
        *notFound = status == IPP_STATUS_ERROR_NOT_FOUND;
        return nullptr;
    }
    return reply;
}

// The job's own words, else its first reason keyword made readable.
QString jobReason(ipp_t* job)
{
    QString text = textOf(job, "job-printer-state-message");
    if (text.isEmpty()) {
        text = textOf(job, "job-state-reasons");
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
    for (const char* phrase : phrases)
        if (message.startsWith(QLatin1String(phrase)))
            return true;
    return false;
}

// A reason of the printer's that stops it until someone sees to it: the printer reports itself
// offline, or a fault ("media-empty-error").
QString printerFault(ipp_t* printer)
{
    ipp_attribute_t* reasons = ippFindAttribute(printer, "printer-state-reasons", IPP_TAG_ZERO);
    for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
        const QString r = QString::fromUtf8(ippGetString(reasons, i, nullptr));
        if (r == QLatin1String("offline-report") || r == QLatin1String("timed-out") || r.endsWith(QLatin1String("-error")))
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

PrintQueueReadiness CupsPrintingSystem::readiness(const QString& queue) const
{
    PrintQueueReadiness r;
    const IppReply reply = printerAttributes(queue);
    if (!reply)
        return r;
    r.known = true;
    ipp_attribute_t* accepting = ippFindAttribute(reply.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    r.accepting = accepting && ippGetBoolean(accepting, 0);
    r.paused = enumOf(reply.get(), "printer-state") == IPP_PSTATE_STOPPED
               || hasKeyword(reply.get(), "printer-state-reasons", "paused");
    r.reason = textOf(reply.get(), "printer-state-message");
    if (r.reason.isEmpty() && r.paused)
        r.reason = QStringLiteral("the queue is paused");
    return r;
}

int CupsPrintingSystem::submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
                               const QStringList& options, QString* error) const
{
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
    const QRegularExpressionMatch m = id.match(said);
    if (!m.hasMatch()) {
        if (error)
            *error = QStringLiteral("The print spooler gave no job number: ") + said;
        return 0;
    }
    return m.captured(1).toInt();
}

PrintJobEnd CupsPrintingSystem::look(const QString& queue, int jobId) const
{
    using Stage = PrintJobEnd::Stage;
    bool notFound = false;
    const IppReply job = jobAttributes(jobId, &notFound);
    if (!job) {
        if (!notFound)
            return {Stage::Printing, QString::fromUtf8(cupsLastErrorString()),
                    QStringLiteral("the printing system does not answer")};
        if (!readiness(queue).known)
            return {Stage::Cancelled, QStringLiteral("the queue %1 no longer exists").arg(queue),
                    QStringLiteral("the job was cancelled (the queue %1 was removed)").arg(queue)};
        return {Stage::Cancelled, QStringLiteral("the job no longer exists"), QString()};
    }
    const QString said = jobReason(job.get());
    const int state = enumOf(job.get(), "job-state");
    switch (state) {
    case IPP_JSTATE_COMPLETED:
        return {Stage::Delivered, QString(), QString()};
    case IPP_JSTATE_CANCELED:
        // Deleting a queue cancels its jobs.
        return {Stage::Cancelled, said,
                readiness(queue).known ? QString()
                                       : QStringLiteral("the job was cancelled (the queue %1 was removed)").arg(queue)};
    case IPP_JSTATE_ABORTED:
        return {Stage::Aborted, said, QString()};
    case IPP_JSTATE_HELD:
        return {Stage::Held, said, QString()};
    case IPP_JSTATE_STOPPED:
        return {Stage::Paused, said, QString()};
    default:
        break;
    }
    const IppReply printer = printerAttributes(queue);
    if (!printer)
        return {Stage::Printing, said, QStringLiteral("the printing system does not answer")};
    const QString printerSaid = textOf(printer.get(), "printer-state-message");
    const bool processing = state == IPP_JSTATE_PROCESSING;
    // The backend has sent every byte of the job under way and only waits for the printer to hang up.
    const bool waitsForHangUp = hasKeyword(printer.get(), "printer-state-reasons", "cups-waiting-for-job-completed")
                                || printerSaid == QLatin1String(kWaitingToFinish);
    if (processing && (waitsForHangUp || textOf(job.get(), "job-printer-state-message") == QLatin1String(kWaitingToFinish)))
        return {Stage::Delivered, QString(), QString(), true};
    if (enumOf(printer.get(), "printer-state") == IPP_PSTATE_STOPPED
        || hasKeyword(printer.get(), "printer-state-reasons", "paused"))
        return {Stage::Paused, printerSaid.isEmpty() ? QStringLiteral("paused") : printerSaid, QString()};
    if (saysUnreachable(printerSaid) || (processing && saysUnreachable(said)))
        return {Stage::PrinterDown, processing && !said.isEmpty() ? said : printerSaid, QString()};
    const QString fault = printerFault(printer.get());
    if (!fault.isEmpty()) {
        QString readable = fault;
        readable.remove(QLatin1String("-error")).replace(u'-', u' ');
        return {Stage::PrinterDown, printerSaid.isEmpty() ? fault : printerSaid,
                fault == QLatin1String("offline-report") || fault == QLatin1String("timed-out")
                    ? QString()
                    : QStringLiteral("the printer reports a fault (%1)").arg(readable)};
    }
    // Not started yet: its turn comes once the job ahead of it has ended.
    if (!processing) {
        const bool busy = enumOf(printer.get(), "printer-state") == IPP_PSTATE_PROCESSING;
        return {Stage::Queued, printerSaid,
                (busy ? QStringLiteral("waiting behind an earlier job on ") : QStringLiteral("waiting its turn on "))
                    + queue,
                busy && waitsForHangUp};
    }
    return {Stage::Printing, said, QString()};
}

QString CupsPrintingSystem::deviceUri(const QString& queue) const
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "device-uri");
    IppReply reply(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!reply || ippGetStatusCode(reply.get()) > IPP_STATUS_OK_CONFLICTING)
        return QString();
    return textOf(reply.get(), "device-uri");
}

bool CupsPrintingSystem::cancel(const QString& queue, int jobId) const
{
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), jobId, 0) == IPP_STATUS_OK;
}

} // namespace zuvenika
