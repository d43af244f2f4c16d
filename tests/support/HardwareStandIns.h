#pragma once
// Stand-ins for the platform interfaces of the hardware manager (header only: the test programs
// that use them link the services layer), and the scope that puts them in place.

#include "services/hardware/DiscoveredPeripheral.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/NetworkInterfaces.h"
#include "services/hardware/PrintingSystem.h"
#include "services/hardware/SpoolerCommand.h"


#include <QFile>

#include <atomic>
#include <memory>
#include <mutex>

namespace zuvenika::test {

// A printing system made of the queues a test lists, in its order. A queue without a description
// is one the system lists but does not describe. Jobs given to it are kept (the file's bytes) and
// end as the queue's jobEnd says.
class StandInPrintingSystem : public PrintingSystem
{
public:
    struct Queue
    {
        QString name;
        std::optional<PrintQueueInfo> info = PrintQueueInfo{};
        PrintQueueState state = PrintQueueState::Idle;
        PrintJobEnd jobEnd = {PrintJobEnd::Stage::Delivered, QString(), QString()};
        bool accepting = true;
    };
    struct Job
    {
        QString queue;
        QByteArray bytes;
        bool raw = false;
        bool cancelled = false;
        QStringList options;
    };

    StandInPrintingSystem(QList<Queue> queues = {}, QString defaultQueue = {})
        : queues(std::move(queues))
        , defaultQueue(std::move(defaultQueue))
    {
    }

    QStringList queueNames() const override
    {
        QStringList names;
        for (const Queue& q : queues)
            names << q.name;
        return names;
    }
    QString defaultQueueName() const override { return defaultQueue; }
    std::optional<PrintQueueInfo> describe(const QString& queue) const override
    {
        for (const Queue& q : queues)
            if (q.name == queue)
                return q.info;
        return std::nullopt; // not a queue of this system
    }
    PrintQueueState state(const QString& queue) const override
    {
        for (const Queue& q : queues)
            if (q.name == queue)
                return q.state;
        return PrintQueueState::Error;
    }
    PrintQueueReadiness readiness(const QString& queue) const override
    {
        for (const Queue& q : queues)
            if (q.name == queue)
                return {true, q.accepting, false, QString()};
        return {};
    }
    // The spooler program runs as on this machine (a test's own script stands in for it).
    int submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
               const QStringList& options, QString* error) const override
    {
        QStringList args{QStringLiteral("-d"), queue};
        if (raw)
            args << QStringLiteral("-o") << QStringLiteral("raw");
        for (const QString& option : options)
            args << QStringLiteral("-o") << option;
        if (!SpoolerCommand::run(spooler, args << path, SpoolerCommand::kTimeoutMs, error))
            return 0;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        std::lock_guard<std::mutex> lock(jobsMutex);
        jobs.append({queue, file.readAll(), raw, false, options});
        return int(jobs.size());
    }
    // Each look gives the queue's jobEnd (a job's follow runs on a thread of its own).
    PrintJobEnd look(const QString& queue, int) const override
    {
        for (const Queue& q : queues)
            if (q.name == queue)
                return q.state == PrintQueueState::Error || q.state == PrintQueueState::Aborted
                           ? PrintJobEnd{PrintJobEnd::Stage::Aborted, QStringLiteral("stopped on an error"), QString()}
                           : q.jobEnd;
        return {PrintJobEnd::Stage::Aborted, QString(), QString()};
    }
    bool cancel(const QString&, int jobId) const override
    {
        std::lock_guard<std::mutex> lock(jobsMutex);
        jobs[jobId - 1].cancelled = true;
        return true;
    }

    QList<Queue> queues;
    QString defaultQueue;
    mutable QList<Job> jobs;
    mutable std::mutex jobsMutex;
};

// The interfaces a test gives; counts how often it was asked.
class StandInNetworkInterfaces : public NetworkInterfaces
{
public:
    explicit StandInNetworkInterfaces(QList<NetworkInterfaceEntry> entries = {})
        : entries(std::move(entries))
    {
    }
    QList<NetworkInterfaceEntry> list() const override
    {
        ++asked;
        return entries;
    }
    QList<NetworkInterfaceEntry> entries;
    mutable std::atomic_int asked{0};
};

// A device record as texts, field by field, so that a whole record compares in one go.
inline QStringList peripheralFields(const DiscoveredPeripheral& p)
{
    return {p.id, p.name, p.category, p.transport, p.brand, p.address,
            p.generic ? QStringLiteral("generic") : QStringLiteral("named"),
            p.online ? QStringLiteral("online") : QStringLiteral("offline")};
}

inline QStringList peripheralIds(const PeripheralList& list)
{
    QStringList out;
    for (const DiscoveredPeripheral& p : list)
        out << p.id;
    return out;
}

// Puts stand-ins in place of the machine's printing system, device folder and interfaces for as
// long as it lives (a null member keeps the machine's), then puts the machine's back.
class ScopedHardwarePlatform
{
public:
    ScopedHardwarePlatform(std::shared_ptr<const PrintingSystem> printing, const DeviceFolder& devices = DeviceFolder(),
                           std::shared_ptr<const NetworkInterfaces> interfaces = std::make_shared<StandInNetworkInterfaces>())
    {
        HardwarePlatform::install({std::move(printing), std::move(interfaces), devices});
    }
    ~ScopedHardwarePlatform() { HardwarePlatform::install(HardwarePlatform::system()); }
    ScopedHardwarePlatform(const ScopedHardwarePlatform&) = delete;
    ScopedHardwarePlatform& operator=(const ScopedHardwarePlatform&) = delete;
};

} // namespace zuvenika::test
