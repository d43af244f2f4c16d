// The cloud's pull reply: every section of changed records stored in the tenant's tables, and the
// marker the next pull starts from.
#include "FuzzEntry.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "FuzzSync.h"
#include "Renewed.h"

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {
Renewed<FuzzSync> harness;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSync& h = harness.next();
    h.run(QStringLiteral("/sync/pull"), FuzzReply::from(data, size), [&] { h.engine().runPullStep(FuzzStore::kTenant); });
    return 0;
}
