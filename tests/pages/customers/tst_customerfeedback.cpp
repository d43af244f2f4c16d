// The feedback inbox's actions driven as a user would: logging with its sentiment, the reply's
// quote and greeting, a reply saved before its send, blank input kept open, refusals shown, and
// the cloud inbox pulled from a stand-in that answers, repeats itself, or fails.
#include "CustomersFixture.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include "store/customers/CustomerFeedback.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

CustomerFeedback entry(const QString& name, const QString& phone, const QString& channel, const QString& message)
{
    CustomerFeedback e;
    e.id = VaultCore::newUuid();
    e.tenant_id = CustomersFixture::kTenant;
    e.customer_name = name;
    e.customer_phone = phone;
    e.channel = channel;
    e.message = message;
    e.created_at = QStringLiteral("2026-03-09T08:00:00Z");
    return e;
}

CustomerFeedback storedEntry(CustomersFixture& f, const QString& id)
{
    CustomerFeedback e;
    f.store().findCustomerFeedback(CustomersFixture::kTenant, id, &e);
    return e;
}

} // namespace

class TstCustomerFeedback : public QObject
{
    Q_OBJECT

private slots:
    void logSentiment_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("sentiment");
        QTest::newRow("2") << 2 << "issue";
        QTest::newRow("3") << 3 << "neutral";
        QTest::newRow("4") << 4 << "positive";
    }
    void logSentiment()
    {
        QFETCH(int, rating);
        CustomersFixture f;
        QVERIFY(f.open());
        const bool stayed = f.driveForm([&] { f.page().openLogFeedbackDialog(); },
                                        [&](QDialog* d) {
                                            d->findChild<QLineEdit*>("FeedbackName")->setText("  Amina  ");
                                            d->findChild<QComboBox*>("FeedbackSource")->setCurrentText("in_store");
                                            d->findChild<QSpinBox*>("FeedbackRating")->setValue(rating);
                                            d->findChild<QPlainTextEdit*>("FeedbackMessage")->setPlainText(" Queue slow ");
                                        },
                                        QStringLiteral("Save"));
        QVERIFY(!stayed);
        const QList<CustomerFeedback> all = f.store().getCustomerFeedback(CustomersFixture::kTenant);
        QCOMPARE(all.size(), 1);
        QTEST(all.first().sentiment, "sentiment");
        QCOMPARE(all.first().customer_name, QStringLiteral("Amina"));
        QCOMPARE(all.first().channel, QStringLiteral("in_store"));
        QCOMPARE(all.first().message, QStringLiteral("Queue slow"));
        QCOMPARE(f.toasts(), (QStringList{"Feedback Logged", "Saved to Customer Feedback inbox."}));
    }

    // Blank input and a refusing store keep the dialog open with the reason.
    void logKeptOpen_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("blank") << "   " << false << QStringList{"Missing Details", "Enter the customer's feedback message."};
        QTest::newRow("store refuses") << "Hello" << true << QStringList{"Not saved", "disk full"};
    }
    void logKeptOpen()
    {
        QFETCH(QString, message);
        QFETCH(bool, refuse);
        CustomersFixture f;
        QVERIFY(f.open());
        f.page();
        if (refuse) {
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_feedback BEFORE INSERT ON customer_feedback "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        const bool stayed = f.driveForm(
            [&] { f.page().openLogFeedbackDialog(); },
            [&](QDialog* d) { d->findChild<QPlainTextEdit*>("FeedbackMessage")->setPlainText(message); },
            QStringLiteral("Save"), &formToasts);
        QVERIFY(stayed);
        QFETCH(QStringList, toasts);
        QCOMPARE(formToasts.value(0), toasts.value(0));
        QVERIFY2(formToasts.value(1).contains(toasts.value(1)), qPrintable(formToasts.join(u'|')));
        QVERIFY(f.store().getCustomerFeedback(CustomersFixture::kTenant).isEmpty());
        QVERIFY(!f.toasts().contains(QStringLiteral("Feedback Logged")));
    }

    // A walk-in without a name or phone; markup in the message stays text.
    void replyQuote()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const CustomerFeedback walkIn = entry("", "", "in_store", "<b>Great</b> service &amp; prices");
        QString who, said, greeting, channel;
        Qt::TextFormat format = Qt::RichText;
        f.driveForm([&] { f.page().openReplyFeedbackDialog(walkIn); },
                    [&](QDialog* d) {
                        who = d->findChild<QLabel*>("FeedbackQuoteWho")->text();
                        auto* text = d->findChild<QLabel*>("FeedbackQuoteText");
                        said = text->text();
                        format = text->textFormat();
                        greeting = d->findChild<QPlainTextEdit*>("ReplyText")->toPlainText();
                        channel = d->findChild<QComboBox*>("ReplyChannel")->currentData().toString();
                    },
                    QStringLiteral("Cancel"));
        QCOMPARE(who, QStringLiteral("Customer (IN_STORE) wrote:"));
        QCOMPARE(said, walkIn.message);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(greeting, QStringLiteral("Hi there, thank you for your feedback! "));
        QCOMPARE(channel, QStringLiteral("sms"));
    }

    // The reply is on file before it is sent; a failed send says the reply was kept.
    void replySavedBeforeSend_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("sent") << Reply::json(200, {{"messageId", "m-1"}})
                              << QStringList{"SMS Reply Sent", "Delivered via MSpace Bulk SMS."};
        QTest::newRow("send fails") << Reply::json(500, {{"error", "Out of credit"}})
                                    << QStringList{"Reply Saved (SMS Notice)", "Out of credit"};
    }
    void replySavedBeforeSend()
    {
        QFETCH(Reply, answer);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        Reply slow = answer;
        slow.delayMs = 150;
        f.peer.setReply(CustomersFixture::kSmsPath, slow);
        const CustomerFeedback e = entry("Amina Wanjiru", "0712000001", "sms", "Do you deliver?");
        QVERIFY(f.store().upsertCustomerFeedback(e));
        f.driveForm([&] { f.page().openReplyFeedbackDialog(e); },
                    [&](QDialog* d) { d->findChild<QPlainTextEdit*>("ReplyText")->setPlainText("  Yes, on Saturdays.  "); },
                    QStringLiteral("Send && Save Reply"));
        // Saved while the send is still on its way.
        QVERIFY(f.toasts().isEmpty());
        QCOMPARE(storedEntry(f, e.id).reply_text, QStringLiteral("Yes, on Saturdays."));
        QVERIFY(!storedEntry(f, e.id).replied_at.isEmpty());
        QFETCH(QStringList, toasts);
        QTRY_COMPARE(f.toasts(), toasts);
        QCOMPARE(f.lastSms(), QStringLiteral("Yes, on Saturdays."));
    }

    void replyKeptOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("toast");
        QTest::newRow("blank") << "  " << false << "Missing Details";
        QTest::newRow("store refuses") << "Thanks" << true << "Not saved";
    }
    void replyKeptOpen()
    {
        QFETCH(QString, text);
        QFETCH(bool, refuse);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        const CustomerFeedback e = entry("Amina", "0712000001", "sms", "Hello");
        QVERIFY(f.store().upsertCustomerFeedback(e));
        f.page();
        if (refuse) {
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_reply BEFORE UPDATE ON customer_feedback "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        const bool stayed = f.driveForm(
            [&] { f.page().openReplyFeedbackDialog(e); },
            [&](QDialog* d) { d->findChild<QPlainTextEdit*>("ReplyText")->setPlainText(text); },
            QStringLiteral("Send && Save Reply"), &formToasts);
        QVERIFY(stayed);
        QTEST(formToasts.value(0), "toast");
        QVERIFY(storedEntry(f, e.id).reply_text.isEmpty());
        QTest::qWait(50);
        QCOMPARE(f.peer.requestCount(), 0);
    }

    // Two items with ids and one without, then the same again with a reply written here.
    void syncInbox()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        QVERIFY(f.store().setAuthToken(QStringLiteral("cloud-session-crm-7a")));
        const QJsonArray items{QJsonObject{{"id", "fb-1"}, {"customer_name", "Wanjiru"}, {"message", "Thanks!"}},
                               QJsonObject{{"message", "no id"}},
                               QJsonObject{{"id", "fb-2"}, {"message", "Open Sunday?"}}};
        f.peer.setReply(QStringLiteral("/zuvenika/api/integrations/feedback"), Reply::json(200, {{"data", items}}));
        QPushButton* sync = CustomersFixture::buttonNamed(&f.page(), QStringLiteral("  Sync SMS / WhatsApp Replies"));
        QVERIFY(sync);
        sync->click();
        QTRY_COMPARE(f.toasts(), (QStringList{"Feedback Inbox Synced", "Imported 2 new customer reply(s)."}));
        QTRY_COMPARE(f.a().feedbackModel()->rowCount(), 2);

        CustomerFeedback replied = storedEntry(f, "fb-1");
        replied.reply_text = QStringLiteral("Karibu tena");
        QVERIFY(f.store().upsertCustomerFeedback(replied));
        f.clearToasts();
        sync->click();
        QTRY_COMPARE(f.toasts(), (QStringList{"Feedback Inbox Synced", "Inbox is up to date."}));
        QCOMPARE(storedEntry(f, "fb-1").reply_text, QStringLiteral("Karibu tena"));

        f.peer.setReply(QStringLiteral("/zuvenika/api/integrations/feedback"), Reply::json(500, {{"error", "down"}}));
        f.clearToasts();
        sync->click();
        QTRY_COMPARE(f.toasts(), (QStringList{"Inbox Sync Failed",
                                              "The cloud inbox could not be reached; nothing was imported."}));
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerFeedback)
#include "tst_customerfeedback.moc"
