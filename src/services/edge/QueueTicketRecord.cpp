#include "services/edge/QueueTicketRecord.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

const json::TextField<QueueTicketRecord> kQueueTicketFields[] = {
    {"id", &QueueTicketRecord::id},
    {"ticket_number", &QueueTicketRecord::ticket_number},
    {"department", &QueueTicketRecord::department},
    {"customer_name", &QueueTicketRecord::customer_name},
    {"service_point", &QueueTicketRecord::service_point},
    {"status", &QueueTicketRecord::status},
    {"created_at", &QueueTicketRecord::created_at},
    {"called_at", &QueueTicketRecord::called_at},
};

} // namespace

bool QueueTicketRecord::isBeingServed() const
{
    return status == QLatin1String("calling") || status == QLatin1String("serving");
}

bool QueueTicketRecord::isOpen() const
{
    return status == QLatin1String("waiting") || isBeingServed();
}

QueueTicketRecord queueTicketFromJson(const QJsonObject& obj)
{
    QueueTicketRecord ticket;
    json::readFields(obj, ticket, kQueueTicketFields);
    return ticket;
}

QJsonObject queueTicketToJson(const QueueTicketRecord& ticket)
{
    QJsonObject obj;
    json::writeFields(obj, ticket, kQueueTicketFields);
    return obj;
}

} // namespace zuvenika
