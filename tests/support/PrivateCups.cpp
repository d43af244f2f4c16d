/*
 * Runs a cupsd of the test's own out of a temporary folder and drives it with CUPS's command-line
 * tools and client library. start() writes the configuration, points CUPS_SERVER at the private
 * socket and waits for the server; child programs inherit that variable, and the library calls for
 * queues and jobs use the default server it names. Queues can therefore be added, listed and asked
 * for their jobs only after start() has succeeded. The destructor stops the server.
 */
#include "PrivateCups.h"

#include "FreeLoopbackPorts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>

namespace zuvenika::test {

namespace {

// The text is compared by its UTF-8 size, since one character can take several bytes. Truncating
// matters because start() writes the same files again on each attempt.
bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups() = default;

PrivateCups::~PrivateCups()
{
    // Asks cupsd to end and gives it 5 s before killing it. The wait is in the destructor's body,
    // so it comes before the members are destroyed, the folder cupsd works in among them.
    if (cupsd.state() != QProcess::NotRunning) {
        cupsd.terminate();
        if (!cupsd.waitForFinished(5000)) {
            cupsd.kill();
            cupsd.waitForFinished(2000);
        }
    }
}

QString PrivateCups::socketPath() const
{
    // Empty until start() has made the folder.
    return folder ? folder->path() + QStringLiteral("/cups.sock") : QString();
}

bool PrivateCups::start(QString* why)
{
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // Short path: the socket's name must fit a socket address.
    folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/zcups-XXXXXX"));
    if (!folder->isValid())
        return fail(QStringLiteral("no private folder for cupsd"));
    const QString d = folder->path();
    const QStringList subfolders{"spool", "spool/tmp", "cache", "state", "ppd", "ssl"};
    for (const QString& sub : subfolders)
        QDir(d).mkpath(sub);
    // cupsd's filters run as another user: they must reach the folder's files.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                   | QFile::ExeOther;
    // QTemporaryDir makes its folder for the owner alone, so the top folder needs opening as well
    // as those inside it.
    QFile::setPermissions(d, all);
    for (const QString& sub : subfolders)
        QFile::setPermissions(d + u'/' + sub, all);
    if (!QFile::exists("/usr/sbin/cupsd"))
        return fail(QStringLiteral("/usr/sbin/cupsd is not installed (scripts/install-deps.sh installs cups)"));
    // Set before the first lpstat below, which finds the private server through it. It holds for
    // the whole test process, and later library calls read it too.
    qputenv("CUPS_SERVER", socketPath().toUtf8());
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                         "TempDir %1/spool/tmp\nErrorLog %1/error_log\nAccessLog %1/access_log\n"
                                         "PageLog %1/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                              .arg(d);
    QString said;
    // A port of this test process's own block, which no other test takes; a program outside the
    // tests may still hold it, and cupsd then ends at once and is started again on another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint16 port = FreeLoopbackPorts::tcpRun(1);
        if (!port)
            return fail(QStringLiteral("no free loopback port of this test's own for cupsd"));
        const QString conf = QStringLiteral("LogLevel warn\nListen 127.0.0.1:%1\nListen %2/cups.sock\nBrowsing No\n"
                                            "BrowseLocalProtocols none\nDefaultAuthType None\nMaxJobTime 0\n"
                                            "<Location />\n  Allow all\n</Location>\n<Location /admin>\n  Allow all\n"
                                            "</Location>\n")
                                 .arg(port)
                                 .arg(d);
        if (!writeText(d + "/cupsd.conf", conf) || !writeText(d + "/cups-files.conf", files))
            return fail(QStringLiteral("cannot write cupsd's configuration in ") + d);
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps cupsd in the foreground, so the process held here is the server itself and the
        // destructor's terminate() reaches it.
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
        if (!cupsd.waitForStarted(5000))
            return fail(QStringLiteral("cupsd did not start: ") + cupsd.errorString());
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && cupsd.state() != QProcess::NotRunning) {
            // The file is looked for first, so no lpstat is started while the socket is not there
            // yet.
            if (QFile::exists(socketPath()) && command(QStringLiteral("lpstat"), {"-r"}))
                return true;
            QThread::msleep(100);
        }
        said += QString::fromLocal8Bit(cupsd.readAll());
        if (cupsd.state() != QProcess::NotRunning)
            break; // running but not answering: starting it again would not help
    }
    QFile log(d + "/error_log");
    log.open(QIODevice::ReadOnly);
    // The end of the log holds the latest messages, so the last 2000 bytes are enough for the
    // reason given.
    return fail(QStringLiteral("cupsd did not come up: ") + said + QString::fromLocal8Bit(log.readAll().right(2000)));
}

