// Campaigns and customer feedback: ids and creation times filled in and handed back, what a
// rewrite keeps, encrypted text at rest, rating bounds, the list limits and tenants kept apart.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/customers/CampaignRecord.h"
#include "store/customers/CustomerFeedback.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Has no id, so each save of it makes a new row unless the test sets one. The delivered and failed
// counts are left unset too, as for a campaign still being sent.
CampaignRecord campaign(const QString& tenant = "t1")
{
    CampaignRecord c;
    c.tenant_id = tenant;
    c.title = "December offer";
    c.channel = "whatsapp";
    c.audience = "loyal";
    c.message = "Karibu: 20% off unga this week";
    c.total_recipients = 40;
    c.status = "sending";
    return c;
}

// The name, phone, email and message are distinctive on purpose: a later test searches the data
// files for pieces of them. The rating is passed on unchecked, so values out of range can be
// tried.
CustomerFeedback feedback(int rating, const QString& tenant = "t1")
{
    CustomerFeedback f;
    f.tenant_id = tenant;
    f.customer_id = "c-7";
    f.customer_name = "Achieng Odhiambo";
    f.customer_phone = "+254 711 222 333";
    f.customer_email = "achieng@example.test";
    f.channel = "in_store";
    f.sentiment = "issue";
    f.rating = rating;
    f.message = "The bread was stale";
    return f;
}

// Inserts n rows straight into the table, one minute apart from 2026-01-01 on.
void insertRows(const QString& dbPath, const char* table, int n)
{
    RawSqlite raw(dbPath);
    // One transaction for all the rows spares SQLite a commit for each. A failed check leaves this
    // helper alone and not the test that called it.
    QVERIFY(raw.exec("BEGIN"));
    for (int i = 0; i < n; ++i) {
        // Row i is i minutes after midnight, so r0 is the oldest and r150 falls at 02:30. The text
        // has a fixed width, so sorting it as text sorts it by time.
        const QString created = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)
                                    .addSecs(60 * i)
                                    .toString(Qt::ISODateWithMs);
        // Compares the text and not the pointers. A name other than "campaigns" selects the
        // feedback table.
        const QString sql = QLatin1String(table) == QLatin1String("campaigns")
            ? QStringLiteral("INSERT INTO campaigns(id, tenant_id, title, message_enc, created_at) "
                             "VALUES('r%1', 't1', 'x', '', '%2')")
            : QStringLiteral("INSERT INTO customer_feedback(id, tenant_id, payload_enc, created_at) "
                             "VALUES('r%1', 't1', '', '%2')");
        QVERIFY(raw.exec(sql.arg(i).arg(created)));
    }
    QVERIFY(raw.exec("COMMIT"));
}

} // namespace

