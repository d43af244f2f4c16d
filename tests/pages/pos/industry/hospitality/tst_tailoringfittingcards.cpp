// The tailoring desk of the sale screen on the real page and store: a measurement card saved with
// its fabric, fee and deposit, marked ready for fitting once sewn and collected against a receipt;
// a step the store refuses says so and leaves the table and the stored cards as they were.
#include "../../../industry/IndustryDialogDriver.h"
#include "../../PosFixture.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QtTest/QTest>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kTailoringTitle =
    QStringLiteral("Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)");
const QString kTailoringKey = QStringLiteral("tailoring_fitting_cards_") + PosFixture::kTenant;
enum TailoringColumn {
    kTailoringNumber,
    kTailoringClient,
    kTailoringFabric,
    kTailoringPrice,
    kTailoringStatus,
    kTailoringAction
};

void inTailoring(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kTailoringTitle, act, [&f] { f.page().openTailoringFittingCardsDialog(); });
}

QLabel* tailoringBalanceLine(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Balance Due on Collection: ")))
            return l;
    return nullptr;
}

// The fee and deposit boxes of the form, in that order.
QDoubleSpinBox* tailoringFee(QDialog* d)
{
    return inputs<QDoubleSpinBox>(d)[1];
}

QDoubleSpinBox* tailoringDeposit(QDialog* d)
{
    return inputs<QDoubleSpinBox>(d)[2];
}

TailoringMeasurementFittingCard tailoringCardStored(PosFixture& f, const QString& client, double price, double deposit,
                                                    double yardage = 3.5)
{
    TailoringMeasurementFittingCard c;
    c.client_name = client;
    c.garment_description = QStringLiteral("3-Piece Wedding Suit");
    c.measurements_summary = QStringLiteral("Chest 42, Waist 34");
    c.fabric_yardage_meters = yardage;
    c.agreed_tailoring_price = price;
    c.deposit_paid = deposit;
    QString error;
    if (!faceOf<HospitalityVault>(f.whole()).createTailoringFittingCard(PosFixture::kTenant, c, &error))
        qWarning("card not stored: %s", qPrintable(error));
    return c;
}

int tailoringReceipts(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size());
}

FinancialDocument tailoringReceiptNumbered(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")))
        if (doc.doc_number == number)
            return doc;
    return {};
}

} // namespace

