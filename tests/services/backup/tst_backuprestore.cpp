// Restoring a backup into a fresh installation, into the same store again and into another
// business: every field comes back, numbers go on after the restored ones, the books give the
// same balances, and the count and skip rules hold. Ids and sequences held elsewhere stop it.
#include "OlderRecords.h"
#include "BackupSeed.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "services/backup/BackupRecordJson.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include <QJsonDocument>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

// The fixed clock of the stores here. The expected numbers such as EXP-202603-0004 carry its year
// and month, so moving it to another month means changing them too.
const QDateTime kRestoreNow(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC);
const QString kShop = QStringLiteral("tenant-shop");
const QString kOtherShop = QStringLiteral("tenant-elsewhere");
const QString kPassword = QStringLiteral("mkate-na-chai");

// The records as the backup sees them, without what a restore may change (tenant, and for the
// seeded roles and accounts of a new installation their ids); sorted, so order does not count.
template <typename Records, typename Convert>
QList<QByteArray> comparable(const Records& records, Convert convert, QStringList dropped = {})
{
    // The tenant is dropped for every kind of record; callers add the keys that differ for their
    // kind. The list is taken by value, so the caller's copy stays as it was.
    dropped << QStringLiteral("tenant_id");
    QList<QByteArray> out;
    for (const auto& r : records) {
        QJsonObject o = convert(r);
        for (const QString& key : dropped)
            o.remove(key);
        // QJsonObject keeps its keys sorted, so equal fields give equal bytes whatever order they
        // were set in.
        out << QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // Sorting keeps duplicates, so a record that was restored twice still makes the lists differ.
    std::sort(out.begin(), out.end());
    return out;
}

// Everything of the tenant that the restore reads back, in one comparable form.
QList<QList<QByteArray>> tenantRecords(VaultDatabase& db, const QString& t)
{
    using namespace backupjson;
    // The order of the lists matters: olderFormatLeavesTheFurtherTablesAlone() takes ten of them
    // by position, from index 10 (Z reports) to 19 (exchange rates). A kind added before or among
    // them shifts that range.
    QList<QList<QByteArray>> all;
    // A new installation seeds its own roles, accounts and departments under its own ids, so those
    // ids are left out, and so is the role_id by which staff point to a role. The other fields of
    // these records must still match.
    all << comparable(db.getCategories(t), fromCategory) << comparable(db.getInventoryItems(t, false), fromItem)
        << comparable(db.getDocuments(t, QString()), fromDocument) << comparable(db.getCustomers(t), fromCustomer)
        << comparable(db.getRoles(t), fromRole, {QStringLiteral("id")})
        << comparable(db.getStaffMembers(t), fromStaff, {QStringLiteral("role_id")})
        << comparable(db.getLedgerAccounts(t, false), fromLedgerAccount, {QStringLiteral("id")})
        << comparable(db.getVendors(t), fromVendor) << comparable(db.getExpensesAndBills(t, QString()), fromExpense)
        << comparable(db.getJournalEntries(t), fromJournal) << comparable(db.getZReports(t), fromZReport)
        << comparable(db.getAttendances(t), fromAttendance) << comparable(db.getPayrollRecords(t), fromPayroll)
        << comparable(db.getDepartments(t), fromDepartment, {QStringLiteral("id")})
        << comparable(db.getPositions(t), fromPosition) << comparable(db.getTasks(t), fromTask)
        << comparable(db.getLeaveRequests(t), fromLeave) << comparable(db.getCampaigns(t, 0), fromCampaign)
        << comparable(db.getCustomerFeedback(t, 0), fromFeedback) << comparable(db.getFxRates(QString()), fromFxRate);
    // Price tier and discount are read straight from the customer, so checking them does not
    // depend on what fromCustomer writes. This list, at index 20, is not sorted: both stores must
    // return their customers in the same order.
    QList<QByteArray> customers;
    for (const Customer& c : db.getCustomers(t))
        customers << (c.id + c.price_tier + QString::number(c.tier_discount_percent)).toUtf8();
    all << customers;
    return all;
}

// The statutory breakdowns of the seeded pays, as stored JSON (both must be there).
QStringList breakdowns(VaultDatabase& db, const QString& t)
{
    // An id without a breakdown is passed over, so the result gets shorter instead of failing, and
    // callers have to check its size. "pay-next" is asked for last, which keeps the two seeded
    // pays in front once a test saves a third.
    QStringList out;
    for (const char* id : {"pay-paid", "pay-draft", "pay-next"}) {
        StatutoryPayrollBreakdown b;
        if (db.getPayrollStatutoryMeta(t, QLatin1String(id), &b))
            out << QString::fromUtf8(QJsonDocument(statutoryBreakdownToJson(b)).toJson(QJsonDocument::Compact));
    }
    return out;
}

// Keyed by account code, because the ids of seeded accounts differ between installations. The maps
// are compared with exact doubles, so even a rounding difference would show.
QMap<QString, double> balances(VaultDatabase& db, const QString& t)
{
    QMap<QString, double> out;
    for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances(t))
        out.insert(a.code, a.balance);
    return out;
}

