// Opening the supplier RFQ register over 10,000 stored sheets, against the family getter of the
// same list in the same run: the register reads the list once and builds its rows from it.
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/SupplierRfqSheet.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kRfqRegisterSheets = 10000;

bool storeSheets(VaultDatabase& store)
{
    QJsonArray list;
    for (int i = kRfqRegisterSheets; i >= 1; --i) {
        SupplierRfqSheet s;
        s.id = QStringLiteral("rfq-%1").arg(i);
        s.tenant_id = store.currentTenantId();
        s.rfq_number = QStringLiteral("RFQ-%1").arg(i, 4, 10, QLatin1Char('0'));
        s.item_name = QStringLiteral("Portland Cement 50kg Bag %1").arg(i);
        s.requested_qty = 50;
        s.currency = QStringLiteral("KES");
        s.status = i % 3 ? QStringLiteral("open") : QStringLiteral("awarded");
        for (int b = 0; b < 3; ++b) {
            SupplierRfqBid bid;
            bid.vendor_name = QStringLiteral("Supplier %1 — Wholesale Depot").arg(QChar(u'A' + b));
            bid.quoted_unit_cost = 780 - 10 * b;
            bid.delivery_days = b + 1;
            s.bids.append(bid);
        }
        list.append(supplierRfqSheetToJson(s));
    }
    return store.setSecret(QStringLiteral("supplier_rfqs_") + store.currentTenantId(),
                           QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

// From the call until the register runs its event loop with its rows built.
double openOnce(VaultDatabase& store, QWidget& page)
{
    QElapsedTimer t;
    double ms = -1;
    QTimer::singleShot(0, &page, [&] {
        ms = double(t.nsecsElapsed()) / 1e6;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    t.start();
    runRecordRegister(kSupplierRfqMatrixRegister, &store, &page);
    return ms;
}

} // namespace

int zuvenika_bench_rfq_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("rfq_register"));
    if (!store || !storeSheets(*store))
        return 1;
    QWidget page;
    page.resize(1360, 800);
    std::size_t seen = store->getSupplierRfqs(QString()).size();
    if (seen != std::size_t(kRfqRegisterSheets)) {
        std::printf("the stored sheets were not read back (%zu)\n", seen);
        return 1;
    }
    std::vector<double> getter, open;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        seen += store->getSupplierRfqs(QString()).size();
        getter.push_back(double(t.nsecsElapsed()) / 1e6);
        open.push_back(openOnce(*store, page));
    }
    const double g = bench::medianOf(getter), o = bench::medianOf(open);
    std::printf("getSupplierRfqs over %d sheets: %.2f ms; opening the RFQ register: %.2f ms\n", kRfqRegisterSheets, g, o);
    std::printf("ratio rfq_register_open_vs_getter = %.2f (target <= 3)\n", o / g);
    return 0;
}
