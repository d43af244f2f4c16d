// A receipt a module's step issues comes out of the receipt printer as the till's does: the drawer
// kick travels with it for cash only, and the step's notice says whether it printed; with no
// receipt printer set up nothing is sent and the notice says where to print it instead. Where a
// printer is set up the notice carries a button that prints it (again); a receipt handed to a print
// queue gets a second notice once the queue has done with it; an item line longer than the roll is
// on the paper whole, wrapped to the roll's width.
#include "../CounterDeskSteps.h"
#include "ModalDriver.h"
#include "PrintTargetStandIns.h"
#include "PrivateCups.h"
#include "RawPrinterListener.h"
#include "RefusingPort.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "pages/documents/DocumentsPage.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include <QMessageBox>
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
// `what` names the notice (none: the test's row, or the test where it has no rows).
void shootNotice(QDialog* d, QString what = QString())
{
    if (qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT"))
        return;
    QTest::qWait(600); // the notice fades in
    if (what.isEmpty())
        what = QString::fromUtf8(QTest::currentDataTag());
    if (what.isEmpty())
        what = QString::fromUtf8(QTest::currentTestFunction());
    QString name = QStringLiteral("module-receipt-%1.png").arg(what);
    QVERIFY(saveShotIfAsked(grabAsShown(d), name.replace(u' ', u'-').remove(u',')));
}

// What is done on the desk once the step's notice shows, before it closes (nothing: none).
using OnNotice = std::function<void(QDialog*)>;
// One module's step that issues a receipt, paid the way given; the step's toast.
using ReceiptStep = std::function<QStringList(PosFixture&, const QString& method, const OnNotice& then)>;

// The desk titled `title` opened by `open`, `act` run on it for the toast it leaves.
QStringList onDesk(const char* title, const std::function<void()>& open, const std::function<QStringList(QDialog*)>& act,
                   const OnNotice& then)
{
    QStringList toast;
    inDeskDialog(
        QString::fromUtf8(title),
        [&](QDialog* d) {
            sizeForShot(d);
            toast = act(d);
            shootNotice(d);
            if (then)
                then(d);
        },
        open);
    return toast;
}

// The shop's hardware, where the main window keeps it: the receipt printer given, its roll, and
// the drawer on the printer.
HardwareManager* counterHardware(PosFixture& f, const QString& printer, const QString& paper = QStringLiteral("80mm"),
                                 bool printsEveryReceipt = true)
{
    auto* hardware = new HardwareManager(&f.store(), f.page().window());
    HardwareRoleConfig config;
    config.receipt_printer_uri = printer;
    config.receipt_paper_width = paper;
    config.auto_print_pos_receipt = printsEveryReceipt;
    config.cash_drawer_mode = "printer_rj11";
    hardware->saveConfig(config);
    return hardware;
}

// Presses the newest notice's button and reads the notice it leaves (the pressed one gone).
QStringList pressNoticeButton(QDialog* d)
{
    QPushButton* button = toastButtonOn(d->window());
    if (!button)
        return {};
    button->click();
    for (QFrame* card : d->window()->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
        if (!card->isVisible())
            delete card;
    return toastTextsOn(d->window());
}

QStringList laundryCollectOf(PosFixture& f, const QString& method, const OnNotice& then, const QString& garments)
{
    return onDesk("Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)",
                  [&f] { f.page().openLaundryGarmentTicketsDialog(); }, [&](QDialog* d) {
                      inputShowing(d, "Customer Full Name")->setText(QStringLiteral("Njeri Wambui"));
                      inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(garments);
                      inputs<QDoubleSpinBox>(d)[0]->setValue(1800);
                      inputs<QDoubleSpinBox>(d)[1]->setValue(0); // no deposit: the pickup issues the one receipt
                      press(d);
                      pressRowReadToast(d, 0, 5, QStringLiteral("Hang Ready"));
                      answerPrompts({method}, nullptr);
                      return pressRowReadToast(d, 0, 5, QStringLiteral("Collect & Pay"));
                  }, then);
}

QStringList laundryCollect(PosFixture& f, const QString& method, const OnNotice& then)
{
    return laundryCollectOf(f, method, then, QStringLiteral("3 Shirts"));
}

QStringList hotelCheckout(PosFixture& f, const QString& method, const OnNotice& then)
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
                  }, then);
}

