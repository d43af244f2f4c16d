// A cold-storage ticket billed from the inventory page's register (the form read, the reading
// checked, the gate, the ticket and its unpaid invoice written, the table refilled) over 10,000
// stored tickets against 100, the two in turn in every round; the page behind is a stand-in whose
// refresh only counts. The write rewrites the family's list, so it may grow with it, but the
// refill describes about a screen of rows: a refill per row or a re-read per record would show.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/inventory/industry/construction/ColdStoragePalletRegister.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

int gColdBenchRefreshes = 0;

void countColdBenchRefresh(QWidget*)
{
    ++gColdBenchRefreshes;
}

ColdStoragePalletBillingLog benchColdTicket(int i)
{
    ColdStoragePalletBillingLog l;
    l.id = QStringLiteral("cold-%1").arg(i);
    l.cold_ticket_number = QStringLiteral("CLD-PLT-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    l.exporter_or_food_client = QStringLiteral("Fish Exporter %1").arg(i % 80);
    l.pallets_stored_count = 4 + i % 20;
    l.days_in_cold_storage = 2 + i % 30;
    l.core_temp_celsius = -19 - i % 5;
    l.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    l.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return l;
}

struct ColdBenchShop
{
    BenchStore store;
    QWidget page;
    std::vector<double> us;
    std::size_t stored = 0;
};

bool makeColdBenchShop(ColdBenchShop& s, const char* name, int tickets)
{
    s.store = OperationsBench::freshStore(QString::fromLatin1(name));
    s.page.resize(1360, 800);
    s.stored = std::size_t(tickets);
    return s.store
        && IndustryDialogBench::seed<ColdStoragePalletBillingLog>(*s.store, kColdStoragePalletLogs, QString(), tickets,
                                                                  &benchColdTicket);
}

// Opens the register, types a client and a reading and times the press to the refilled table;
// false when it did not store a ticket and refresh the page once.
bool billColdTicket(ColdBenchShop& s)
{
    industry::DialogSpec<ColdStoragePalletBillingLog> spec = kColdStoragePalletRegister;
    spec.refreshPage = &countColdBenchRefresh;
    const int refreshes = gColdBenchRefreshes;
    const bool shown = IndustryDialogBench::inDialog(
        &s.page, [&] { runRecordRegister(spec, s.store.get(), &s.page); },
        [&](QDialog* d) {
            RegisterFormFields& form = static_cast<RegisterDialog*>(d)->fields();
            form.edit(0)->setText(QStringLiteral("Bench Cold-Chain Client"));
            form.number(3)->setValue(-20.5);
            QPushButton* bill = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
            QElapsedTimer t;
            t.start();
            bill->click();
            s.us.push_back(double(t.nsecsElapsed()) / 1000.0);
        });
    ++s.stored;
    return shown && gColdBenchRefreshes == refreshes + 1
        && faceOf<ConstructionVault>(*s.store).getColdStoragePalletLogs(QString()).size() == s.stored;
}

} // namespace

int zuvenika_bench_cold_storage_invoice_create_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ColdBenchShop large, small;
    if (!makeColdBenchShop(large, "cold_storage_invoice_create_10000", 10000)
        || !makeColdBenchShop(small, "cold_storage_invoice_create_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    // Warm, as after the first ticket of the day.
    if (!billColdTicket(large) || !billColdTicket(small)) {
        std::printf("the ticket was not billed\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!billColdTicket(large) || !billColdTicket(small)) {
            std::printf("the ticket was not billed\n");
            return 1;
        }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("CLD-PLT ticket billed with its refill: %.2f ms over 10,000 tickets, %.3f ms over 100 (medians)\n", l, s);
    std::printf("ratio cold_storage_invoice_create_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
