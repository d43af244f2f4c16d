/*
 * Makes a large, repeatable till and keeps it on disk for later runs. Receipts are computed from
 * their index and a seeded generator, saved in order as one operation, and followed by a closure
 * that leaves the newest tenth open. The receipt count fixes the closure's place, the open period
 * and the name of the kept store, so these all stay in step.
 */
#include "RegisterBench.h"
#include "BenchStore.h"

#include "BenchScale.h"
#include "KeptStore.h"

#include "store/VaultDatabase.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace zuvenika::bench {

namespace {

const QString kRegisterTenant = QStringLiteral("tenant-register-bench");

// Index 2,880 falls exactly one day after the first receipt, as 2,880 × 30 s = 86,400 s.
QDateTime receiptTime(qint64 i)
{
    return QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC).addSecs(30 * i);
}

// Also the index of the first receipt in the open period: 900,000 of 1,000,000.
qint64 closedBefore()
{
    return RegisterBench::documentCount() - RegisterBench::openPeriodCount();
}

// The generator is drawn twice per line, item then quantity. An added or reordered draw changes
// the receipts that follow as well.
FinancialDocument benchReceipt(qint64 i, QRandomGenerator& rng)
{
    static const char* const methods[] = {"Cash", "M-Pesa", "Visa Card", "Bank Transfer"};
    FinancialDocument d;
    d.id = QStringLiteral("register-doc-%1").arg(i);
    d.local_uuid = d.id;
    d.tenant_id = kRegisterTenant;
    d.doc_type = QStringLiteral("receipt");
    d.doc_number = QStringLiteral("RCP-%1").arg(i + 1, 7, 10, QLatin1Char('0'));
    d.status = QStringLiteral("paid");
    d.customer_name = QStringLiteral("Walk-in Customer %1").arg(i % 500);
    d.payment_method = QString::fromLatin1(methods[i % 4]);
    d.created_at = receiptTime(i).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    const int lines = 1 + int(i % 5);
    for (int l = 0; l < lines; ++l) {
        DocumentLineItem line;
        const int item = int(rng.bounded(5000));
        line.item_id = QStringLiteral("register-item-%1").arg(item);
        line.name = QStringLiteral("Item %1").arg(item);
        line.quantity = 1 + rng.bounded(4);
        // Depends on the item alone, so an item costs the same on every receipt: item 700 gives 20
        // + 220 = 240. Prices run from 20 to 499.
        line.unit_price = 20 + item % 480;
        line.discount_percent = l == 0 && i % 10 == 0 ? 5 : 0;
        d.line_items.append(line);
        // Totals are summed from the line's own methods, so the header agrees with its lines; the
        // discount is what separates gross from net.
        d.subtotal += line.net();
        d.tax_total += line.taxAmount();
        d.discount_amt += line.gross() - line.net();
    }
    d.grand_total = d.subtotal + d.tax_total;
    if (i % 7 == 0) {
        // The second tender takes the remainder, so the two add up to the total: 1001.50 splits
        // into 500.00 and 501.50.
        const double cash = std::floor(d.grand_total / 2);
        d.payment_method = QStringLiteral("Split");
        d.metadata = QStringLiteral("{\"split_tenders\":[{\"method\":\"Cash\",\"amount\":%1},"
                                    "{\"method\":\"M-Pesa\",\"amount\":%2}]}")
                         .arg(cash, 0, 'f', 2)
                         .arg(d.grand_total - cash, 0, 'f', 2);
    }
    return d;
}

bool fillRegister(VaultDatabase& db, QString* error)
{
    // A fixed seed gives the same receipts whenever the till is made again.
    QRandomGenerator rng(20261219);
    const qint64 documents = RegisterBench::documentCount();
    return db.runAsOneOperation(
        QString(),
        [&] {
            for (qint64 i = 0; i < documents; ++i) {
                if (!db.saveDocument(benchReceipt(i, rng), false, error))
                    return false;
                // True at index 99,999, when 100,000 receipts have been saved, and every 100,000
                // after that.
                if (i % 100000 == 99999) {
                    std::printf("  %lld receipts written\n", static_cast<long long>(i + 1));
                    std::fflush(stdout);
                }
            }
            return true;
        },
        error);
}

} // namespace

qint64 RegisterBench::documentCount()
{
    // An unset or non-numeric variable converts to 0, and so takes the default, as a negative
    // number does.
    const qint64 n = qEnvironmentVariable("ZUVENIKA_REGISTER_BENCH_DOCS").toLongLong();
    return n > 0 ? n : BenchScale::documents(1000000, "the till");
}

qint64 RegisterBench::openPeriodCount()
{
    // Whole division: fewer than ten receipts leave the open period empty.
    return documentCount() / 10;
}

BenchStore RegisterBench::openStore(QString* error)
{
    // The count in the name keeps tills of different sizes apart. A change to the receipts'
    // contents does not alter it, so a till already finished is reused with the old contents until
    // its folder is deleted.
    return KeptStore::open(QStringLiteral("register-%1").arg(documentCount()), QStringLiteral("till"),
                           [](VaultDatabase& db, QString* why) {
                               TenantConfig config;
                               config.id = kRegisterTenant;
                               config.name = QStringLiteral("Register Bench Mart");
                               UserProfile owner;
                               owner.name = QStringLiteral("Amina Wanjiru");
                               std::printf("making the till: %lld receipts\n", static_cast<long long>(documentCount()));
                               std::fflush(stdout);
                               if (!db.saveTenantConfig(config) || !db.saveUserProfile(owner)
                                   || !db.setOpeningFloatAmount(5000) || !fillRegister(db, why))
                                   return false;
                               // The closure falls between the last receipt before it and the first after.
                               ZReportRecord z;
                               z.tenant_id = kRegisterTenant;
                               z.period_start = receiptTime(0).toString(Qt::ISODate);
                               // With 1,000,000 receipts the last closed one is at 26,999,970 s,
                               // the closure ends at 26,999,985 s and the next receipt comes at
                               // 27,000,000 s.
                               z.period_end = receiptTime(closedBefore() - 1).addSecs(15).toString(Qt::ISODate);
                               z.closed_by = owner.name;
                               return db.saveZReport(z, false, why);
                           },
                           error);
}

BenchStore RegisterBench::openReported()
{
    QString error;
    // Covers making the till as well as opening it, so the first run reports far more than later
    // ones.
    QElapsedTimer made;
    made.start();
    auto db = openStore(&error);
    if (!db)
        std::printf("the till could not be made: %s\n", qPrintable(error));
    else
        std::printf("till ready in %.1f s: %lld receipts, %lld after the last closure\n", made.elapsed() / 1000.0,
                    static_cast<long long>(documentCount()), static_cast<long long>(openPeriodCount()));
    std::fflush(stdout);
    return db;
}

} // namespace zuvenika::bench
