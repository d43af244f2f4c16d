// Floriculture export batches: the rejects taken off, the export stems boxed and every one of them
// invoiced at the FOB price, unpaid; counts that do not make a batch refused.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// The rows change counts and leave the other defaults alone: 200 stems a box, a FOB price of 38
// and the buyer named on the invoice.
class TstFlowerExports : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // A fixed moment, and a new store for each row, which is why every row can expect
        // FLR-EXP-0001.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 2, 10), QTime(6, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aBatchInvoicesEveryExportStem_data()
    {
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<int>("stems");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("defect");
        // 10,000 - 600 = 9,400 stems, 9,400 / 200 = 47 boxes, and 600 / 10,000 gives 6.0 %.
        QTest::newRow("the defaults") << 10000 << 600 << 9400 << 47 << "6.0";
        // 9,450 / 200 = 47.25, and only full boxes are counted. The 50 stems over are still
        // invoiced: 9,450 x 38 = 359,100. The reject share of 5.97 % is shown as 6.0.
        QTest::newRow("9450 stems fill 47 boxes, all invoiced") << 10050 << 600 << 9450 << 47 << "6.0";
        // No full box is no reason to refuse. The share is 99.99 %, which one decimal shows as
        // 100.0 although a stem is left.
        QTest::newRow("one stem left fills no box") << 10000 << 9999 << 1 << 0 << "100.0";
        QTest::newRow("nothing rejected") << 400 << 0 << 400 << 2 << "0.0";
    }
    void aBatchInvoicesEveryExportStem()
    {
        QFETCH(int, gross);
        QFETCH(int, rejected);
        QFETCH(int, stems);
        QFETCH(int, boxes);
        QFETCH(QString, defect);
        FloricultureExportPackBatch b;
        b.harvested_stems_gross = gross;
        b.rejected_defect_stems = rejected;
        // Set to something other than the final status, so the check below proves that the call
        // overwrites it.
        b.status = QStringLiteral("draft");
        FinancialDocument invoice;
        QString error;
        // The spy has to exist before the call, as it records only signals sent while it is
        // connected.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<AgroVault>(t->whole()).gradeAndInvoiceFloricultureExportBatch("", b, &invoice, &error),
                 qPrintable(error));
        // One signal for the whole batch, although a batch, an invoice and an event are saved.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(b.export_batch_number, QStringLiteral("FLR-EXP-0001"));
        QCOMPARE(b.status, QStringLiteral("packed_invoiced"));
        QCOMPARE(b.invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Export Flower Auction"));
        // Follows the stems, not the boxes: the last partial box would otherwise go unpaid, and
        // the row with 0 boxes would total 0.
        QCOMPARE(invoice.grand_total, 38.0 * stems);
        QCOMPARE(invoice.notes, QStringLiteral("Floriculture Export Packhouse FLR-EXP-0001 (Red Rose Variety · 60cm Stem · "
                                               "%1 boxes · %2% defect reject)")
                                    .arg(boxes)
                                    .arg(defect));
        QCOMPARE(invoice.line_items.size(), 1);
        const DocumentLineItem& line = invoice.line_items.front();
        QCOMPARE(line.name, QStringLiteral("FLR-EXP-0001 — Graded Red Rose Variety · 60cm Stem (%1 cold boxes)").arg(boxes));
        QCOMPARE(line.unit, QStringLiteral("stems"));
        // The quantity is a double while the column is an int, hence the cast for QCOMPARE.
        QCOMPARE(line.quantity, double(stems));
        QCOMPARE(line.unit_price, 38.0);
        // With no tax on the line, the grand total equals quantity times price.
        QCOMPARE(line.tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "floriculture_export_invoiced"),
                 QStringList{QStringLiteral("Packed FLR-EXP-0001 (%1 export stems · %2 boxes -> %3)")
                                 .arg(stems)
                                 .arg(boxes)
                                 .arg(invoice.doc_number)});
    }

    void countsThatMakeNoBatchAreRefused_data()
    {
        // Each row spoils one condition and keeps the rest acceptable, so the refusal can be put
        // down to that value.
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<int>("perBox");
        QTest::addColumn<double>("price");
        // Rejects must stay below the gross; equal counts leave no stem to export.
        QTest::newRow("rejected equal to the gross") << "Buyer" << 10000 << 10000 << 200 << 38.0;
        // Subtracting -1 would give 10,001 export stems, more than were harvested.
        QTest::newRow("a negative reject count") << "Buyer" << 10000 << -1 << 200 << 38.0;
        QTest::newRow("no gross") << "Buyer" << 0 << 0 << 200 << 38.0;
        // The box count divides by this number, so 0 cannot be allowed through.
        QTest::newRow("no stems per box") << "Buyer" << 10000 << 600 << 0 << 38.0;
        // The price must be above 0.01, so the bound itself is refused.
        QTest::newRow("a FOB price of exactly 0.01") << "Buyer" << 10000 << 600 << 200 << 0.01;
        QTest::newRow("a blank buyer") << "  " << 10000 << 600 << 200 << 38.0;
    }
    void countsThatMakeNoBatchAreRefused()
    {
        QFETCH(QString, buyer);
        QFETCH(int, gross);
        QFETCH(int, rejected);
        QFETCH(int, perBox);
        QFETCH(double, price);
        FloricultureExportPackBatch b;
        b.buyer_or_auction_consignee = buyer;
        b.harvested_stems_gross = gross;
        b.rejected_defect_stems = rejected;
        b.stems_per_export_box = perBox;
        b.fob_price_per_stem = price;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).gradeAndInvoiceFloricultureExportBatch("", b, nullptr, &error));
        // One message covers all the conditions, so it does not tell which of them failed.
        QCOMPARE(error, QStringLiteral("Enter buyer/auction consignee, gross stems, valid defect count (< gross), "
                                       "stems/box, and FOB price."));
        QVERIFY(faceOf<AgroVault>(t->whole()).getFloricultureExportBatches("").empty());
        // Neither a batch nor a document may remain after a refusal.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // An invoice that cannot be saved stores no batch and no event.
    void aFailedInvoiceStoresNothing()
    {
        // The table is broken before the call, and the batch keeps its valid defaults, so the
        // failure comes from saving the invoice and not from the input checks.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FloricultureExportPackBatch b;
        FinancialDocument invoice;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).gradeAndInvoiceFloricultureExportBatch("", b, &invoice, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue floriculture export invoice."));
        // The caller's invoice stays empty, so it cannot be taken for one that was issued.
        QVERIFY(invoice.id.isEmpty());
        QVERIFY(faceOf<AgroVault>(t->whole()).getFloricultureExportBatches("").empty());
        QCOMPARE(eventsOf(db(), "floriculture_export_invoiced"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFlowerExports)
#include "tst_flowerexports.moc"
