// The cloud's answer to the sync handshake: its flag to start afresh and the tenant settings it
// hands over, then the rest of the chain the engine runs on it.
#include "FuzzEntry.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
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
    h.run(QStringLiteral("/sync/handshake"), FuzzReply::from(data, size), [&] { h.engine().synchronizeNow(); });
    return 0;
}
