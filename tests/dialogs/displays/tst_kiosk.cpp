// The self-service kiosk: a ticket at a touch with its dialog, and the status look-up of job
// cards and car-wash tickets.
#include "DisplayFixture.h"
#include "TestRegistry.h"

#include "dialogs/displays/DisplayBeep.h"
#include "dialogs/displays/KioskDisplayWindow.h"
#include "store/VaultCore.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Compares only the first line of a button's text, without its indent and with doubled ampersands
// made single: "  Cashier && Payments\nFast checkout..." matches "Cashier & Payments". Gives null
// when no button matches.
QPushButton* serviceButton(const QWidget& kiosk, const QString& service)
{
    for (QPushButton* b : kiosk.findChildren<QPushButton*>("KioskServiceButton"))
        if (b->text().section(u'\n', 0, 0).trimmed().replace(QStringLiteral("&&"), QStringLiteral("&")) == service)
            return b;
    return nullptr;
}

// What the ticket dialog showed while it was open, read as soon as it opened.
struct TicketDialogSeen
{
    bool opened = false;
    QString title;
    QString number;
    QString department;
    QString position;
    QSize size;
    // 0 means that no closing timer was found, -1 that it was found but not running, and any other
    // value is its interval in milliseconds.
    int closeMs = 0;
};

// Must be called before the touch that opens the dialog. The zero timer cannot fire until an event
// loop runs, and the next one to run is the dialog's own, so the callback finds the dialog open.
// The struct is filled through the pointer and has to live until then.
void watchTicketDialog(TicketDialogSeen* seen)
{
    QTimer::singleShot(0, [seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Without a modal dialog the struct keeps its defaults, and opened stays false for the
        // test to notice.
        if (!dialog)
            return;
        seen->opened = true;
        seen->title = dialog->windowTitle();
        seen->number = DisplayFixture::text(dialog, "KioskTicketNumber");
        seen->department = DisplayFixture::text(dialog, "KioskTicketDepartment");
        seen->position = DisplayFixture::text(dialog, "KioskTicketPosition");
        seen->size = dialog->size();
        if (auto* t = dialog->findChild<QTimer*>("KioskTicketCloseTimer"))
            seen->closeMs = t->isActive() ? t->interval() : -1;
    });
}

} // namespace

