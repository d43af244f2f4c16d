#pragma once

#include "BenchStore.h"

#include <QString>

#include <functional>
#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// A store that benchmarks keep between runs, in the folder `folder` under ZUVENIKA_BENCH_DIR/<name>
// (else a folder under the temp dir): opened as it is when an earlier run finished making it;
// otherwise (none yet, or one this build cannot open) made anew by `make`, checkpointed and marked
// finished. Null with the reason in error.
class KeptStore
{
public:
    KeptStore() = delete;

    static BenchStore open(const QString& name, const QString& folder,
                           const std::function<bool(VaultDatabase&, QString*)>& make, QString* error);
};

} // namespace zuvenika::bench