// The empty item id asks for the units of all items. Entries read like "item-phone/IMEI-1" and are
// sorted, so the order in which the store returns them does not count.
QStringList serialsInStock(VaultDatabase& db, const QString& t)
{
    QStringList out;
    for (const SerialUnitRecord& u : db.getSerialUnits(t, QString(), QStringLiteral("in_stock")))
        out << u.item_id + u'/' + u.serial_number;
    out.sort();
    return out;
}

// A new installation where the business signs in: its own seeded roles, departments and chart.
bool openFresh(StoreFixture& f, const QString& tenant)
{
    // The steps run from left to right and stop at the first failure, so nothing is seeded into a
    // store that did not open.
    return f.openAs(tenant) && f->ensureDefaultRolesAndDepartments(tenant) && f->ensureDefaultChartOfAccounts(tenant);
}

// Seals JSON that a test has built or edited itself, which buildEncryptedBackupBytes() cannot do
// because it reads its contents from a store. It uses the same password as the shared backup.
QByteArray sealed(const QJsonObject& root)
{
    return sealWithPassphrase(QJsonDocument(root).toJson(QJsonDocument::Compact), kPassword.toUtf8(),
                              CryptoVault::stretching());
}

} // namespace

// Qt Test runs all the slots on one object, so the original store and its backup are made once in
// initTestCase() and shared. The tests restore into stores of their own and use the original as
// the measure.
class TstBackupRestore : public QObject
{
    Q_OBJECT

    StoreFixture original{kRestoreNow};
    // Sealed with kPassword and not changed after initTestCase(), so the tests do not depend on
    // the order in which they run.
    QByteArray backup;

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so they may rely on a
    // seeded original and a filled backup.
    void initTestCase()
    {
        QVERIFY(openFresh(original, kShop));
        QVERIFY(seedWholeBusiness(original.whole(), kShop));
        QString error;
        QVERIFY2(BackupService::buildEncryptedBackupBytes(original.whole(), kPassword, &backup, &error),
                 qPrintable(error));
    }

