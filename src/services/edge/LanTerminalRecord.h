#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One desktop of the shop that joined this host as a client terminal.
struct LanTerminalRecord
{
    QString terminal_id; // a stored terminal without one is dropped on reading
    QString terminal_name;
    QString service_point;
    QString operator_name;                       // who is signed in there
    QString role_slug;                           // that operator's role
    QString ip_address;                          // of its last registration or heartbeat
    QString status = QStringLiteral("approved"); // only "approved" may commit; the devices page sets "revoked"
    QString last_seen;                           // its last registration, heartbeat or commit
    int commits_count = 0;

    bool operator==(const LanTerminalRecord&) const = default;
};

// The stored form: exactly the nine keys (commits_count a number, the others texts). A missing key
// keeps its member's default.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
LanTerminalRecord lanTerminalFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject lanTerminalToJson(const LanTerminalRecord& terminal);

} // namespace zuvenika
