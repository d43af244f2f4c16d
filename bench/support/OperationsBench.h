#pragma once

#include "BenchStore.h"

#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// Stores holding many membership passes or kit bundles, written in one go through the family
// frame's own writer.
class OperationsBench
{
public:
    // An open store in a fresh folder named `name`, its current tenant "bench-tenant".
    static BenchStore freshStore(const QString& name);
    // n passes of other customers, newest first, with the holder's active pass the oldest (the
    // last a lookup reaches).
    static bool addPasses(VaultDatabase& store, int n, const QString& holderId);
    // n kits of two stock items ("kit-item-a", "kit-item-b", saved with ample stock), the kit with
    // id "kit-oldest" the oldest.
    static bool addKits(VaultDatabase& store, int n);
};

} // namespace zuvenika::bench