// True only when the program ends by itself within 15 s with exit code 0. The output is handed
// over on failure too, with the error stream merged in, so a caller can show what the program
// complained of. A program still running is killed when p is destroyed.
bool PrivateCups::command(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    const bool ran = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return ran;
}

bool PrivateCups::addQueue(const QString& name, quint16 port, const QString& model, const QString& addressOptions,
                           const QStringList& options) const
{
    // snmp=false: the loopback listener answers no status queries, which stall each job of a
    // driver queue for some seconds.
    QString address = QStringLiteral("socket://127.0.0.1:%1").arg(port);
    if (!addressOptions.isEmpty())
        address += QStringLiteral("/?") + addressOptions;
    // -E has to follow -p: there it enables the queue and lets it accept jobs, while before it the
    // same letter asks for an encrypted connection.
    QStringList args{"-p", name, "-E", "-v", address};
    // A path, such as thermalDriverPpd() returns, is a PPD file; other text is a model name for
    // cupsd to look up, and empty text makes a raw queue that passes jobs on unchanged.
    if (model.startsWith(u'/'))
        args << "-P" << model;
    else
        args << "-m" << (model.isEmpty() ? QStringLiteral("raw") : model);
    // A driver queue turns the page into PostScript with poppler, quicker to start than Ghostscript.
    if (!model.isEmpty())
        args << "-o" << "pdftops-renderer-default=pdftops";
    for (const QString& option : options)
        args << "-o" << option;
    return command(QStringLiteral("lpadmin"), args);
}

// Makes the PPD once per folder: a passing queue gets cupsd to write the sample driver's PPD,
// which is read, extended and stored under another name. Needs the folder and server of start().
// Empty on failure, and since the file is then not in place, the next call tries again.
QString PrivateCups::thermalDriverPpd() const
{
    const QString path = folder->path() + QStringLiteral("/thermal80.ppd");
    if (QFile::exists(path))
        return path;
    // The sample driver's PPD as this cupsd writes it, with one more page size beside Letter's.
    const QString seed = QStringLiteral("zuvenika-ppd-seed");
    if (!addQueue(seed, 9, QStringLiteral("drv:///sample.drv/generic.ppd")))
        return QString();
    QFile generic(folder->path() + QStringLiteral("/ppd/") + seed + QStringLiteral(".ppd"));
    // Read before the queue is removed below, as its PPD goes with it. A file that cannot be
    // opened gives no lines, which the count at the end turns into a failure.
    const QStringList lines = generic.open(QIODevice::ReadOnly) ? QString::fromLatin1(generic.readAll()).split(u'\n')
                                                                : QStringList();
    command(QStringLiteral("lpadmin"), {"-x", seed});
    // Sizes are in points, 72 to the inch: 80 mm / 25.4 * 72 is 226.8, so 227, and 240 mm is
    // 680.3, so 680. The slash after "Letter" keeps names that merely begin with it from matching.
    const QList<QPair<QString, QString>> added = {
        {"*PageSize Letter/", "*PageSize X80MMY240MM/80 x 240 mm: \"<</PageSize[227 680]/ImagingBBox null>>setpagedevice\""},
        {"*PageRegion Letter/", "*PageRegion X80MMY240MM/80 x 240 mm: \"<</PageSize[227 680]/ImagingBBox null>>setpagedevice\""},
        {"*ImageableArea Letter/", "*ImageableArea X80MMY240MM/80 x 240 mm: \"0 0 227 680\""},
        {"*PaperDimension Letter/", "*PaperDimension X80MMY240MM/80 x 240 mm: \"227 680\""}};
    QStringList out;
    int found = 0;
    for (const QString& line : lines) {
        for (const auto& [before, extra] : added)
            if (line.startsWith(before)) {
                // Put just ahead of Letter's own line, so the new size lands inside the same group
                // of the PPD.
                out << extra;
                ++found;
            }
        out << line;
    }
    // All four entries must have been placed exactly once; a size with one of them missing would
    // be only half described.
    if (found != int(added.size()) || !writeText(path, out.join(u'\n')))
        return QString();
    return path;
}