class TstKiosk : public QObject
{
    Q_OBJECT

private slots:
    // Follows one touch from end to end: the real button, the stored ticket, the beep, the signal
    // and the texts of the dialog. The expected values show that the name is trimmed before it is
    // stored and shown.
    void touchIssuesATicket()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        KioskDisplayWindow kiosk(&f.whole(), QString());
        QCOMPARE(kiosk.ticketDialogCloseMs(), 6000);
        kiosk.setTicketDialogCloseMs(40); // the dialog's own timer, shortened
        QSignalSpy issued(&kiosk, &KioskDisplayWindow::ticketIssued);
        kiosk.findChild<QLineEdit*>("KioskNameField")->setText(QStringLiteral(" Ann "));
        // The beep count is static and runs on across tests, so only the difference from this
        // value means anything.
        const int beeps = DisplayBeep::count();
        TicketDialogSeen seen;
        // Queued before the click, since the click blocks for as long as the dialog is open.
        watchTicketDialog(&seen);
        serviceButton(kiosk, QStringLiteral("Cashier & Payments"))->click();
        // The click returns once the dialog has closed by itself.
        QVERIFY(seen.opened);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(seen.closeMs, 40);

        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(f.db());
        QCOMPARE(tickets.size(), size_t(1));
        QCOMPARE(tickets[0].department, QStringLiteral("Cashier & Payments"));
        QCOMPARE(tickets[0].customer_name, QStringLiteral("Ann"));
        // The name field is emptied after the issue, so the next customer does not get a ticket in
        // Ann's name.
        QCOMPARE(kiosk.findChild<QLineEdit*>("KioskNameField")->text(), QString());
        QCOMPARE(DisplayBeep::count(), beeps + 1);
        QCOMPARE(issued.count(), 1);
        QCOMPARE(issued[0], (QVariantList{QStringLiteral("C-001"), QStringLiteral("Cashier & Payments")}));
        QCOMPARE(seen.title, QStringLiteral("Your Queue Ticket"));
        QCOMPARE(seen.size, QSize(460, 340));
        QCOMPARE(seen.number, QStringLiteral("C-001"));
        QCOMPARE(seen.department, QStringLiteral("Cashier & Payments  ·  Ann"));
        QCOMPARE(seen.position, QStringLiteral("Queue Position #1 — Please watch the Service Screen"));
    }

    // The position counts the new ticket too: two waiting before it make it #3. A blank name
    // leaves out the separator after the department, and tags in a name are kept as plain
    // characters.
    void queuePosition_data()
    {
        QTest::addColumn<int>("waitingBefore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("department");
        QTest::newRow("an empty queue") << 0 << ""
                                        << "Queue Position #1 — Please watch the Service Screen"
                                        << "General Service";
        QTest::newRow("three waiting after the issue") << 2 << "<b>Ann</b>"
                                                       << "Queue Position #3 — Please watch the Service Screen"
                                                       << "General Service  ·  <b>Ann</b>";
    }
    void queuePosition()
    {
        QFETCH(int, waitingBefore);
        QFETCH(QString, name);
        QFETCH(QString, position);
        QFETCH(QString, department);
        DisplayFixture f;
        QVERIFY(f.open());
        // The earlier tickets are for Pharmacy while the new one is for General Service, so the
        // expected #3 shows that the position counts the whole queue and not just one department.
        for (int i = 0; i < waitingBefore; ++i)
            f.issue(QStringLiteral("Pharmacy"));
        KioskDisplayWindow kiosk(&f.whole(), QString());
        // The dialog closes by itself after 20 ms; nothing in this test clicks it away.
        kiosk.setTicketDialogCloseMs(20);
        kiosk.findChild<QLineEdit*>("KioskNameField")->setText(name);
        TicketDialogSeen seen;
        watchTicketDialog(&seen);
        kiosk.issueDepartmentTicket(QStringLiteral("General Service"));
        QCOMPARE(seen.position, position);
        QCOMPARE(seen.department, department);
    }

    void doneClosesTheDialog()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        KioskDisplayWindow kiosk(&f.whole(), QString());
        bool clicked = false;
        // Runs inside the dialog's event loop, as in watchTicketDialog(). The closing time is left
        // at its default here, so that Done and not the timer is what ends the dialog.
        QTimer::singleShot(0, [&clicked] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                if (auto* done = dialog->findChild<QPushButton*>("KioskTicketDone")) {
                    done->click();
                    clicked = true;
                }
        });
        kiosk.issueDepartmentTicket(QStringLiteral("Priority / Enquiries")); // 6 s unless Done works
        QVERIFY(clicked);
    }

    // The display manager may close the kiosk (logging out, "close all") while a ticket dialog
    // waits: the dialog goes with it and the touch returns cleanly.
    void kioskGoneWhileItsDialogWaits()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        // Allocated on the heap because the callback deletes it; the QPointer turns null by itself
        // when that happens, which the test checks afterwards.
        QPointer<KioskDisplayWindow> kiosk = new KioskDisplayWindow(&f.whole(), QString());
        kiosk->show();
        bool deleted = false;
        // Deletes the kiosk while its own issueDepartmentTicket() is still on the call stack,
        // waiting for the dialog. After the dialog's loop ends, that method must not touch its
        // members any more. The deletion is tied to an open dialog, so the flag also proves that
        // one was showing.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget()) {
                delete kiosk.data();
                deleted = true;
            }
        });
        kiosk->issueDepartmentTicket(QStringLiteral("General Service"));
        QVERIFY(deleted);
        QVERIFY(kiosk.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        // The ticket was stored before the dialog opened, so it stays in the queue although the
        // kiosk is gone.
        QCOMPARE(EdgeEcosystemStore::getQueueTickets(f.db()).size(), size_t(1));
    }

    // With a null database both the touch and the look-up return without a signal, a beep or a
    // result text. The service click must not open a dialog either, as nothing here would close it
    // before its own timer.
    void withoutStoreNothingHappens()
    {
        KioskDisplayWindow kiosk(nullptr, QString());
        QSignalSpy issued(&kiosk, &KioskDisplayWindow::ticketIssued);
        const int beeps = DisplayBeep::count();
        serviceButton(kiosk, QStringLiteral("General Service"))->click();
        kiosk.findChild<QLineEdit*>("KioskQueryField")->setText(QStringLiteral("JOB-0001"));
        kiosk.lookupStatus();
        QCOMPARE(issued.count(), 0);
        QCOMPARE(DisplayBeep::count(), beeps);
        QCOMPARE(DisplayFixture::text(&kiosk, "KioskResultLabel"), QString());
    }

    void buttons()
    {
        // No store is needed, as the captions are the same without one.
        KioskDisplayWindow kiosk(nullptr, QString());
        QStringList services;
        // The captions are compared as a list, so the order of the buttons matters as well as
        // their wording. The two leading blanks and the line break are part of each text, and
        // serviceButton() depends on both.
        for (QPushButton* b : kiosk.findChildren<QPushButton*>("KioskServiceButton"))
            services << b->text();
        // Each ampersand doubled, so that it shows rather than marking a shortcut.
        QCOMPARE(services,
                 (QStringList{"  General Service\nCounter assistance, sales && orders",
                              "  Cashier && Payments\nFast checkout, M-Pesa && receipting",
                              "  Workshop && Service Bay\nVehicle repair, car wash && job cards",
                              "  Priority / Enquiries\nAccounts, pharmacy, lab && collection"}));
        QCOMPARE(kiosk.windowTitle(), QStringLiteral("Zuvenika Rovez — Self-Service Kiosk"));
        QCOMPARE(DisplayFixture::text(&kiosk, "DisplaySubtitle"),
                 QStringLiteral("Touch Self-Service Ticketing & Status Kiosk"));
        QCOMPARE(kiosk.findChild<QTimer*>("DisplayClockTimer")->interval(), 1000);
    }

    // The rows run against the job cards and car-wash tickets that lookup() stores. Each gives the
    // whole expected sentence, and found chooses the colour expected with it.
    void lookup_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("found");
        // The query is put back into the sentence, so a customer can see what was searched for.
        const QString none = QStringLiteral("No matching active Job Card or Vehicle Plate found for \"%1\".");
        QTest::newRow("lower case, part of the plate")
            << "kda 482"
            << "✓ Job JOB-0001 (Toyota Vitz · KDA 482P) — Current Status: RECEIVED" << true;
        // The blank counts: the stored plate is "KDA 482P", and the match is on the text as it
        // stands, apart from case and outer blanks.
        QTest::newRow("the plate without its blank") << "KDA482P" << none.arg("KDA482P") << false;
        QTest::newRow("a job number") << " job-0002 "
                                      << "✓ Job JOB-0002 (Samsung TV 55in · SN-99812) — Current Status: READY" << true;
        // A look-up does not filter on status, so a card that has been handed over is still found
        // and reported as such.
        QTest::newRow("a collected card still answers")
            << "KCB 100"
            << "✓ Job JOB-0003 (Honda Fit · KCB 100A) — Current Status: COLLECTED" << true;
        // Two serial numbers begin with "SN-", but only JOB-0004 goes on with "<b>", so the tag
        // characters take part in the search like any others.
        QTest::newRow("texts as typed") << "SN-<B>"
                                        << "✓ Job JOB-0004 (<i>Radio</i> · SN-<b>1</b>) — Current Status: RECEIVED"
                                        << true;
        // "KDA 4" is part of the plate on both JOB-0001 and CAR-WSH-0002. The expected answer is
        // the job card, so car-wash tickets come second.
        QTest::newRow("a job card wins over a car-wash ticket")
            << "KDA 4"
            << "✓ Job JOB-0001 (Toyota Vitz · KDA 482P) — Current Status: RECEIVED" << true;
        // No job card contains "kcz 9", so the search goes on to the car-wash tickets and finds
        // CAR-WSH-0003 by its plate.
        QTest::newRow("a car-wash plate")
            << "kcz 9"
            << "✓ Car Wash KCZ 900A (Bay 2 · Executive Full Wash & Vacuum) — Status: IN_BAY" << true;
        QTest::newRow("a car-wash number, settled")
            << "CAR-WSH-0001"
            << "✓ Car Wash KDB 777C (Bay 1 · Executive Full Wash & Vacuum) — Status: COMPLETED" << true;
        QTest::newRow("three characters are not searched") << "KD" << none.arg("KD") << false;
        QTest::newRow("nothing matches") << "ZZZ 999" << none.arg("ZZZ 999") << false;
    }
    void lookup()
    {
        QFETCH(QString, query);
        QFETCH(QString, result);
        QFETCH(bool, found);
        DisplayFixture f;
        QVERIFY(f.open());
        f.jobCard("JOB-0004", "SN-<b>1</b>", "<i>Radio</i>", "", "received");
        f.jobCard("JOB-0003", "KCB 100A", "Honda Fit", "Otieno", "collected");
        f.jobCard("JOB-0002", "SN-99812", "Samsung TV 55in", "", "ready");
        f.jobCard("JOB-0001", "KDA 482P", "Toyota Vitz", "Otieno", "received");
        QVERIFY(f.carWash({DisplayFixture::wash("CAR-WSH-0003", "KCZ 900A", "Bay 2", "in_bay"),
                           DisplayFixture::wash("CAR-WSH-0002", "KDA 482P", "Bay 3", "in_bay"),
                           DisplayFixture::wash("CAR-WSH-0001", "KDB 777C", "Bay 1", "completed")}));
        KioskDisplayWindow kiosk(&f.whole(), QString());
        auto* field = kiosk.findChild<QLineEdit*>("KioskQueryField");
        field->setText(query);
        // Return in the field starts the look-up, so this also tests the connection between the
        // two; blankQueryChangesNothing() uses the button instead.
        QTest::keyClick(field, Qt::Key_Return);
        auto* label = kiosk.findChild<QLabel*>("KioskResultLabel");
        QCOMPARE(label->text(), result);
        // text() gives back the raw characters whatever the format is. Only this check shows that
        // "<i>Radio</i>" is drawn with its tags rather than in italics.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Green marks a hit and amber a miss, so the label's style has to be set anew with each
        // result.
        QVERIFY(label->styleSheet().contains(found ? "#34D399" : "#FBBF24"));
        QCOMPARE(field->text(), query); // the query stays
    }

    void blankQueryChangesNothing()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        f.jobCard("JOB-0001", "KDA 482P", "Toyota Vitz", "Otieno", "received");
        KioskDisplayWindow kiosk(&f.whole(), QString());
        auto* field = kiosk.findChild<QLineEdit*>("KioskQueryField");
        field->setText(QStringLiteral("JOB-0001"));
        // A real result has to be showing first; against an empty label the last comparison would
        // prove nothing.
        kiosk.findChild<QPushButton*>("KioskCheckButton")->click();
        const QString shown = DisplayFixture::text(&kiosk, "KioskResultLabel");
        QVERIFY(shown.startsWith(QStringLiteral("✓ Job JOB-0001")));
        // Blanks alone count as no query: the look-up returns early and leaves the previous answer
        // on the screen, instead of reporting that nothing was found.
        field->setText(QStringLiteral("   "));
        kiosk.lookupStatus();
        QCOMPARE(DisplayFixture::text(&kiosk, "KioskResultLabel"), shown);
    }
};

ZUVENIKA_TEST_MAIN(TstKiosk)
#include "tst_kiosk.moc"
