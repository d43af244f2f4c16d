#pragma once

#include <QString>

namespace zuvenika {

// One job title of a tenant, offered by the staff forms.
struct Position
{
    QString id;
    QString tenant_id;
    QString name;
};

} // namespace zuvenika
