#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zuvenika {

// What the operating system's printing system says of one queue.
struct PrintQueueInfo
{
    QString description;
    QString makeAndModel;
    bool isDefault = false;
};

enum class PrintQueueState { Idle, Active, Aborted, Error };

// The printing system as the hardware manager sees it: its queues, the default one, and per queue
// a description (none for a queue it does not know) and a state. The scan reads it from its worker
// thread, so implementations must allow calls from any thread.
class PrintingSystem
{
public:
    virtual ~PrintingSystem() = default;
    virtual QStringList queueNames() const = 0;
    virtual QString defaultQueueName() const = 0;
    virtual std::optional<PrintQueueInfo> describe(const QString& queue) const = 0;
    virtual PrintQueueState state(const QString& queue) const = 0;
};

// The printing system of this machine, through Qt's printer list.
class QtPrintingSystem : public PrintingSystem
{
public:
    QStringList queueNames() const override;
    QString defaultQueueName() const override;
    std::optional<PrintQueueInfo> describe(const QString& queue) const override;
    PrintQueueState state(const QString& queue) const override;
};

} // namespace zuvenika
