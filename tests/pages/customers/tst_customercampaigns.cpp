// The promotions composer driven as a user would: the preview's characters, SMS units and
// recipients; the launch's refusals; the broadcast against a stand-in SMS service, its campaign
// record from "sending" to its end, the tokens filled, the limit on open requests, and a page
// deleted while the replies are still on their way.
#include "CustomersFixture.h"
#include "MessagingSetup.h"
#include "RecordingUrlHandler.h"
#include "TestRegistry.h"

#include "store/customers/CampaignRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Finds one of the composer's widgets by object name. The result is null if the name or the type T
// does not match, so renaming a widget on the page breaks these tests.
template <typename T>
T* composer(CustomersFixture& f, const char* name)
{
    f.page();
    return f.page().findChild<T*>(QString::fromLatin1(name));
}

// Selects by the entry's data key, such as "sms" or "owing", so the tests do not depend on the
// wording shown. An unknown key gives index -1, which leaves nothing selected.
void choose(QComboBox* box, const QString& key)
{
    box->setCurrentIndex(box->findData(key));
}

// Four customers: with phone only, e-mail only, both, and neither; the one with both owes 1,250.50.
void fourCustomers(CustomersFixture& f)
{
    // Two customers have a phone and two have an e-mail address, with Chebet in both groups. The
    // recipient counts in preview_data are built on this, so a change here shifts them.
    f.customer("Amina Wanjiru", [](Customer& c) { c.phone = "0712000001"; });
    f.customer("Baraka Otieno", [](Customer& c) { c.email = "baraka@example.co.ke"; });
    f.customer("Chebet Rono", [](Customer& c) {
        c.phone = "0712000003";
        c.email = "chebet@example.co.ke";
        c.opening_debt = 1250.50;
        c.loyalty_points = 40;
    });
    // Has a tax PIN but no way to be reached, so this customer fits an audience and still adds no
    // recipient.
    f.customer("Daudi", [](Customer& c) { c.tax_id = "P051234567X"; });
}

// Launches with the confirmation answered Yes; the texts of the question boxes shown are noted.
QStringList launch(CustomersFixture& f, QMessageBox::StandardButton answer = QMessageBox::Yes)
{
    QStringList asked;
    // The watcher's lifetime is bound to this object. Deleting it after the launch stops it from
    // answering a box that a later step opens.
    auto* watch = new QObject(&f.page());
    whenModalShowsWithin<QMessageBox>(watch, [&asked, answer](QMessageBox* box) {
        asked << box->windowTitle();
        // Clicks the real button instead of closing the box with a result, so the box must
        // actually offer the given answer.
        box->button(answer)->click();
    });
    // The watcher is already armed here, because a question box would block this call until it is
    // answered.
    f.page().launchPromotionalCampaign();
    f.settle();
    delete watch;
    return asked;
}

// The composer's label whose text holds the piece given.
QString labelWith(CustomersFixture& f, const QString& piece)
{
    // Returns the first match in the page's child order, so the piece has to be distinctive enough
    // to fit one label only.
    for (QLabel* l : f.page().findChildren<QLabel*>())
        if (l->text().contains(piece))
            return l->text();
    return QString();
}

// Gives a blank record unless exactly one campaign is on file. A missing or duplicated campaign
// therefore shows up as a failed status comparison in the caller.
CampaignRecord onlyCampaign(CustomersFixture& f)
{
    const QList<CampaignRecord> all = f.store().getCampaigns(CustomersFixture::kTenant);
    return all.size() == 1 ? all.first() : CampaignRecord{};
}

} // namespace

