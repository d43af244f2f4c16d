// The sale screen's cart: adding one line to a cart of 500 lines against a cart of 10, until the
// cart shows it (the table, the totals and the saved draft), and taking it off again so the cart
// keeps its length from round to round. Each cart is on a page of its own, over a store of its
// own, and the two are timed in turn in every round, so that both meet the machine as it is then.
//
// Target held: at most 2x. Only the rows on screen are drawn, so the work of one change must not
// grow with the cart beyond the totals and the draft.
#include "BenchTiming.h"
#include "PosBench.h"

#include "../tests/pages/pos/PosPageTestAccess.h"

#include "store/VaultCore.h"

#include <QApplication>

#include <cstdio>
#include <vector>

using zuvenika::InventoryItem;
using zuvenika::PosPage;
using zuvenika::PosPageTestAccess;
using zuvenika::bench::medianOf;
using zuvenika::bench::medianUsPerCall;
using zuvenika::bench::PosBench;

namespace {

constexpr int kPosCartRounds = 15;

// A shop's page with a cart of `lines` lines, and the change timed on it.
class CartOf
{
public:
    CartOf(PosBench& shop, int lines)
        : page(shop.page())
        , a(page)
        , next(lines)
    {
        // Without variants (items with variants would open the picker).
        for (const InventoryItem& it : a.catalogItems())
            if (it.variants.isEmpty())
                plain << it;
        page.clearCart();
        for (int i = 0; i < lines; ++i)
            page.addProductToCart(plain.at(i), nullptr, QString());
        QCoreApplication::processEvents();
    }

    // One line added and taken off again, each until the page has shown it.
    double changeUs()
    {
        return medianUsPerCall(1, 1, [this] {
            page.addProductToCart(plain.at(next), nullptr, QString());
            QCoreApplication::processEvents();
            a.cartButton(int(a.cartLines().size()) - 1, zuvenika::CartTableModel::Remove);
            QCoreApplication::processEvents();
        });
    }

private:
    PosPage& page;
    PosPageTestAccess a;
    QList<InventoryItem> plain;
    int next;
};

} // namespace

int zuvenika_bench_pos_cart_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PosBench smallShop(QStringLiteral("pos-cart-10"), 1000);
    PosBench largeShop(QStringLiteral("pos-cart-500"), 1000);
    if (!smallShop.ready() || !largeShop.ready()) {
        std::printf("setup failed: %s\n", qPrintable(smallShop.ready() ? largeShop.error() : smallShop.error()));
        return 1;
    }
    CartOf small(smallShop, 10);
    CartOf large(largeShop, 500);
    // The first change of each (fonts, caches) is left out of the timing.
    small.changeUs();
    large.changeUs();
    std::vector<double> smallUs, largeUs;
    for (int round = 0; round < kPosCartRounds; ++round) {
        smallUs.push_back(small.changeUs());
        largeUs.push_back(large.changeUs());
    }
    const double s = medianOf(smallUs), l = medianOf(largeUs);
    std::printf("add and remove one line with 10 lines in the cart: %.0f us\n", s);
    std::printf("add and remove one line with 500 lines in the cart: %.0f us\n", l);
    std::printf("ratio pos_cart = %.2f (target <= 2)\n", l / s);
    return 0;
}
