#include "services/hardware/CupsPrintingSystem.h"

#include "services/hardware/SpoolerCommand.h"

#include <QDeadlineTimer>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>

#include <memory>

namespace zuvenika {

namespace {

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

IppReply jobAttributes(int jobId)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    IppReply reply(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!reply || ippGetStatusCode(reply.get()) > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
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
                               QString* error) const
{
    QStringList args{QStringLiteral("-d"), queue};
    if (raw)
        args << QStringLiteral("-o") << QStringLiteral("raw");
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

PrintJobEnd CupsPrintingSystem::follow(const QString& queue, int jobId, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const IppReply job = jobAttributes(jobId);
        const int state = job ? enumOf(job.get(), "job-state") : 0;
        switch (state) {
        case IPP_JSTATE_COMPLETED:
            return {PrintJobEnd::Stage::Completed, QString()};
        case IPP_JSTATE_CANCELED:
            return {PrintJobEnd::Stage::Cancelled, jobReason(job.get())};
        case IPP_JSTATE_ABORTED:
            return {PrintJobEnd::Stage::Aborted, jobReason(job.get())};
        default:
            break;
        }
        if (deadline.hasExpired()) {
            // The queue's words say why it waits (paused, the printer not answering).
            QString reason = readiness(queue).reason;
            if (reason.isEmpty() && job)
                reason = jobReason(job.get());
            if (reason.isEmpty())
                reason = QStringLiteral("the printer has not finished it");
            return {PrintJobEnd::Stage::Waiting, reason};
        }
        QThread::msleep(100);
    }
}

bool CupsPrintingSystem::cancel(const QString& queue, int jobId) const
{
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), jobId, 0) == IPP_STATUS_OK;
}

} // namespace zuvenika
