// The optical lab desk's live balance line, typed into: 100 value changes of its total price box with
// 10,000 orders listed against the same 100 changes with 100 orders listed, the two desks open
// together and timed in turn in every round. The line formats two box values and nothing else, so
// its cost must not follow the list: it reads neither the store nor the table.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/industry/health/OpticalRefractionLabDesk.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kLiveLabelManyOrders = 10000;
constexpr int kLiveLabelFewOrders = 100;
constexpr int kLiveLabelChanges = 100;

// One in four handed over (its text alone); the rest in the lab, each with its dispense button.
OpticalRefractionLabOrder liveLabelOrder(int i)
{
    OpticalRefractionLabOrder o;
    o.id = QStringLiteral("optical-%1").arg(i);
    o.order_number = QStringLiteral("OPT-LEN-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    o.patient_name = QStringLiteral("Patient %1 Achieng").arg(i);
    o.od_rx_spec = QStringLiteral("OD -%1.25 / OS -%1.50").arg(i % 4);
    o.total_order_price = 9000 + 500 * (i % 20);
    o.deposit_paid = 3000;
    o.currency = QStringLiteral("KES");
    if (i % 4 == 0) {
        o.status = QStringLiteral("dispensed_collected");
        o.deposit_paid = o.total_order_price;
    }
    o.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return o;
}

// The desk's total price box: the form's first money box, the one the balance line follows.
QDoubleSpinBox* liveLabelTotalBox(QDialog* d)
{
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        if (box->value() == 14500)
            return box;
    return nullptr;
}

QLabel* liveLabelLine(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Balance Due on Pickup: ")))
            return l;
    return nullptr;
}

// 100 changes of the box, each to another value, and the events they posted handled.
void liveLabelTyping(QDoubleSpinBox* total, int round)
{
    for (int i = 0; i < kLiveLabelChanges; ++i)
        total->setValue(10000 + 10 * ((round * kLiveLabelChanges + i) % 500) + (i % 2));
    QCoreApplication::processEvents();
}

} // namespace

int zuvenika_bench_desk_live_label_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto many = OperationsBench::freshStore(QStringLiteral("desk_live_label_many"));
    auto few = OperationsBench::freshStore(QStringLiteral("desk_live_label_few"));
    if (!many || !few
        || !IndustryDialogBench::seed<OpticalRefractionLabOrder>(*many, kOpticalLabOrders, QString(),
                                                                 kLiveLabelManyOrders, &liveLabelOrder)
        || !IndustryDialogBench::seed<OpticalRefractionLabOrder>(*few, kOpticalLabOrders, QString(),
                                                                 kLiveLabelFewOrders, &liveLabelOrder)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    IndustryDialogBench::Typing typing;
    const bool typed = IndustryDialogBench::typedInTurn<QDoubleSpinBox, QLabel>(
        page, [&](QWidget* over) { runRecordRegister(kOpticalRefractionLabDesk, many.get(), over); },
        [&](QWidget* over) { runRecordRegister(kOpticalRefractionLabDesk, few.get(), over); }, &liveLabelTotalBox,
        &liveLabelLine, &liveLabelTyping, typing);
    if (!typed) {
        std::printf("the desks did not open, or their balance lines did not follow the box\n");
        return 1;
    }
    const std::vector<double>& manyUs = typing.manyUs;
    const std::vector<double>& fewUs = typing.fewUs;
    const QString& lastShown = typing.lastShown;
    const double m = medianOf(manyUs), f = medianOf(fewUs);
    std::printf("%d changes of the total price box: %.1f us with %d orders listed, %.1f us with %d (%.2f us a "
                "change against %.2f); last line shown \"%s\"\n",
                kLiveLabelChanges, m, kLiveLabelManyOrders, f, kLiveLabelFewOrders, m / kLiveLabelChanges,
                f / kLiveLabelChanges, qPrintable(lastShown));
    std::printf("ratio desk_live_label_10000_vs_100 = %.2f (target <= 3)\n", m / f);
    return 0;
}
