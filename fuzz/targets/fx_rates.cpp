// The cloud's exchange-rate reply: each usable rate cached, the others skipped.
#include "FuzzEntry.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
#include "FuzzSync.h"
#include "Renewed.h"

#include "store/counter/FxRate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {
Renewed<FuzzSync> harness;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSync& h = harness.next();
    h.run(QStringLiteral("/sync/fx-rates"), FuzzReply::from(data, size), [&] { h.engine().runFxStep(QStringLiteral("KES")); });
    // Whatever the reply said, a cached rate is a usable one.
    for (const FxRate& rate : h.db().getFxRates(QStringLiteral("KES")))
        if (!(rate.rate > 0) || !std::isfinite(rate.rate) || rate.target_currency.trimmed().isEmpty()) {
            std::fprintf(stderr, "fuzz: an unusable rate was cached: %s %g\n", qPrintable(rate.target_currency), rate.rate);
            std::abort();
        }
    return 0;
}
