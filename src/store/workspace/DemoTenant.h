#pragma once

#include <QString>

namespace zuvenika {

// The tenant of the offline demo workspace (the nil UUID): never a real business, never synced.
inline const QString kDemoTenantId = QStringLiteral("00000000-0000-0000-0000-000000000000");

} // namespace zuvenika