QStringList tokenVend(PosFixture& f, const QString& method, const OnNotice& then)
{
    return onDesk("Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)",
                  [&f] { f.page().openPrepaidKwhTokenVendingDialog(); }, [&](QDialog* d) {
                      inputShowing(d, "Tenant / Apartment Unit")->setText(QStringLiteral("Block C Unit 4"));
                      // The way it is paid is the form's.
                      if (QComboBox* paidBy = d->findChild<QComboBox*>(QStringLiteral("PaymentMethodChoice")))
                          paidBy->setCurrentText(method);
                      return press(d);
                  }, then);
}

// A desk whose form's action posts what it shows, the client typed into the box hinted `hint`.
QStringList postOn(const char* title, const std::function<void()>& open, const char* hint, const QString& client,
                   const OnNotice& then)
{
    return onDesk(title, open, [&](QDialog* d) {
        inputShowing(d, hint)->setText(client);
        return press(d);
    }, then);
}

// The three desks whose step receipts the co-pay beside the insurer's claim invoice it posts (their
// forms' own shares: a part on the insurer); the co-pay is taken by M-Pesa.
QStringList therapyEnrol(PosFixture& f, const QString&, const OnNotice& then)
{
    return postOn("Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)",
                  [&f] { f.page().openPediatricTherapyIepDialog(); }, "Child Name & Therapy Track (e.g. Speech & OT)",
                  QStringLiteral("Baraka Mwangi \u00B7 Speech & OT"), then);
}

QStringList physioEnrol(PosFixture& f, const QString&, const OnNotice& then)
{
    return postOn("Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
                  [&f] { f.page().openPhysioRehabCarePlansDialog(); },
                  "Patient Name & Clinical Diagnosis (e.g. Post-ACL Knee Rehab)",
                  QStringLiteral("Achieng Odhiambo \u00B7 Post-ACL Knee Rehab"), then);
}

QStringList dentalBill(PosFixture& f, const QString&, const OnNotice& then)
{
    return postOn("Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)",
                  [&f] { f.page().openDentalToothChartDialog(); }, "Patient Name", QStringLiteral("Amina Otieno"), then);
}

// The lines of a raw receipt job under the item heading's rule, down to the rule under the items.
QStringList itemLines(const QByteArray& job, int width)
{
    const QList<QByteArray> lines = job.split('\n');
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith("ITEM"))
        ++at;
    QStringList out;
    for (at += 2; at < lines.size() && lines[at] != QByteArray(width, '-'); ++at)
        out << QString::fromLatin1(lines[at]);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(ReceiptStep)