    void freshInstallationGetsTheWholeBusiness()
    {
        StoreFixture fresh(kRestoreNow);
        QVERIFY(openFresh(fresh, kShop));
        QString error;
        // The result is the number of records restored, or -1 on a refusal, so a count above 0
        // also rules out a restore that ran but brought nothing in.
        const int count = BackupService::restoreEncryptedBackupBytes(fresh.whole(), backup, kPassword, &error);
        QVERIFY2(count > 0, qPrintable(error));
        const QList<QList<QByteArray>> want = tenantRecords(original.whole(), kShop);
        const QList<QList<QByteArray>> got = tenantRecords(fresh.whole(), kShop);
        // Both sides come from tenantRecords() and so have the same number of lists, which keeps
        // got.at(i) within range.
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(got.at(i), want.at(i));
        QCOMPARE(serialsInStock(fresh.whole(), kShop),
                 (QStringList{QStringLiteral("item-phone/IMEI-1"), QStringLiteral("item-phone/IMEI-2")}));
        // Balances are computed from the books and not copied, so this also shows that the
        // restored documents, bills and journals add up as before.
        QCOMPARE(balances(fresh.whole(), kShop), balances(original.whole(), kShop));
        ExpenseBill bill;
        QVERIFY(fresh->findExpenseBill(kShop, QStringLiteral("bill-1"), &bill));
        QCOMPARE(bill.credit_offset, 150.0);

        // Family stores, settings and counters.
        for (const char* key : {"layaway_plans_", "customer_wallets_", "petty_cash_balance_", "customer_price_tiers_"})
            QCOMPARE(fresh->getSecret(QLatin1String(key) + kShop), original->getSecret(QLatin1String(key) + kShop));
        // These keys come in several shapes: without a tenant, with the tenant at the end, and
        // with the tenant followed by a month. A restore that handled one shape alone would lose
        // some of them.
        for (const QString& key : {QStringLiteral("business_logo_base64"), QStringLiteral("receipt_footer"),
                                   QStringLiteral("monthly_budgets_") + kShop + QStringLiteral("_2026-03"),
                                   QStringLiteral("layaway_plans_#counter_") + kShop,
                                   QStringLiteral("industry_code_key_") + kShop})
            QCOMPARE(fresh->getSecret(key), original->getSecret(key));
        QCOMPARE(fresh->openingFloatAmount(), 750.0);
        QCOMPARE(fresh->tenantConfig().id, kShop);
        // The statutory breakdowns, each kept under its own key, travel in their store's member and
        // read the same; the next save keeps them.
        QCOMPARE(breakdowns(original.whole(), kShop).size(), 2);
        QCOMPARE(breakdowns(fresh.whole(), kShop), breakdowns(original.whole(), kShop));
        // Saves a third breakdown after the restore. A save that rewrote the store from anything
        // but the restored contents would drop the two that came from the backup.
        QVERIFY(fresh->savePayrollStatutoryMeta(kShop, QStringLiteral("pay-next"),
                                                VaultDatabase::computeStatutoryPayroll(1000, 0, 0, "NONE")));
        // The fresh store now has three entries, and the first two are the seeded ones.
        QCOMPARE(breakdowns(fresh.whole(), kShop).mid(0, 2), breakdowns(original.whole(), kShop));

        // Numbers go on after the restored ones and never repeat.
        QCOMPARE(fresh->nextDocumentNumber(kShop, QStringLiteral("receipt")),
                 original->nextDocumentNumber(kShop, QStringLiteral("receipt")));
        // Equal next numbers in both stores do not yet prove that a number is unused, so the
        // numbers of all restored documents, of whatever type, are collected and the next ones
        // looked up among them.
        QStringList numbers;
        for (const FinancialDocument& d : fresh->getDocuments(kShop, QString()))
            numbers << d.doc_number;
        QVERIFY(!numbers.contains(fresh->nextDocumentNumber(kShop, QStringLiteral("receipt"))));
        QVERIFY(!numbers.contains(fresh->nextDocumentNumber(kShop, QStringLiteral("invoice"))));
        // The first entry is taken as the latest report, so the list has to come newest first; its
        // new grand total is what the next report must start from.
        const std::vector<ZReportRecord> sealedReports = original->getZReports(kShop);
        ZReportRecord next;
        next.tenant_id = kShop;
        next.gross_sales = 10;
        // The save fills in the number and the previous total of the record it is given. The
        // backup brought three reports, so this one must become Z-0004.
        QVERIFY2(fresh->saveZReport(next, false, &error), qPrintable(error));
        QCOMPARE(next.z_number, QStringLiteral("Z-0004"));
        QCOMPARE(next.prev_grand_total, sealedReports.front().new_grand_total);
        // Read after the saves above, so it covers them as well as the restore: none of them may
        // leave an entry waiting.
        QCOMPARE(fresh->pendingOutboxCount(kShop), 0);
    }

