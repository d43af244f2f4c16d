#pragma once

#include <QString>

namespace zuvenika {

// One department name of a tenant, offered by the staff forms.
struct Department
{
    QString id;
    QString tenant_id;
    QString name;
};

} // namespace zuvenika
