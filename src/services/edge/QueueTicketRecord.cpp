/*
 * Holds the status rules of a queue ticket, its JSON form and the choice of the ticket now
 * serving. The two status tests build on each other, and ticketCalledLast uses the narrower one,
 * so a new status has to be placed there first.
 */
#include "services/edge/QueueTicketRecord.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

bool QueueTicketRecord::isBeingServed() const
{
    // The comparison is exact and case-sensitive; a status that a caller made up counts as neither
    // served nor open.
    return status == QLatin1String("calling") || status == QLatin1String("serving");
}

bool QueueTicketRecord::isOpen() const
{
    return status == QLatin1String("waiting") || isBeingServed();
}

QueueTicketRecord queueTicketFromJson(const QJsonObject& obj, bool* exact)
{
    QueueTicketRecord t;
    EdgeJsonFields f(obj);
    t.id = f.text("id");
    t.ticket_number = f.text("ticket_number");
    t.department = f.text("department", t.department);
    t.customer_name = f.text("customer_name");
    t.service_point = f.text("service_point");
    t.status = f.text("status", t.status);
    t.created_at = f.text("created_at");
    t.called_at = f.text("called_at");
    f.report(exact);
    return t;
}

QJsonObject queueTicketToJson(const QueueTicketRecord& t)
{
    return QJsonObject{
        {QLatin1String("id"), t.id},
        {QLatin1String("ticket_number"), t.ticket_number},
        {QLatin1String("department"), t.department},
        {QLatin1String("customer_name"), t.customer_name},
        {QLatin1String("service_point"), t.service_point},
        {QLatin1String("status"), t.status},
        {QLatin1String("created_at"), t.created_at},
        {QLatin1String("called_at"), t.called_at},
    };
}

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged.
const QueueTicketRecord* ticketCalledLast(const std::vector<QueueTicketRecord>& tickets)
{
    // The stamps are all of one fixed-width form, so text order is time order.
    const QueueTicketRecord* calledLast = nullptr;
    // With >= a later ticket replaces an earlier one of equal stamp: if A-001 and A-002 share a
    // called_at, A-002 is returned.
    for (const QueueTicketRecord& t : tickets)
        if (t.isBeingServed() && (!calledLast || t.called_at >= calledLast->called_at))
            calledLast = &t;
    return calledLast;
}

} // namespace zuvenika
