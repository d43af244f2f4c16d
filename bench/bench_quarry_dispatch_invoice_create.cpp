// A quarry tipper dispatched from its documents-page register (the form read, the weighbridge gate
// checked, the invoice issued and the ticket stored) onto 10,000 stored tickets against onto 100,
// the two pressed in turn in every round. The register's refill and the page's refresh are stubbed
// out, so only the dispatch itself is timed: the store rewrites the whole list, so it may grow with
// it, but by no quadratic step.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/documents/industry/construction/QuarryDispatchRegister.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

using QuarryTicket = QuarryAggregateDispatchTicket;

QuarryTicket benchQuarryTicket(int i)
{
    QuarryTicket t;
    t.id = QStringLiteral("quarry-ticket-%1").arg(i);
    t.ticket_number = QStringLiteral("QRY-BAL-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    t.contractor_client_name = QStringLiteral("Road Contractor %1").arg(i % 80);
    t.weighbridge_cert_ref = QStringLiteral("WM-CAL-2026-%1").arg(i % 900);
    t.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    t.currency = QStringLiteral("KES");
    t.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return t;
}

// The register's rows are none and the page's refresh does nothing: the refill after the dispatch
// costs nothing whatever the list holds.
RecordList<QuarryTicket> quarryNoTickets(RegisterDialog&)
{
    return RecordList<QuarryTicket>(std::vector<QuarryTicket>{});
}

int quarryPageRefreshes = 0;

void quarryCountRefresh(QWidget*)
{
    ++quarryPageRefreshes;
}

industry::DialogSpec<QuarryTicket> quarryStubbedRegister()
{
    industry::DialogSpec<QuarryTicket> spec = kQuarryDispatchRegister;
    spec.reg.shared = nullptr;
    spec.reg.records = nullptr;
    spec.reg.list = &quarryNoTickets;
    spec.refreshPage = &quarryCountRefresh;
    return spec;
}

// One dispatch typed and pressed on the open register, timed from the press to its return.
double quarryDispatchUs(QDialog* d)
{
    RegisterFormFields& form = static_cast<RegisterDialog*>(d)->fields();
    form.edit(0)->setText(QStringLiteral("Bench Road Contractor"));
    form.edit(1)->setText(QStringLiteral("WM-CAL-2027-015"));
    QPushButton* weigh = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
    QElapsedTimer t;
    t.start();
    weigh->click();
    return double(t.nsecsElapsed()) / 1000.0;
}

struct QuarryShop
{
    BenchStore store;
    std::vector<double> us;
    int stored = 0;
};

bool makeQuarryShop(QuarryShop& s, const char* name, int tickets)
{
    s.store = OperationsBench::freshStore(QString::fromLatin1(name));
    s.stored = tickets;
    return s.store
        && IndustryDialogBench::seed<QuarryTicket>(*s.store, kQuarryDispatchTickets, QString(), tickets, &benchQuarryTicket);
}

// Opens the register and times one dispatch on it; false when it did not store.
bool quarryDispatch(QuarryShop& s, QWidget& page, const industry::DialogSpec<QuarryTicket>& spec)
{
    const bool shown = IndustryDialogBench::inDialog(&page, [&] { runRecordRegister(spec, s.store.get(), &page); },
                                                     [&](QDialog* d) { s.us.push_back(quarryDispatchUs(d)); });
    ++s.stored;
    return shown
        && faceOf<ConstructionVault>(*s.store).getQuarryDispatchTickets(QString()).size() == std::size_t(s.stored);
}

} // namespace

int zuvenika_bench_quarry_dispatch_invoice_create_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuarryShop large, small;
    if (!makeQuarryShop(large, "quarry_dispatch_invoice_create_10000", 10000)
        || !makeQuarryShop(small, "quarry_dispatch_invoice_create_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    const industry::DialogSpec<QuarryTicket> spec = quarryStubbedRegister();
    // Warm, as after the first dispatch of the day.
    if (!quarryDispatch(large, page, spec) || !quarryDispatch(small, page, spec)) {
        std::printf("the dispatch was not stored\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!quarryDispatch(large, page, spec) || !quarryDispatch(small, page, spec)) {
            std::printf("the dispatch was not stored\n");
            return 1;
        }
    if (quarryPageRefreshes != 24) {
        std::printf("a dispatch did not reach the page's refresh\n");
        return 1;
    }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("QRY-BAL dispatch, refill and page refresh stubbed: %.2f ms onto 10,000 tickets, %.3f ms onto 100 "
                "(medians)\n",
                l, s);
    std::printf("ratio quarry_dispatch_invoice_create_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
