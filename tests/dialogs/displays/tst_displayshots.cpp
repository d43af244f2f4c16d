// The four display windows and the kiosk's ticket dialog as a customer sees them, with a queue,
// job cards and a sale: at their opening size, at the size the manager gives them on a 1280 x 800
// screen, and at 1366 x 768; nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "DisplayFixture.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "dialogs/displays/CustomerPosDisplayWindow.h"
#include "dialogs/displays/DisplayScreenManager.h"
#include "dialogs/displays/KioskDisplayWindow.h"
#include "dialogs/displays/QueueDisplayWindow.h"
#include "dialogs/displays/StatusBoardWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A busy morning: the queue, the workshop and the counter.
void fillShopMorning(DisplayFixture& f)
{
    // Six tickets go in and the two calls below take two of them, so four stay waiting. Names run
    // from empty to long and some hold an ampersand, so the lists have to fit both extremes.
    f.issue("Cashier & Payments", "Ann Wanjiru");
    f.issue("Pharmacy", "");
    f.issue("Workshop & Service Bay", "KDA 482P");
    f.issue("General Service", "Otieno Hardware & Sons");
    f.issue("Priority / Enquiries", "");
    f.issue("Cashier & Payments", "Mama Njeri");
    // A failing QVERIFY marks the running test as failed but returns from this helper only; the
    // test that called it goes on.
    QVERIFY(f.call("Counter 1"));
    QVERIFY(f.call("Pharmacy Window 2"));
    f.jobCard("JOB-0001", "KDA 482P", "Toyota Vitz 2012", "Otieno Kamau", "received");
    f.jobCard("JOB-0002", "SN-99812", "Samsung TV 55in", "", "diagnosing");
    f.jobCard("JOB-0003", "KCB 100A", "Honda Fit Hybrid", "Achieng Odhiambo", "ready");
    f.jobCard("JOB-0004", "", "HP LaserJet Pro M404", "Otieno Kamau", "in_progress");
    CarWashBayQueueTicket premium = DisplayFixture::wash("CAR-WSH-0003", "KDG 311M", "Bay 3", "in_bay");
    // Replaces the fixture's title with a longer one, so that one car-wash entry puts real
    // pressure on the width.
    premium.package_title = QStringLiteral("Premium Wax, Interior Shampoo & Tyre Shine");
    QVERIFY(f.carWash({premium, DisplayFixture::wash("CAR-WSH-0002", "KCZ 900A", "Bay 2", "in_bay"),
                       DisplayFixture::wash("CAR-WSH-0001", "KDB 777C", "Bay 1", "completed")}));
    f.doc("RCP-0041", "receipt", 170, [](FinancialDocument& d) {
        d.customer_name = QStringLiteral("Ann Wanjiru");
        d.payment_method = QStringLiteral("M-Pesa");
        const struct
        {
            const char* name;
            double qty;
            double price;
        } lines[] = {{"Maize Flour 2kg", 4, 210},
                     {"Cooking Oil 1L", 2, 380},
                     {"Sugar 1kg", 6, 175},
                     {"Long Grain Rice Basmati Premium 5kg", 1, 1150}};
        // The total is built up from the lines, so it has to start at zero. Quantity times price
        // gives 840 + 760 + 1050 + 1150 = 3800 before any discount or tax, and the sum follows the
        // table when a line is changed.
        d.grand_total = 0;
        for (const auto& l : lines) {
            DocumentLineItem line;
            line.name = QString::fromUtf8(l.name);
            line.quantity = l.qty;
            line.unit_price = l.price;
            d.line_items << line;
            d.grand_total += line.net() + line.taxAmount();
        }
    });
}

// Any kind other than the three named ones gives the customer display, so a misspelt kind would
// open that window instead of failing. The caller owns the result, and the database must outlive
// it.
std::unique_ptr<QWidget> openWindow(const QString& kind, VaultDatabase* db)
{
    if (kind == QLatin1String("queue"))
        return std::make_unique<QueueDisplayWindow>(db, QString(), QString());
    if (kind == QLatin1String("kiosk"))
        return std::make_unique<KioskDisplayWindow>(db, QString());
    if (kind == QLatin1String("board"))
        return std::make_unique<StatusBoardWindow>(db, QString());
    return std::make_unique<CustomerPosDisplayWindow>(db, QString(), QString());
}

} // namespace

