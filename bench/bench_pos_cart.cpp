// The sale screen's cart: adding one line to a cart of 500 lines against a cart of 10, until the
// cart shows it (the table, the totals and the saved draft), and taking it off again so the cart
// keeps its length from round to round.
//
// Target held: at most 2x. Only the rows on screen are drawn, so the work of one change must not
// grow with the cart beyond the totals and the draft.
#include "BenchTiming.h"
#include "PosBench.h"

#include "../tests/pages/pos/PosPageTestAccess.h"

#include "store/VaultDatabase.h"

#include <QApplication>

#include <cstdio>

using zuvenika::InventoryItem;
using zuvenika::PosPage;
using zuvenika::PosPageTestAccess;
using zuvenika::bench::PosBench;
using zuvenika::bench::medianUsPerCall;

namespace {

double addOneLineUs(PosBench& shop, int lines)
{
    PosPage& page = shop.page();
    PosPageTestAccess a(page);
    const QList<InventoryItem> items = a.catalogItems();
    // The cart of `lines` lines, without variants (items with variants would open the picker).
    QList<InventoryItem> plain;
    for (const InventoryItem& it : items)
        if (it.variants.isEmpty())
            plain << it;
    page.clearCart();
    for (int i = 0; i < lines; ++i)
        page.addProductToCart(plain.at(i), nullptr, QString());
    QCoreApplication::processEvents();
    int next = lines;
    const double us = medianUsPerCall(15, 1, [&] {
        page.addProductToCart(plain.at(next), nullptr, QString());
        QCoreApplication::processEvents();
        a.cartButton(int(a.cartLines().size()) - 1, zuvenika::CartTableModel::Remove);
        QCoreApplication::processEvents();
    });
    std::printf("add and remove one line with %d lines in the cart: %.0f us\n", lines, us);
    return us;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PosBench shop(QStringLiteral("pos-cart"), 1000);
    if (!shop.ready()) {
        std::printf("setup failed: %s\n", qPrintable(shop.error()));
        return 1;
    }
    const double small = addOneLineUs(shop, 10);
    const double large = addOneLineUs(shop, 500);
    std::printf("ratio pos_cart = %.2f (target <= 2)\n", large / small);
    return 0;
}
