// Opening the saved-customer picker, every customer's debt included, on a store of 10,000
// customers and 100,000 documents against one of 100 customers and 1,000 documents: the debts come
// from one read of the documents, so the cost grows with customers plus documents (100 times the
// data here), never with customers times documents.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "dialogs/pos/CustomerPickerDialog.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// The directory and history written straight into the file, then a few customers and their
// invoices through the store, so some documents really name their customers (by id and by phone).
BenchStore preparedStoreCustomerPicker(const QString& name, qint64 customers, qint64 documents, QString* error)
{
    auto db = BenchData::openStoreWith(name, customers - 20, documents - 40, error);
    if (!db)
        return nullptr;
    const QString tenant = db->currentTenantId();
    for (int i = 0; i < 20; ++i) {
        Customer c;
        c.id = QStringLiteral("bench-customer-%1").arg(i);
        c.tenant_id = tenant;
        c.name = QStringLiteral("Bench Customer %1").arg(i);
        c.phone = QStringLiteral("07%1").arg(10000000 + i);
        c.opening_debt = i * 10;
        if (!db->upsertCustomer(c, false, error))
            return nullptr;
        for (int k = 0; k < 2; ++k) {
            FinancialDocument d;
            d.id = VaultCore::newUuid();
            d.tenant_id = tenant;
            d.doc_type = QStringLiteral("invoice");
            d.doc_number = QStringLiteral("INV-BENCH-%1-%2").arg(i).arg(k);
            d.status = QStringLiteral("unpaid");
            d.grand_total = 100 + i;
            if (k == 0)
                d.metadata = QStringLiteral("{\"customer_id\":\"%1\"}").arg(c.id);
            else
                d.customer_phone = c.phone;
            if (!db->saveDocument(d, false, error))
                return nullptr;
        }
    }
    return db;
}

// Median milliseconds of one opening of the picker through its entry point: the customers read,
// their debts worked out, the table filled and the dialog shown (closed as soon as it runs).
double medianOpenMs(VaultDatabase* db, int rounds, bool* opened)
{
    QWidget page;
    std::vector<double> times;
    *opened = true;
    for (int r = 0; r < rounds; ++r) {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                static_cast<QDialog*>(modal)->reject();
        });
        QElapsedTimer t;
        t.start();
        const CustomerPickerDialog::Result result = CustomerPickerDialog::pick(&page, db, nullptr);
        times.push_back(double(t.nsecsElapsed()) / 1.0e6);
        *opened = *opened && result == CustomerPickerDialog::Result::Cancelled;
    }
    return medianOf(times);
}

} // namespace

int zuvenika_bench_customer_picker_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double ms[2] = {0, 0};
    const qint64 customers[2] = {10000, 100};
    const qint64 documents[2] = {100000, 1000};
    for (int s = 0; s < 2; ++s) {
        QString error;
        auto db =
            preparedStoreCustomerPicker(s == 0 ? QStringLiteral("customer_picker_big") : QStringLiteral("customer_picker_small"),
                          customers[s], documents[s], &error);
        bool opened = false;
        ms[s] = db ? medianOpenMs(db.get(), s == 0 ? 5 : 15, &opened) : 0;
        if (!db || !opened || ms[s] <= 0) {
            std::printf("picker did not open: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("customer picker with 10,000 customers and 100,000 documents: %.1f ms (median); with 100 and "
                "1,000: %.2f ms\n",
                ms[0], ms[1]);
    std::printf("ratio customer_picker_open = %.1f (target <= 150)\n", ms[0] / ms[1]);
    return 0;
}
