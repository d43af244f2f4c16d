// The banquet and car-wash desks of the sale screen on the real page and store: a banquet booked
// on its headcount and add-ons against its deposit and settled; a vehicle queued with the crew's
// share and checked out the way the form shows at the click. A refused step says so and changes
// nothing.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/BanquetEventOrderRecord.h"
#include "store/families/industry/CarWashBayQueueTicket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kBanquets = QStringLiteral("Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)");
const QString kCarWash = QStringLiteral("Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)");
const QString kWashKey = QStringLiteral("car_wash_bay_tickets_") + PosFixture::kTenant;

QDoubleSpinBox* boxStarting(QDialog* d, const char* prefix)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (box->prefix().startsWith(QString::fromUtf8(prefix)))
            return box;
    return nullptr;
}

void inDesk(PosFixture& f, bool carWash, const std::function<void(QDialog*)>& act)
{
    if (carWash)
        inDeskDialog(kCarWash, act, [&f] { f.page().openCarWashBayQueueDialog(); });
    else
        inDeskDialog(kBanquets, act, [&f] { f.page().openBanquetEventOrdersDialog(); });
}

} // namespace

class TstPosBanquetCarWashDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A banquet is its headcount at the plate rate plus the add-ons; what is due never goes below
    // nothing; settled, it is completed with nothing left to pay. The client alone is emptied.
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
        inDesk(f, false, [&](QDialog* d) {
            inputShowing(d, "Client / Organization *")->setText(QStringLiteral(" Safaricom Sales Team "));
            inputs<QSpinBox>(d)[0]->setValue(pax);
            boxStarting(d, "Dep ")->setValue(deposit);
            const QStringList booked = press(d);
            const BanquetEventOrderRecord o = f.store().getBanquetEventOrders(PosFixture::kTenant).at(0);
            QCOMPARE(booked, (QStringList{"Banquet Booked \u2014 EVT-BEO-0001", "Invoice " + o.invoice_doc_number}));
            QCOMPARE(inputShowing(d, "Client / Organization *")->text(), QString());
            QCOMPARE(inputShowing(d, "Event Title *")->text(), QStringLiteral("Annual Leadership Summit Banquet"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Safaricom Sales Team\nAnnual Leadership Summit Banquet"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("%1 PAX @ KES 2,200").arg(pax));
            QCOMPARE(cellText(t, 0, 3), total + u'\n' + o.invoice_doc_number);
            QCOMPARE(cellText(t, 0, 4), due);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Settle Event")),
                     (QStringList{"Banquet Settled \u2014 EVT-BEO-0001", "Safaricom Sales Team"}));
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
        inDesk(f, false, [&](QDialog* d) {
            inputShowing(d, "Client / Organization *")->setText(QStringLiteral("Safaricom Sales Team"));
            inputs<QSpinBox>(d)[0]->setValue(1);
            boxStarting(d, "Dep ")->setValue(50000);
            QCOMPARE(press(d), (QStringList{"BEO Blocked", "The deposit of KES 50000.00 is more than the KES "
                                                           "37200.00 it pays for: take no more than that."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QVERIFY(f.store().getBanquetEventOrders(PosFixture::kTenant).empty());
            QVERIFY(f.store().getDocuments(PosFixture::kTenant, QString()).isEmpty());
            QCOMPARE(inputShowing(d, "Client / Organization *")->text(), QStringLiteral("Safaricom Sales Team"));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
    }

    // The line under the form splits the fee between the crew and the shop as the two boxes change.
    void theCrewsShareFollowsTheForm()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, true, [&](QDialog* d) {
            QLabel* line = nullptr;
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("Crew Payout: ")))
                    line = l;
            QVERIFY(line);
            QCOMPARE(line->text(), QStringLiteral("Crew Payout: KES 150  \u00B7  Shop Net: KES 450"));
            inputs<QDoubleSpinBox>(d)[0]->setValue(1500);
            inputs<QDoubleSpinBox>(d)[1]->setValue(40);
            QCOMPARE(line->text(), QStringLiteral("Crew Payout: KES 600  \u00B7  Shop Net: KES 900"));
        });
    }

    // Queued, the plate as the store keeps it; checked out in the way the form shows when the
    // button is pressed, the row then naming the receipt. A crew share stored above the whole
    // price is shown as the price.
    void aVehicleIsQueuedAndPaid_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("storedShare"); // written over the stored ticket before the desk opens again
        QTest::addColumn<QString>("priced");
        QTest::newRow("cash") << "Cash" << -1.0 << "KES 600 (Crew: 150)";
        QTest::newRow("bank transfer") << "Bank Transfer" << -1.0 << "KES 600 (Crew: 150)";
        QTest::newRow("a share above the whole") << "M-Pesa" << 120.0 << "KES 600 (Crew: 600)";
    }
    void aVehicleIsQueuedAndPaid()
    {
        QFETCH(QString, mode);
        QFETCH(double, storedShare);
        QFETCH(QString, priced);
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, true, [&](QDialog* d) {
            inputShowing(d, "e.g. KDA 482P")->setText(QStringLiteral(" kda 482p "));
            inputShowing(d, "Assigned Washer Name")->setText(QStringLiteral("Kevin Mutua"));
            inputs<QComboBox>(d)[0]->setCurrentIndex(3);
            QCOMPARE(press(d), (QStringList{"Vehicle Queued \u2014 CAR-WSH-0001", "KDA 482P -> Detailing Bay"}));
            QCOMPARE(inputShowing(d, "e.g. KDA 482P")->text(), QString());
            QCOMPARE(inputShowing(d, "Assigned Washer Name")->text(), QStringLiteral("Kevin Mutua"));
        });
        if (storedShare >= 0) {
            QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(kWashKey).toUtf8()).array();
            QJsonObject ticket = list[0].toObject();
            ticket[QStringLiteral("washer_commission_percent")] = storedShare;
            list[0] = ticket;
            QVERIFY(f.store().setSecret(kWashKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        }
        inDesk(f, true, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("KDA 482P (Detailing Bay)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("Executive Full Wash & Vacuum \u00B7 Kevin Mutua"));
            QCOMPARE(cellText(t, 0, 3), priced);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In bay")); // the stored "in_bay" in words
            // The way of paying is read at the click, after the table was filled.
            inputs<QComboBox>(d)[1]->setCurrentText(mode);
            const QStringList paid = pressRowReadToast(d, 0, 5, QStringLiteral("Complete & Pay"));
            const CarWashBayQueueTicket w = f.store().getCarWashBayTickets(PosFixture::kTenant).at(0);
            QCOMPARE(paid, (QStringList{"Wash Completed \u2014 CAR-WSH-0001",
                                        QStringLiteral("Receipt %1 (KDA 482P)").arg(w.receipt_doc_number)}));
            FinancialDocument receipt;
            QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), w.receipt_doc_number,
                                                   &receipt));
            QCOMPARE(receipt.payment_method, mode);
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 ") + w.receipt_doc_number);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("completed"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // A row's step on a record that changed or went since the table was filled says the record
    // changed, stores nothing, and the table shows the list as stored; a banquet settled elsewhere
    // is not settled twice.
    void aStaleRowStepIsShownRefused_data()
    {
        QTest::addColumn<bool>("carWash");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("button");
        QTest::newRow("banquet gone") << false << false << "Settle Event";
        QTest::newRow("banquet settled elsewhere") << false << true << "Settle Event";
        QTest::newRow("wash paid elsewhere") << true << true << "Complete & Pay";
    }
    void aStaleRowStepIsShownRefused()
    {
        QFETCH(bool, carWash);
        QFETCH(bool, settled);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, carWash, [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("KBZ 101A"));
            press(d);
            QString before;
            if (carWash) {
                const QString id = f.store().getCarWashBayTickets(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().completeCarWashBayCheckout(PosFixture::kTenant, id, QStringLiteral("Cash")));
            } else if (settled) {
                const QString id = f.store().getBanquetEventOrders(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().settleBanquetEventBalance(PosFixture::kTenant, id, QStringLiteral("Cash")));
            } else {
                QVERIFY(f.store().setSecret(QStringLiteral("banquet_event_orders_") + PosFixture::kTenant,
                                            QStringLiteral("[]")));
            }
            const QString key = (carWash ? kWashKey : QStringLiteral("banquet_event_orders_") + PosFixture::kTenant);
            before = f.store().getSecret(key);
            const qsizetype documents = f.store().getDocuments(PosFixture::kTenant, QString()).size();
            const QStringList toast = pressRowReadToast(d, 0, 5, button);
            QCOMPARE(toast, recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList());
            QCOMPARE(f.store().getSecret(key), before);
            QCOMPARE(f.store().getDocuments(PosFixture::kTenant, QString()).size(), documents);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosBanquetCarWashDesks)
#include "tst_posbanquetcarwashdesks.moc"