// Each test opens a fresh store with the clock at 09:00 UTC on 16 December 2026, the creation time
// that the rewrite tests expect to find unchanged.
class TstCampaigns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void campaignRewriteKeepsTenantAndCreationTime()
    {
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QString id;
        // The record passed in is a temporary, so the new id can come back just through the
        // pointer.
        QVERIFY(t->store().upsertCampaign(campaign(), &id));
        QVERIFY(!id.isEmpty());
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Promotion saved"));

        // The dispatch finishes a day later and writes the counts under the same id.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC));
        CampaignRecord done = campaign();
        done.id = id;
        // A wrong creation time is given on purpose. Neither this one nor the clock, now a day
        // later, may replace the time of the first save.
        done.created_at = "2030-01-01T00:00:00.000Z";
        done.delivered_count = 37;
        done.failed_count = 3;
        done.status = "partial";
        // No id pointer is passed this time, since the caller already knows the id; it is
        // optional.
        QVERIFY(t->store().upsertCampaign(done));

        const QList<CampaignRecord> list = t->store().getCampaigns("t1");
        QCOMPARE(list.size(), 1);
        const CampaignRecord& got = list.first();
        QCOMPARE(got.id, id);
        QCOMPARE(got.tenant_id, QStringLiteral("t1"));
        QCOMPARE(got.created_at, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QCOMPARE(got.delivered_count, 37);
        QCOMPARE(got.failed_count, 3);
        QCOMPARE(got.total_recipients, 40);
        QCOMPARE(got.status, QStringLiteral("partial"));
        QCOMPARE(got.message, QStringLiteral("Karibu: 20% off unga this week"));
        // Looks for a piece of the message across the data folder, so a plain copy outside the
        // table would be found as well.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "off unga"));
        // Campaigns are not synced.
        QCOMPARE(t->store().pendingOutboxCount("t1"), 0);
    }

    void writesWithoutIdMakeNewRows()
    {
        QString first;
        QString second;
        QVERIFY(t->store().upsertCampaign(campaign(), &first));
        // The same content as before: rows are told apart by id, so equal campaigns are not
        // merged.
        QVERIFY(t->store().upsertCampaign(campaign(), &second));
        QVERIFY(first != second);
        QCOMPARE(t->store().getCampaigns("t1").size(), 2);

        QString a;
        QString b;
        QVERIFY(t->store().upsertCustomerFeedback(feedback(4), &a));
        QVERIFY(t->store().upsertCustomerFeedback(feedback(4), &b));
        QVERIFY(!a.isEmpty() && a != b);
        QCOMPARE(t->store().getCustomerFeedback("t1").size(), 2);
    }

    void feedbackRatingIsBounded_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        // A rating outside 1 to 5 is moved to the nearer end and the feedback is still saved: 0
        // and -4 become 1, and 9 becomes 5.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -4 << 1;
        QTest::newRow("nine") << 9 << 5;
        QTest::newRow("in range") << 3 << 3;
    }
    void feedbackRatingIsBounded()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        // Declared const, and checked again after the save: the corrected rating and the new id go
        // into the stored row and not back into the caller's record.
        const CustomerFeedback f = feedback(given);
        QVERIFY(t->store().upsertCustomerFeedback(f));
        QCOMPARE(f.rating, given);
        QVERIFY(f.id.isEmpty());
        QCOMPARE(t->store().getCustomerFeedback("t1").first().rating, stored);
    }

    void feedbackReplyRewritesTheEncryptedPayload()
    {
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QString id;
        QVERIFY(t->store().upsertCustomerFeedback(feedback(2), &id));
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Customer feedback saved"));

        // Starts from the listed record, which carries the id that makes the second save a rewrite
        // and the customer details that must still be there afterwards.
        CustomerFeedback reply = t->store().getCustomerFeedback("t1").first();
        QCOMPARE(reply.id, id);
        QCOMPARE(reply.created_at, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QCOMPARE(reply.customer_name, QStringLiteral("Achieng Odhiambo"));
        QCOMPARE(reply.customer_phone, QStringLiteral("+254 711 222 333"));
        QCOMPARE(reply.customer_email, QStringLiteral("achieng@example.test"));
        QCOMPARE(reply.message, QStringLiteral("The bread was stale"));
        reply.reply_text = "Sorry, a fresh loaf is waiting for you";
        reply.replied_at = "2026-12-16T10:00:00.000Z";
        reply.sentiment = "positive";
        // Cleared so that the rewrite has no time to offer; the listed record must still show the
        // first one.
        reply.created_at.clear();
        QVERIFY(t->store().upsertCustomerFeedback(reply));

        const QList<CustomerFeedback> list = t->store().getCustomerFeedback("t1");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().reply_text, reply.reply_text);
        QCOMPARE(list.first().replied_at, reply.replied_at);
        QCOMPARE(list.first().sentiment, QStringLiteral("positive"));
        QCOMPARE(list.first().message, QStringLiteral("The bread was stale"));
        QCOMPARE(list.first().created_at, QStringLiteral("2026-12-16T09:00:00.000Z"));

        // Covers each personal field, the message and the reply. The last entry is the name of a
        // payload member: finding it in a file would mean that the JSON was written unencrypted.
        // The second argument of QVERIFY2 names the piece that was found.
        for (const char* secret : {"Achieng", "711 222", "achieng@", "stale", "fresh loaf", "reply_text"})
            QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), secret), secret);
    }

    void unreadablePayloadStillLists()
    {
        QVERIFY(t->store().upsertCustomerFeedback(feedback(5)));
        {
            RawSqlite raw(t->dbPath());
            // Needs no WHERE, because the table holds this one row.
            QVERIFY(raw.exec("UPDATE customer_feedback SET payload_enc = 'not json'"));
        }
        const QList<CustomerFeedback> list = t->store().getCustomerFeedback("t1");
        QCOMPARE(list.size(), 1);
        // The customer id has a column of its own and survives, while the message and the name
        // come from the payload and read as empty. The entry itself must not vanish from the list.
        QCOMPARE(list.first().customer_id, QStringLiteral("c-7"));
        QCOMPARE(list.first().message, QString());
        QCOMPARE(list.first().customer_name, QString());
    }

    void listsStopAtTheirLimits_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("limit");
        // These are the most rows that each list returns. The test stores one more, 151 or 251, so
        // exactly one has to be left out.
        QTest::newRow("campaigns") << "campaigns" << 150;
        QTest::newRow("feedback") << "customer_feedback" << 250;
    }
    void listsStopAtTheirLimits()
    {
        QFETCH(QString, table);
        QFETCH(int, limit);
        // The temporary byte array lives until the call returns, so the pointer into it stays
        // valid for the whole helper.
        insertRows(t->dbPath(), table.toLatin1().constData(), limit + 1);
        QStringList ids;
        if (table == QLatin1String("campaigns")) {
            for (const CampaignRecord& c : t->store().getCampaigns("t1"))
                ids << c.id;
        } else {
            for (const CustomerFeedback& f : t->store().getCustomerFeedback("t1"))
                ids << f.id;
        }
        QCOMPARE(ids.size(), limit);
        // Ids count from r0, so of limit + 1 rows the newest is r150 or r250.
        QCOMPARE(ids.first(), QStringLiteral("r%1").arg(limit)); // newest
        QVERIFY(!ids.contains("r0"));                              // the oldest is left out
    }

    void anotherTenantsRowIsNotTakenOver()
    {
        QString campaignId;
        QString feedbackId;
        QVERIFY(t->store().upsertCampaign(campaign(), &campaignId));
        QVERIFY(t->store().upsertCustomerFeedback(feedback(4), &feedbackId));

        // Set up after the two good saves, so a count of 0 means that neither refused write
        // announced a change.
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        CampaignRecord theirCampaign = campaign("t2");
        // The id belongs to a t1 row. A write that matched on the id alone would overwrite it, so
        // the tenant has to be checked too.
        theirCampaign.id = campaignId;
        theirCampaign.title = "Hijacked";
        // Given a value beforehand to show that a refused write leaves the caller's id alone.
        QString handedBack = "unchanged";
        QString error;
        QVERIFY(!t->store().upsertCampaign(theirCampaign, &handedBack, &error));
        QCOMPARE(handedBack, QStringLiteral("unchanged"));
        QVERIFY(!error.isEmpty());
        CustomerFeedback theirFeedback = feedback(1, "t2");
        theirFeedback.id = feedbackId;
        QVERIFY(!t->store().upsertCustomerFeedback(theirFeedback));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(t->store().getCampaigns("t1").first().title, QStringLiteral("December offer"));
        QCOMPARE(t->store().getCustomerFeedback("t1").first().rating, 4);

        // The rows are still in the file, but a closed store lists nothing and refuses new writes
        // instead of failing hard.
        t->store().close();
        QVERIFY(!t->store().upsertCampaign(campaign()));
        QVERIFY(!t->store().upsertCustomerFeedback(feedback(3)));
        QVERIFY(t->store().getCampaigns("t1").isEmpty());
        QVERIFY(t->store().getCustomerFeedback("t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCampaigns)
#include "tst_campaigns.moc"