class TstTailoringFittingCards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        UiKit::clearArmedModuleHost();
    }

    // The price cell names what the client still owes at collection, never below nothing and
    // with a deposit stored below nothing taking nothing off; the fabric is a plain length of one
    // decimal, however long.
    void aCardShowsItsBalanceAndFabric_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("yardage");
        QTest::addColumn<QString>("priceCell");
        QTest::addColumn<QString>("fabricCell");
        QTest::newRow("part paid") << 18500.0 << 8000.0 << 3.5 << "KES 18,500 (Bal: 10,500)"
                                   << "Chest 42, Waist 34 (3.5 m)";
        QTest::newRow("long bolt") << 18500.0 << 8000.0 << 1200.0 << "KES 18,500 (Bal: 10,500)"
                                   << "Chest 42, Waist 34 (1200.0 m)";
        QTest::newRow("deposit of the whole fee") << 5000.0 << 5000.0 << 4.0 << "KES 5,000 (Bal: 0)"
                                                  << "Chest 42, Waist 34 (4.0 m)";
        QTest::newRow("deposit below nothing") << 18500.0 << -500.0 << 3.5 << "KES 18,500 (Bal: 18,500)"
                                               << "Chest 42, Waist 34 (3.5 m)";
    }
    void aCardShowsItsBalanceAndFabric()
    {
        QFETCH(double, price);
        QFETCH(double, deposit);
        QFETCH(double, yardage);
        QFETCH(QString, priceCell);
        QFETCH(QString, fabricCell);
        PosFixture f;
        QVERIFY(f.open());
        const TailoringMeasurementFittingCard c =
            tailoringCardStored(f, QStringLiteral("Wanjiru Kamau"), price, deposit, yardage);
        // The deposit is receipted as it is taken, never below nothing (above the price it is refused).
        QCOMPARE(c.deposit_paid, std::clamp(deposit, 0.0, price));
        inTailoring(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, kTailoringNumber), QStringLiteral("TLR-FIT-0001"));
            QVERIFY(cellBold(t, 0, kTailoringNumber));
            QCOMPARE(cellText(t, 0, kTailoringClient), QStringLiteral("Wanjiru Kamau \u2014 3-Piece Wedding Suit"));
            QCOMPARE(cellText(t, 0, kTailoringFabric), fabricCell);
            QCOMPARE(cellText(t, 0, kTailoringPrice), priceCell);
            QCOMPARE(cellText(t, 0, kTailoringStatus), QStringLiteral("Cutting sewing"));
        });
    }

    // The line under the form is what the client will owe at collection, in the desk's currency,
    // as the fee and deposit change and never below nothing; a saved card takes that currency and
    // the form as typed, trimmed, and the three texts are emptied for the next client while the
    // numbers stay.
    void theFormSavesACardInTheDeskCurrency_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("currency");
        QTest::newRow("shillings") << "KES"
                                   << "KES";
        QTest::newRow("dollars") << "USD"
                                 << "USD";
        QTest::newRow("no base currency") << ""
                                          << "KES";
    }
    void theFormSavesACardInTheDeskCurrency()
    {
        QFETCH(QString, base);
        QFETCH(QString, currency);
        PosFixture f;
        QVERIFY(f.open(base));
        inTailoring(f, [&](QDialog* d) {
            QLabel* line = tailoringBalanceLine(d);
            QVERIFY(line);
            QCOMPARE(line->text(), QStringLiteral("Balance Due on Collection: %1 10,500").arg(currency));
            QCOMPARE(tailoringFee(d)->prefix(), currency + u' ');
            QCOMPARE(tailoringDeposit(d)->prefix(), currency + u' ');
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), 3.5);
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->suffix(), QStringLiteral(" m"));
            tailoringDeposit(d)->setValue(20000);
            QCOMPARE(line->text(), QStringLiteral("Balance Due on Collection: %1 0").arg(currency));
            tailoringFee(d)->setValue(32000);
            QCOMPARE(line->text(), QStringLiteral("Balance Due on Collection: %1 12,000").arg(currency));

            inputShowing(d, "Client Full Name")->setText(QStringLiteral("  Amina Hassan "));
            inputShowing(d, "e.g. 3-Piece Wedding Suit / Kitenge Dress")->setText(QStringLiteral(" Kitenge Dress "));
            inputShowing(d, "e.g. Chest 42, Waist 34, Sleeve 25, Length 31")
                ->setText(QStringLiteral(" Bust 36, Waist 28 "));
            inputs<QDoubleSpinBox>(d)[0]->setValue(4.5);
            QCOMPARE(press(d), (QStringList{"Fitting Card Saved \u2014 TLR-FIT-0001", "Amina Hassan"}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(inputShowing(d, "Client Full Name")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. 3-Piece Wedding Suit / Kitenge Dress")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. Chest 42, Waist 34, Sleeve 25, Length 31")->text(), QString());
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), 4.5);
            QCOMPARE(tailoringFee(d)->value(), 32000.0);
            QCOMPARE(tailoringDeposit(d)->value(), 20000.0);
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, kTailoringFabric), QStringLiteral("Bust 36, Waist 28 (4.5 m)"));
            QCOMPARE(cellText(t, 0, kTailoringPrice), QStringLiteral("%1 32,000 (Bal: 12,000)").arg(currency));
        });
        const std::vector<TailoringMeasurementFittingCard> cards =
            faceOf<HospitalityVault>(f.whole()).getTailoringFittingCards(PosFixture::kTenant);
        QCOMPARE(cards.size(), std::size_t(1));
        const TailoringMeasurementFittingCard& c = cards.front();
        QCOMPARE(c.client_name, QStringLiteral("Amina Hassan"));
        QCOMPARE(c.garment_description, QStringLiteral("Kitenge Dress"));
        QCOMPARE(c.measurements_summary, QStringLiteral("Bust 36, Waist 28"));
        QCOMPARE(c.fabric_yardage_meters, 4.5);
        QCOMPARE(c.agreed_tailoring_price, 32000.0);
        QCOMPARE(c.deposit_paid, 20000.0);
        QCOMPARE(c.currency, currency);
        QCOMPARE(c.status, QStringLiteral("cutting_sewing"));
    }

    // A card through its steps: "Ready Fit" offered only while it is being sewn and quiet when
    // done, "Collect & Pay" in both earlier states, then the row holds the receipt's number and no
    // button. The collection is receipted by M-Pesa.
    void aCardIsFittedAndCollected_data()
    {
        QTest::addColumn<bool>("fittedFirst");
        QTest::newRow("fitted, then collected") << true;
        QTest::newRow("collected straight from the workshop") << false;
    }
    void aCardIsFittedAndCollected()
    {
        QFETCH(bool, fittedFirst);
        PosFixture f;
        QVERIFY(f.open());
        tailoringCardStored(f, QStringLiteral("Otieno Brian"), 18500, 8000);
        inTailoring(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowButtonTexts(t, 0, kTailoringAction, false), (QStringList{"Ready Fit", "Collect & Pay"}));
            QCOMPARE(rowWidgetButton(t, 0, kTailoringAction, QStringLiteral("Ready Fit"))->objectName(),
                     QStringLiteral("AccentBtn"));
            QCOMPARE(rowWidgetButton(t, 0, kTailoringAction, QStringLiteral("Collect & Pay"))->objectName(),
                     QStringLiteral("PrimaryBtn"));
            if (fittedFirst) {
                QCOMPARE(pressRowReadToast(d, 0, kTailoringAction, QStringLiteral("Ready Fit")), QStringList());
                QCOMPARE(cellText(t, 0, kTailoringStatus), QStringLiteral("Ready for fitting"));
                QCOMPARE(rowButtonTexts(t, 0, kTailoringAction, false), QStringList{"Collect & Pay"});
            }
            const int receiptsBefore = tailoringReceipts(f);
            const QStringList collected = pressRowReadToast(d, 0, kTailoringAction, QStringLiteral("Collect & Pay"));
            const TailoringMeasurementFittingCard c =
                faceOf<HospitalityVault>(f.whole()).getTailoringFittingCards(PosFixture::kTenant).at(0);
            QVERIFY(!c.collection_receipt_number.isEmpty());
            QCOMPARE(collected,
                     (QStringList{"Garment Collected \u2014 TLR-FIT-0001", "Receipt " + c.collection_receipt_number + receiptNotPrinted()}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(tailoringReceipts(f), receiptsBefore + 1);
            QCOMPARE(tailoringReceiptNumbered(f, c.collection_receipt_number).payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(c.status, QStringLiteral("collected"));
            QCOMPARE(cellText(t, 0, kTailoringStatus), QStringLiteral("Collected"));
            QCOMPARE(cellText(t, 0, kTailoringAction), QStringLiteral("\u2713 ") + c.collection_receipt_number);
            QCOMPARE(rowButtonTexts(t, 0, kTailoringAction, false), QStringList());
        });
    }

    // The store's refusal of the form under its own title, the table as it was filled (its buttons
    // still there); a row's step on a card collected or gone since the fill says the record
    // changed, the table filled again. Either way the stored cards byte for byte, no receipt, and
    // what was typed kept.
    void refusedStepsChangeNothing_data()
    {
        QTest::addColumn<QString>("step");  // the row's button; empty: the form's save
        QTest::addColumn<int>("elsewhere"); // 0 nothing, 1 the card collected, 2 every card deleted
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("card without a garment")
            << QString() << 0
            << QStringList{"Fitting Card Blocked",
                           "Enter client name, garment description, and agreed tailoring price."};
        QTest::newRow("fitting a card collected elsewhere") << "Ready Fit" << 1 << recordChangedToast();
        QTest::newRow("collecting a card collected elsewhere") << "Collect & Pay" << 1 << recordChangedToast();
        QTest::newRow("fitting a card gone") << "Ready Fit" << 2 << recordChangedToast();
        QTest::newRow("collecting a card gone") << "Collect & Pay" << 2 << recordChangedToast();
    }
    void refusedStepsChangeNothing()
    {
        QFETCH(QString, step);
        QFETCH(int, elsewhere);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        const TailoringMeasurementFittingCard c = tailoringCardStored(f, QStringLiteral("Otieno Brian"), 18500, 8000);
        inTailoring(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            if (elsewhere == 1)
                QVERIFY(faceOf<HospitalityVault>(f.whole()).advanceOrCollectTailoringCard(
                    PosFixture::kTenant, c.id, QStringLiteral("collected"), QStringLiteral("Cash"), nullptr, nullptr));
            if (elsewhere == 2)
                QVERIFY(f.store().setSecret(kTailoringKey, QStringLiteral("[]")));
            const QString before = f.store().getSecret(kTailoringKey);
            const int receipts = tailoringReceipts(f);
            inputShowing(d, "Client Full Name")->setText(QStringLiteral("Njeri Wambui"));
            if (step.isEmpty())
                QCOMPARE(press(d), toast);
            else
                QCOMPARE(pressRowReadToast(d, 0, kTailoringAction, step), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kTailoringKey), before);
            QCOMPARE(tailoringReceipts(f), receipts);
            QCOMPARE(inputShowing(d, "Client Full Name")->text(), QStringLiteral("Njeri Wambui"));
            QCOMPARE(tailoringFee(d)->value(), 18500.0);
            QCOMPARE(rowCount(t), elsewhere == 2 ? 0 : 1);
            if (elsewhere == 1) {
                QCOMPARE(rowButtonTexts(t, 0, kTailoringAction, false), QStringList());
                return;
            }
            if (elsewhere == 2)
                return;
            QCOMPARE(cellText(t, 0, kTailoringStatus), QStringLiteral("Cutting sewing"));
            QCOMPARE(rowButtonTexts(t, 0, kTailoringAction, false), (QStringList{"Ready Fit", "Collect & Pay"}));
        });
    }

    // Hosted view-only, both row buttons are disabled with the host's tip, also on a fill made
    // while the desk is open, and a click that reaches one anyway meets the write check first:
    // nothing stored, no receipt.
    void viewOnlyDisablesBothRowButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ready fit") << "Ready Fit";
        QTest::newRow("collect") << "Collect & Pay";
    }
    void viewOnlyDisablesBothRowButtons()
    {
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        tailoringCardStored(f, QStringLiteral("Otieno Brian"), 18500, 8000);
        const QString stored = f.store().getSecret(kTailoringKey);
        const int receipts = tailoringReceipts(f);
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        f.page(); // made before the host is armed
        const std::pair<bool, QString> disabled{false, QString::fromUtf8(UiKit::kViewOnlyButtonTip)};
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                QCOMPARE(rowButtonState(t, 0, kTailoringAction, button, false), disabled);
                static_cast<RegisterDialog*>(d)->refill();
                QCOMPARE(rowButtonState(t, 0, kTailoringAction, button, false), disabled);
                clearToastsOn(d->window());
                emit rowWidgetButton(t, 0, kTailoringAction, button)->clicked();
                QCoreApplication::processEvents();
                QVERIFY(newestToastIsWarningOn(d->window()));
            },
            [&] { f.page().openTailoringFittingCardsDialog(); }, true);
        QVERIFY(shown);
        QCOMPARE(f.store().getSecret(kTailoringKey), stored);
        QCOMPARE(tailoringReceipts(f), receipts);
    }
};

ZUVENIKA_TEST_MAIN(TstTailoringFittingCards)
#include "tst_tailoringfittingcards.moc"
