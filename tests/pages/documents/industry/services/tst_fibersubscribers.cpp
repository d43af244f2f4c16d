// The fiber subscribers member on the real documents page: its rows of the cases it shares
// (MonthRunDeskCases.h), then its own.
#include "../MonthRunDeskCases.h"
#include "store/VaultFaces.h"
#include "store/families/industry/services/ServicesVault.h"

class TstFiberSubscribers : public MonthRunDeskCases
{
    Q_OBJECT

public:
    TstFiberSubscribers() { select(int(FfFiber)); }

private slots:
    // A link suspended and reconnected from its row: its status and button follow, the toast says
    // which, and neither click bills the month still unbilled.
    void aLinkIsSuspendedAndReconnectedWithoutABill()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const IspFiberSubscriberAccount a = ffActivate(f, QStringLiteral("Westlands Branch"));
        ffQuietPage(f);
        const QStringList listed = f.a().numbers();
        ffOpen(f, FfFiber, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowButtonTexts(t, 0, kFfFiberAction, true), QStringList{"Suspend"});
            QCOMPARE(ffToastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kFfFiberAction, "Suspend", true)); }),
                     (QStringList{"Link Suspended", "Bandwidth Throttled"}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 3), kFfSuspended);
            QCOMPARE(rowButtonTexts(t, 0, kFfFiberAction, true), QStringList{"Reconnect"});
            QCOMPARE(ffSubscriber(f, a.subscriber_name).status, QStringLiteral("suspended_nonpayment"));
            QCOMPARE(ffToastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kFfFiberAction, "Reconnect", true)); }),
                     (QStringList{"Link Reconnected", "FTTH Active"}));
            QCOMPARE(cellText(t, 0, 3), kFfOnline);
            QCOMPARE(rowButtonTexts(t, 0, kFfFiberAction, true), QStringList{"Suspend"});
            QCOMPARE(cellText(t, 0, 4), a.initial_deposit_receipt_doc);
            f.a().settle();
            QCOMPARE(f.a().numbers(), listed);
        });
        const IspFiberSubscriberAccount now = ffSubscriber(f, a.subscriber_name);
        QCOMPARE(now.status, QStringLiteral("active_online"));
        QVERIFY(now.last_billed_year_month.isEmpty());
        QVERIFY(now.last_invoice_doc_number.isEmpty());
    }
    // A link suspended from another till since the table was filled: its row's "Suspend" says the
    // record changed and shows the row as stored, and writes nothing.
    void aLinkChangedSinceTheFillSaysSo()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const IspFiberSubscriberAccount a = ffActivate(f, QStringLiteral("Westlands Branch"));
        ffOpen(f, FfFiber, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowButtonTexts(t, 0, kFfFiberAction, true), QStringList{"Suspend"});
            QVERIFY(faceOf<ServicesVault>(f.whole()).billIspSubscribersOrToggleSuspension(DocumentsFixture::kTenant,
                                                                                          QString(), a.id, true));
            const QString stored = f.store().getSecret(ffKey(FfFiber));
            QCOMPARE(ffToastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kFfFiberAction, "Suspend", true)); }),
                     (QStringList{"Record changed",
                                  "This record changed since the list was shown; the list has been refreshed."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 3), kFfSuspended);
            QCOMPARE(rowButtonTexts(t, 0, kFfFiberAction, true), QStringList{"Reconnect"});
            QCOMPARE(f.store().getSecret(ffKey(FfFiber)), stored);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstFiberSubscribers)
#include "tst_fibersubscribers.moc"
