// The pull against a stand-in cloud: the readings of pulled values, the reply's envelope with its
// storing conditions, records left out (no id, another tenant's, local changes waiting), keys the
// cloud leaves out, the marker that moves only to the cloud's time, and the exchange rates.
#include "TestRegistry.h"
#include "SyncFixture.h"
#include "FaultVfs.h"

#include "services/sync/PullSections.h"
#include "services/sync/PulledValue.h"
#include "store/counter/FxRate.h"
#include "store/ledger/JournalLine.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <vector>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using State = SyncEngine::State;

// QJsonDocument holds an array or an object at its top, so a bare value such as 12.5 is wrapped as
// [12.5] and taken out again. Text that does not parse gives an undefined value, because at(0) on
// an empty array does.
QJsonValue valueOf(const QString& json)
{
    return QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0);
}

// Works for a record type with an id that compares to a QString. On a miss it returns false and
// leaves *out as it was, which categoryOf() relies on.
template <typename Record>
bool findIn(const QList<Record>& all, const QString& id, Record* out)
{
    for (const Record& r : all)
        if (r.id == id) {
            *out = r;
            return true;
        }
    return false;
}

// Mappings for three record types, as the pulled-record mappings will give them, enough to drive
// the pull's frame.
PullMappings testMappings()
{
    PullMappings m;
    // Lets the pull look up the local row first, so that fill can start from its values when the
    // id is already stored for this tenant.
    m.categories.find = [](const VaultCore& s, const QString& tenant, const QString& id, Category* out) {
        return findIn(s.getCategories(tenant), id, out);
    };
    m.categories.fill = [](const PulledFields& f, Category& c) {
        // The third argument is the default a new row takes when the cloud leaves the key out.
        // parent_id goes through the text reading instead, so a null from the cloud clears it.
        f.string("name", c.name);
        f.string("color", c.color, QStringLiteral("#4F46E5"));
        f.text("parent_id", c.parent_id);
    };
    m.roles.find = [](const VaultCore& s, const QString& tenant, const QString& id, RoleDefinition* out) {
        return findIn(s.getRoles(tenant), id, out);
    };
    m.roles.fill = [](const PulledFields& f, RoleDefinition& r) {
        f.string("name", r.name);
        f.string("permissions_json", r.permissions_json, QStringLiteral("{}"));
    };
    // Journals get a fill but no find. The lines are appended, so the entry has to arrive here
    // without lines. They are read from the raw element: a lines_json that is not an array yields
    // no lines, and a line that is not an object is read as an empty one.
    m.journals.fill = [](const PulledFields& f, JournalEntry& e) {
        f.string("entry_number", e.entry_number, QStringLiteral("JRN-P"));
        f.string("entry_date", e.entry_date, QStringLiteral("2026-03-01"));
        for (const QJsonValue& line : f.element().value("lines_json").toArray())
            e.lines.append(journalLineFromJson(line.toObject()));
    };
    return m;
}

// An entry of two lines, the debit on account 1000 and the credit on 4000. Equal amounts balance
// it; journal("j-short", 100, 99) is off by 1 and is refused by the store.
QJsonObject journal(const QString& id, double debit, double credit)
{
    return QJsonObject{{"id", id},
                       {"lines_json", QJsonArray{QJsonObject{{"account_code", "1000"}, {"debit", debit}},
                                                 QJsonObject{{"account_code", "4000"}, {"credit", credit}}}}};
}

// A null tenant leaves the tenant_id key out, while an empty one ("") sends the key with an empty
// text. That is why isNull() is asked and not isEmpty(): envelope() needs both cases, with c1 and
// c3.
QJsonObject category(const QString& id, const QString& name, const QString& tenant = QString())
{
    QJsonObject o{{"id", id}, {"name", name}};
    if (!tenant.isNull())
        o.insert("tenant_id", tenant);
    return o;
}

} // namespace

