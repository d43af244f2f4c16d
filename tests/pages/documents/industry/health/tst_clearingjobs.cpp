// The clearing jobs member on the real documents page: its rows of the cases it shares
// (DocumentsDeskCases.h), then its own.
#include "../DocumentsDeskCases.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

class TstClearingJobs : public DocumentsDeskCases
{
    Q_OBJECT

public:
    TstClearingJobs() { select(int(FcgClearing)); }

private slots:
    // Clearing a container asks its dwell, starting at the free days: 17 days bill three of
    // demurrage on an owed invoice the page then lists; a cancel does nothing; a file billed
    // elsewhere since the table was filled is refused with the store's text, the row as it was.
    void aClearanceAsksTheDwell_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("billedElsewhere");
        QTest::newRow("seventeen days") << "17" << false;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("billed elsewhere") << "17" << true;
    }
    void aClearanceAsksTheDwell()
    {
        QFETCH(QString, answer);
        QFETCH(bool, billedElsewhere);
        DocumentsFixture f;
        QVERIFY(f.open());
        const ClearingForwardingDemurrageJob job = fcgOpenFile(f);
        f.a();
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        fcgOpen(f, FcgClearing, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList{kFcgClear});
            if (billedElsewhere)
                QVERIFY(faceOf<HealthVault>(f.whole()).clearAndBillContainerJob(DocumentsFixture::kTenant, job.id, 20));
            QStringList seen;
            fcgAnswerDwell(answer, &seen);
            const QStringList toast =
                fcgToastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kFcgActionColumn, kFcgClear, true)); });
            // A file billed since the fill asks nothing.
            const QStringList asked{"Clear Container \u2014 MSKU9044120", "Actual port dwell days at gate-out:", "14",
                                    "1..365 by 1"};
            QCOMPARE(seen, billedElsewhere ? QStringList() : asked);
            const ClearingForwardingDemurrageJob now =
                faceOf<HealthVault>(f.whole()).getClearingForwardingJobs(DocumentsFixture::kTenant)[0];
            if (answer.isEmpty()) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(now.status, QStringLiteral("at_port"));
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList{kFcgClear});
            } else if (billedElsewhere) {
                QCOMPARE(toast, recordChangedToast());
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(now.actual_port_dwell_days, 20);
                // Filled again: the row shows the file as billed elsewhere, with no button.
                QCOMPARE(cellText(t, 0, kFcgActionColumn), "\u2713 " + now.settlement_invoice_number);
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList());
            } else {
                QCOMPARE(toast, (QStringList{"Container Billed \u2014 " + now.job_file_number,
                                             "Invoice " + now.settlement_invoice_number}));
                QCOMPARE(cellText(t, 0, 2), QStringLiteral("17d / 14d free (+3d dem)"));
                QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 205,500"));
                QCOMPARE(cellText(t, 0, kFcgActionColumn), "\u2713 " + now.settlement_invoice_number);
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList());
                f.a().settle();
                QVERIFY(f.a().numbers().contains(now.settlement_invoice_number));
                FinancialDocument doc;
                QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"),
                                                       now.settlement_invoice_number, &doc));
                QCOMPARE(doc.grand_total, 205500.0);
                QCOMPARE(doc.status, QStringLiteral("unpaid"));
            }
        });
    }
};

ZUVENIKA_TEST_MAIN(TstClearingJobs)
#include "tst_clearingjobs.moc"