    // The code key travels with the business: after a restore over a store that held a key of its
    // own, the same entry data give the fiscal code and the pay-as-you-go token they gave before.
    void theCodeKeyKeepsCodesAndTokensAcrossARestore()
    {
        // Signs an entry whose fields are the same on every call, the creation time included, so
        // two stores that give different codes must differ in something they hold themselves. On
        // failure it returns an empty string.
        const auto signedCode = [](VaultDatabase& db) {
            StatutoryFiscalQueueEntry e;
            e.fiscal_queue_number = QStringLiteral("FSC-QRY-0042");
            e.invoice_doc_number = QStringLiteral("INV-0042");
            e.taxable_amount = 1000;
            e.vat_amount = 160;
            e.created_at = QStringLiteral("2026-03-01T10:00:00.000Z");
            return faceOf<ServicesVault>(db).enqueueOrSignFiscalInvoice(kShop, e, false, nullptr)
                ? e.control_unit_signature_hash
                : QString();
        };
        StoreFixture before(kRestoreNow);
        QVERIFY(openFresh(before, kShop));
        const QString code = signedCode(before.whole());
        PaygoAssetTokenAccount kit;
        kit.customer_name = QStringLiteral("Achieng");
        kit.device_serial_number = QStringLiteral("AB12");
        kit.amount_paid_to_date = 3000;
        // Enrolling writes the generated token into kit, which is compared after the restore.
        QVERIFY(faceOf<AgroVault>(before.whole()).enrollPaygoAssetAccount(kShop, kit, QString(), nullptr, nullptr));
        QByteArray bytes;
        QString error;
        // The backup has to be made after the signing and the enrolment, so that it holds the code
        // key they used and the new account.
        QVERIFY2(BackupService::buildEncryptedBackupBytes(before.whole(), kPassword, &bytes, &error), qPrintable(error));

        StoreFixture after(kRestoreNow);
        QVERIFY(openFresh(after, kShop));
        const QString ownCode = signedCode(after.whole()); // a key of its own first
        // Shows that the second store really had another key. If the codes were equal here, the
        // checks after the restore would pass without the key having been replaced.
        QVERIFY(!ownCode.isEmpty() && ownCode != code);
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(after.whole(), bytes, kPassword, &error) > 0,
                 qPrintable(error));
        const QString key = QStringLiteral("industry_code_key_") + kShop;
        QCOMPARE(after->getSecret(key), before->getSecret(key));
        QCOMPARE(signedCode(after.whole()), code);
        // Mints the token again from the restored key and the same tenant, serial number and
        // amount. The next check reads the token stored with the account, so both the key and the
        // record are covered.
        QCOMPARE(mintPaygoToken(kShop, QStringLiteral("AB12"), false, 3000, after->getSecret(key).toUtf8()),
                 kit.last_generated_unlock_token);
        QCOMPARE(faceOf<AgroVault>(after.whole()).getPaygoAssetAccounts(kShop).front().last_generated_unlock_token,
                 kit.last_generated_unlock_token);
    }

    void sameBackupTwiceKeepsOneCopy()
    {
        StoreFixture fresh(kRestoreNow);
        QVERIFY(openFresh(fresh, kShop));
        const int first = BackupService::restoreEncryptedBackupBytes(fresh.whole(), backup, kPassword, nullptr);
        // Taken between the two restores, so the second one has a state to be measured against.
        const QList<QList<QByteArray>> once = tenantRecords(fresh.whole(), kShop);
        const int second = BackupService::restoreEncryptedBackupBytes(fresh.whole(), backup, kPassword, nullptr);
        QVERIFY(first > 0);
        // The count covers what the backup brings in and not what is new to the store, so records
        // that are already there count again.
        QCOMPARE(second, first);
        QCOMPARE(tenantRecords(fresh.whole(), kShop), once);
        // Serial units are not part of tenantRecords(), so they need a check of their own: two
        // units, and not four.
        QCOMPARE(serialsInStock(fresh.whole(), kShop).size(), 2);
    }

    void anotherBusinessesBackupLandsHere()
    {
        StoreFixture here(kRestoreNow);
        // The store belongs to another tenant than the backup, so the restore has to move the
        // records to the tenant that is signed in.
        QVERIFY(openFresh(here, kOtherShop));
        QString error;
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(here.whole(), backup, kPassword, &error) > 0,
                 qPrintable(error));
        QCOMPARE(here->getCustomers(kOtherShop).size(), original->getCustomers(kShop).size());
        QCOMPARE(here->getDocuments(kOtherShop, QString()).size(), original->getDocuments(kShop, QString()).size());
        QCOMPARE(serialsInStock(here.whole(), kOtherShop).size(), 2);
        // The tenant is part of the key here, so the restore must rename the key and not just copy
        // it: the plans of "tenant-shop" end up under "tenant-elsewhere".
        QCOMPARE(here->getSecret(QStringLiteral("layaway_plans_") + kOtherShop),
                 original->getSecret(QStringLiteral("layaway_plans_") + kShop));
        QCOMPARE(here->getSecret(QStringLiteral("industry_code_key_") + kOtherShop), QStringLiteral("k3y-of-the-tenant"));
        QCOMPARE(breakdowns(here.whole(), kOtherShop), breakdowns(original.whole(), kShop));
        // getZReports() returns a std::vector, and QCOMPARE wants both sides of one type, hence
        // size_t.
        QCOMPARE(here->getZReports(kOtherShop).size(), size_t(3));
        QCOMPARE(here->tenantConfig().id, kOtherShop);
        // Nothing may stay behind under the tenant that the backup came from.
        QVERIFY(here->getCustomers(kShop).isEmpty());
    }

    void countAndSkipRules()
    {
        StoreFixture f(kRestoreNow);
        QVERIFY(f.openAs(kShop));
        // The item must exist before its unit is registered, and the units in the backup refer to
        // it too.
        InventoryItem phone;
        phone.id = QStringLiteral("item-phone");
        phone.tenant_id = kShop;
        phone.name = QStringLiteral("Phone");
        QVERIFY(f->upsertInventoryItem(phone, false));
        // Held here in capitals, while the backup brings the same serial as "held-1", so the
        // comparison must ignore case.
        QCOMPARE(f->registerSerialUnits(kShop, phone.id, QString(), {QStringLiteral("HELD-1")}, 0, false), 1);
        // The item defaults to the phone, so that a unit of an item that does not exist stands out
        // in the list below.
        const auto unit = [](const char* serial, const char* status, const char* item = "item-phone") {
            return QJsonObject{{"item_id", item}, {"serial_number", serial}, {"status", status}};
        };
        // Nine records that test the rules one by one: roles lacking a name or an id, units that
        // are sold, have the status in other letters, are already held or belong to no item, and a
        // category without an id.
        QJsonObject root{
            {"roles", QJsonArray{QJsonObject{{"id", "r1"}, {"name", "Packer"}, {"slug", "packer"}},
                                 QJsonObject{{"id", "r2"}}, QJsonObject{{"name", "No id"}}}},
            {"serial_units", QJsonArray{unit("NEW-1", "in_stock"), unit("SOLD-1", "sold"), unit("CASE-1", "In_Stock"),
                                        unit("held-1", "in_stock"), unit("ORPHAN-1", "in_stock", "item-gone")}},
            {"categories", QJsonArray{QJsonObject{{"name", "Without id"}}}},
            {"version", "1.3"}};
        QString error;
        // Nine records go in and 2 are counted; the version entry is no record and adds nothing.
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.whole(), sealed(root), kPassword, &error), 2);
        // Of the five units just NEW-1 joins the stock. "In_Stock" does not pass for "in_stock",
        // so the status is compared with case although the serial is not.
        QCOMPARE(serialsInStock(f.whole(), kShop),
                 (QStringList{QStringLiteral("item-phone/HELD-1"), QStringLiteral("item-phone/NEW-1")}));
        RoleDefinition packer;
        QVERIFY(f->findRole(kShop, QStringLiteral("r1"), &packer));
    }

    // The texts are beginnings that refused errors must start with, because the rest of the
    // message depends on the record concerned.
    void idsAndSequencesHeldElsewhereStopTheRestore_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("text");
        QTest::newRow("a document of another business")
            << "document"
            << "Restore stopped; nothing was changed: documents, doc-invoice: ";
        QTest::newRow("a Z sequence of this business") << "zreport"
                                                       << "Restore stopped; nothing was changed: z_reports, ";
    }

    void idsAndSequencesHeldElsewhereStopTheRestore()
    {
        QFETCH(QString, held);
        QFETCH(QString, text);
        StoreFixture f(kRestoreNow);
        QVERIFY(f.openAs(kOtherShop));
        QString error;
        if (held == QLatin1String("document")) {
            // The backup also holds a document with the id "doc-invoice". Here a third business
            // owns that id, and the restore for the signed-in business must not take it over.
            FinancialDocument theirs;
            theirs.id = QStringLiteral("doc-invoice");
            theirs.tenant_id = QStringLiteral("a-third-business");
            theirs.doc_number = QStringLiteral("INV-9");
            QVERIFY(f->saveDocument(theirs, false, &error));
        } else {
            // The backup has a Z-0001 as well. The number is the same but the ids differ, so
            // accepting it would give this business two reports with one number.
            ZReportRecord own;
            own.tenant_id = kOtherShop;
            own.gross_sales = 5;
            QVERIFY(f->saveZReport(own, false, &error)); // Z-0001 under an id of its own
        }
        // Taken after the conflicting record is saved, so that record has to survive the stopped
        // restore too.
        const QByteArray before = storeDigest(f.whole());
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.whole(), backup, kPassword, &error), -1);
        QVERIFY2(error.startsWith(text), qPrintable(error));
        if (held == QLatin1String("zreport"))
            QVERIFY2(error.contains(QLatin1String("Z-0001")), qPrintable(error));
        // The recovery point was taken; the data is as before.
        QCOMPARE(storeDigest(f.whole()), before);
    }

    // Three journals and three expenses, the middle journal and the last expense deleted, then a
    // backup restored elsewhere: the numbers go on after every number given, also the deleted ones.
    // An older backup without the counters goes on from the highest number it holds; and a store
    // that has given more numbers than the backup knows keeps going on from its own.
    void numbersGivenBeforeABackupAreNotGivenAfterItsRestore_data()
    {
        QTest::addColumn<bool>("withCounters");
        QTest::addColumn<int>("givenHere");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("expense");
        // The backup's counters stand at 3, although one journal and one expense are gone, so both
        // numbers go on with 4.
        QTest::newRow("with the counters") << true << 0 << "JRN-0004" << "EXP-202603-0004";
        // Journals 1 and 3 are left, so the highest gives 4. Expenses 1 and 2 are left, so the
        // highest gives 3, and the number of the deleted last expense is given again.
        QTest::newRow("an older backup without them") << false << 0 << "JRN-0004" << "EXP-202603-0003";
        // Six were given here and three in the backup. The larger counter holds, so the next is 7
        // and not 4.
        QTest::newRow("this store gave more") << true << 6 << "JRN-0007" << "EXP-202603-0007";
    }
    void numbersGivenBeforeABackupAreNotGivenAfterItsRestore()
    {
        QFETCH(bool, withCounters);
        QFETCH(int, givenHere);
        QFETCH(QString, journal);
        QFETCH(QString, expense);
        // Saves pairs of one journal and one expense, stops at the first failure and notes the ids
        // of saved pairs alone. A count of 0 does nothing and returns true, as two of the rows
        // need.
        const auto give = [](VaultDatabase& db, int count, QStringList* journalIds, QStringList* expenseIds) {
            for (int i = 0; i < count; ++i) {
                JournalEntry e;
                // Fresh ids keep the records of the two stores apart, so a restore adds to the
                // local ones and does not overwrite them.
                e.id = VaultCore::newUuid();
                e.tenant_id = kShop;
                // Cash 50 on one side against equity 50 on the other keeps the entry balanced.
                e.lines = {JournalLine{"1000", "Cash", 50, 0, ""}, JournalLine{"3000", "Equity", 0, 50, ""}};
                ExpenseBill b;
                b.id = VaultCore::newUuid();
                b.tenant_id = kShop;
                b.record_type = QStringLiteral("expense");
                b.vendor_name = QStringLiteral("Kenya Power");
                b.subtotal = b.total_amount = 200;
                if (!db.upsertJournalEntry(e, false) || !db.upsertExpenseBill(b, false))
                    return false;
                *journalIds << e.id;
                *expenseIds << b.id;
            }
            return true;
        };
        StoreFixture books(kRestoreNow);
        QVERIFY(openFresh(books, kShop));
        QStringList journals, expenses;
        QVERIFY(give(books.whole(), 3, &journals, &expenses));
        // The middle journal goes but the last expense does: a gap in the middle leaves the
        // highest number standing, while a missing last record lowers it. That is why the row
        // without counters expects different numbers for the two.
        QVERIFY(books->deleteJournalEntry(kShop, journals.at(1)));
        QVERIFY(books->deleteExpenseBill(kShop, expenses.at(2)));
        QByteArray json;
        QVERIFY(BackupService::buildBackupJson(books.whole(), &json, nullptr));
        QJsonObject root = parseObject(json);
        QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
        // The counter says how many numbers were given, 3, and not how many journals are left, 2.
        // It is kept as text.
        QCOMPARE(settings.value(QStringLiteral("accounting_number_counter:journal:")).toString(), QStringLiteral("3"));
        if (!withCounters) {
            // keys() returns a list of its own, so removing entries from settings does not disturb
            // the loop.
            for (const QString& key : settings.keys())
                if (key.startsWith(QLatin1String("accounting_number_counter:")))
                    settings.remove(key);
            // settings is a copy, so root would keep the counters if it were not put back.
            root.insert(QStringLiteral("settings"), settings);
        }

        StoreFixture fresh(kRestoreNow);
        QVERIFY(openFresh(fresh, kShop));
        QStringList ignored, ignoredToo;
        // Has to come before the restore, since the row with 6 needs the local counters to be
        // ahead when the backup arrives.
        QVERIFY(give(fresh.whole(), givenHere, &ignored, &ignoredToo));
        QString error;
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(fresh.whole(), sealed(root), kPassword, &error) > 0,
                 qPrintable(error));
        QCOMPARE(fresh->nextAccountingNumber(kShop, QStringLiteral("JRN")), journal);
        QCOMPARE(fresh->nextAccountingNumber(kShop, QStringLiteral("EXP")), expense);
    }

    void olderFormatLeavesTheFurtherTablesAlone()
    {
        StoreFixture f(kRestoreNow);
        QVERIFY(f.openAs(kShop));
        // The store needs records of its own in the further tables; on an empty store, a restore
        // that cleared missing sections would go unnoticed.
        QVERIFY(seedWholeBusiness(f.whole(), kShop));
        QByteArray json;
        QVERIFY(BackupService::buildBackupJson(original.whole(), &json, nullptr));
        QJsonObject root = parseObject(json);
        // Takes out the ten tables that follow the journals in tenantRecords(), and the settings.
        for (const char* key : {"z_reports", "attendances", "payroll_payments", "departments", "positions", "tasks",
                                "leave_requests", "campaigns", "customer_feedback", "fx_rates", "settings"})
            root.remove(QLatin1String(key));
        root.insert(QStringLiteral("version"), QStringLiteral("1.2"));
        // Fails when the backup format gains a section that the list above does not remove, so the
        // sample cannot drift away from the older format unnoticed.
        QCOMPARE(root.size(), 16 + BackupFamilyStores::prefixes().size()); // the older format's, and the stores
        // A value set here alone, so it would be lost if the restore wrote or cleared the
        // settings.
        QVERIFY(f->setSecret(QStringLiteral("receipt_footer"), QStringLiteral("Local footer")));
        const auto further = [&] {
            // Skips the first ten lists, which the older format does restore, and takes the ten
            // after them; the customer list at the end is left out. The two settings follow as one
            // more list.
            QList<QList<QByteArray>> records = tenantRecords(f.whole(), kShop).mid(10, 10);
            records << QList<QByteArray>{f->getSecret(QStringLiteral("receipt_footer")).toUtf8(),
                                         f->getSecret(QStringLiteral("industry_code_key_") + kShop).toUtf8()};
            return records;
        };
        const QList<QList<QByteArray>> before = further();
        QString error;
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(f.whole(), sealed(root), kPassword, &error) > 0,
                 qPrintable(error));
        QCOMPARE(further(), before);
        QCOMPARE(f->getSecret(QStringLiteral("receipt_footer")), QStringLiteral("Local footer"));
    }
    // A backup of a store written before documents kept their rate: its dollar invoice, with no
    // rate held anywhere, is restored as it was kept (not refused as a new one would be) and the
    // books count it as not converted.
    void aDollarInvoiceKeptWithoutARateIsRestored()
    {
        StoreFixture older(kRestoreNow);
        QVERIFY(openFresh(older, kShop));
        FinancialDocument invoice;
        invoice.id = QStringLiteral("inv-usd");
        invoice.tenant_id = kShop;
        invoice.doc_type = QStringLiteral("invoice");
        invoice.doc_number = QStringLiteral("INV-USD-7");
        invoice.status = QStringLiteral("sent");
        invoice.currency = QStringLiteral("USD");
        // Totals in dollars with no rate set, which is what makes the invoice impossible to
        // convert.
        invoice.subtotal = invoice.grand_total = 640;
        // Goes round saveDocument(), which refuses such an invoice, as the last check of this test
        // shows.
        QVERIFY(saveAsStoredBefore(older.whole(), invoice));
        QByteArray bytes;
        QString error;
        QVERIFY2(BackupService::buildEncryptedBackupBytes(older.whole(), kPassword, &bytes, &error), qPrintable(error));
        StoreFixture fresh(kRestoreNow);
        QVERIFY(openFresh(fresh, kShop));
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(fresh.whole(), bytes, kPassword, &error) > 0,
                 qPrintable(error));
        FinancialDocument restored;
        QVERIFY(fresh->findDocumentByNumber(kShop, QStringLiteral("invoice"), QStringLiteral("INV-USD-7"), &restored));
        QCOMPARE(restored.currency, QStringLiteral("USD"));
        QCOMPARE(restored.grand_total, 640.0);
        // The restored invoice is the one record without a rate, so it must be counted once and
        // not left out silently.
        QCOMPARE(fresh->unconvertedRecordCount(kShop), 1);
        // Outside a restore, a new one like it is refused.
        invoice.id = QStringLiteral("inv-usd-2");
        // A new id as well as a new number, so the refusal below cannot come from a clash with the
        // restored invoice.
        invoice.doc_number = QStringLiteral("INV-USD-8");
        QVERIFY(!fresh->saveDocument(invoice, false));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupRestore)
#include "tst_backuprestore.moc"