// 0 when the queue has no jobs. Taken before printing, the result can be passed to jobs() as
// after: with 7, only jobs from 8 on are listed.
int PrivateCups::lastJobId(const QString& queue) const
{
    const QList<Job> all = jobs(queue);
    return all.isEmpty() ? 0 : all.last().id;
}

QString PrivateCups::lastJobState(const QString& queue) const
{
    const QList<Job> all = jobs(queue);
    return all.isEmpty() ? QString() : all.last().state;
}

// No value means the server could not be asked or refused; an empty list means it answered and has
// no queues.
std::optional<QStringList> PrivateCups::queues() const
{
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"); // takes the request
    // A system without queues answers "not found".
    const ipp_status_t status = response ? ippGetStatusCode(response) : cupsLastError();
    if (!response)
        return status == IPP_STATUS_ERROR_NOT_FOUND ? std::optional<QStringList>(QStringList()) : std::nullopt;
    std::optional<QStringList> out;
    // IPP numbers its success codes lowest, so this one comparison accepts them all.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE || status == IPP_STATUS_ERROR_NOT_FOUND) {
        out.emplace();
        for (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
            out->append(QString::fromUtf8(ippGetString(a, 0, nullptr)));
    }
    // The names are already copied into QStrings, so freeing the response leaves the list intact.
    ippDelete(response);
    return out;
}

// Lists finished jobs as well as waiting ones, from every user, with ids above after. A failed
// request gives a count of -1, so the loop does not run and the result is empty, just as for a
// queue without jobs.
QList<PrivateCups::Job> PrivateCups::jobs(const QString& queue, int after) const
{
    cups_job_t* found = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &found, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<Job> out;
    for (int i = 0; i < count; ++i) {
        if (found[i].id <= after)
            continue;
        Job j;
        j.id = found[i].id;
        j.created = found[i].creation_time;
        j.started = found[i].processing_time;
        j.ended = found[i].completed_time;
        // Canceled, aborted and completed are final; a job in one of the other states can still
        // change.
        switch (found[i].state) {
        case IPP_JSTATE_PENDING:
            j.state = QStringLiteral("pending");
            break;
        case IPP_JSTATE_HELD:
            j.state = QStringLiteral("held");
            break;
        case IPP_JSTATE_PROCESSING:
            j.state = QStringLiteral("processing");
            break;
        case IPP_JSTATE_STOPPED:
            j.state = QStringLiteral("stopped");
            break;
        case IPP_JSTATE_CANCELED:
            j.state = QStringLiteral("canceled");
            break;
        case IPP_JSTATE_ABORTED:
            j.state = QStringLiteral("aborted");
            break;
        case IPP_JSTATE_COMPLETED:
            j.state = QStringLiteral("completed");
            break;
        }
        out << j;
    }
    cupsFreeJobs(count, found);
    // lastJobId() and lastJobState() take the last entry as the newest, which holds only with the
    // ids in rising order.
    std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return out;
}

} // namespace zuvenika::test
