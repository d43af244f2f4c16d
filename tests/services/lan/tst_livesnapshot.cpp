// The live monitor snapshot phones and the cloud read: its exact keys and types, the bounded
// lists (newest documents, lines, attendances, items), the month's sale count as the reports
// count sales, and that the pairing key never travels in it.
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/FxRate.h"
#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The one instant that the store fixture is opened with and that every date in these tests is
// derived from, so a run gives the same result on any day. It lies in the middle of a month, so a
// document of "today" is never also one of the month's first or last day.
const QDateTime kSnapshotMorning(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC);

// A local time of this month's day as the store writes times (UTC, ISO 8601).
QString localIso(const QDate& day, const QTime& time)
{
    // The date and time are taken in the machine's local zone and then converted, so the stored
    // text can carry another date than the one passed in. At UTC+3, 1 March 00:05 is written as
    // 2026-02-28T21:05:00.000Z.
    return QDateTime(day, time).toUTC().toString(Qt::ISODateWithMs);
}

QDate snapshotToday()
{
    // Converted to local time before the date is taken, because the days the snapshot works with
    // are local ones, while the constant is in UTC.
    return kSnapshotMorning.toLocalTime().date();
}

QDate monthStart()
{
    // One day before this is the last day of the previous month, which the month count tests use
    // for the other side of the border.
    return QDate(snapshotToday().year(), snapshotToday().month(), 1);
}

// Every key with the JSON type of its value: 'b' boolean, 'n' number, 's' text, 'a' array, 'o' object.
QString typesOf(const QJsonObject& o)
{
    // QJsonObject iterates in key order, whatever the order of insertion, so the text can be
    // compared as a whole. An object with "ok" false and "count" 1 gives "count:n ok:b".
    QString out;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonValue v = it.value();
        // A null value ends up as '?', so a key that loses its value fails the comparison just as
        // a missing key does.
        const char t = v.isBool() ? 'b' : v.isDouble() ? 'n' : v.isString() ? 's' : v.isArray() ? 'a' : v.isObject() ? 'o' : '?';
        out += it.key() + u':' + QLatin1Char(t) + u' ';
    }
    return out.trimmed();
}

} // namespace

// Each test function, and each row of a data-driven one, gets its own freshly opened store from
// init, fills it through the save helpers or the store itself, builds one snapshot and checks the
// JSON. Nothing saved by one test is there for the next, so counts and generated ids can be
// written out as exact numbers.
class TstLiveSnapshot : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Points into the fixture and does not own the store; it is valid only between init and
    // cleanup.
    VaultCore* db = nullptr;
    int docSerial = 0;

    // The port is only a number that ends up in the URLs, so the expected addresses in the tests
    // have to carry the same 8945.
    QJsonObject snapshot() { return LanSyncServer::buildLiveMonitorSnapshot(db, 8945); }

    // A document as "type|status|created_at|metadata" (metadata may be left out).
    FinancialDocument saveDoc(const QString& spec, const QString& customer = QStringLiteral("Amina"))
    {
        // The first three fields must be there, as they are read without a check. The metadata is
        // the fourth field alone, so JSON with a '|' in it would be cut off at that character.
        const QStringList p = spec.split(u'|');
        FinancialDocument d;
        // The serial is raised first and padded to four digits: the first document of a test is
        // doc-0001. Tests rely on these ids to tell which documents were listed.
        d.id = QStringLiteral("doc-%1").arg(++docSerial, 4, 10, QLatin1Char('0'));
        d.local_uuid = d.id + QStringLiteral("-local");
        d.tenant_id = QStringLiteral("t1");
        d.doc_type = p[0];
        d.status = p[1];
        d.created_at = p[2];
        d.metadata = p.size() > 3 ? p[3] : QString();
        d.doc_number = QStringLiteral("N-%1").arg(docSerial);
        d.customer_name = customer;
        d.grand_total = 100;
        d.line_items.append(DocumentLineItem{});
        QString error;
        // QVERIFY cannot be used here, because on failure it returns without a value and this
        // function has one to return. Ending the run also keeps a test from going on without its
        // data.
        if (!db->saveDocument(d, false, &error))
            qFatal("document not saved: %s", qPrintable(error));
        // The caller gets the record as filled in here, to read its id or to change a field and
        // save it again.
        return d;
    }

    void saveAttendance(const QString& id, const QString& checkIn, const QString& checkOut)
    {
        AttendanceRecord a;
        a.id = id;
        a.tenant_id = QStringLiteral("t1");
        // Each attendance belongs to a staff id of its own, and none of them matches the ids that
        // the attendance test gives to saved staff members.
        a.staff_member_id = QStringLiteral("s-") + id;
        a.staff_name = QStringLiteral("Staff ") + id;
        a.check_in = checkIn;
        a.check_out = checkOut;
        // A QVERIFY would leave only this helper and let the calling test run on with a record
        // missing, so a failed save ends the run instead.
        if (!db->upsertAttendance(a, false))
            qFatal("attendance not saved");
    }

    void saveStaff(const QString& id, const QString& name)
    {
        StaffMember m;
        m.id = id;
        m.tenant_id = QStringLiteral("t1");
        m.name = name;
        if (!db->upsertStaffMember(m, false))
            qFatal("staff member not saved");
    }

