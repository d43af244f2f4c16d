// A scanned weighing-scale label: decoded, matched to an item of the catalogue, made a cart line,
// merged with another scan of it and totalled as the sale screen does.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzShop.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "store/sales/CartLine.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/sales/PosCartItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzShop> harness;

void fail(const char* what, const QString& code)
{
    std::fprintf(stderr, "fuzz: %s for the label \"%s\"\n", what, qPrintable(code));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzShop& h = harness.next();
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedScaleBarcode label = VaultCore::decodeScaleBarcode(code);
    // An undecodable code is no failure; these checks bind only a label that claims to be valid.
    if (label.valid) {
        if (label.itemCode.size() != 5 || label.shortItemCode().isEmpty())
            fail("an item code that is not five digits", code);
        // Either amount is enough: 0.5 kg with price 0 passes, 0 with 0 aborts. The finite tests
        // are needed because NaN <= 0 is false and would slip past the comparison.
        if (!std::isfinite(label.weightKg) || !std::isfinite(label.price) || (label.weightKg <= 0 && label.price <= 0))
            fail("a label without a usable weight or price", code);
    }
    PosCartItem line;
    if (!h.db().matchScaleBarcodeToCartItem(FuzzStore::kTenant, code, &line))
        return 0;
    // The second scan starts as a copy of the first. If the line refuses the merge it stays that
    // copy, and the totals simply cover two equal lines.
    PosCartItem merged = line;
    if (cartLineTakesScaleLine(merged, line))
        mergeScaleLineInto(merged, line);
    const CartTotals totals = cartTotalsOf({line, merged}, 0, 0);
    // NaN is caught by the finite test, since NaN < 0 is false.
    if (!std::isfinite(totals.grandTotal) || totals.grandTotal < 0)
        fail("a total that is no amount", code);
    cartLineDisplayName(line);
    cartLineDocumentDescription(line);
    return 0;
}
