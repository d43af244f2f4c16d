#pragma once

#include <QString>

namespace zuvenika::test {

// A staff credential in the older "s1$" form (salt, then SHA-256 iterated 4096 times), as stores
// written by earlier versions hold it.
QString legacyS1Credential(const QString& pin, const QString& salt);

} // namespace zuvenika::test