class TstModuleReceiptsOnPaper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The step's receipt on a raw receipt printer with its drawer on the printer: one job naming the
    // receipt, with the drawer's kick only when it took cash, and the notice offers to print it
    // again; with no receipt printer no job, and the notice says it did not print and where to
    // print it, never that it did, with no button. A co-pay receipted beside the insurer's claim
    // invoice the step posts prints as a receipt alone does.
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
        QTest::newRow("therapy plan co-pay beside its claim") << ReceiptStep(therapyEnrol) << "M-Pesa" << true << false;
        QTest::newRow("physio plan co-pay beside its claim") << ReceiptStep(physioEnrol) << "M-Pesa" << true << false;
        QTest::newRow("dental co-pay beside its claim") << ReceiptStep(dentalBill) << "M-Pesa" << true << false;
        QTest::newRow("laundry collect, cash, no printer") << ReceiptStep(laundryCollect) << "Cash" << false << false;
        QTest::newRow("hotel checkout, card, no printer") << ReceiptStep(hotelCheckout) << "Card" << false << false;
        QTest::newRow("dental co-pay, no printer") << ReceiptStep(dentalBill) << "M-Pesa" << false << false;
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
        counterHardware(f, printer ? listener.uri() : QStringLiteral("disabled"));
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));

        QString offered = QStringLiteral("(none)");
        const QString toast = step(f, method, [&offered](QDialog* d) {
                                  if (QPushButton* button = toastButtonOn(d->window()))
                                      offered = button->text();
                              }).join(u'\n');
        const QList<FinancialDocument> receipts =
            f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt"));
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
        QCOMPARE(offered, printer ? QStringLiteral("Print Again") : QStringLiteral("(none)"));
    }

    // The notice's button prints the receipt through the till's run again: one more job at the
    // printer, never the drawer's kick (no money changes hands), and a notice of its own that says
    // how it went and offers the same. Where the first did not print, the notice says why, with no
    // word of Documents, and its button prints it.
    void theNoticePrintsTheReceipt_data()
    {
        QTest::addColumn<QString>("printer"); // "listener", "refusing"
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("everyReceipt"); // the shop prints every receipt by itself
        QTest::addColumn<QString>("first");   // the step notice's line on the paper
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("jobs");        // at the printer once the button is pressed
        QTest::addColumn<QString>("then");    // the button's notice's line
        QTest::newRow("printed, printed again")
            << "listener" << "Cash" << true << "Receipt printed on " << "Print Again" << 2 << "Receipt printed on ";
        QTest::newRow("printed only when asked")
            << "listener" << "Card" << false << "Receipt not printed: receipts print only when asked in Settings"
            << "Print Receipt" << 1 << "Receipt printed on ";
        QTest::newRow("printer off") << "refusing" << "Card" << true << "Receipt NOT printed on tcp://127.0.0.1:" << "Print Receipt"
                                     << 0 << "Receipt NOT printed on tcp://127.0.0.1:";
    }
    void theNoticePrintsTheReceipt()
    {
        QFETCH(QString, printer);
        QFETCH(QString, method);
        QFETCH(bool, everyReceipt);
        QFETCH(QString, first);
        QFETCH(QString, button);
        QFETCH(int, jobs);
        QFETCH(QString, then);
        PosFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        RefusingPort off;
        const QString uri = printer == QLatin1String("refusing") ? QStringLiteral("tcp://127.0.0.1:%1").arg(off.port())
                                                                 : listener.uri();
        counterHardware(f, uri, QStringLiteral("80mm"), everyReceipt);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));

        QString offered;
        QStringList again;
        bool warns = false;
        const QStringList toast = laundryCollect(f, method, [&](QDialog* d) {
            QPushButton* b = toastButtonOn(d->window());
            QVERIFY(b);
            offered = b->text();
            if (everyReceipt && printer == QLatin1String("listener"))
                QVERIFY(listener.waitForJobs(1));
            again = pressNoticeButton(d);
            warns = newestToastIsWarningOn(d->window());
            // The notice of a print again offers it again.
            QVERIFY(toastButtonOn(d->window()));
            shootNotice(d, QStringLiteral("printed-again-") + QString::fromUtf8(QTest::currentDataTag()));
        });
        const QString receipt =
            f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).first().doc_number;
        QCOMPARE(offered, button);
        QVERIFY2(toast.value(1).contains(u'\n' + first), qPrintable(toast.join(u'|')));
        QVERIFY2(!toast.join(u'\n').contains(QLatin1String("Documents")), qPrintable(toast.join(u'\n')));
        if (jobs > 0)
            QVERIFY(listener.waitForJobs(jobs));
        QTest::qWait(200); // no further job comes
        QCOMPARE(listener.jobs().size(), jobs);
        // The drawer opened with the step's cash receipt only.
        for (int j = 0; j < jobs; ++j)
            QCOMPARE(listener.jobs().at(j).contains(kDrawerPulse), j == 0 && method == QLatin1String("Cash"));
        QCOMPARE(again.value(0), QStringLiteral("Receipt ") + receipt);
        QVERIFY2(again.value(1).startsWith(then), qPrintable(again.join(u'|')));
        QVERIFY2(!again.join(u'\n').contains(QLatin1String("Documents")), qPrintable(again.join(u'\n')));
        QCOMPARE(warns, jobs == 0);
    }

    // A receipt handed to a print queue of the shop's printing system is said to be still printing
    // at the step; once the queue has delivered it, a second notice says it printed, as the till's does.
    void aQueuedReceiptIsFollowedToItsEnd()
    {
        PrivateCups cups;
        QString why;
        QVERIFY2(cups.start(&why), qPrintable("cupsd could not start: " + why));
        // A driver queue on the printer's plain address: it asks the printer first, so the job is
        // still at work when the step's notice shows.
        RawPrinterListener listener;
        const QString ppd = cups.thermalDriverPpd();
        QVERIFY(listener.listenOn() && !ppd.isEmpty() && cups.addQueue("Office", listener.serverPort(), ppd, QString()));
        PosFixture f;
        QVERIFY(f.open());
        counterHardware(f, QStringLiteral("spool://Office"));
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));

        QStringList update;
        const QStringList toast = laundryCollect(f, QStringLiteral("Card"), [&](QDialog* d) {
            QTRY_VERIFY_WITH_TIMEOUT(toastTextsOn(d->window()).value(0).startsWith(QLatin1String("Printer update")), 20000);
            update = toastTextsOn(d->window());
            shootNotice(d, QStringLiteral("printer-update"));
            QCOMPARE(toastButtonOn(d->window())->text(), QStringLiteral("Print Again"));
        });
        const QString receipt =
            f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).first().doc_number;
        QVERIFY2(toast.value(1).contains(QLatin1String("Receipt still printing on Office")), qPrintable(toast.join(u'|')));
        QCOMPARE(update.value(0), QStringLiteral("Printer update \u2014 ") + receipt);
        // Printed, with what made it late (the question to the printer first) named, as at the till.
        QVERIFY2(update.value(1).startsWith(QStringLiteral("Receipt printed on Office  \u00B7  Office asks the printer")),
                 qPrintable(update.join(u'|')));
        QVERIFY(listener.waitForJobs(1, 10000));
    }

    // A receipt waiting in a paused queue is printed again from its notice only once asked: another
    // copy would print beside the first when the printer is back.
    void aCopyStillWaitingIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("copies"); // at the printer once the queue goes on
        QTest::newRow("no second copy") << int(QMessageBox::No) << 1;
        QTest::newRow("a second copy") << int(QMessageBox::Yes) << 2;
    }
    void aCopyStillWaitingIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(int, copies);
        PrivateCups cups;
        QString why;
        QVERIFY2(cups.start(&why), qPrintable("cupsd could not start: " + why));
        RawPrinterListener listener;
        QVERIFY(listener.listenOn() && cups.addQueue("Receipt80", listener.serverPort()));
        QVERIFY(cups.command("cupsdisable", {"Receipt80"}));
        PosFixture f;
        QVERIFY(f.open());
        counterHardware(f, QStringLiteral("spool://Receipt80"));
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));

        QStringList asked, again;
        const QStringList toast = laundryCollect(f, QStringLiteral("Card"), [&](QDialog* d) {
            answerMessageBox(&f.page(), QStringLiteral("SecondCopyQuestion"), QMessageBox::StandardButton(answer),
                             [&asked](QMessageBox* box) { asked << box->text(); });
            again = pressNoticeButton(d);
        });
        const QString waits = QStringLiteral("Receipt waiting in Receipt80: the queue is paused; it prints when the "
                                             "printer is back");
        QVERIFY2(toast.value(1).contains(waits), qPrintable(toast.join(u'|')));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QLatin1String("still waiting in Receipt80")), qPrintable(asked.first()));
        // Declined, nothing more is said; printed, its notice says it waits too.
        QVERIFY2(answer == int(QMessageBox::No) ? again.isEmpty() : again.value(1).startsWith(waits),
                 qPrintable(again.join(u'|')));
        QVERIFY(cups.command("cupsenable", {"Receipt80"}));
        QVERIFY(listener.waitForJobs(copies, 15000));
        QTest::qWait(1500); // no further copy comes
        QCOMPARE(listener.jobs().size(), copies);
    }

    // An item line longer than the roll is on the paper whole, broken between words to the roll's
    // width (48 characters on 80 mm, 32 on 58 mm), at the step, from the notice's button and from
    // Documents alike.
    void aLongItemLineWrapsToTheRoll_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("print"); // "step", "notice", "documents"
        for (const auto& [paper, width] : {std::pair{"80mm", 48}, std::pair{"58mm", 32}})
            for (const char* print : {"step", "notice", "documents"})
                QTest::addRow("%s, %s", paper, print) << QString::fromLatin1(paper) << width << QString::fromLatin1(print);
    }
    void aLongItemLineWrapsToTheRoll()
    {
        QFETCH(QString, paper);
        QFETCH(int, width);
        QFETCH(QString, print);
        PosFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        HardwareManager* hardware = counterHardware(f, listener.uri(), paper);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));
        const QString garments = QStringLiteral("2pc Wool Suit, 3 Cotton Shirts, 1 Silk Dress, 2 Embroidered Kitenge "
                                                "Tablecloths & 4 Pillowcases");
        laundryCollectOf(f, QStringLiteral("Card"), [&](QDialog* d) {
            if (print == QLatin1String("notice")) {
                QVERIFY(listener.waitForJobs(1));
                pressNoticeButton(d);
            }
        }, garments);
        if (print == QLatin1String("documents")) {
            QVERIFY(listener.waitForJobs(1));
            DocumentsPage documents(&f.whole(), nullptr, hardware, nullptr, nullptr);
            documents.printDoc(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).first());
        }
        const int jobs = print == QLatin1String("step") ? 1 : 2;
        QVERIFY(listener.waitForJobs(jobs));
        const QStringList lines = itemLines(listener.jobs().at(jobs - 1), width);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'|'))); // the name over two lines at least, then its amount
        for (const QString& line : lines)
            QVERIFY2(line.size() <= width, qPrintable(line));
        QVERIFY2(lines.join(u' ').contains(garments + QStringLiteral(" (Pickup Balance)")), qPrintable(lines.join(u'|')));
    }
};

ZUVENIKA_TEST_MAIN(TstModuleReceiptsOnPaper)
#include "tst_modulereceiptsonpaper.moc"
