// "Checkout" on the newest folio of the sale screen's hotel folio desk (the way the balance is
// paid asked and answered, its receipt posted, the folio closed, the list refilled) over 10,000
// stored folios against over 100, the two in turn in every round. The checkout rewrites the whole
// list, so it may grow with it, but by no quadratic step.
#include "BenchTiming.h"
#include "HotelDeskBench.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/industry/hospitality/HotelRoomFoliosDesk.h"
#include "ui/registers/RegisterRowActions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kHotelCheckoutColumn = 5;

struct HotelCheckoutShop
{
    std::unique_ptr<PosBench> shop;
    std::vector<double> us;
};

bool makeHotelCheckoutShop(HotelCheckoutShop& s, const char* name, int folios)
{
    s.shop = std::make_unique<PosBench>(QString::fromLatin1(name), 10);
    return s.shop->ready()
        && IndustryDialogBench::seed<HotelGuestRoomFolio>(s.shop->store(), kHotelRoomFolios, QString(), folios,
                                                          &deskBenchFolio);
}

// The painted row actions of the desk's table, and the place of "Checkout" in row 0's cell.
RegisterRowActions* hotelRowActions(QDialog* d, QModelIndex* cell, int* checkout)
{
    for (QTableView* t : d->findChildren<QTableView*>())
        if (auto* actions = t->findChild<RegisterRowActions*>(QString(), Qt::FindDirectChildrenOnly)) {
            *cell = t->model()->index(0, kHotelCheckoutColumn);
            for (int i = 0; i < actions->count(*cell); ++i)
                if (actions->text(*cell, i) == QLatin1String("Checkout")) {
                    *checkout = i;
                    return actions;
                }
        }
    return nullptr;
}

// Opens the desk with a guest just checked in at the top and times the press of that row's
// Checkout through the refilled table; false when the folio was not closed.
bool hotelCheckout(HotelCheckoutShop& s)
{
    VaultDatabase& store = s.shop->store();
    HotelGuestRoomFolio guest;
    guest.room_number = QStringLiteral("RM-BENCH");
    guest.guest_full_name = QStringLiteral("Bench Guest");
    if (!store.checkInHotelGuestFolio(QString(), guest))
        return false;
    bool pressed = false;
    bool asked = false;
    const bool shown = IndustryDialogBench::inDialog(&s.shop->page(), [&] { s.shop->page().openHotelRoomFoliosDialog(); },
                                                     [&](QDialog* d) {
                                                         QCoreApplication::processEvents(); // the first rows described
                                                         QModelIndex cell;
                                                         int at = -1;
                                                         RegisterRowActions* actions = hotelRowActions(d, &cell, &at);
                                                         if (!actions)
                                                             return;
                                                         // The balance is due: the desk asks how it is paid
                                                         // and the cashier takes the way it opens on.
                                                         QTimer::singleShot(0, d, [&] {
                                                             if (auto* in = qobject_cast<QInputDialog*>(
                                                                     QApplication::activeModalWidget())) {
                                                                 asked = true;
                                                                 in->accept();
                                                             }
                                                         });
                                                         QElapsedTimer t;
                                                         t.start();
                                                         pressed = actions->trigger(cell, at);
                                                         s.us.push_back(double(t.nsecsElapsed()) / 1000.0);
                                                     });
    const std::vector<HotelGuestRoomFolio> now = store.getHotelRoomFolios(QString());
    return shown && pressed && asked && now.front().id == guest.id
        && now.front().status == QLatin1String("checked_out");
}

} // namespace

int zuvenika_bench_hotel_folio_checkout_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HotelCheckoutShop large, small;
    if (!makeHotelCheckoutShop(large, "hotel_folio_checkout_10000", 10000) || !makeHotelCheckoutShop(small, "hotel_folio_checkout_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    // Warm, as after the first checkout of the day.
    if (!hotelCheckout(large) || !hotelCheckout(small)) {
        std::printf("the checkout was not stored\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!hotelCheckout(large) || !hotelCheckout(small)) {
            std::printf("the checkout was not stored\n");
            return 1;
        }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("HTL-FOL checkout with its refill: %.2f ms over 10,000 folios, %.3f ms over 100 (medians)\n", l, s);
    std::printf("ratio desk_row_action_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