private slots:
    void init()
    {
        f = std::make_unique<StoreFixture>(kSnapshotMorning);
        QVERIFY(f->openAs("t1"));
        db = &f->store();
        docSerial = 0;
        // An empty list of network interfaces takes the place of the machine's own, so the
        // addresses in the snapshot do not depend on the network of the computer that runs the
        // tests.
        LanInterfaces::setStandIn(std::vector<LanInterface>{});
    }
    void cleanup()
    {
        useTestMachineInterfaces();
        // Cleared before the fixture goes, since the store it points to is destroyed with it.
        db = nullptr;
        f.reset();
    }

    void closedStore()
    {
        // A null store and a closed one must give the same answer. The whole object is compared,
        // so any further key next to these two would fail as well.
        const QJsonObject closed{{"ok", false}, {"error", "Vault closed"}};
        QCOMPARE(LanSyncServer::buildLiveMonitorSnapshot(nullptr, 8945), closed);
        f->store().close();
        QCOMPARE(LanSyncServer::buildLiveMonitorSnapshot(db, 8945), closed);
    }

    // The keys and types phones rely on, on an empty shop: no Z report, empty lists, and no key.
    void keysAndTypes()
    {
        // Read before the snapshot is built, so the key already exists by then and could show up
        // in it. It must not be empty, because an empty text counts as contained in every other
        // and the last check would then say nothing about the key.
        const QString key = db->monitorPairingToken();
        QVERIFY(!key.isEmpty());
        const QJsonObject s = snapshot();
        QCOMPARE(s.size(), 27);
        // The text must match in full, so a key added, dropped or renamed, or a value of another
        // type, fails here. A new key needs the count above raised and its entry put in at its
        // alphabetical place.
        QCOMPARE(typesOf(s),
                 QStringLiteral("active_shifts:a app_version:s cluster_seq:n companion_url:s company_name:s "
                                "country:s currency:s host_server_enabled:b iot_alerts_count:n iot_sensors:a "
                                "kpis:o lan_endpoints:a last_z_report:o local_display_time:s low_stock_items:a "
                                "ok:b queue:o recent_captures:a recent_sales:a revenue_last_7_days:a server_time:s "
                                "sync_bundle:o tenant_id:s terminals:a theme:s today_attendances:a x_report:o"));
        // At the top level a nested object shows only as 'o', so the objects with fixed fields are
        // spelled out by themselves.
        QCOMPARE(
            typesOf(s.value("kpis").toObject()),
            QStringLiteral(
                "active_shifts_count:n iot_alerts_count:n low_stock_count:n month_doc_count:n "
                "month_invoice_count:n month_revenue:n other_currencies:o outstanding_amount:n pending_sync_count:n "
                "queue_waiting_count:n today_revenue:n total_staff_count:n z_closures_count:n"));
        QCOMPARE(typesOf(s.value("x_report").toObject()),
                 QStringLiteral("bank_sales:n card_sales:n cash_sales:n discount_total:n expected_cash:n gross_sales:n "
                                "mpesa_sales:n net_sales:n next_z_number:s opening_float:n period_start:s "
                                "prev_grand_total:n projected_grand_total:n refunds_total:n tax_total:n tx_count:n"));
        // With no closure yet, has_z is the only key; the other fields come with the first report.
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(s.value("last_z_report").toObject(), (QJsonObject{{"has_z", false}}));
        QCOMPARE(s.value("kpis")["z_closures_count"].toInt(), 0);
        QCOMPARE(s.value("tenant_id").toString(), QStringLiteral("t1"));
        QCOMPARE(s.value("revenue_last_7_days").toArray().size(), 7);
        // Today is the last of the seven entries. The day name is taken from the C locale, so it
        // stays English on any machine: "Sun" for 15 March 2026.
        QCOMPARE(s.value("revenue_last_7_days")[6]["day"].toString(),
                 QLocale::c().toString(snapshotToday(), QStringLiteral("ddd")));
        // The server time has whole seconds and no milliseconds, unlike the times localIso writes.
        QCOMPARE(s.value("server_time").toString(), QStringLiteral("2026-03-15T09:00:00Z"));
        QCOMPARE(s.value("companion_url").toString(), QStringLiteral("http://127.0.0.1:8945/companion"));
        QCOMPARE(s.value("x_report")["next_z_number"].toString(), QStringLiteral("Z-0001"));
        QCOMPARE(s.value("queue").toObject(), EdgeEcosystemStore::queueStateToJson(db));
        // The search runs over the complete serialized text, so the key is found at any depth and
        // under any name.
        QVERIFY(!QJsonDocument(s).toJson(QJsonDocument::Compact).contains(key.toUtf8()));
    }

    void lastZReport()
    {
        ZReportRecord first;
        first.tenant_id = QStringLiteral("t1");
        first.gross_sales = 40;
        first.closed_by = QStringLiteral("Wanjiku");
        // Copied before the first report is saved, so the second one starts without anything the
        // store may assign on saving.
        ZReportRecord second = first;
        second.gross_sales = 60;
        QString error;
        QVERIFY2(db->saveZReport(first, false, &error), qPrintable(error));
        QVERIFY2(db->saveZReport(second, false, &error), qPrintable(error));
        const QJsonObject s = snapshot();
        const QJsonObject z = s.value("last_z_report").toObject();
        QCOMPARE(z.size(), 10);
        QCOMPARE(z.value("has_z").toBool(), true);
        // The test sets neither a number nor a running total; both come from saving in order. The
        // first report becomes Z-0001 with 40, the second Z-0002 with 40 + 60 = 100.
        QCOMPARE(z.value("z_number").toString(), QStringLiteral("Z-0002"));
        QCOMPARE(z.value("new_grand_total").toDouble(), 100.0);
        QCOMPARE(s.value("kpis")["z_closures_count"].toInt(), 2);
        // The open period continues from the last closure: it will be the third report and starts
        // from the total of 100.
        QCOMPARE(s.value("x_report")["next_z_number"].toString(), QStringLiteral("Z-0003"));
        QCOMPARE(s.value("x_report")["prev_grand_total"].toDouble(), 100.0);
    }

    void monthDocCount_data()
    {
        QTest::addColumn<QStringList>("documents"); // type|status|day (first, today, last month, bad)|metadata
        QTest::addColumn<int>("count");
        QTest::newRow("a paid invoice of the first day") << QStringList{"invoice|paid|first"} << 1;
        QTest::newRow("a draft invoice of that day") << QStringList{"invoice|draft|first"} << 0;
        QTest::newRow("a partly paid invoice") << QStringList{"invoice|partial|today"} << 0;
        // Two documents in one row: for receipts neither "pending" nor "draft" keeps them out,
        // while an invoice counts when paid and not when draft or partial.
        QTest::newRow("a receipt of any status") << QStringList{"receipt|pending|today", "receipt|draft|first"} << 2;
        QTest::newRow("a paid purchase order") << QStringList{"purchase_order|paid|today"} << 0;
        QTest::newRow("a paid credit note") << QStringList{"credit_note|paid|today"} << 0;
        QTest::newRow("a void receipt") << QStringList{"receipt|void|today"} << 0;
        QTest::newRow("a wallet top-up") << QStringList{"receipt|paid|today|{\"is_wallet_topup\":true}"} << 0;
        QTest::newRow("a debt repayment") << QStringList{"receipt|paid|today|{\"is_debt_repayment\":true}"} << 0;
        QTest::newRow("a retainer for deferred revenue")
            << QStringList{"receipt|paid|today|{\"deferred_schedule_id\":\"sch-1\"}"} << 0;
        // The key alone does not make a receipt a retainer; its value has to be filled in.
        QTest::newRow("an empty schedule id is a sale")
            << QStringList{"receipt|paid|today|{\"deferred_schedule_id\":\"\"}"} << 1;
        // Together with the first day's row at 00:05 this sets the border at local midnight. At
        // UTC-5, 28 February 23:55 is stored as 1 March 04:55 UTC, so a count by UTC month would
        // wrongly take it in.
        QTest::newRow("last month's last evening") << QStringList{"receipt|paid|last month"} << 0;
        QTest::newRow("a creation time that does not read") << QStringList{"receipt|paid|bad"} << 0;
    }
    void monthDocCount()
    {
        QFETCH(QStringList, documents);
        QFETCH(int, count);
        for (QString spec : documents) {
            const QString day = spec.section(u'|', 2, 2);
            // Any word other than the first three falls through to the unreadable time, so a
            // misspelt day in a row also becomes a document that is listed but not counted.
            const QString at = day == "first"      ? localIso(monthStart(), QTime(0, 5))
                               : day == "today"      ? localIso(snapshotToday(), QTime(0, 30))
                               : day == "last month" ? localIso(monthStart().addDays(-1), QTime(23, 55))
                                                     : QStringLiteral("sometime in March");
            QStringList p = spec.split(u'|');
            // Only the third field is replaced, and the parts are joined again, so metadata keeps
            // its place as the fourth.
            p[2] = at;
            saveDoc(p.join(u'|'));
        }
        const QJsonObject s = snapshot();
        QCOMPARE(s.value("kpis")["month_doc_count"].toInt(), count);
        // Whatever it counts, every document is listed.
        QCOMPARE(s.value("recent_sales").toArray().size(), documents.size());
    }

    // The 18 newest documents of every type with at most 12 lines, while the month counts them all.
    void recentSales()
    {
        TenantConfig config = db->tenantConfig();
        // Differs from "KES", the fallback of the top-level currency, so an invoice without a
        // currency that shows "UGX" must have got it from the tenant.
        config.base_currency = QStringLiteral("UGX");
        QVERIFY(db->saveTenantConfig(config));
        // The receipts are in shillings of Kenya, sold at a rate held for them.
        QVERIFY(db->upsertFxRate(FxRate{"KES", "UGX", 28.5, QString()}));
        // One receipt a minute from 01:00 to 01:16, doc-0001 to doc-0017, which gives them a clear
        // order of age.
        for (int i = 0; i < 17; ++i)
            saveDoc(QStringLiteral("receipt|paid|") + localIso(snapshotToday(), QTime(1, i)));
        // Newer than all receipts and not a sale, so it takes a place in the list without raising
        // the month's count.
        FinancialDocument quote = saveDoc(QStringLiteral("quotation|draft|") + localIso(snapshotToday(), QTime(2, 0)), "");
        // Built by hand because it needs its own lines and no customer name; the missing name is
        // what brings up "Walk-in Customer" in the snapshot.
        FinancialDocument big;
        big.id = QStringLiteral("big");
        big.tenant_id = QStringLiteral("t1");
        big.doc_type = QStringLiteral("invoice");
        big.status = QStringLiteral("paid");
        big.doc_number = QStringLiteral("INV-BIG");
        big.currency = QString();
        big.created_at = localIso(snapshotToday(), QTime(3, 0));
        DocumentLineItem line;
        line.name = QStringLiteral("Maize flour 2kg");
        line.unit = QStringLiteral("bag");
        line.quantity = 2;
        line.unit_price = 100;
        line.discount_percent = 10;
        line.tax_rate = 16;
        big.line_items.append(line);
        for (int i = 1; i < 13; ++i) {
            DocumentLineItem more;
            more.name = QStringLiteral("Line %1").arg(i + 1);
            big.line_items.append(more);
        }
        QVERIFY(db->saveDocument(big, false));
        const QJsonObject s = snapshot();
        const QJsonArray sales = s.value("recent_sales").toArray();
        QCOMPARE(sales.size(), 18);
        // That this equals the list's size is chance: the list has the quotation but not the
        // oldest receipt, the count has the receipt but not the quotation.
        QCOMPARE(s.value("kpis")["month_doc_count"].toInt(), 18); // 17 receipts and the invoice
        const QJsonObject newest = sales[0].toObject();
        QCOMPARE(newest.size(), 12);
        QCOMPARE(newest.value("id").toString(), QStringLiteral("big"));
        QCOMPARE(newest.value("customer_name").toString(), QStringLiteral("Walk-in Customer"));
        QCOMPARE(newest.value("currency").toString(), QStringLiteral("UGX"));
        const QJsonArray lines = newest.value("line_items").toArray();
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0].toObject().size(), 5);
        QCOMPARE(lines[0]["name"].toString(), QStringLiteral("Maize flour 2kg"));
        QCOMPARE(lines[0]["unit"].toString(), QStringLiteral("bag"));
        // The discount comes off before the tax goes on: 2 x 100 = 200, less 10% is 180, plus 16%
        // is 208.8.
        QCOMPARE(lines[0]["total"].toDouble(), 208.8);
        QCOMPARE(lines[11]["name"].toString(), QStringLiteral("Line 12"));
        QCOMPARE(sales[1]["id"].toString(), quote.id);
        QCOMPARE(sales[1]["doc_type"].toString(), QStringLiteral("quotation"));
        // The oldest receipt, the 19th newest, is not listed.
        QCOMPARE(sales[17]["id"].toString(), QStringLiteral("doc-0002"));
    }

    // The top-level currency falls back to "KES"; a document's own to the tenant's, as it is.
    void currencyFallbacks()
    {
        TenantConfig config = db->tenantConfig();
        config.base_currency = QString();
        QVERIFY(db->saveTenantConfig(config));
        // If the store puts a currency in place of the empty one, the fallback cannot be reached
        // and there is nothing to test.
        if (!db->tenantConfig().base_currency.isEmpty())
            QSKIP("the store keeps no empty base currency");
        FinancialDocument d = saveDoc(QStringLiteral("receipt|paid|") + localIso(snapshotToday(), QTime(1, 0)));
        d.currency = QString();
        // saveDoc has no way to set a currency, so the document is saved a second time under the
        // same id with its currency emptied.
        QVERIFY(db->saveDocument(d, false));
        const QJsonObject s = snapshot();
        QCOMPARE(s.value("currency").toString(), QStringLiteral("KES"));
        // The tenant's currency is empty here, so the document's stays empty and does not become
        // "KES".
        QCOMPARE(s.value("recent_sales")[0]["currency"].toString(), QString());
    }

    void attendance_data()
    {
        // Records as "check-in|check-out"; "T" stands for today's date, "Y" for yesterday's, "N"
        // for the day after tomorrow's.
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("staff");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("totalStaff");
        // The text after the 'T' is no time, so the check-in is stored as the date followed by "
        // at opening". It still counts as today's.
        QTest::newRow("a check-in that begins with today's date") << QStringList{"T at opening|"} << 1 << 1 << 1 << 1;
        QTest::newRow("a check-out of blanks is open") << QStringList{"T08:00|   "} << 1 << 1 << 1 << 1;
        QTest::newRow("a closed shift of today") << QStringList{"T07:00|T08:00"} << 1 << 0 << 1 << 1;
        QStringList yesterday;
        // Check-ins five minutes apart, ten to the hour, from 10:00 to 12:20. All are left open,
        // yet none counts as an active shift because they are not today's.
        for (int i = 0; i < 25; ++i)
            yesterday << QStringLiteral("Y%1:%2|").arg(10 + i / 10).arg(i % 10 * 5, 2, 10, QLatin1Char('0'));
        QTest::newRow("25 records of yesterday") << yesterday << 2 << 0 << 20 << 2;
        // The staff total is the larger of the saved members and the active shifts, here 3 over 2.
        // The two are not added up.
        QTest::newRow("three open shifts, two staff")
            << QStringList{"T06:00|", "T06:30|", "T07:00|"} << 2 << 3 << 3 << 3;
        // Records dated two days ahead (a clock set wrong) are newer: today's still come after the 20.
        QStringList ahead;
        // The 20 newest of these 22 fill the list, and today's two records are added to it, which
        // makes 22. Only the open one of today is active.
        for (int i = 0; i < 22; ++i)
            ahead << QStringLiteral("N%1:%2|").arg(10 + i / 10).arg(i % 10 * 5, 2, 10, QLatin1Char('0'));
        ahead << "T08:00|" << "T07:00|T07:30";
        QTest::newRow("today's beyond the 20 newest") << ahead << 0 << 1 << 22 << 1;
    }
    void attendance()
    {
        QFETCH(QStringList, records);
        QFETCH(int, staff);
        QFETCH(int, active);
        QFETCH(int, listed);
        QFETCH(int, totalStaff);
        const QString t = snapshotToday().toString(Qt::ISODate);
        const QString y = snapshotToday().addDays(-1).toString(Qt::ISODate);
        const QString n = snapshotToday().addDays(2).toString(Qt::ISODate);
        // Turns the short form into stored text: "T08:00" becomes 08:00 local time today, written
        // in UTC. Text that starts with none of the three letters, such as an empty or blank
        // check-out, is passed on unchanged.
        auto expand = [&](QString text) {
            if (text.startsWith(u'T') || text.startsWith(u'Y') || text.startsWith(u'N')) {
                const QString date = text.startsWith(u'T') ? t : text.startsWith(u'Y') ? y : n;
                const QTime time = QTime::fromString(text.mid(1), QStringLiteral("HH:mm"));
                // Where no valid time follows the letter, the plain local date is put in front of
                // the rest, with no conversion to UTC.
                return time.isValid() ? localIso(QDate::fromString(date, Qt::ISODate), time) : date + text.mid(1);
            }
            return text;
        };
        for (int i = 0; i < records.size(); ++i)
            saveAttendance(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')), expand(records[i].section(u'|', 0, 0)),
                           expand(records[i].section(u'|', 1)));
        for (int i = 0; i < staff; ++i)
            saveStaff(QStringLiteral("st%1").arg(i), QStringLiteral("Member %1").arg(i));
        const QJsonObject s = snapshot();
        const QJsonArray shifts = s.value("active_shifts").toArray();
        const QJsonArray listedRecords = s.value("today_attendances").toArray();
        QCOMPARE(shifts.size(), active);
        QCOMPARE(listedRecords.size(), listed);
        QCOMPARE(s.value("kpis")["active_shifts_count"].toInt(), active);
        QCOMPARE(s.value("kpis")["total_staff_count"].toInt(), totalStaff);
        // The bundle holds the saved staff members only; people known just from an attendance do
        // not get into it.
        QCOMPARE(s.value("sync_bundle")["staff"].toArray().size(), staff);
        // The flags in the list must agree with the separate list of shifts, so a client gets the
        // same number of active people from either.
        int activeListed = 0;
        for (const QJsonValue& v : listedRecords) {
            QCOMPARE(v.toObject().size(), 7);
            activeListed += v["is_active"].toBool() ? 1 : 0;
        }
        QCOMPARE(activeListed, active);
        for (const QJsonValue& v : shifts)
            QCOMPARE(v.toObject().size(), 5);
    }

    void sensorAlerts()
    {
        // Only the boolean true counts as an alert: "door" has no flag, "tank" has the text "true"
        // and "oven" has false, which leaves "fridge" and a count of 1. All four sensors are
        // listed all the same.
        QVERIFY(db->setSecret("edge_iot_sensors",
                              R"([{"device_id":"fridge","alert_active":true},{"device_id":"door"},)"
                              R"({"device_id":"tank","alert_active":"true"},{"device_id":"oven","alert_active":false}])"));
        const QJsonObject s = snapshot();
        QCOMPARE(s.value("iot_sensors").toArray(), EdgeEcosystemStore::iotSensorsToJson(db));
        QCOMPARE(s.value("iot_sensors").toArray().size(), 4);
        QCOMPARE(s.value("iot_alerts_count").toInt(), 1);
        QCOMPARE(s.value("kpis")["iot_alerts_count"].toInt(), 1);
    }

    void queueWaiting()
    {
        // Two tickets on an otherwise empty queue. The count has to be the same inside the queue
        // object and among the key figures.
        EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Pharmacy"), QString());
        EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Pharmacy"), QString());
        const QJsonObject s = snapshot();
        QCOMPARE(s.value("queue")["waiting_count"].toInt(), 2);
        QCOMPARE(s.value("kpis")["queue_waiting_count"].toInt(), 2);
    }

    void inventoryBundle()
    {
        for (int i = 0; i < 200; ++i) {
            // The names are padded to three digits, so their text order is also the order of
            // saving. The ids are not: sorted by id, "it10" would come right after "it1" and the
            // last item listed would not be "Item 149".
            InventoryItem item = makeItem("t1", QStringLiteral("it%1").arg(i), QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
            // Every second item is inactive. Item 001 in second place shows that inactive items
            // are sent too and use up places among the 150.
            item.is_active = i % 2 == 0;
            QVERIFY(db->upsertInventoryItem(item, false));
        }
        const QJsonArray items = snapshot().value("sync_bundle")["inventory_items"].toArray();
        QCOMPARE(items.size(), 150);
        QCOMPARE(items[0].toObject().size(), 13);
        QCOMPARE(items[0]["name"].toString(), QStringLiteral("Item 000"));
        QCOMPARE(items[1]["name"].toString(), QStringLiteral("Item 001"));
        QCOMPARE(items[1]["is_active"].toBool(), false);
        QCOMPARE(items[149]["name"].toString(), QStringLiteral("Item 149"));
    }

    // The endpoints are where the server listens: the LAN addresses on a shop's machine, and
    // 127.0.0.1 alone when it listens on loopback only, as in this run.
    void lanEndpoints_data()
    {
        QTest::addColumn<bool>("onEveryAddress");
        QTest::addColumn<QJsonArray>("endpoints");
        QTest::addColumn<QString>("companion");
        QTest::newRow("listening on every address")
            << true << QJsonArray{"http://192.168.1.20:8945", "http://10.0.0.5:8945"}
            << "http://192.168.1.20:8945/companion";
        QTest::newRow("loopback only") << false << QJsonArray{"http://127.0.0.1:8945"}
                                       << "http://127.0.0.1:8945/companion";
    }
    void lanEndpoints()
    {
        QFETCH(bool, onEveryAddress);
        QFETCH(QJsonArray, endpoints);
        QFETCH(QString, companion);
        // Both rows get the same two interfaces; only the listen address differs. The loopback row
        // thus shows that having LAN addresses is not enough for them to be offered.
        LanInterfaces::setStandIn(std::vector<LanInterface>{
            {QStringLiteral("eth0"), QStringLiteral("Ethernet"), true, false, {QHostAddress("10.0.0.5")}},
            {QStringLiteral("wlan0"), QStringLiteral("Wi-Fi"), true, false, {QHostAddress("192.168.1.20")}}});
        if (onEveryAddress)
            LanSyncServer::setLinkListenAddress(QHostAddress(QHostAddress::AnyIPv4));
        const QJsonObject s = snapshot();
        // Reset before the checks, because a failed QCOMPARE leaves the function at once and the
        // address would stay set for the tests that follow.
        LanSyncServer::setLinkListenAddress(std::nullopt);
        QCOMPARE(s.value("lan_endpoints").toArray(), endpoints);
        QCOMPARE(s.value("companion_url").toString(), companion);
    }

    void theme_data()
    {
        QTest::addColumn<QString>("stored"); // null: never set
        QTest::addColumn<QString>("theme");
        QTest::newRow("never set") << QString() << "light";
        QTest::newRow("true") << "true" << "dark";
        // The stored text is compared exactly, capitals included, and anything but "true" in these
        // rows gives the light theme.
        QTest::newRow("TRUE is not true") << "TRUE" << "light";
    }
    void theme()
    {
        QFETCH(QString, stored);
        QFETCH(QString, theme);
        // A null string means the setting is not written at all, which tests the default of a
        // store that has never held it.
        if (!stored.isNull())
            QVERIFY(db->setSecret("dark_mode", stored));
        QCOMPARE(snapshot().value("theme").toString(), theme);
    }
};

// The test class is declared in a .cpp file, so the moc file has to be included after it for the
// code behind Q_OBJECT to be compiled in.
ZUVENIKA_TEST_GUILESS_MAIN(TstLiveSnapshot)
#include "tst_livesnapshot.moc"
