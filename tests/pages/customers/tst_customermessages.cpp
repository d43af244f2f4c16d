// Messages to one customer and the overdue reminders, against a stand-in SMS service: the direct
// message's channel choice and rights, and the reminders' rows, batch count, audit event and the
// cases where nothing may be counted as sent.
#include "CustomersFixture.h"
#include "MessagingSetup.h"
#include "RecordingUrlHandler.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/UiKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

void openInvoice(CustomersFixture& f, const QString& number, const QString& name, const QString& phone, double due,
                 const QString& status = QStringLiteral("partial"))
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = CustomersFixture::kTenant;
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = number;
    d.status = status;
    d.grand_total = due;
    d.customer_name = name;
    d.customer_phone = phone;
    d.created_at = QStringLiteral("2026-03-04T10:15:00.000Z");
    QVERIFY(f.store().saveDocument(d, false));
}

int batchEvents(CustomersFixture& f, QString* summary = nullptr)
{
    int n = 0;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(CustomersFixture::kTenant, 100))
        if (e.event_type == QLatin1String("debt_reminders_batch")) {
            ++n;
            if (summary)
                *summary = e.summary;
        }
    return n;
}

} // namespace

class TstCustomerMessages : public QObject
{
    Q_OBJECT

private slots:
    void directMessageChannels_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("items");
        QTest::newRow("sms with a phone") << "0712000001" << "" << "sms" << "sms" << 2;
        QTest::newRow("email with both") << "0712000001" << "a@b.example" << "email" << "email" << 3;
        QTest::newRow("unknown key, first item") << "0712000001" << "a@b.example" << "fax" << "sms" << 3;
        QTest::newRow("only an e-mail") << "" << "a@b.example" << "sms" << "email" << 1;
    }
    void directMessageChannels()
    {
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, asked);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        const Customer c = f.customer("Amina Wanjiru", [&](Customer& x) {
            x.phone = phone;
            x.email = email;
        });
        QString chosen;
        int items = 0;
        QString body;
        f.driveForm([&] { f.page().openDirectMessageDialog(c, asked); },
                    [&](QDialog* d) {
                        auto* box = d->findChild<QComboBox*>("MessageChannel");
                        chosen = box->currentData().toString();
                        items = box->count();
                        body = d->findChild<QPlainTextEdit*>("MessageBody")->toPlainText();
                    },
                    QStringLiteral("Cancel"));
        QTEST(chosen, "chosen");
        QTEST(items, "items");
        QCOMPARE(body, QStringLiteral("Hello Amina, thank you for shopping with Duka la Mama! Let us know how we "
                                      "can assist you today."));
    }

    // Spaces send nothing; SMS leaves without the subject; WhatsApp without keys opens the link.
    void directMessageSends_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("smsRequests");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("spaces") << "sms" << "   " << 0 << QStringList();
        QTest::newRow("sms") << "sms" << "Your order is ready" << 1 << QStringList{"Sent to Amina Wanjiru", "m-1"};
        QTest::newRow("whatsapp without keys")
            << "whatsapp" << "Your order is ready" << 0
            << QStringList{"Sent to Amina Wanjiru",
                           "Opened in WhatsApp. The message is not sent yet: press Send in WhatsApp to deliver it."};
    }
    void directMessageSends()
    {
        QFETCH(QString, channel);
        QFETCH(QString, text);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        QVERIFY(whatsAppByLink(f));
        RecordingUrlHandler opened;
        const Customer c = f.customer("Amina Wanjiru", [](Customer& x) { x.phone = "0712000001"; });
        f.driveForm([&] { f.page().openDirectMessageDialog(c, channel); },
                    [&](QDialog* d) {
                        d->findChild<QLineEdit*>("MessageSubject")->setText("Subject never sent");
                        d->findChild<QPlainTextEdit*>("MessageBody")->setPlainText(text);
                    },
                    QStringLiteral("Send Now"));
        QFETCH(int, smsRequests);
        QTRY_COMPARE(f.peer.requestCount(CustomersFixture::kSmsPath), smsRequests);
        QFETCH(QStringList, toasts);
        QTRY_COMPARE(f.toasts(), toasts);
        if (smsRequests)
            QCOMPARE(f.lastSms(), text);
        for (const LoopbackHttpServer::Request& r : f.peer.requests())
            QVERIFY(!r.body.contains("Subject never sent"));
        QCOMPARE(int(opened.urls().size()), channel == QLatin1String("whatsapp") ? 1 : 0);
    }

    // View-only opens with "Send Now" disabled and marked; no access does not open.
    void directMessageRights_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("view-only") << int(AccessLevel::ViewOnly);
        QTest::newRow("locked") << int(AccessLevel::Locked);
    }
    void directMessageRights()
    {
        QFETCH(int, level);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        const Customer c = f.customer("Amina Wanjiru", [](Customer& x) { x.phone = "0712000001"; });
        QVERIFY(f.operateAs({{QStringLiteral("customers.campaigns"), AccessLevel(level)}}));
        bool opened = false;
        bool enabled = true;
        QString tip;
        // The watch ends with the test: a dialog that never opens leaves nothing armed.
        QObject watch;
        whenModalShowsWithin<QDialog>(&watch, [&](QDialog* d) {
            opened = true;
            QPushButton* send = CustomersFixture::buttonNamed(d, "Send Now");
            enabled = send->isEnabled();
            tip = send->toolTip();
            d->reject();
        });
        f.page().openDirectMessageDialog(c, "sms");
        f.settle();
        QCOMPARE(opened, level > 0);
        if (level > 0) {
            QVERIFY(!enabled);
            QCOMPARE(tip, QString::fromLatin1(UiKit::kViewOnlyButtonTip));
        } else {
            QCOMPARE(f.toasts(), (QStringList{"Restricted", "Your current role cannot open this register."}));
        }
    }

    // The rows as they read: a walk-in without a phone, a phone of spaces, what is due.
    void reminderRows()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        openInvoice(f, "INV-1", "", "", 500);
        openInvoice(f, "INV-2", "Baraka", "   ", 800);
        openInvoice(f, "INV-3", "Chebet", "0712000003", 0.01);
        openInvoice(f, "INV-4", "Chebet", "0712000003", 0.02);
        openInvoice(f, "INV-5", "Daudi", "0712000004", 300, "draft");
        QStringList rows;
        QList<bool> tickable;
        f.driveForm([&] { f.page().openBatchDebtRemindersDialog(); },
                    [&](QDialog* d) {
                        auto* t = d->findChild<QTableWidget*>("RemindersTable");
                        for (int r = 0; r < t->rowCount(); ++r) {
                            rows << t->item(r, 1)->text() + u'|' + t->item(r, 4)->text();
                            tickable << t->cellWidget(r, 0)->findChild<QCheckBox*>()->isEnabled();
                        }
                    },
                    QStringLiteral("Close"));
        rows.sort();
        QCOMPARE(rows, (QStringList{"Baraka ·    |KES 800.00", "Chebet · 0712000003|KES 0.02",
                                    "Valued Customer (No Phone)|KES 500.00"}));
        QCOMPARE(tickable.count(true), 1);
    }

    void batchSend_data()
    {
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("requests");
        const QStringList three{"0712000001", "0712000002", "0712000003"};
        QTest::newRow("three ticked") << three << true << false
                                      << QStringList{"3 Reminder SMS Dispatched", "Sent via your configured SMS gateway."}
                                      << 1 << 3;
        QTest::newRow("one invalid number")
            << QStringList{"0712000001", "abc", "0712000003"} << true << false
            << QStringList{"2 Reminder SMS Dispatched",
                           "Sent via your configured SMS gateway; 1 not sent (invalid phone number)."}
            << 1 << 2;
        QTest::newRow("SMS not configured") << three << false << false << QStringList{"SMS Not Configured"} << 0 << 0;
        QTest::newRow("nothing ticked") << three << true << true << QStringList{"No Recipients Selected"} << 0 << 0;
    }
    void batchSend()
    {
        QFETCH(QStringList, phones);
        QFETCH(bool, configured);
        QFETCH(bool, untick);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        if (!configured) {
            MSpaceSmsConfig sms = f.smsGateway()->loadMSpaceConfig();
            sms.senderId = " ";
            f.smsGateway()->saveMSpaceConfig(sms);
        }
        for (int i = 0; i < phones.size(); ++i)
            openInvoice(f, QStringLiteral("INV-%1").arg(i), QStringLiteral("Customer %1").arg(i), phones[i], 100 + i);
        QStringList dialogToasts;
        const bool stayed = f.driveForm([&] { f.page().openBatchDebtRemindersDialog(); },
                                        [&](QDialog* d) {
                                            if (untick)
                                                for (QCheckBox* c : d->findChildren<QCheckBox*>())
                                                    c->setChecked(false);
                                        },
                                        QStringLiteral("  Send Batch SMS to Selected"), &dialogToasts);
        QFETCH(QStringList, toasts);
        QFETCH(int, events);
        QCOMPARE(stayed, events == 0);
        QStringList shown = stayed ? dialogToasts.mid(0, toasts.size()) : f.toasts();
        QCOMPARE(shown, toasts);
        QString summary;
        QTEST(batchEvents(f, &summary), "events");
        if (events)
            QCOMPARE(summary, QStringLiteral("Dispatched %1 overdue Deni / Lipa Pole Pole SMS reminder(s)")
                                  .arg(toasts.first().section(u' ', 0, 0)));
        QFETCH(int, requests);
        QVERIFY(f.peer.waitForRequests(requests, 3000));
        QTest::qWait(50);
        QCOMPARE(f.peer.requestCount(CustomersFixture::kSmsPath), requests);
    }

    void rowWhatsApp()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        QVERIFY(whatsAppByLink(f));
        RecordingUrlHandler opened;
        openInvoice(f, "INV-9", "Amina", "0712000001", 250);
        f.driveForm([&] { f.page().openBatchDebtRemindersDialog(); },
                    [&](QDialog* d) { CustomersFixture::buttonNamed(d, QStringLiteral("  WhatsApp"))->click(); },
                    QString());
        QCOMPARE(f.toasts(), (QStringList{"WhatsApp Opened", "Reminder prepared for Amina"}));
        QCOMPARE(int(opened.urls().size()), 1);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerMessages)
#include "tst_customermessages.moc"
