// The pallet storage register on the real inventory page: what a lot stores and shows, its
// release billed for the days confirmed, and the row button a view-only clerk is not offered.
#include "../HoldAndReleaseChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::vsk;

class TstStorageBilling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    void formActionStoresAndShows_data()
    {
        vsk::formActionStoresAndShowsColumns();
        const int lot = int(VskRegister::Storage);
        QTest::newRow("lot at the starting values")
            << lot << QStringList{"Baraka Exporters", "Export Hass Avocados"} << -1
            << QStringList{"Storage Lot Intaken \u2014 WHS-STR-0001", "Baraka Exporters"}
            << QStringList{"Baraka Exporters \u2014 Export Hass Avocados", "25 \u00D7 15d", "KES 26,500", ""}
            << QStringList{kVskRelease};
        QTest::newRow("lot without a commodity")
            << lot << QStringList{"Baraka Exporters", ""} << -1
            << QStringList{"Storage Intake Blocked", "Enter depositor client name, stored commodity, and pallet/bag count."}
            << QStringList() << QStringList();
    }
    void formActionStoresAndShows() { vsk::formActionStoresAndShowsCheck(); }

    // The release asks for the days (starting at the lot's own) and bills those; a cancelled
    // prompt and a lot released elsewhere since the fill change nothing, the latter said.
    void storageReleaseBillsTheDaysConfirmed_data()
    {
        QTest::addColumn<QString>("days"); // the prompt's answer; empty: cancelled
        QTest::addColumn<bool>("releasedElsewhere");
        QTest::addColumn<QStringList>("toast"); // "%1": the invoice
        QTest::addColumn<QStringList>("cells"); // columns 3 to 5 afterwards; "%1": the invoice
        QTest::addColumn<double>("invoiced");
        const QStringList inStore{"25 \u00D7 15d", "KES 26,500", ""};
        QTest::newRow("30 days")
            << "30" << false << QStringList{"Storage Billed \u2014 WHS-STR-0001", "Invoice %1"}
            << QStringList{"25 \u00D7 30d", "KES 49,000", "\u2713 %1"} << 49000.0;
        QTest::newRow("one day") << "1" << false << QStringList{"Storage Billed \u2014 WHS-STR-0001", "Invoice %1"}
                                 << QStringList{"25 \u00D7 1d", "KES 5,500", "\u2713 %1"} << 5500.0;
        QTest::newRow("cancelled") << "" << false << QStringList() << inStore << 0.0;
        // Released since the fill: nothing is asked, the record changed, the row as now stored.
        QTest::newRow("released elsewhere") << "30" << true << recordChangedToast() << QStringList() << 0.0;
    }
    void storageReleaseBillsTheDaysConfirmed()
    {
        QFETCH(QString, days);
        QFETCH(bool, releasedElsewhere);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(double, invoiced);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        vskTakeInLot(f);
        const QString tenant = InventoryFixture::kTenant;
        const ThirdPartyPalletStorageLot taken = faceOf<AgroVault>(f.whole()).getThirdPartyStorageLots(tenant).front();
        inVskRegister(f, VskRegister::Storage, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), QStringList{kVskRelease});
            if (releasedElsewhere)
                QVERIFY(faceOf<AgroVault>(f.whole()).releaseAndBillThirdPartyStorageLot(tenant, taken.id, 10));
            QStringList seen;
            answerPrompts({days}, &seen);
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kVskActionColumn, kVskRelease, true));
            const QStringList asked{"Release 3PL Storage Lot \u2014 WHS-STR-0001", "Total billable storage days:", "15"};
            QCOMPARE(seen, releasedElsewhere ? QStringList() : asked);
            const ThirdPartyPalletStorageLot now =
                faceOf<AgroVault>(f.whole()).getThirdPartyStorageLots(tenant).front();
            const QString invoice = releasedElsewhere ? QString() : now.billed_invoice_number;
            QStringList expected = toast;
            expected.replaceInStrings(QStringLiteral("%1"), invoice);
            QCOMPARE(toastTextsOn(d->window()), expected);
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), releasedElsewhere);
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 2), QString(cells[c]).replace(QStringLiteral("%1"), invoice));
            const QStringList buttons = invoiced > 0 || releasedElsewhere ? QStringList() : QStringList{kVskRelease};
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), buttons);
            if (invoiced > 0) {
                QCOMPARE(now.status, QStringLiteral("released_billed"));
                const QList<FinancialDocument> docs = f.store().getNewestDocuments(tenant, 1);
                QCOMPARE(docs.size(), 1);
                QCOMPARE(docs[0].doc_number, invoice);
                QCOMPARE(docs[0].grand_total, invoiced);
            } else if (!releasedElsewhere) {
                QCOMPARE(now.status, QStringLiteral("in_storage"));
                QCOMPARE(now.storage_days, 15);
            } else {
                QCOMPARE(now.storage_days, 10);
            }
        });
    }

    void rowButtonsFollowViewOnly_data()
    {
        vsk::rowButtonsFollowViewOnlyColumns();
        QTest::newRow("storage release") << int(VskRegister::Storage) << kVskRelease;
    }
    void rowButtonsFollowViewOnly() { vsk::rowButtonsFollowViewOnlyCheck(); }
};

ZUVENIKA_TEST_MAIN(TstStorageBilling)
#include "tst_storagebilling.moc"
