// The rent roll desk's "  Bill Month Rent Roll" over 10,000 lease units already billed this month
// against 100, each desk over a documents page of its own, the two clicked in turn in every round
// with the refill and the page refresh the run asks for. Nothing is due, so the run reads the list
// once and writes nothing, and the refill describes only the rows that show: the click may grow
// with the list no faster than reading it.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "core/Clock.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/documents/industry/construction/RentRollDesk.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kMonthRunManyUnits = 10000;
constexpr int kMonthRunFewUnits = 100;

std::function<PropertyLeaseUnitRecord(int)> billedUnit(const QString& month)
{
    return [month](int i) {
        PropertyLeaseUnitRecord u;
        u.id = QStringLiteral("lease-unit-%1").arg(i);
        u.unit_code = QStringLiteral("PRP-RNT-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        u.unit_label = QStringLiteral("Shop %1").arg(i + 1);
        u.lessee_tenant_name = QStringLiteral("Lessee %1 Otieno").arg(i + 1);
        u.monthly_base_rent = 20000 + 10 * (i % 500);
        u.monthly_cam_service_charge = 3500;
        u.last_billed_year_month = month;
        u.last_invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        u.currency = QStringLiteral("KES");
        u.created_at = QStringLiteral("2026-01-05T08:00:00Z");
        return u;
    };
}

QPushButton* monthRunButton(QDialog* d)
{
    return static_cast<RegisterDialog*>(d)->headerButton();
}

QLabel* monthRunTotalLine(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Total Monthly Invoice: ")))
            return l;
    return nullptr;
}

// One click, and the events it posted (the toast, the page's deferred work) handled.
void monthRunClick(QPushButton* run, int)
{
    run->click();
    QCoreApplication::processEvents();
}

} // namespace

int zuvenika_bench_rent_roll_month_run_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto many = OperationsBench::freshStore(QStringLiteral("rent_roll_month_run_many"));
    auto few = OperationsBench::freshStore(QStringLiteral("rent_roll_month_run_few"));
    const QString month = Clock::today().toString(QStringLiteral("yyyy-MM"));
    if (!many || !few
        || !IndustryDialogBench::seed<PropertyLeaseUnitRecord>(*many, kPropertyLeaseUnits, QString(),
                                                               kMonthRunManyUnits, billedUnit(month))
        || !IndustryDialogBench::seed<PropertyLeaseUnitRecord>(*few, kPropertyLeaseUnits, QString(),
                                                               kMonthRunFewUnits, billedUnit(month))) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget window;
    window.resize(1360, 800);
    auto* manyPage = new DocumentsPage(many.get(), nullptr, nullptr, nullptr, nullptr, &window);
    auto* fewPage = new DocumentsPage(few.get(), nullptr, nullptr, nullptr, nullptr, &window);
    IndustryDialogBench::Typing clicks;
    const bool ran = IndustryDialogBench::typedInTurn<QPushButton, QLabel>(
        window, [&](QWidget*) { manyPage->openPropertyRentRollDialog(); },
        [&](QWidget*) { fewPage->openPropertyRentRollDialog(); }, &monthRunButton, &monthRunTotalLine,
        &monthRunClick, clicks);
    int stillDue = 0;
    for (const PropertyLeaseUnitRecord& u : faceOf<ConstructionVault>(*many).getPropertyLeaseUnits(QString()))
        stillDue += u.last_billed_year_month == month ? 0 : 1;
    if (!ran || stillDue != 0) {
        std::printf("the desks did not open with their run, or a unit was billed again\n");
        return 1;
    }
    const double m = medianOf(clicks.manyUs) / 1000.0, f = medianOf(clicks.fewUs) / 1000.0;
    std::printf("\"  Bill Month Rent Roll\" with nothing due: %.2f ms over %d units, %.3f ms over %d "
                "(refill and page refresh included; %d rows listed)\n",
                m, kMonthRunManyUnits, f, kMonthRunFewUnits, clicks.listedMany);
    std::printf("ratio rent_roll_month_run_10000_vs_100 = %.2f (target <= 150)\n", m / f);
    return 0;
}
