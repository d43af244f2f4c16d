#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// The display role one screen of this desktop has.
struct DisplayScreenMapping
{
    int screen_index = 0; // in the desktop's screen list, from 0
    QString screen_name;
    QString mode = QStringLiteral("pos_main");
    QString custom_title;
    QString announcement;
    bool auto_launch = false;

    bool operator==(const DisplayScreenMapping&) const = default;
};

// The stored form: exactly the six keys; a missing key (or an element that is no object) keeps
// the member's default.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
DisplayScreenMapping displayMappingFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject displayMappingToJson(const DisplayScreenMapping& mapping);

} // namespace zuvenika
