// A receipt a module's step issues comes out of the receipt printer as the till's does: the drawer
// kick travels with it for cash only, and the step's notice says whether it printed; with no
// receipt printer set up nothing is sent and the notice says where to print it instead.
#include "../CounterDeskSteps.h"
#include "PrintTargetStandIns.h"
#include "RawPrinterListener.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QByteArray kDrawerPulse("\x1B\x70\x00", 3);

// Where pictures are asked for, the desk at the laptop's size, and its notice once shown.
void sizeForShot(QDialog* d)
{
    if (!qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT"))
        d->resize(1366, 768);
}
void shootNotice(QDialog* d)
{
    if (qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT"))
        return;
    QTest::qWait(600); // the notice fades in
    QString name = QStringLiteral("module-receipt-%1.png").arg(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(saveShotIfAsked(grabAsShown(d), name.replace(u' ', u'-').remove(u',')));
}

// One module's step that issues a receipt, paid the way given; the step's toast.
using ReceiptStep = std::function<QStringList(PosFixture&, const QString& method)>;

// The desk titled `title` opened by `open`, `act` run on it for the toast it leaves.
QStringList onDesk(const char* title, const std::function<void()>& open, const std::function<QStringList(QDialog*)>& act)
{
    QStringList toast;
    inDeskDialog(
        QString::fromUtf8(title),
        [&](QDialog* d) {
            sizeForShot(d);
            toast = act(d);
            shootNotice(d);
        },
        open);
    return toast;
}

QStringList laundryCollect(PosFixture& f, const QString& method)
{
    return onDesk("Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)",
                  [&f] { f.page().openLaundryGarmentTicketsDialog(); }, [&](QDialog* d) {
                      inputShowing(d, "Customer Full Name")->setText(QStringLiteral("Njeri Wambui"));
                      inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("3 Shirts"));
                      inputs<QDoubleSpinBox>(d)[0]->setValue(1800);
                      inputs<QDoubleSpinBox>(d)[1]->setValue(0); // no deposit: the pickup issues the one receipt
                      press(d);
                      pressRowReadToast(d, 0, 5, QStringLiteral("Hang Ready"));
                      answerPrompts({method}, nullptr);
                      return pressRowReadToast(d, 0, 5, QStringLiteral("Collect & Pay"));
                  });
}

QStringList hotelCheckout(PosFixture& f, const QString& method)
{
    return onDesk("Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)",
                  [&f] { f.page().openHotelRoomFoliosDialog(); }, [&](QDialog* d) {
                      inputs<QDoubleSpinBox>(d)[1]->setValue(0); // no deposit: the checkout issues the one receipt
                      inputShowing(d, "e.g. RM-104")->setText(QStringLiteral("RM-104"));
                      inputShowing(d, "Guest Full Name")->setText(QStringLiteral("Wanjiru Kamau"));
                      inputShowing(d, "National ID / Passport #")->setText(QStringLiteral("A1234567"));
                      press(d);
                      answerPrompts({method}, nullptr);
                      return pressRowReadToast(d, 0, 5, QStringLiteral("Checkout"), true);
                  });
}

QStringList tokenVend(PosFixture& f, const QString& method)
{
    return onDesk("Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)",
                  [&f] { f.page().openPrepaidKwhTokenVendingDialog(); }, [&](QDialog* d) {
                      inputShowing(d, "Tenant / Apartment Unit")->setText(QStringLiteral("Block C Unit 4"));
                      // The way it is paid is the form's.
                      if (QComboBox* paidBy = d->findChild<QComboBox*>(QStringLiteral("PaymentMethodChoice")))
                          paidBy->setCurrentText(method);
                      return press(d);
                  });
}

} // namespace

Q_DECLARE_METATYPE(ReceiptStep)

class TstModuleReceiptsOnPaper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The step's receipt on a raw receipt printer with its drawer on the printer: one job naming the
    // receipt, with the drawer's kick only when it took cash; with no receipt printer no job, and
    // the notice says it did not print and where to print it, never that it did.
    void aModuleReceiptPrintsAsTheTillsDoes_data()
    {
        QTest::addColumn<ReceiptStep>("step");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("printer"); // a receipt printer is set up
        QTest::addColumn<bool>("pulse");   // the job carries the drawer's kick
        QTest::newRow("laundry collect, cash") << ReceiptStep(laundryCollect) << "Cash" << true << true;
        QTest::newRow("laundry collect, card") << ReceiptStep(laundryCollect) << "Card" << true << false;
        QTest::newRow("hotel checkout, M-Pesa") << ReceiptStep(hotelCheckout) << "M-Pesa" << true << false;
        QTest::newRow("hotel checkout, cash") << ReceiptStep(hotelCheckout) << "Cash" << true << true;
        QTest::newRow("token vend, cash") << ReceiptStep(tokenVend) << "Cash" << true << true;
        QTest::newRow("token vend, M-Pesa") << ReceiptStep(tokenVend) << "M-Pesa" << true << false;
        QTest::newRow("laundry collect, cash, no printer") << ReceiptStep(laundryCollect) << "Cash" << false << false;
        QTest::newRow("hotel checkout, card, no printer") << ReceiptStep(hotelCheckout) << "Card" << false << false;
    }
    void aModuleReceiptPrintsAsTheTillsDoes()
    {
        QFETCH(ReceiptStep, step);
        QFETCH(QString, method);
        QFETCH(bool, printer);
        QFETCH(bool, pulse);
        PosFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        // The shop's hardware, where the main window keeps it.
        auto* hardware = new HardwareManager(&f.store(), f.page().window());
        HardwareRoleConfig config;
        config.receipt_printer_uri = printer ? listener.uri() : QStringLiteral("disabled");
        config.cash_drawer_mode = "printer_rj11";
        hardware->saveConfig(config);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));

        const QString toast = step(f, method).join(u'\n');
        const QList<FinancialDocument> receipts = f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt"));
        QCOMPARE(receipts.size(), 1);
        const FinancialDocument receipt = receipts.first();
        QCOMPARE(receipt.payment_method, method);
        if (printer)
            QVERIFY(listener.waitForJobs(1));
        QCOMPARE(listener.connectionCount(), printer ? 1 : 0);
        QCOMPARE(listener.jobs().size(), printer ? 1 : 0);
        if (printer) {
            QVERIFY(listener.jobs().first().contains(receipt.doc_number.toLatin1()));
            QCOMPARE(listener.jobs().first().contains(kDrawerPulse), pulse);
        }
        QVERIFY(targets->dialogTitles.isEmpty()); // nothing asked where to print
        QVERIFY2(toast.contains(QLatin1String("Receipt printed")) == printer, qPrintable(toast));
        QVERIFY2(toast.contains(QLatin1String("Cashbox opened")) == pulse, qPrintable(toast));
        QVERIFY2(toast.endsWith(QLatin1String("\nReceipt not printed: no receipt printer is set up; reprint it from "
                                              "Documents"))
                     == !printer,
                 qPrintable(toast));
    }
};

ZUVENIKA_TEST_MAIN(TstModuleReceiptsOnPaper)
#include "tst_modulereceiptsonpaper.moc"
