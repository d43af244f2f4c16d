// Matching the customer while a phone number is typed digit by digit (the match, the loyalty
// panel's text and the debt of the matched customer, at every keystroke) on a directory of
// 100,000 customers against one of 1,000: customers are found through keyed-hash indexes, so the
// cost must not grow with the directory. Both stores hold the same 1,000 documents, which the
// debt is read from, and the same 10,000 membership passes, the typed customer's the oldest (the
// panel shows the matched customer's pass).
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "dialogs/pos/CustomerMatchPanel.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QString kTyped = QStringLiteral("+254 712 345 678");

// The directory written straight into the file, then the customer being typed and an invoice of
// theirs through the store.
BenchStore preparedStore(const QString& name, qint64 customers, qint64 documents, QString* error)
{
    auto db = BenchData::openStoreWith(name, customers - 1, documents - 1, error);
    if (!db)
        return nullptr;
    const QString tenant = db->currentTenantId();
    Customer c;
    c.id = QStringLiteral("bench-typed-customer");
    c.tenant_id = tenant;
    c.name = QStringLiteral("Wanjiku Kamau");
    c.phone = QStringLiteral("0712 345 678");
    c.loyalty_points = 240;
    c.credit_limit = 5000;
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = tenant;
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = QStringLiteral("INV-BENCH-1");
    d.status = QStringLiteral("unpaid");
    d.grand_total = 1250;
    d.metadata = QStringLiteral("{\"customer_id\":\"bench-typed-customer\"}");
    if (!db->upsertCustomer(c, false, error) || !db->saveDocument(d, false, error)
        || !OperationsBench::addPasses(*db, 10000, c.id))
        return nullptr;
    return db;
}

// Median microseconds of one keystroke: the number typed so far matched, with the panel's text.
double medianKeystrokeUs(const VaultDatabase* db, bool* matchedAtTheEnd)
{
    CustomerMatchPanel::Match last;
    const double us = medianUsPerCall(9, 3, [&] {
        for (qsizetype n = 1; n <= kTyped.size(); ++n)
            last = CustomerMatchPanel::lookUp(db, kTyped.left(n), QString());
    });
    *matchedAtTheEnd = last.matched && last.summary.contains(QLatin1String("Deni Owed: KES 1,250.00"))
        && last.summary.contains(QLatin1String("Pass: Gold Monthly Membership Pass"));
    return us / double(kTyped.size());
}

} // namespace

int zuvenika_bench_customer_match_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    struct Run
    {
        const char* name;
        qint64 customers;
        qint64 documents;
        double us = 0;
    };
    Run runs[3] = {{"customer_match_big", 100000, 1000},
                   {"customer_match_small", 1000, 1000},
                   {"customer_match_history", 1000, 100000}};
    for (Run& run : runs) {
        QString error;
        auto db = preparedStore(QString::fromLatin1(run.name), run.customers, run.documents, &error);
        bool matched = false;
        run.us = db ? medianKeystrokeUs(db.get(), &matched) : 0;
        if (!db || !matched || run.us <= 0) {
            std::printf("matching failed (%s): %s\n", run.name, qPrintable(error));
            return 1;
        }
    }
    std::printf("customer match per keystroke with 100,000 customers: %.1f us (median); with 1,000: %.1f us\n",
                runs[0].us, runs[1].us);
    // Not part of the ratio: the matched customer's debt is read from every document of the tenant.
    std::printf("for comparison, 1,000 customers and 100,000 documents: %.1f us per keystroke\n", runs[2].us);
    std::printf("ratio customer_match_typing = %.2f (target <= 2)\n", runs[0].us / runs[1].us);
    return 0;
}
