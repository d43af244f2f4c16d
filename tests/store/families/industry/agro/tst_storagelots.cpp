// Third-party pallet storage lots: taken in without posting, released once with an unpaid invoice
// of the storage days at the rate per unit plus the handling fee.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Takes storage lots in and releases them through the AgroVault face, then checks the invoice, the
// stored lot and the audit lines. An intake has to come first, since it gives the lot the id that
// the release asks for. The release uses the days passed to it and not those stored at intake, and
// it either saves both the invoice and the new status or changes neither. Each data row has its
// own store, so the first lot is always WHS-STR-0001.
class TstStorageLots : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The default rate is 60 per unit and day. The prices column has one entry for each invoice
    // line expected, storage first and handling second.
    void aReleaseInvoicesTheDaysAndHandling_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<int>("storedDays");
        QTest::addColumn<QString>("notes");
        // 20 units × 15 days × 60 = 18,000, with the fee of 4,000 on its own line.
        QTest::newRow("the defaults") << 20.0 << 15 << 4000.0 << QList<double>{18000, 4000} << 15
                                      << "3PL Cold/Grain Storage WHS-STR-0001 (20 units × 15 days)";
        // A fee of 0 leaves its line out altogether; there is no line with a price of 0.
        QTest::newRow("no fee, the storage line alone") << 20.0 << 15 << 0.0 << QList<double>{18000} << 15
                                                         << "3PL Cold/Grain Storage WHS-STR-0001 (20 units × 15 days)";
        // Raised to one day: 20 × 1 × 60 = 1,200. The lot stores the 1 as well.
        QTest::newRow("0 days bill one") << 20.0 << 0 << 4000.0 << QList<double>{1200, 4000} << 1
                                         << "3PL Cold/Grain Storage WHS-STR-0001 (20 units × 1 days)";
        QTest::newRow("negative days bill one") << 20.0 << -7 << 4000.0 << QList<double>{1200, 4000} << 1
                                                << "3PL Cold/Grain Storage WHS-STR-0001 (20 units × 1 days)";
        // Charged on 12.4: 12.4 × 10 × 60 = 7,440, where the rounded 12 in the text would give
        // 7,200.
        QTest::newRow("a count with decimals charged exactly")
            << 12.4 << 10 << 0.0 << QList<double>{7440} << 10 << "3PL Cold/Grain Storage WHS-STR-0001 (12 units × 10 days)";
    }
    // Takes a lot in, releases it with the row's days, compares the invoice line by line and then
    // tries to release the lot again.
    void aReleaseInvoicesTheDaysAndHandling()
    {
        QFETCH(double, count);
        QFETCH(int, days);
        QFETCH(double, fee);
        QFETCH(QList<double>, prices);
        QFETCH(int, storedDays);
        QFETCH(QString, notes);
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = QStringLiteral("Kilimo Grain Traders");
        l.commodity_description = QStringLiteral("Maize 90kg Bags");
        l.pallet_or_bag_count = count;
        l.in_out_handling_fee = fee;
        l.storage_days = 40; // the days given at release replace these
        QVERIFY(faceOf<AgroVault>(t->whole()).intakeThirdPartyStorageLot("", l, nullptr));
        QCOMPARE(l.status, QStringLiteral("in_storage"));
        FinancialDocument invoice;
        QString error;
        // Created after the intake, so its single signal stands for the whole release, invoice and
        // lot together.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<AgroVault>(t->whole()).releaseAndBillThirdPartyStorageLot("", l.id, days, &invoice, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QList<double> got;
        double sum = 0;
        // Adds up the lines for the total check below; that sum can match the grand total because
        // no line carries tax.
        for (const DocumentLineItem& line : invoice.line_items) {
            got << line.unit_price;
            sum += line.unit_price * line.quantity;
            QCOMPARE(line.tax_rate, 0.0);
        }
        // Has to come before the loop: QCOMPARE leaves the test on a mismatch, so at(i) is never
        // asked for a line that is not there.
        QCOMPARE(got.size(), prices.size());
        // A small tolerance, because 12.4 has no exact binary form and its products may differ in
        // the last digits.
        for (int i = 0; i < prices.size(); ++i)
            QVERIFY(std::abs(got.at(i) - prices.at(i)) < 1e-6);
        QVERIFY(std::abs(invoice.grand_total - sum) < 1e-6);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Kilimo Grain Traders"));
        QCOMPARE(invoice.notes, notes);
        QCOMPARE(invoice.line_items.front().unit, QStringLiteral("lot"));
        // The name shows the count rounded to a whole unit and the days actually billed, so 0 days
        // read as 1d.
        QCOMPARE(invoice.line_items.front().name,
                 QStringLiteral("WHS-STR-0001 — Maize 90kg Bags (%1 units × %2d)")
                     .arg(QString::number(qRound(count)), QString::number(storedDays)));
        const ThirdPartyPalletStorageLot done = faceOf<AgroVault>(t->whole()).getThirdPartyStorageLots("").front();
        QCOMPARE(done.storage_days, storedDays);
        QCOMPARE(done.status, QStringLiteral("released_billed"));
        // The lot keeps the invoice's number, which ties the two records together.
        QCOMPARE(done.billed_invoice_number, invoice.doc_number);
        QCOMPARE(summariesOf(db(), "third_party_storage_billed"),
                 QStringList{"Released & Billed WHS-STR-0001 -> Invoice " + invoice.doc_number});
        // A second release is refused by the lot's status, and the single document counted below
        // shows that no second invoice was saved.
        QVERIFY(!faceOf<AgroVault>(t->whole()).releaseAndBillThirdPartyStorageLot("", l.id, days, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This 3PL storage lot has already been released and billed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // Each row spoils one of the three parts and leaves the others good.
    void anIntakeNeedsDepositorCommodityAndCount_data()
    {
        QTest::addColumn<QString>("depositor");
        QTest::addColumn<QString>("commodity");
        QTest::addColumn<double>("count");
        QTest::newRow("no depositor") << " " << "Maize" << 20.0;
        QTest::newRow("no commodity") << "Kilimo" << "" << 20.0;
        // Above zero and still refused: a count has to be more than 0.005.
        QTest::newRow("half a bag") << "Kilimo" << "Maize" << 0.005;
    }
    // Expects the common message and no lot stored, so a refused intake leaves nothing to release.
    void anIntakeNeedsDepositorCommodityAndCount()
    {
        QFETCH(QString, depositor);
        QFETCH(QString, commodity);
        QFETCH(double, count);
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = depositor;
        l.commodity_description = commodity;
        l.pallet_or_bag_count = count;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).intakeThirdPartyStorageLot("", l, &error));
        QCOMPARE(error, QStringLiteral("Enter depositor client name, stored commodity, and pallet/bag count."));
        QVERIFY(faceOf<AgroVault>(t->whole()).getThirdPartyStorageLots("").empty());
    }

    // A lot taken in with 0 days is stored so and reads back as 1; the intake's summary counts whole units.
    void theStoredDaysReadAtLeastOne()
    {
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = QStringLiteral("Kilimo");
        l.commodity_description = QStringLiteral("Beans");
        l.storage_days = 0;
        QVERIFY(faceOf<AgroVault>(t->whole()).intakeThirdPartyStorageLot("", l, nullptr));
        // Looks at the stored text itself, because the reader would hide the 0: the minimum of 1
        // is applied on reading and not on writing.
        QVERIFY(db().getSecret("third_party_storage_lots_t1").contains(QLatin1String("\"storage_days\":0")));
        QCOMPARE(faceOf<AgroVault>(t->whole()).getThirdPartyStorageLots("").front().storage_days, 1);
        QCOMPARE(summariesOf(db(), "third_party_storage_intake"),
                 QStringList{"Stored WHS-STR-0001 (Kilimo · 20 units Beans)"});
    }

    // Shows that the release is undone as a whole when its invoice cannot be saved.
    void aFailedInvoiceLeavesTheLotInStorage()
    {
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = QStringLiteral("Kilimo");
        l.commodity_description = QStringLiteral("Beans");
        QVERIFY(faceOf<AgroVault>(t->whole()).intakeThirdPartyStorageLot("", l, nullptr));
        // After the intake on purpose: the lot has to be stored already, so that only the invoice
        // can fail.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument invoice;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).releaseAndBillThirdPartyStorageLot("", l.id, 30, &invoice, &error));
        QCOMPARE(error, QStringLiteral("Could not save the invoice; nothing was changed."));
        // The caller's invoice stays empty, so it cannot be taken for one that was saved.
        QVERIFY(invoice.id.isEmpty());
        const ThirdPartyPalletStorageLot kept = faceOf<AgroVault>(t->whole()).getThirdPartyStorageLots("").front();
        QCOMPARE(kept.status, QStringLiteral("in_storage"));
        // Still the default 15 and not the 30 passed to the release, so the days are not kept from
        // a failed attempt.
        QCOMPARE(kept.storage_days, 15);
        // The documents table is still broken here, so this message shows that the lot is looked
        // up before any invoice is written.
        QVERIFY(!faceOf<AgroVault>(t->whole()).releaseAndBillThirdPartyStorageLot("", "nobody", 30, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Third-party storage lot not found."));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStorageLots)
#include "tst_storagelots.moc"
