// The banquet desk of the sale screen on the real page and store: a banquet booked on its
// headcount and add-ons against its deposit and settled. A refused step says so and changes
// nothing.
#include "NamedBox.h"
#include "../CounterDeskSteps.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kBanquets = QStringLiteral("Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)");
const QString kBanquetKey = QStringLiteral("banquet_event_orders_") + PosFixture::kTenant;

QDoubleSpinBox* boxStarting(QDialog* d, const char* prefix)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (zuvenika::test::namedAs(box, QString::fromUtf8(prefix)))
            return box;
    return nullptr;
}

void inBanquets(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kBanquets, act, [&f] { f.page().openBanquetEventOrdersDialog(); });
}

} // namespace

class TstBanquetEventOrders : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A banquet is its headcount at the plate rate plus the add-ons; what is due never goes below
    // nothing; settled, it is completed with nothing left to pay, the balance paid the way asked (the
    // prompt opening on the way the deposit was paid; with nothing due nothing is asked). The client
    // alone is emptied.
    void aBanquetIsBookedAndSettled_data()
    {
        QTest::addColumn<int>("pax");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("due");
        QTest::newRow("one guest") << 1 << 1000.0 << "KES 37,200.00" << "KES 36,200.00";
        QTest::newRow("deposit of the whole total") << 1 << 37200.0 << "KES 37,200.00" << "KES 0.00";
        QTest::newRow("a hundred and twenty") << 120 << 100000.0 << "KES 299,000.00" << "KES 199,000.00";
    }
    void aBanquetIsBookedAndSettled()
    {
        QFETCH(int, pax);
        QFETCH(double, deposit);
        QFETCH(QString, total);
        QFETCH(QString, due);
        PosFixture f;
        QVERIFY(f.open());
        inBanquets(f, [&](QDialog* d) {
            inputShowing(d, "Client / Organization *")->setText(QStringLiteral(" Safaricom Sales Team "));
            inputs<QSpinBox>(d)[0]->setValue(pax);
            boxStarting(d, "Dep ")->setValue(deposit);
            const QStringList booked = press(d);
            const BanquetEventOrderRecord o =
                faceOf<HospitalityVault>(f.whole()).getBanquetEventOrders(PosFixture::kTenant).at(0);
            QCOMPARE(booked, (QStringList{"Banquet Booked \u2014 EVT-BEO-0001", "Invoice " + o.invoice_doc_number}));
            QCOMPARE(inputShowing(d, "Client / Organization *")->text(), QString());
            QCOMPARE(inputShowing(d, "Event Title *")->text(), QStringLiteral("Annual Leadership Summit Banquet"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Safaricom Sales Team\nAnnual Leadership Summit Banquet"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("%1 PAX @ KES 2,200").arg(pax));
            QCOMPARE(cellText(t, 0, 3), total + u'\n' + o.invoice_doc_number);
            QCOMPARE(cellText(t, 0, 4), due);
            QStringList seen;
            answerPrompts({QStringLiteral("Cash")}, &seen);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Settle Event")),
                     (QStringList{"Banquet Settled \u2014 EVT-BEO-0001", "Safaricom Sales Team"}));
            const QStringList asked =
                due == QLatin1String("KES 0.00")
                ? QStringList()
                : QStringList{"Settle Event \u2014 EVT-BEO-0001", "Balance due " + due + " (Safaricom Sales Team), paid by:",
                              "M-Pesa"};
            QCOMPARE(seen, asked);
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Completed"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 0.00"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // A deposit above the event's total is refused under the desk's title, the form kept as typed and
    // nothing stored or issued: taking it and recording less would leave the rest on no record.
    void aDepositAboveTheTotalIsRefused()
    {
        PosFixture f;
        QVERIFY(f.open());
        inBanquets(f, [&](QDialog* d) {
            inputShowing(d, "Client / Organization *")->setText(QStringLiteral("Safaricom Sales Team"));
            inputs<QSpinBox>(d)[0]->setValue(1);
            boxStarting(d, "Dep ")->setValue(50000);
            QCOMPARE(press(d), (QStringList{"BEO Blocked", "The deposit of KES 50000.00 is more than the KES "
                                                           "37200.00 it pays for: take no more than that."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QVERIFY(faceOf<HospitalityVault>(f.whole()).getBanquetEventOrders(PosFixture::kTenant).empty());
            QVERIFY(f.store().getDocuments(PosFixture::kTenant, QString()).isEmpty());
            QCOMPARE(inputShowing(d, "Client / Organization *")->text(), QStringLiteral("Safaricom Sales Team"));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
    }

    // A row's step on a record that changed or went since the table was filled says the record
    // changed, stores nothing, and the table shows the list as stored; a banquet settled elsewhere
    // is not settled twice.
    void aStaleRowStepIsShownRefused_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::newRow("banquet gone") << false;
        QTest::newRow("banquet settled elsewhere") << true;
    }
    void aStaleRowStepIsShownRefused()
    {
        QFETCH(bool, settled);
        PosFixture f;
        QVERIFY(f.open());
        checkStaleRowStepRefused(
            f, kBanquetKey, QStringLiteral("Settle Event"),
            [&] {
                if (!settled)
                    return f.store().setSecret(kBanquetKey, QStringLiteral("[]"));
                const QString id =
                    faceOf<HospitalityVault>(f.whole()).getBanquetEventOrders(PosFixture::kTenant).at(0).id;
                return faceOf<HospitalityVault>(f.whole()).settleBanquetEventBalance(PosFixture::kTenant, id,
                                                                                     QStringLiteral("Cash"));
            },
            [&f](const std::function<void(QDialog*)>& act) { inBanquets(f, act); });
    }
};

ZUVENIKA_TEST_MAIN(TstBanquetEventOrders)
#include "tst_banqueteventorders.moc"
