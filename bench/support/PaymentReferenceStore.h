#pragma once

#include "BenchStore.h"

#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// A fresh store in the benchmark folder `name` holding `documents` documents of the tenant
// "local-default-tenant", each with an entry of its own in the index of payment references
// (random keyed hashes, as if each had been paid by mobile money), and 50 receipts saved through
// the store that name the codes "QB0000X7Y2K9" to "QB0049X7Y2K9". Null, with error set, on failure.
BenchStore benchStoreWithPaymentReferences(const QString& name, qint64 documents, QString* error);

} // namespace zuvenika::bench
