// The car-wash desk of the sale screen on the real page and store: a vehicle queued with the
// crew's share and checked out the way the form shows at the click. A refused step says so and
// changes nothing.
#include "PayoutAnswers.h"
#include "../CounterDeskSteps.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kCarWash = QStringLiteral("Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)");
const QString kWashKey = QStringLiteral("car_wash_bay_tickets_") + PosFixture::kTenant;

void inCarWash(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kCarWash, act, [&f] { f.page().openCarWashBayQueueDialog(); });
}

} // namespace

class TstCarWashBayQueue : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The line under the form splits the fee between the crew and the shop as the two boxes change.
    void theCrewsShareFollowsTheForm()
    {
        PosFixture f;
        QVERIFY(f.open());
        inCarWash(f, [&](QDialog* d) {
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
        // The notice's last line: the crew's share is paid from the drawer, below 0 where the wash
        // was not paid into it.
        QTest::addColumn<QString>("below");
        QTest::newRow("cash") << "Cash" << -1.0 << "KES 600 (Crew: 150)" << QString();
        QTest::newRow("bank transfer") << "Bank Transfer" << -1.0 << "KES 600 (Crew: 150)"
                                       << PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -150);
        QTest::newRow("a share above the whole") << "M-Pesa" << 120.0 << "KES 600 (Crew: 600)"
                                                 << PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -600);
    }
    void aVehicleIsQueuedAndPaid()
    {
        QFETCH(QString, mode);
        QFETCH(double, storedShare);
        QFETCH(QString, priced);
        QFETCH(QString, below);
        PosFixture f;
        QVERIFY(f.open());
        inCarWash(f, [&](QDialog* d) {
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
            QVERIFY(
                f.store().setSecret(kWashKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        }
        inCarWash(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("KDA 482P (Detailing Bay)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("Executive Full Wash & Vacuum \u00B7 Kevin Mutua"));
            QCOMPARE(cellText(t, 0, 3), priced);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In bay")); // the stored "in_bay" in words
            // The way of paying is read at the click, after the table was filled.
            inputs<QComboBox>(d)[1]->setCurrentText(mode);
            const QStringList paid = pressRowReadToast(d, 0, 5, QStringLiteral("Complete & Pay"));
            const CarWashBayQueueTicket w =
                faceOf<HospitalityVault>(f.whole()).getCarWashBayTickets(PosFixture::kTenant).at(0);
            QCOMPARE(paid, (QStringList{"Wash Completed \u2014 CAR-WSH-0001",
                                        QStringLiteral("Receipt %1 (KDA 482P)").arg(w.receipt_doc_number) + below
                                            + receiptNotPrinted()}));
            FinancialDocument receipt;
            QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), w.receipt_doc_number,
                                                   &receipt));
            QCOMPARE(receipt.payment_method, mode);
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 ") + w.receipt_doc_number);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Completed"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // A row's step on a record that changed or went since the table was filled says the record
    // changed, stores nothing, and the table shows the list as stored.
    void aStaleRowStepIsShownRefused()
    {
        PosFixture f;
        QVERIFY(f.open());
        checkStaleRowStepRefused(
            f, kWashKey, QStringLiteral("Complete & Pay"),
            [&] {
                const QString id =
                    faceOf<HospitalityVault>(f.whole()).getCarWashBayTickets(PosFixture::kTenant).at(0).id;
                return faceOf<HospitalityVault>(f.whole()).completeCarWashBayCheckout(PosFixture::kTenant, id,
                                                                                      QStringLiteral("Cash"));
            },
            [&f](const std::function<void(QDialog*)>& act) { inCarWash(f, act); });
    }
};

ZUVENIKA_TEST_MAIN(TstCarWashBayQueue)
#include "tst_carwashbayqueue.moc"
