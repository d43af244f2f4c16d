// A cash sale through the sale screen, F9 to the confirmation toast (the cash dialog answered with
// the exact amount the moment it shows), on a store of 100,000 documents and 100,000 customers
// against one of 1,000 of each, the catalogue at 1,000 items in both. The sale names a phone that
// matches no saved customer, so the commit looks the directory up as a real walk-in sale does.
//
// Target: at most 1.5x. Numbering, the customer look-up and the payment-reference index are keyed
// look-ups; nothing in a sale may walk the history or the directory.
#include "BenchTiming.h"
#include "PosBench.h"

#include "../tests/pages/pos/PosPageTestAccess.h"

#include "dialogs/pos/CashTenderedDialog.h"
#include "store/VaultCore.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using zuvenika::CashTenderedDialog;
using zuvenika::InventoryItem;
using zuvenika::PosPage;
using zuvenika::PosPageTestAccess;
using zuvenika::bench::PosBench;
using zuvenika::bench::medianOf;

namespace {

// Confirms every cash dialog with its exact amount as soon as it shows, inside its own loop.
class ExactCash : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* d = qobject_cast<CashTenderedDialog*>(watched))
                QTimer::singleShot(0, d, [d] {
                    d->findChildren<QPushButton*>(QStringLiteral("CashQuickNote")).value(0)->click();
                    d->findChild<QPushButton*>(QStringLiteral("AccentBtn"))->click();
                });
        return false;
    }
};

bool toastShown(PosPage& page)
{
    return !page.window()->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")).isEmpty();
}

// Median microseconds from F9 to the confirmation, over rounds of one two-line sale each.
double medianSaleUs(PosBench& shop, int rounds, int* sold)
{
    PosPage& page = shop.page();
    PosPageTestAccess a(page);
    QList<InventoryItem> plain;
    for (const InventoryItem& it : a.catalogItems())
        if (it.variants.isEmpty())
            plain << it;
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        page.addProductToCart(plain.at(2 * r), nullptr, QString());
        page.addProductToCart(plain.at(2 * r + 1), nullptr, QString());
        a.customerPhoneEdit()->setText(QStringLiteral("0799 %1").arg(100000 + r));
        for (QFrame* toast : page.window()->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete toast;
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        page.completeCheckout(false);
        const bool done = toastShown(page) && a.cartLines().empty();
        times.push_back(double(t.nsecsElapsed()) / 1000.0);
        if (done)
            ++*sold;
        QCoreApplication::processEvents(); // the reload the sale announced
    }
    return medianOf(times);
}

} // namespace

int zuvenika_bench_pos_checkout_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExactCash exact;
    app.installEventFilter(&exact);
    const int rounds = 25;
    double us[2] = {0, 0};
    const qint64 sizes[2] = {100000, 1000};
    for (int s = 0; s < 2; ++s) {
        PosBench shop(s == 0 ? QStringLiteral("pos-checkout-big") : QStringLiteral("pos-checkout-small"), 1000,
                      sizes[s], sizes[s]);
        if (!shop.ready()) {
            std::printf("setup failed: %s\n", qPrintable(shop.error()));
            return 1;
        }
        shop.page().setPaymentMethod(QStringLiteral("Cash"));
        int sold = 0;
        us[s] = medianSaleUs(shop, rounds, &sold);
        std::printf("cash sale, F9 to confirmation, %lld documents and %lld customers: %.0f us (median of %d, %d sold)\n",
                    static_cast<long long>(sizes[s]), static_cast<long long>(sizes[s]), us[s], rounds, sold);
        if (sold != rounds) {
            std::printf("not every sale completed\n");
            return 1;
        }
    }
    std::printf("ratio pos_checkout = %.2f (target <= 1.5)\n", us[0] / us[1]);
    return 0;
}