// Each test opens its own CustomersFixture, so no customers, campaigns or replies carry over. The
// usual path is to prepare the SMS settings and the peer's reply, add customers, fill the composer
// and call launch. The results are then read from the campaign record, the toasts and the requests
// the peer received. Replies arrive through the event loop, so outcomes that depend on them are
// awaited with the QTRY macros.
class TstCustomerCampaigns : public QObject
{
    Q_OBJECT

private slots:
    void preview_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("label");
        const QString full160(160, u'a');
        // 160 characters still fit one unit. The total multiplies units by recipients: 1 x 2, for
        // the two customers with a phone.
        QTest::newRow("160 characters, 1 unit")
            << "sms" << "all" << full160
            << "160 characters · 1 SMS unit(s) per recipient · 2 target customer(s) (2 total SMS units)";
        // One character over the limit starts a second unit for every recipient, so the total
        // doubles to 2 x 2 = 4.
        QTest::newRow("161 characters, 2 units")
            << "sms" << "all" << full160 + u'b'
            << "161 characters · 2 SMS unit(s) per recipient · 2 target customer(s) (4 total SMS units)";
        // Nothing typed still counts as one unit, so the total never shows zero while there are
        // recipients.
        QTest::newRow("empty message, 1 unit")
            << "sms" << "all" << ""
            << "0 characters · 1 SMS unit(s) per recipient · 2 target customer(s) (2 total SMS units)";
        // The 12 characters are the tag itself, braces included. The name that replaces it varies
        // by customer, so the preview does not use it.
        QTest::newRow("a tag counts as typed")
            << "sms" << "all" << "{first_name}"
            << "12 characters · 1 SMS unit(s) per recipient · 2 target customer(s) (2 total SMS units)";
        // Baraka, Chebet and Esther have an address, which makes 3. Units are an SMS matter and
        // are left out of this label.
        QTest::newRow("e-mail counts addresses") << "email" << "all" << "Hi"
                                                 << "2 characters · 3 target customer(s) via Promotional Email";
        QTest::newRow("WhatsApp counts phones")
            << "whatsapp" << "all" << "Hi" << "2 characters · 2 target customer(s) via WhatsApp Broadcast (Cloud API / Web)";
        QTest::newRow("owing leaves out 0.009")
            << "sms" << "owing" << "Hi"
            << "2 characters · 1 SMS unit(s) per recipient · 1 target customer(s) (1 total SMS units)";
        // Only Chebet, with 40 points and an address, qualifies.
        QTest::newRow("loyalty members") << "email" << "loyalty" << "Hi"
                                         << "2 characters · 1 target customer(s) via Promotional Email";
        // Daudi is the one match and has no phone, so 0 recipients and 0 units in total. The three
        // spaces count as characters here, although launching such a message is refused.
        QTest::newRow("tax PIN without contact") << "sms" << "tax_pin" << "   "
                                                 << "3 characters · 1 SMS unit(s) per recipient · 0 target customer(s) "
                                                    "(0 total SMS units)";
    }
    void preview()
    {
        QFETCH(QString, channel);
        QFETCH(QString, audience);
        QFETCH(QString, message);
        CustomersFixture f;
        QVERIFY(f.open());
        fourCustomers(f);
        // Adds a third e-mail address and a debt below one cent to the four shared customers.
        f.customer("Esther Tiny Debt", [](Customer& c) {
            c.email = "esther@example.co.ke";
            c.opening_debt = 0.009;
        });
        choose(composer<QComboBox>(f, "CampaignChannel"), channel);
        choose(composer<QComboBox>(f, "CampaignAudience"), audience);
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText(message);
        // Searches for the part common to all the expected labels, then compares the whole text
        // with the row's "label" column.
        QTEST(labelWith(f, QStringLiteral(" characters · ")), "label");
    }

    void refusals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("smsKeys");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("asked");
        // The toast is expected without a question box, so the role is checked before anything is
        // asked.
        QTest::newRow("view-only role") << 1 << "Hi" << true << "Restricted" << QStringList();
        QTest::newRow("spaces only") << 2 << "   " << true << "Empty Message" << QStringList();
        // The empty toast column means the toast goes unchecked in this row. What matters is the
        // question box.
        QTest::newRow("keys missing") << 2 << "Hi" << false << "" << QStringList{"Configure MSpace Bulk SMS Keys"};
    }
    void refusals()
    {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(bool, smsKeys);
        QFETCH(QString, toast);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        fourCustomers(f);
        // Only the view-only row changes the operator's rights. Level 2 keeps those the fixture
        // starts with.
        if (level < 2)
            QVERIFY(f.operateAs({{QStringLiteral("customers.campaigns"), AccessLevel(level)}}));
        // withSms has stored a complete configuration, so clearing the one key isolates its
        // absence as the cause.
        if (!smsKeys) {
            MSpaceSmsConfig sms = f.smsGateway()->loadMSpaceConfig();
            sms.apiKey.clear();
            f.smsGateway()->saveMSpaceConfig(sms);
        }
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText(message);
        QTEST(launch(f), "asked");
        if (!toast.isEmpty())
            QCOMPARE(f.toasts().value(0), toast);
        QVERIFY(f.store().getCampaigns(CustomersFixture::kTenant).isEmpty());
        // No request of any kind may reach the peer, so a refusal costs no SMS units.
        QCOMPARE(f.peer.requestCount(), 0);
    }

    // Both answers to the missing-keys question stop; Yes asks for the settings.
    void missingKeysQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("settingsAsked");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0;
    }
    void missingKeysQuestion()
    {
        QFETCH(int, answer);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        fourCustomers(f);
        MSpaceSmsConfig sms = f.smsGateway()->loadMSpaceConfig();
        // A username of spaces has to count as missing, just like the cleared API key in refusals.
        sms.username = "  ";
        f.smsGateway()->saveMSpaceConfig(sms);
        // The spy has to exist before the launch, since a signal emitted earlier would not be
        // counted.
        QSignalSpy settings(&f.page(), &CustomersPage::openIntegrationsSettingsRequested);
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText("Hi");
        QCOMPARE(launch(f, QMessageBox::StandardButton(answer)), QStringList{"Configure MSpace Bulk SMS Keys"});
        QTEST(int(settings.count()), "settingsAsked");
        QVERIFY(f.store().getCampaigns(CustomersFixture::kTenant).isEmpty());
    }

    void noRecipients()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        // Has neither phone nor e-mail, so the audience is not empty but no one in it can be
        // reached.
        f.customer("No Contact");
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText("Hi");
        // The empty list shows that no confirmation was asked. The recipients are counted first.
        QCOMPARE(launch(f), QStringList());
        QCOMPARE(f.toasts().value(0), QStringLiteral("No Matching Recipients"));
    }

    // Two delivered and one refused at once (its number is not a number): partial, with the
    // record first on file as "sending"; the tokens as the customers read them.
    void partialBroadcast()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        f.peer.setReply(CustomersFixture::kSmsPath, [] {
            Reply r = Reply::json(200, {{"messageId", "m-1"}});
            // Holds each reply back for 80 ms, so the record can still be seen as "sending" once
            // launch has returned.
            r.delayMs = 80;
            return r;
        }());
        f.customer("Amina Wanjiru", [](Customer& c) {
            c.phone = "0712000001";
            c.opening_debt = 1250.50;
            c.loyalty_points = 7;
        });
        f.customer("Baraka", [](Customer& c) { c.phone = "0712000002"; });
        f.customer("Chebet", [](Customer& c) { c.phone = "not a phone"; });
        composer<QLineEdit>(f, "CampaignTitle")->setText("  Flash Sale  ");
        // The spaces at both ends test trimming, and the tokens test letter case: {FIRST_NAME} is
        // filled, while {Balance} is left as typed.
        composer<QPlainTextEdit>(f, "CampaignMessage")
            ->setPlainText("  {FIRST_NAME}: you owe {balance}, {Balance} stays, {points} pts at {shop}  ");
        QCOMPARE(launch(f), QStringList{"Confirm Promotional Broadcast"});
        CampaignRecord sending = onlyCampaign(f);
        QCOMPARE(sending.status, QStringLiteral("sending"));
        QCOMPARE(sending.title, QStringLiteral("Flash Sale"));
        // The customer with the unusable number counts as a recipient, so the final 2 delivered
        // and 1 failed add up to this 3.
        QCOMPARE(sending.total_recipients, 3);
        // The record keeps the trimmed text with its tokens unfilled, because their values differ
        // for each customer.
        QCOMPARE(sending.message, QStringLiteral("{FIRST_NAME}: you owe {balance}, {Balance} stays, {points} pts at {shop}"));
        // Found by its busy text, which itself proves the change. The pointer is kept to check
        // that the same button gets its old text back.
        QPushButton* button = CustomersFixture::buttonNamed(&f.page(), QStringLiteral("  Dispatching Broadcast..."));
        QVERIFY(button && !button->isEnabled());

        // Polls the store, reading the record again each time, until the delayed replies have been
        // counted.
        QTRY_COMPARE(onlyCampaign(f).status, QStringLiteral("partial"));
        const CampaignRecord done = onlyCampaign(f);
        QCOMPARE(done.delivered_count, 2);
        QCOMPARE(done.failed_count, 1);
        QTRY_VERIFY(f.toasts().contains(QStringLiteral("Promotion Dispatched")));
        QVERIFY(f.toasts().contains(QStringLiteral("Delivered: 2 · Failed: 1")));
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("  Launch Promotion Broadcast"));
        // The composer is cleared once the broadcast has ended, even though one message failed.
        QVERIFY(composer<QPlainTextEdit>(f, "CampaignMessage")->toPlainText().isEmpty());
        QVERIFY(composer<QLineEdit>(f, "CampaignTitle")->text().isEmpty());
        QStringList sent;
        for (const LoopbackHttpServer::Request& r : f.peer.requests())
            sent << r.json().value("message").toString();
        // Looks for the message anywhere in the list, because the order in which requests arrive
        // is not part of the test. "Amina" is the first word of the full name, and 1250.50 is
        // written with currency and a thousands separator.
        QVERIFY2(sent.contains(QStringLiteral("Amina: you owe KES 1,250.50, {Balance} stays, 7 pts at Duka la Mama")),
                 qPrintable(sent.join(u'|')));
    }

    // Twenty recipients, the stand-in slow to answer: never more than six requests open at once.
    void sixRequestsAtMost()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        Reply slow = Reply::json(200, {{"messageId", "m-1"}});
        // The delay makes requests overlap. With instant replies the limit might never be reached
        // and the test would show nothing.
        slow.delayMs = 120;
        f.peer.setReply(CustomersFixture::kSmsPath, slow);
        // The two-digit padding gives each customer a distinct ten-digit number, from 0712000100
        // to 0712000119.
        for (int i = 0; i < 20; ++i)
            f.customer(QStringLiteral("Customer %1").arg(i), [i](Customer& c) { c.phone = QStringLiteral("07120001%1").arg(i, 2, 10, QChar(u'0')); });
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText("Hello {first_name}");
        launch(f);
        // With six at a time, 20 messages need at least four rounds (6 + 6 + 6 + 2) of 120 ms,
        // about half a second. The 15 seconds leave room for slow machines.
        QTRY_COMPARE_WITH_TIMEOUT(onlyCampaign(f).status, QStringLiteral("sent"), 15000);
        QCOMPARE(f.peer.requestCount(CustomersFixture::kSmsPath), 20);
        // Equality checks both sides: the limit is never passed, and it is actually reached, so
        // messages are not merely sent one by one.
        QCOMPARE(f.peer.mostOpenRequests(), IntegrationGateway::kMaxMessagesInFlight);
        QCOMPARE(onlyCampaign(f).delivered_count, 20);
    }

    // Logging out deletes the page while the replies are on their way: the record still ends.
    void pageGoneMidBroadcast()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        Reply slow = Reply::json(200, {{"messageId", "m-1"}});
        // Long enough for the page to be deleted before the first reply comes back.
        slow.delayMs = 200;
        f.peer.setReply(CustomersFixture::kSmsPath, slow);
        f.customer("Amina", [](Customer& c) { c.phone = "0712000001"; });
        f.customer("Baraka", [](Customer& c) { c.phone = "0712000002"; });
        // Fails without waiting for a reply, so the final status is "partial" and shows that
        // failures are still counted after the page has gone.
        f.customer("Chebet", [](Customer& c) { c.phone = "x"; });
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText("Hi");
        launch(f);
        QCOMPARE(onlyCampaign(f).status, QStringLiteral("sending"));
        // From here on no widget can receive the replies. The counting and the closing of the
        // record must depend only on objects that outlive the page.
        f.dropPage();
        QTRY_COMPARE(onlyCampaign(f).status, QStringLiteral("partial"));
        QCOMPARE(onlyCampaign(f).delivered_count, 2);
    }

    // WhatsApp without the Cloud API: one recipient gets the link opened; two fail outright.
    void whatsAppWithoutCloudApi_data()
    {
        QTest::addColumn<int>("recipients");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("links");
        // With a single recipient, opening the chat link counts as sent. Two would mean several
        // chats opening at once, so that row expects no link at all.
        QTest::newRow("one recipient") << 1 << "sent" << "Promotion Dispatched" << 1;
        QTest::newRow("two recipients") << 2 << "failed" << "Broadcast Failed" << 0;
    }
    void whatsAppWithoutCloudApi()
    {
        QFETCH(int, recipients);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        for (int i = 0; i < recipients; ++i)
            f.customer(QStringLiteral("Customer %1").arg(i), [i](Customer& c) { c.phone = QStringLiteral("071200000%1").arg(i); });
        QVERIFY(whatsAppByLink(f));
        // In place before the launch, so the link is recorded and does not open a browser.
        RecordingUrlHandler opened;
        choose(composer<QComboBox>(f, "CampaignChannel"), "whatsapp");
        composer<QPlainTextEdit>(f, "CampaignMessage")->setPlainText("Karibu {first_name}");
        launch(f);
        // Compared without waiting, since no reply from the peer is involved and the record has
        // its final status when launch returns.
        QTEST(onlyCampaign(f).status, "status");
        QFETCH(QString, toast);
        QTRY_COMPARE(f.toasts().value(0), toast);
        QTEST(int(opened.urls().size()), "links");
    }

    // "  Balance": the label and the toasts follow the stand-in's answer.
    void creditBalance_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("toast");
        QTest::newRow("balance") << Reply::json(200, {{"balance", 420}}) << "MSpace: 420 SMS units" << "MSpace Connected";
        // A 401 reply must produce the "not configured" label and not a balance.
        QTest::newRow("refused") << Reply::json(401, {{"error", "Bad key"}}) << "MSpace not configured" << "MSpace Check";
    }
    void creditBalance()
    {
        QFETCH(Reply, reply);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        f.peer.setReply(QStringLiteral("/smsapi/v2/balance"), reply);
        // The button text starts with two spaces, and the lookup uses it exactly so.
        QPushButton* balance = CustomersFixture::buttonNamed(&f.page(), QStringLiteral("  Balance"));
        QVERIFY(balance);
        balance->click();
        // The balance comes back through the event loop, so the first toast marks the moment when
        // the label can be checked.
        QTRY_VERIFY(!f.toasts().isEmpty());
        QTEST(f.toasts().value(0), "toast");
        QFETCH(QString, label);
        // labelWith returns the label's full text, so this demands that the label holds nothing
        // besides the expected words.
        QCOMPARE(labelWith(f, label), label);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerCampaigns)
#include "tst_customercampaigns.moc"
