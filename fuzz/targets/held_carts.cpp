// The held carts as the store reads them back: listed, one held again, one taken out.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "store/counter/ParkedCartSummary.h"

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {
// One store harness serves the inputs in turn: each run plants its bytes as the tenant's stored
// cart list, then drives listing, parking and removal over it.
Renewed<FuzzStore> harness;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VaultCore& db = harness.next().db();
    // Going through the secret puts raw input where the cart reader looks, bypassing parkPosCart.
    db.setSecret(QStringLiteral("pos_parked_carts_") + FuzzStore::kTenant,
                 QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<ParkedCartSummary> carts = db.getParkedPosCarts(FuzzStore::kTenant);
    if (!carts.isEmpty()) {
        ParkedCartSummary again = carts.last();
        again.label += QStringLiteral(" (again)");
        db.parkPosCart(FuzzStore::kTenant, again);
        // With a single cart, first and last coincide, so this removes the id just parked again.
        db.removeParkedPosCart(FuzzStore::kTenant, carts.first().id);
    }
    db.getParkedPosCarts(FuzzStore::kTenant);
    return 0;
}
