#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace zuvenika {

// One numbered ticket of the service queue, from its issue until the queue is cleared of it.
struct QueueTicketRecord
{
    QString id;
    QString ticket_number; // letter, hyphen, the letter's number of the day: "A-001"
    QString department = QStringLiteral("General");
    QString customer_name;
    QString service_point; // empty until called
    QString status = QStringLiteral("waiting"); // "waiting", "calling", "serving", or what a caller set
    QString created_at;
    QString called_at; // the last change to "calling" or "serving"

    // Waiting, being called or being served: what clearing keeps.
    bool isOpen() const;
    bool isBeingServed() const;

    bool operator==(const QueueTicketRecord&) const = default;
};

// The stored form: exactly the eight keys, all texts. A missing key keeps its member's default.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
QueueTicketRecord queueTicketFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject queueTicketToJson(const QueueTicketRecord& ticket);

// The ticket being called or served that was called last: the latest called_at (an empty one is
// the earliest), the later in queue order on a tie. Null when none is being called or served.
// The queue state and the queue display both name this ticket as the one now serving.
const QueueTicketRecord* ticketCalledLast(const std::vector<QueueTicketRecord>& tickets);

} // namespace zuvenika
