// The sale screen's cart draft as the store reads it back (another version of the program, or a
// damaged store, may have written it): its lines matched to the catalogue, totalled, and saved again.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzShop.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "store/sales/CartLine.h"
#include "store/sales/PosCartItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzShop> harness;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzShop& h = harness.next();
    VaultCore& db = h.db();
    db.setSecret(QStringLiteral("pos_cart_draft"), QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString name, phone, method;
    const QList<PosCartItem> lines = db.loadPosCartDraft(&name, &phone, &method);
    const std::vector<PosCartItem> cart(lines.cbegin(), lines.cend());
    const CartTotals totals = cartTotalsOf(cart, 50, 20);
    if (!std::isfinite(totals.grandTotal) || totals.grandTotal < 0 || !std::isfinite(totals.allDiscounts)) {
        std::fprintf(stderr, "fuzz: the draft totals to no amount\n");
        std::abort();
    }
    for (const PosCartItem& line : lines) {
        cartLineDisplayName(line);
        cartLineDocumentDescription(line);
    }
    db.savePosCartDraft(lines, name, phone, method);
    db.loadPosCartDraft(&name, &phone, &method);
    return 0;
}