class TstDisplayShots : public QObject
{
    Q_OBJECT

private slots:
    void showsWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size"); // empty: the opening size
        // Four kinds by three sizes make twelve rows, named like "queue opening" or "kiosk
        // 1160x720". A default QSize is empty, which is how the opening size is marked.
        for (const char* kind : {"queue", "kiosk", "board", "customer"})
            for (const QSize& size : {QSize(), QSize(1160, 720), QSize(1366, 768)})
                QTest::addRow("%s %s", kind,
                              size.isEmpty() ? "opening"
                                             : qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())))
                    << QString::fromLatin1(kind) << size;
    }
    void showsWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        DisplayFixture f;
        QVERIFY(f.open());
        fillShopMorning(f);
        // Declared after the fixture, so the window is destroyed first, while the database it
        // points to still exists.
        std::unique_ptr<QWidget> window = openWindow(kind, &f.whole());
        window->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        // The look-up runs before the window is shown, so the result label is filled when the
        // picture is taken. "kda 482" is part of the plate on JOB-0001.
        if (kind == QLatin1String("kiosk")) {
            window->findChild<QLineEdit*>("KioskQueryField")->setText(QStringLiteral("kda 482"));
            static_cast<KioskDisplayWindow*>(window.get())->lookupStatus();
        }
        if (!size.isEmpty())
            window->resize(size);
        window->move(0, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keeps the event loop running a little after exposure, so that pending layout and paint
        // work is done before anything is measured.
        QTest::qWait(120);
        // The picture first, so that a cut shows in it.
        const QSize shown = window->size();
        // The file name carries the size the window really has, which can differ from the one
        // asked for, since resize() respects a minimum size.
        QVERIFY(
            saveShotIfAsked(grabAsShown(window.get()),
                            QStringLiteral("display_%1_%2x%3.png").arg(kind).arg(shown.width()).arg(shown.height())));
        // An empty text means that nothing is cut; comparing texts rather than a flag puts the
        // offending control into the failure message.
        QCOMPARE(firstCutControl(window.get()), QString());
        // A horizontal scroll bar with a maximum of 0 has nowhere to go, so all the columns fit
        // the table's width.
        for (QTableWidget* table : window->findChildren<QTableWidget*>())
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    void ticketDialogShowsWhole()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        fillShopMorning(f);
        KioskDisplayWindow kiosk(&f.whole(), QString());
        // The kiosk lives on the stack here, so closing it must not delete it.
        kiosk.setAttribute(Qt::WA_DeleteOnClose, false);
        kiosk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kiosk));
        kiosk.findChild<QLineEdit*>("KioskNameField")->setText(QStringLiteral("Otieno Hardware & Sons"));
        // Starts as a text that cannot pass the comparison below, so the test also fails when no
        // dialog ever appears.
        QString cut = QStringLiteral("(no dialog)");
        bool saved = false;
        // Has to be set up before the ticket is issued, because that call returns only once the
        // dialog has closed. The callback just stores its findings, since a QVERIFY inside it
        // would leave the callback and not the test.
        whenModalShowsWithin<QDialog>(&kiosk, [&](QDialog* dialog) {
            cut = firstCutControl(dialog);
            saved = saveShotIfAsked(
                grabAsShown(dialog),
                QStringLiteral("display_kiosk_ticket_%1x%2.png").arg(dialog->width()).arg(dialog->height()));
            dialog->accept();
        });
        kiosk.issueDepartmentTicket(QStringLiteral("Workshop & Service Bay"));
        QCOMPARE(cut, QString());
        QVERIFY(saved);
    }
};

ZUVENIKA_TEST_MAIN(TstDisplayShots)
#include "tst_displayshots.moc"
