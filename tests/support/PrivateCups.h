#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace zuvenika::test {

// A printing system of the test's own: cupsd in a private folder, listening on 127.0.0.1 and on a
// socket in that folder only, no browsing and no DNS-SD; this process's CUPS clients (the commands,
// libcups and Qt) are pointed at it. Stopped by its process id when the object goes.
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False with the reason when cupsd cannot start here.
    bool start(QString* why);
    // Runs one of the printing system's commands (lpadmin, cupsdisable, lpstat, ...) against it;
    // false with its output when it fails.
    bool command(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    // A queue on a loopback printer port: raw when model is empty, else with that driver (a name
    // lpinfo -m lists, or the path of a PPD file). addressOptions go after the address's "?"
    // ("snmp=false" unless told; empty: the plain socket://127.0.0.1:port); each of options is
    // set on the queue ("job-hold-until-default=indefinite").
    bool addQueue(const QString& name, quint16 port, const QString& model = QString(),
                  const QString& addressOptions = QStringLiteral("snmp=false"), const QStringList& options = {}) const;
    // A PostScript driver (the sample generic one) that also knows an 80 x 240 mm page, made once in
    // the private folder: its path.
    QString thermalDriverPpd() const;
    // "completed", "canceled", "aborted", "pending", "held", "processing", "stopped" or "" for the
    // queue's last job.
    QString lastJobState(const QString& queue) const;
    // The queue's jobs, oldest first: state as lastJobState names it, and the times (seconds since
    // the epoch, 0 when not yet) the system took, started and ended each. after: only the jobs with
    // a greater id (the system keeps the jobs of an earlier queue of the same name).
    struct Job
    {
        int id = 0;
        QString state;
        qint64 created = 0;
        qint64 started = 0;
        qint64 ended = 0;
    };
    QList<Job> jobs(const QString& queue, int after = 0) const;
    // The id of the queue's newest job, 0 when it has none.
    int lastJobId(const QString& queue) const;
    // The names of the queues the system has; nullopt when it does not answer.
    std::optional<QStringList> queues() const;

    QString socketPath() const;

private:
    std::unique_ptr<QTemporaryDir> folder;
    QProcess cupsd;
};

} // namespace zuvenika::test
