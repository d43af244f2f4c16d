#pragma once

#include <QString>

namespace zuvenika {

// An inventory category; a category may sit under one parent (parent_id empty at the top level).
struct Category
{
    QString id;
    QString tenant_id;
    QString name;
    QString color = QStringLiteral("#4F46E5");
    QString parent_id;
};

} // namespace zuvenika