class TstSyncPull : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;

    // An id that is not stored gives a default Category, so a missing row shows up as a failed
    // comparison in the test.
    Category categoryOf(const QString& id)
    {
        Category c;
        findIn(f->store().getCategories(SyncFixture::kTenant), id, &c);
        return c;
    }
    // One pull of this reply, run to the chain's end.
    SyncFixture::Reported pull(const QJsonObject& reply)
    {
        // Answers, fxReply and the old marker must be set before this call, as the chain goes on
        // to the exchange rates by itself. It starts at the pull step, so no handshake or push
        // comes first and waiting changes stay in the outbox.
        f->cloud.pullReply = reply;
        return f->runToEnd([&] { f->engine->runPullStep(SyncFixture::kTenant); });
    }

private slots:
    // Qt Test runs this before the first init() and cleanupTestCase() after the last cleanup(), so
    // the file layer is in place before a fixture opens its store and goes only after the last one
    // is closed.
    void initTestCase() { FaultVfs::install(); } // passes every call through until armed
    void cleanupTestCase() { FaultVfs::uninstall(); }
    void init()
    {
        // A new fixture for each test and each data row, so markers, rows and prepared answers do
        // not carry over. The test mappings therefore have to be set on each new engine.
        f = std::make_unique<SyncFixture>();
        QVERIFY(f->open());
        f->engine->setPullSections(PullSections::standard(testMappings()));
    }
    void cleanup() { f.reset(); }

    void readings_data()
    {
        QTest::addColumn<QString>("reading");
        // The column holds raw JSON, so inner quotes are part of the value: 12.5 is a number,
        // "\"12.5\"" would be a text.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected"); // as text; "default" where the fallback comes back
        QTest::newRow("number") << "number" << "12.5" << "12.5";
        QTest::newRow("number in a text") << "number" << "\"0.0077\"" << "0.0077";
        QTest::newRow("exponent with blanks") << "number" << "\" -1.5e3 \"" << "-1500";
        QTest::newRow("leading point") << "number" << "\".5\"" << "0.5";
        // A text counts as a number only as a whole: blanks around it are fine, but a trailing
        // word or a decimal comma brings the fallback, not the part before it.
        QTest::newRow("text with a trailing word") << "number" << "\"12abc\"" << "default";
        QTest::newRow("decimal comma") << "number" << "\"1,5\"" << "default";
        QTest::newRow("infinity spelled") << "number" << "\"inf\"" << "default";
        // Beyond the range of a double; the fallback comes back, not infinity.
        QTest::newRow("too large") << "number" << "\"1e999\"" << "default";
        QTest::newRow("empty text") << "number" << "\"\"" << "default";
        QTest::newRow("boolean as number") << "number" << "true" << "default";
        QTest::newRow("null as number") << "number" << "null" << "default";
        QTest::newRow("text") << "text" << "\"Unga\"" << "Unga";
        QTest::newRow("whole number as text") << "text" << "42" << "42";
        QTest::newRow("fraction as text") << "text" << "12.5" << "12.5";
        QTest::newRow("boolean as text") << "text" << "false" << "false";
        // The text reading takes no fallback, so a value it cannot show as text becomes an empty
        // string where the other readings would say "default".
        QTest::newRow("array as text") << "text" << "[1]" << "";
        QTest::newRow("null as text") << "text" << "null" << "";
        QTest::newRow("empty string") << "string" << "\"\"" << "";
        QTest::newRow("number as string") << "string" << "5" << "default";
        QTest::newRow("integer") << "integer" << "7" << "7";
        QTest::newRow("smallest integer") << "integer" << "-2147483648" << "-2147483648";
        // A fraction is not rounded or cut to 7. The same strictness holds for a value past
        // 2147483647 and for a number inside a text.
        QTest::newRow("fraction as integer") << "integer" << "7.5" << "default";
        QTest::newRow("beyond 32 bits") << "integer" << "3000000000" << "default";
        QTest::newRow("text as integer") << "integer" << "\"7\"" << "default";
        QTest::newRow("boolean") << "boolean" << "true" << "true";
        QTest::newRow("number as boolean") << "boolean" << "1" << "default";
        // A flag is true for the number 1 and false for other numbers, so 2 gives false and not
        // the fallback. The plain boolean reading does not accept numbers, and neither takes a
        // text.
        QTest::newRow("flag one") << "flag" << "1" << "true";
        QTest::newRow("flag two") << "flag" << "2" << "false";
        QTest::newRow("flag zero") << "flag" << "0" << "false";
        QTest::newRow("flag boolean") << "flag" << "false" << "false";
        QTest::newRow("flag text") << "flag" << "\"1\"" << "default";
    }
    void readings()
    {
        QFETCH(QString, reading);
        QFETCH(QString, json);
        QFETCH(QString, expected);
        const QJsonValue v = valueOf(json);
        QString got;
        if (reading == "number") {
            // -99 is a fallback that no row expects as a real reading, so getting it back means
            // the value was not readable. Twelve digits print 0.0077 as it was written, and -1.5e3
            // as -1500.
            const double d = jsonNumberOrString(v, -99);
            got = d == -99 ? "default" : QString::number(d, 'g', 12);
        } else if (reading == "text") {
            got = PulledValue::text(v);
        } else if (reading == "string") {
            got = PulledValue::string(v, "default");
        } else if (reading == "integer") {
            const int i = PulledValue::integer(v, 4242);
            got = i == 4242 ? "default" : QString::number(i);
        } else if (reading == "boolean" || reading == "flag") {
            // The fallback is the value no reading gives here, read twice with both fallbacks.
            const bool a = reading == "flag" ? PulledValue::flag(v, true) : PulledValue::boolean(v, true);
            const bool b = reading == "flag" ? PulledValue::flag(v, false) : PulledValue::boolean(v, false);
            // A bool has no spare value to mark the fallback. For the number 1 read as boolean, a
            // is true and b false, so they differ and the fallback is shown; for the flag 2 both
            // are false, which is a real reading.
            got = a != b ? "default" : (a ? "true" : "false");
        }
        QCOMPARE(got, expected);
    }

    // For a row that exists, a key the cloud leaves out keeps the local value; a key it sends
    // (null included) is read with its reading; a new row takes the defaults.
    void keysLeftOutKeepLocalValues()
    {
        // One key sent with a value, one sent as null, and color left out: the three cases a fill
        // has to tell apart.
        const QJsonObject element{{"name", "Vinywaji"}, {"parent_id", QJsonValue::Null}};
        Category local;
        local.name = "Drinks";
        local.color = "#123456";
        local.parent_id = "top";
        Category existing = local;
        // The second argument says whether the row already exists. With true, a key left out keeps
        // what the record holds.
        testMappings().categories.fill(PulledFields(element, true), existing);
        QCOMPARE(existing.name, QStringLiteral("Vinywaji"));
        QCOMPARE(existing.color, QStringLiteral("#123456"));
        // The null was sent, so it replaces "top" with an empty text.
        QCOMPARE(existing.parent_id, QString());
        // Starts from the same filled record, which shows that for a new row the default is
        // written over a value already there.
        Category fresh = local;
        testMappings().categories.fill(PulledFields(element, false), fresh);
        QCOMPARE(fresh.color, QStringLiteral("#4F46E5"));
    }

    // The envelope: sections in order, each an array (anything else counts as empty), elements
    // that are not objects count as empty ones; records without an id or of another business are
    // left out, an empty tenant id is the business's own, and nothing is queued to be sent back.
    void envelope()
    {
        // The bare 5 is read as an empty object and drops out for want of an id, c2 for its
        // tenant, and the last one for its empty id. That leaves c1, c3 and c4.
        const QJsonObject reply{
            {"inventory_categories",
             QJsonArray{category("c1", "Drinks"), 5, category("c2", "Theirs", "t-other"), category("c3", "Ours", ""),
                        category("c4", "Named", SyncFixture::kTenant), category("", "No id")}},
            {"roles", QJsonObject{{"id", "r1"}, {"name", "Not in an array"}}},
            {"vendors", "not an array either"},
            {"unknown_section", QJsonArray{category("c9", "Ignored")}},
            {"server_time", "2026-03-02T10:00:00Z"}};
        // Created before the pull, because a spy counts only the signals sent after it exists.
        QSignalSpy changed(&f->store(), &VaultCore::dataChanged);
        const SyncFixture::Reported end = pull(reply);
        QCOMPARE(end.state, State::Synced);
        QStringList ids;
        for (const Category& c : f->store().getCategories(SyncFixture::kTenant))
            ids << c.id + ":" + c.tenant_id;
        ids.sort();
        // The tenant is compared too: c1 came without one and c3 with an empty one, and both must
        // be stored under the business's own id.
        QCOMPARE(ids, (QStringList{"c1:t-sync", "c3:t-sync", "c4:t-sync"}));
        QVERIFY(f->store().getCategories("t-other").isEmpty());
        QCOMPARE(changed.count(), 3); // one per stored record
        // If storing a pulled record queued a change, the next push would send the cloud its own
        // data.
        QVERIFY(f->store().getOutboxEntries(SyncFixture::kTenant, false).isEmpty());
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("2026-03-02T10:00:00Z"));
    }

    void storingConditions_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<bool>("stored");
        const QJsonObject debit{{"account_code", "1000"}, {"debit", 100}};
        const QJsonObject credit{{"account_code", "4000"}, {"credit", 100}};
        QTest::newRow("role with id and name") << "roles" << QJsonObject{{"id", "r1"}, {"name", "Supervisor"}} << true;
        QTest::newRow("role without a name") << "roles" << QJsonObject{{"id", "r1"}, {"name", ""}} << false;
        // Only an empty name is refused; a single blank is not trimmed away and passes.
        QTest::newRow("role with a blank name") << "roles" << QJsonObject{{"id", "r1"}, {"name", " "}} << true;
        QTest::newRow("balanced journal")
            << "journal_entries" << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{debit, credit}}} << true;
        QTest::newRow("journal of one line")
            << "journal_entries" << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{debit}}} << false;
        // A copy, so that the shared credit line stays at 100 and only this row is off by 1.
        QJsonObject shortCredit = credit;
        shortCredit.insert("credit", 99);
        QTest::newRow("unbalanced journal")
            << "journal_entries" << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{debit, shortCredit}}} << false;
    }
    void storingConditions()
    {
        QFETCH(QString, section);
        QFETCH(QJsonObject, element);
        QFETCH(bool, stored);
        // The marker is handled as plain text, so a short "S2" serves as well as a time.
        const SyncFixture::Reported end = pull(QJsonObject{{section, QJsonArray{element}}, {"server_time", "S2"}});
        // A record left out by its condition holds nothing back: the marker moves on.
        QCOMPARE(end.state, State::Synced);
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("S2"));
        int found = 0;
        if (section == "roles") {
            for (const RoleDefinition& r : f->store().getRoles(SyncFixture::kTenant))
                found += r.id == "r1" ? 1 : 0;
        } else {
            // The store starts empty for this row, so an entry found here can only be the pulled
            // one.
            found = int(f->store().getJournalEntries(SyncFixture::kTenant).size());
        }
        // An exact count: a record stored twice would fail the rows that expect it to be stored.
        QCOMPARE(found == 1, stored);
    }

    // A record the store can never take is set aside in sight: the records around it are stored,
    // the marker moves on, a warning names it, and the state's message counts it.
    void recordThatCanNeverStoreIsSetAsideInSight()
    {
        // The refused entry stands between two good ones, to show that the pull carries on after
        // it.
        const QJsonObject reply{
            {"journal_entries", QJsonArray{journal("j-good-1", 100, 100), journal("j-short", 100, 99),
                                           journal("j-good-2", 250, 250)}},
            {"server_time", "2026-03-04T10:00:00Z"}};
        const SyncFixture::Reported end = pull(reply);
        QCOMPARE(end.state, State::Synced);
        // The clock time sits between the two checked parts and changes with each run, so only the
        // start and the end are compared.
        QVERIFY2(end.message.startsWith("Synced ") && end.message.endsWith(QString::fromUtf8(" \u00B7 1 record refused")),
                 qPrintable(end.message));
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("2026-03-04T10:00:00Z"));
        QStringList ids;
        for (const JournalEntry& e : f->store().getJournalEntries(SyncFixture::kTenant))
            ids << e.id;
        ids.sort();
        QCOMPARE(ids, (QStringList{"j-good-1", "j-good-2"}));

        QList<SecurityAuditEvent> refused;
        // The log may hold other events, so the refusals are picked out by type before they are
        // counted.
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(SyncFixture::kTenant, 50))
            if (e.event_type == "sync_record_refused")
                refused << e;
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().severity, QStringLiteral("warning"));
        QVERIFY2(refused.first().summary.contains("journal_entries j-short"), qPrintable(refused.first().summary));
        // The warning must give the reason with both sums, so that someone can find and correct
        // the entry.
        QVERIFY2(refused.first().summary.contains("debits (100.00) and credits (99.00) differ"),
                 qPrintable(refused.first().summary));
        // Adding the warning must leave the audit chain verifiable.
        QVERIFY(f->store().verifySecurityAuditChain(SyncFixture::kTenant));

        // The next pull has nothing refused: the count belongs to its own pull.
        const SyncFixture::Reported next = pull(QJsonObject{{"server_time", "2026-03-04T10:05:00Z"}});
        QVERIFY2(!next.message.contains("refused"), qPrintable(next.message));
    }

    // A write that may pass on a later try (here an I/O error of the disk) holds the marker back,
    // so the record comes again with the next pull.
    void passingStoreFailureHoldsTheMarker()
    {
        // A known earlier marker, so that "held back" can be told from "not written at all".
        QVERIFY(f->store().setSecret("last_sync_at:t-sync", "S20"));
        const QJsonObject reply{{"journal_entries", QJsonArray{journal("j-io", 100, 100)}}, {"server_time", "S21"}};
        f->cloud.pullReply = reply;
        // Armed only after setSecret() has written the marker, so that the fault meets a write of
        // the pull and not one of the preparation.
        FaultVfs::arm(1, FaultVfs::Write);
        const SyncFixture::Reported end = f->runToEnd([&] { f->engine->runPullStep(SyncFixture::kTenant); });
        // Read before disarming, and checked only afterwards: a failing QVERIFY leaves the
        // function at once, which would leave the fault armed for the tests that follow.
        const bool fired = FaultVfs::fired();
        FaultVfs::disarm();
        QVERIFY(fired);
        QCOMPARE(end.state, State::Paused);
        QCOMPARE(end.message, QStringLiteral("Sync paused"));
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("S20"));
        // The failed write must not leave part of the entry behind.
        QVERIFY(f->store().getJournalEntries(SyncFixture::kTenant).isEmpty());

        // The same reply without the fault: the record now goes in once and the marker moves from
        // S20 to S21.
        const SyncFixture::Reported again = pull(reply);
        QCOMPARE(again.state, State::Synced);
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("S21"));
        QCOMPARE(f->store().getJournalEntries(SyncFixture::kTenant).size(), 1);
    }

    // A row with changes still waiting to be sent is not overwritten; once they are sent, the
    // cloud's version is taken; a new row takes its defaults where the cloud says nothing.
    void localChangesWaitingWin()
    {
        Category mine;
        mine.id = "c1";
        mine.tenant_id = SyncFixture::kTenant;
        mine.name = "Vinywaji baridi";
        mine.color = "#0EA5E9";
        // With true the change is queued for the cloud; that waiting entry is what protects the
        // row.
        QVERIFY(f->store().upsertCategory(mine, true));
        const QJsonObject reply{{"inventory_categories", QJsonArray{category("c1", "Drinks"), category("c2", "Snacks")}},
                                {"server_time", "S3"}};
        pull(reply);
        QCOMPARE(categoryOf("c1").name, QStringLiteral("Vinywaji baridi"));
        QCOMPARE(categoryOf("c2").color, QStringLiteral("#4F46E5"));
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 1); // still to be pushed

        // The change to c1 is the only one waiting. value(0) gives a default entry when the list
        // is empty, where first() would be invalid.
        const SyncOutboxEntry waiting = f->store().getOutboxEntries(SyncFixture::kTenant, true).value(0);
        // Stands for a confirmed push, so the same reply can be pulled again with nothing waiting.
        QVERIFY(f->store().markOutboxSynced(waiting.id));
        pull(reply);
        QCOMPARE(categoryOf("c1").name, QStringLiteral("Drinks"));
        // The name is now the cloud's, but the row exists and the key was left out, so the local
        // colour stays.
        QCOMPARE(categoryOf("c1").color, QStringLiteral("#0EA5E9")); // the cloud sent no colour
    }

    void marker_data()
    {
        // "-" and the empty text are separate cases: with "-" no marker is written, with "" an
        // empty one is. Both must lead to a pull without a query, which asks for everything.
        QTest::addColumn<QString>("marker");        // before; "-" for none at all
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");            // of the pull's answer
        QTest::addColumn<QString>("query");         // the last_synced_at sent, "-" for no query
        QTest::addColumn<QString>("after");         // the marker afterwards
        QTest::addColumn<State>("state");
        QTest::newRow("first pull") << "-" << QJsonObject{{"server_time", "2026-03-03T08:00:00Z"}} << 200 << "-"
                                    << "2026-03-03T08:00:00Z" << State::Synced;
        // The blanks and the & show that the marker is encoded for the query and not read as a
        // time.
        QTest::newRow("any text is sent back as it is")
            << "not a time & more" << QJsonObject{{"server_time", "S4"}} << 200 << "not a time & more" << "S4"
            << State::Synced;
        QTest::newRow("empty marker after a sign-in") << "" << QJsonObject{{"server_time", "S5"}} << 200 << "-" << "S5"
                                                      << State::Synced;
        // A server_time that is not a text is ignored: the pull still counts as synced and the old
        // marker stays.
        QTest::newRow("cloud time not a text") << "S6" << QJsonObject{{"server_time", 1741000000}} << 200 << "S6"
                                               << "S6" << State::Synced;
        QTest::newRow("empty reply") << "S7" << QJsonObject() << 200 << "S7" << "S7" << State::Synced;
        // The reply carries a newer time, but the failed answer must keep it from being taken.
        QTest::newRow("pull fails") << "S8" << QJsonObject{{"server_time", "S9"}} << 500 << "S8" << "S8"
                                    << State::Paused;
        // c-x belongs to another business here: the store refuses to take it over.
        QTest::newRow("a record did not store")
            << "S10" << QJsonObject{{"inventory_categories", QJsonArray{category("c5", "Fine"), category("c-x", "Clash")}},
                                    {"server_time", "S11"}}
            << 200 << "S10" << "S10" << State::Paused;
    }
    void marker()
    {
        QFETCH(QString, marker);
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QString, query);
        // Stored for each row, though only the last one pulls c-x. It is not queued, so the outbox
        // stays empty.
        Category clash;
        clash.id = "c-x";
        clash.tenant_id = "t-other";
        clash.name = "Another shop's";
        QVERIFY(f->store().upsertCategory(clash, false));
        if (marker != "-")
            QVERIFY(f->store().setSecret("last_sync_at:t-sync", marker));
        if (status != 200)
            f->cloud.setAnswer(StandInCloud::kPull, StandInCloud::Answer::Fail);
        const SyncFixture::Reported end = pull(reply);
        QTEST(end.state, "state");
        if (end.state == State::Paused)
            QCOMPARE(end.message, QStringLiteral("Sync paused"));
        const LoopbackHttpServer::Request* sent = f->cloud.server().lastRequest(StandInCloud::kPull);
        QVERIFY(sent);
        // Fully decoded to compare with the marker as stored. Had the & gone out unencoded, the
        // query would split there and the value would end after "not a time ".
        if (query == "-")
            QCOMPARE(sent->query, QString());
        else
            QCOMPARE(QUrlQuery(sent->query).queryItemValue("last_synced_at", QUrl::FullyDecoded), query);
        QTEST(f->engine->lastSyncIso(), "after");
        // The rates are asked for only after a pull that went through, so a paused chain must show
        // no such request.
        QCOMPARE(f->cloud.count(StandInCloud::kFx), end.state == State::Synced ? 1 : 0);
        // currentDataTag() returns a plain char pointer; the QByteArray makes this compare the
        // text and not the addresses.
        if (QTest::currentDataTag() == QByteArray("a record did not store"))
            QCOMPARE(categoryOf("c5").name, QStringLiteral("Fine")); // the others are stored all the same
    }

    // The exchange rates of the business's currency: only rates the cloud really gave are kept,
    // never a 1 in place of a missing one; the chain still ends synced.
    void exchangeRates_data()
    {
        QTest::addColumn<QJsonArray>("rates");
        QTest::addColumn<QStringList>("stored"); // "TARGET=rate"
        QTest::newRow("a number") << QJsonArray{QJsonObject{{"target_currency", "USD"}, {"rate", 0.0077}}}
                                  << QStringList{"USD=0.0077"};
        QTest::newRow("a number in a text") << QJsonArray{QJsonObject{{"target_currency", "UGX"}, {"rate", "28.6"}}}
                                            << QStringList{"UGX=28.6"};
        // The later rate replaces the earlier one, and a single row remains for the currency.
        QTest::newRow("the same currency twice")
            << QJsonArray{QJsonObject{{"target_currency", "EUR"}, {"rate", 0.0071}},
                          QJsonObject{{"target_currency", "EUR"}, {"rate", 0.0072}}}
            << QStringList{"EUR=0.0072"};
        QTest::newRow("text that is not a number")
            << QJsonArray{QJsonObject{{"target_currency", "USD"}, {"rate", "n/a"}}} << QStringList();
        // A rate has to be greater than zero to be kept, so zero and -3 are both dropped.
        QTest::newRow("zero") << QJsonArray{QJsonObject{{"target_currency", "USD"}, {"rate", 0}}} << QStringList();
        QTest::newRow("negative") << QJsonArray{QJsonObject{{"target_currency", "USD"}, {"rate", -3}}} << QStringList();
        QTest::newRow("no rate") << QJsonArray{QJsonObject{{"target_currency", "USD"}}} << QStringList();
        QTest::newRow("no target") << QJsonArray{QJsonObject{{"rate", 0.0077}}} << QStringList();
        // Unlike a role's name, a target made of blanks counts as missing.
        QTest::newRow("blank target") << QJsonArray{QJsonObject{{"target_currency", " "}, {"rate", 0.0077}}}
                                      << QStringList();
        QTest::newRow("not an object") << QJsonArray{0.0077} << QStringList();
        // A bad rate drops only its own element; the one after it is still stored.
        QTest::newRow("mixed") << QJsonArray{QJsonObject{{"target_currency", "TZS"}, {"rate", "x"}},
                                             QJsonObject{{"target_currency", "RWF"}, {"rate", 10.2}}}
                               << QStringList{"RWF=10.2"};
    }
    void exchangeRates()
    {
        QFETCH(QJsonArray, rates);
        // Set before the pull, since the rates are fetched later in the same chain.
        f->cloud.fxReply = QJsonObject{{"rates", rates}};
        const SyncFixture::Reported end = pull(QJsonObject{{"server_time", "S12"}});
        QCOMPARE(end.state, State::Synced);
        const LoopbackHttpServer::Request* asked = f->cloud.server().lastRequest(StandInCloud::kFx);
        QVERIFY(asked);
        // This test sets no currency, so KES comes from the fixture's business.
        QCOMPARE(asked->query, QStringLiteral("base=KES"));
        QStringList stored;
        for (const FxRate& r : f->store().getFxRates("KES")) {
            // Twelve digits give back 0.0077 or 28.6 as in the table, without the noise of binary
            // fractions.
            stored << r.target_currency + "=" + QString::number(r.rate, 'g', 12);
            // Each kept rate carries the time it was stored, in UTC to the second, as in
            // 2026-03-01T09:30:00Z.
            QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(r.cached_at).hasMatch(),
                     qPrintable(r.cached_at));
        }
        stored.sort();
        QTEST(stored, "stored");
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSyncPull)
#include "tst_syncpull.moc"
