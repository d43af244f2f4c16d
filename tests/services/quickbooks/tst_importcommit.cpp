// The commit of an import batch: merges into the stored records that keep what the file does not
// carry, one operation that goes in whole or not at all (a disk failing at a chosen write, a
// process killed mid-way, another business's id), the records the store would refuse left out and
// listed, and nothing imported twice.
#include "TestRegistry.h"

#include "../backup/BackupSeed.h"
#include "ChildKill.h"
#include "FaultVfs.h"
#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "StoreFixture.h"
#include "VaultDatabaseTestAccess.h"
#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/items/BomComponent.h"
#include "store/items/ProductVariant.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Held still so that the time stamps and dates a commit takes from the clock are the same on each
// run. The imported records are dated in May 2026, shortly before it, and one test below moves the
// clock three days past it.
const QDateTime kCommitNow(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
const QString kTenant = QStringLiteral("tenant-import");

// The id is fresh on each call and tenant_id stays empty, so an imported customer can be tied to a
// stored one by its name but not by its id. Whatever the commit stores must be given the tenant on
// the way in, since the tests read it back under kTenant.
Customer importedCustomer(const QString& name, const QString& phone = QString(), const QString& email = QString())
{
    Customer c;
    c.id = VaultCore::newUuid();
    c.name = name;
    c.phone = phone;
    c.email = email;
    return c;
}

// A price or cost of 0 stands for a value the import does not carry. The tests rely on that: an
// item with cost 0 must leave a stored cost of 30 alone, and an item with price 0 fits a stored
// one at any price.
InventoryItem importedItem(const QString& sku, const QString& name, double price, double cost = 0)
{
    InventoryItem i;
    i.id = VaultCore::newUuid();
    i.sku = sku;
    i.name = name;
    i.unit_price = price;
    i.cost_price = cost;
    return i;
}

LedgerAccount importedAccount(const QString& code, const QString& name, double opening)
{
    LedgerAccount a;
    a.id = VaultCore::newUuid();
    a.code = code;
    a.name = name;
    a.account_type = QStringLiteral("Asset");
    a.sub_type = QStringLiteral("Bank");
    a.opening_balance = opening;
    return a;
}

// Every document has two lines, so a merge or reload that drops the second has something to lose.
// The first carries the whole total and the second is the same line at price 0, so for a total of
// 300 the lines give 1 x 300 + 1 x 0, equal to both subtotal and grand_total.
FinancialDocument importedDocument(const QString& number, const QString& customer, double total,
                                   const QString& type = QStringLiteral("invoice"),
                                   const QString& day = QStringLiteral("2026-05-02"))
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.doc_type = type;
    d.doc_number = number;
    d.status = QStringLiteral("sent");
    d.customer_name = customer;
    d.subtotal = total;
    d.grand_total = total;
    d.created_at = day + QStringLiteral("T10:00:00Z");
    DocumentLineItem line;
    line.name = QStringLiteral("Imported Line Item");
    line.quantity = 1;
    line.unit_price = total;
    line.tax_rate = 0;
    d.line_items = {line, line};
    d.line_items[1].unit_price = 0;
    return d;
}

// paidFrom is a parameter because the commit may replace it: a reference that starts with "QBO-"
// takes the statement account from the options, and the tests need bills that begin with another
// account to see the change.
ExpenseBill importedBill(const QString& ref, double total, const QString& paidFrom = QStringLiteral("1010"))
{
    ExpenseBill b;
    b.id = VaultCore::newUuid();
    b.record_type = QStringLiteral("expense");
    b.ref_number = ref;
    b.vendor_name = QStringLiteral("Kenya Power");
    b.expense_account_code = QStringLiteral("6100");
    b.paid_from_account_code = paidFrom;
    b.total_amount = total;
    b.subtotal = total;
    b.expense_date = QStringLiteral("2026-05-03");
    return b;
}

// Debit and credit are given apart so that a test can build an entry that does not balance. With
// lines = 1 just the debit line is made and the credit argument goes unused, which gives the
// one-line entry the store refuses.
JournalEntry importedJournal(const QString& number, double debit, double credit, int lines = 2)
{
    JournalEntry e;
    e.id = VaultCore::newUuid();
    e.entry_number = number;
    e.entry_date = QStringLiteral("2026-05-04");
    e.source = QStringLiteral("bank_feed");
    e.lines.append(JournalLine{QStringLiteral("1010"), QStringLiteral("Bank"), debit, 0.0, QString()});
    if (lines > 1)
        e.lines.append(JournalLine{QStringLiteral("4000"), QStringLiteral("Sales"), 0.0, credit, QString()});
    return e;
}

// Only the five kinds are switched off. The other options, the statement account among them, keep
// their defaults.
QuickBooksImportOptions nothingTicked()
{
    QuickBooksImportOptions o;
    o.importAccounts = o.importCustomers = o.importVendors = o.importItems = o.importTransactions = false;
    return o;
}

// A shop with a customer and items of its own, and no chart of accounts yet. Its roles are made
// already, so opening it again changes nothing by itself.
bool seedShop(VaultDatabase& db)
{
    Customer acme;
    acme.id = QStringLiteral("c-acme");
    acme.tenant_id = kTenant;
    acme.name = QStringLiteral("Acme Ltd");
    acme.phone = QStringLiteral("0722 000 111");
    acme.credit_limit = 5000;
    acme.loyalty_points = 120;
    acme.price_tier = QStringLiteral("Wholesale");
    // The two SKUs are crossed on purpose: Alpha Widget holds SKU-B and Beta Widget holds SKU-A.
    // An import with SKU-A and the name Alpha Widget then points at two items at once, and a case
    // below fixes which of them takes it.
    InventoryItem alpha = importedItem(QStringLiteral("SKU-B"), QStringLiteral("Alpha Widget"), 10, 6);
    alpha.id = QStringLiteral("i-alpha");
    InventoryItem beta = importedItem(QStringLiteral("SKU-A"), QStringLiteral("Beta Widget"), 12, 7);
    beta.id = QStringLiteral("i-beta");
    // Inactive, to show that matching looks through inactive items too and that an import does not
    // switch one back on.
    InventoryItem dormant = importedItem(QStringLiteral("D-1"), QStringLiteral("Dormant Pump"), 400, 300);
    dormant.id = QStringLiteral("i-dormant");
    dormant.is_active = false;
    InventoryItem crate = importedItem(QStringLiteral("CR-1"), QStringLiteral("Crate"), 50, 30);
    crate.id = QStringLiteral("i-crate");
    crate.unit = QStringLiteral("box");
    // The crate's own stock_qty is left unset. Its stock comes from the variants, 25 + 15 = 40,
    // and 40 is the figure the price update must leave in place.
    ProductVariant small;
    small.name = QStringLiteral("Small");
    small.stock_qty = 25;
    ProductVariant large;
    large.name = QStringLiteral("Large");
    large.stock_qty = 15;
    crate.variants = {small, large};
    // The recipe points at i-alpha by id, so alpha's fixed id is set above and alpha is saved
    // before the crate.
    crate.bom_components = {BomComponent{QStringLiteral("i-alpha"), QStringLiteral("Alpha Widget"), 2, 6}};
    // The loop goes over pointers so that the tenant is set on the four items themselves. A list
    // of the items by value would set it on copies, and the saves below would store records
    // without a tenant.
    for (InventoryItem* i : {&alpha, &beta, &dormant, &crate})
        i->tenant_id = kTenant;
    // The && chain stops at the first save that fails and returns false, so the caller's QVERIFY
    // ends the test before it compares against a shop that is only half there.
    return db.ensureDefaultRolesAndDepartments(kTenant) && db.upsertCustomer(acme, false) && db.upsertInventoryItem(alpha, false) && db.upsertInventoryItem(beta, false)
        && db.upsertInventoryItem(dormant, false) && db.upsertInventoryItem(crate, false);
}

// Returns -1 when the statement cannot be prepared or gives no row, so a missing table cannot pass
// for an empty one in a check against 0. The table name is put into the text because SQLite binds
// values, not names; call it with fixed names only.
qint64 rowsOf(VaultDatabase& db, const char* table)
{
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(VaultDatabaseTestAccess::connection(db),
                       QStringLiteral("SELECT COUNT(*) FROM %1;").arg(QLatin1String(table)).toUtf8().constData(), -1,
                       &q, nullptr);
    const qint64 n = q && sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1;
    sqlite3_finalize(q);
    return n;
}

// An id that is not found gives a default Customer, not an error. The checks that follow compare
// against filled fields, such as the name and the phone, so a lost record still fails there.
Customer storedCustomer(VaultDatabase& db, const QString& id)
{
    for (const Customer& c : db.getCustomers(kTenant))
        if (c.id == id)
            return c;
    return Customer();
}

// The result of the lookup is dropped on purpose: when the item is missing, out keeps its defaults
// and the caller's comparison with a real price or name fails.
InventoryItem storedItem(VaultDatabase& db, const QString& id)
{
    InventoryItem out;
    db.findInventoryItem(kTenant, id, &out);
    return out;
}

// Gives back the whole list of matches and not the first one, so that a test can prove a code is
// held by exactly one account.
QList<LedgerAccount> accountsCoded(VaultDatabase& db, const QString& code)
{
    QList<LedgerAccount> out;
    for (const LedgerAccount& a : db.getLedgerAccounts(kTenant, false))
        if (a.code == code)
            out << a;
    return out;
}

// Every field a reader fills, with the ids, tenants and the bills' paid-from accounts.
QStringList batchFields(const QuickBooksImportBatch& b)
{
    // describeBatch gives the fields that were read, and the lines below add what it leaves out.
    // edgeCases compares this list before and after a commit to show that the commit works on
    // copies: the caller's batch keeps its own ids, empty tenants and paid-from accounts.
    QStringList out = describeBatch(b);
    // A generic lambda, because the seven lists hold seven different types that share no more than
    // the id and tenant_id fields used here.
    const auto ids = [&](const auto& list) {
        for (const auto& r : list)
            out << r.id + QLatin1Char('/') + r.tenant_id;
    };
    ids(b.ledgerAccounts);
    ids(b.customers);
    ids(b.vendors);
    ids(b.inventoryItems);
    ids(b.documents);
    ids(b.expenseBills);
    ids(b.journalEntries);
    for (const ExpenseBill& bill : b.expenseBills)
        out << bill.paid_from_account_code;
    return out;
}

// The order is fixed and the tests depend on it: accounts, customers, vendors, items, documents,
// bills, journal entries, then already present and refused. QList<int>(9, 0), with round brackets,
// is nine zeros, meaning nothing written, skipped or refused; with braces it would be a list of
// the two numbers 9 and 0.
QList<int> countsOf(const QuickBooksImportSummary& s)
{
    return {s.accountsImported, s.customersImported, s.vendorsImported,        s.itemsImported,  s.documentsImported,
            s.billsImported,    s.journalEntriesImported, s.recordsAlreadyPresent, s.recordsRefused};
}

// A batch of the given sizes, each record new to the store.
QuickBooksImportBatch largeBatch(int accounts, int customers, int items, int documents, int bills, int journals)
{
    QuickBooksImportBatch b;
    // The number is padded to two digits, so i = 0 gives code 1300 and i = 9 gives 1309. Opening
    // balances start at 10 and not at 0, since a zero balance counts as not carried.
    for (int i = 0; i < accounts; ++i)
        b.ledgerAccounts << importedAccount(QStringLiteral("13%1").arg(i, 2, 10, QLatin1Char('0')),
                                            QStringLiteral("Imported %1").arg(i), 10 + i);
    for (int i = 0; i < customers; ++i)
        b.customers << importedCustomer(QStringLiteral("Customer %1").arg(i), QStringLiteral("07%1").arg(10000000 + i));
    for (int i = 0; i < items; ++i)
        b.inventoryItems << importedItem(QStringLiteral("LS-%1").arg(i), QStringLiteral("Product %1").arg(i), 10 + i);
    // Numbers run up from QBO-INV-1001, and document i names the customer of the same index. With
    // more documents than customers, as in the larger runs, the later ones name customers that are
    // not in the batch.
    for (int i = 0; i < documents; ++i)
        b.documents << importedDocument(QStringLiteral("QBO-INV-%1").arg(1001 + i), QStringLiteral("Customer %1").arg(i),
                                        100 + i);
    for (int i = 0; i < bills; ++i)
        b.expenseBills << importedBill(QStringLiteral("QBO-EXPENSE-%1").arg(101 + i), 50 + i);
    // Debit and credit are the same 20 + i, so every entry balances and none is refused. The batch
    // holds no vendors at all, which is why the vendor count is 0 in the tests that use it.
    for (int i = 0; i < journals; ++i)
        b.journalEntries << importedJournal(QStringLiteral("STM-DEP-%1").arg(i + 1), 20 + i, 20 + i);
    return b;
}

// These are globals because the callback given to onEachInsert is a plain SQLite function pointer,
// and a lambda that captures cannot be turned into one. They outlive a test row, so a test that
// counts must set them again first.
int gCommitInserted = 0;
int gFailAt = 0;

// Child: commits a batch of 20,000 records into the store and says when the first row is written.
int runCommitChild(const QString& dataDir)
{
    useThrowawayStretching();
    VaultDatabase db;
    QString error;
    // A store that will not open ends the child before it says WRITING. The parent shows the text
    // it collected when a round never got to the writing, so the reason is printed here.
    if (!db.open(dataDir, &error)) {
        std::printf("OPENFAIL %s\n", qPrintable(error));
        return 2;
    }
    // The counter passes 1 once, so WRITING is said a single time, at the first customer row, when
    // the commit is under way and far from done. The flush is needed because output to a pipe is
    // held in a buffer, and the parent would otherwise hear of it too late to kill the child
    // mid-write.
    onEachInsert(VaultDatabaseTestAccess::connection(db), "customers", [](sqlite3_context*, int, sqlite3_value**) {
        if (++gCommitInserted == 1) {
            std::printf("WRITING\n");
            std::fflush(stdout);
        }
    });
    // 10 + 5000 + 5000 + 8000 + 1000 + 990 = 20,000 records. The size keeps the child writing long
    // enough for a kill to land inside the commit.
    const QuickBooksImportSummary s =
        QuickBooksImporter::commitBatch(db, largeBatch(10, 5000, 5000, 8000, 1000, 990), QuickBooksImportOptions());
    std::printf("DONE %d %s\n", s.recordsImported(), qPrintable(s.errorText));
    std::fflush(stdout);
    return 0;
}

// One case of the commit: the batch and options it is given over the seeded shop, and what the
// store and the summary must show after.
struct CommitCase
{
    // Both arguments are filled in place. They arrive as an empty batch and the default options,
    // so a case states just what it changes.
    std::function<void(QuickBooksImportBatch&, QuickBooksImportOptions&)> build;
    // Runs on the open store after edgeCases has made sure that errorText is empty. A QCOMPARE
    // that fails in here returns from this function alone, so edgeCases still goes on to compare
    // the batch with its copy.
    std::function<void(VaultDatabase&, const QuickBooksImportSummary&)> check;
};

} // namespace

// QTest keeps the values of a data row as variants, so the type must be known to the meta-type
// system before addColumn<CommitCase> is used. The macro has to stand at global scope, which is
// why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(CommitCase)

class TstImportCommit : public QObject
{
    Q_OBJECT

private slots:
    // SQLite ties a connection to its file layer when the connection is opened, so the layer that
    // can fail writes has to be in place before the first test opens a store.
    void initTestCase() { FaultVfs::install(); }
    // Runs after every data row, also after one that failed. A test that returns early while the
    // fault is armed would otherwise leave the disk failing for the next one.
    void cleanup() { FaultVfs::disarm(); }

    void edgeCases_data()
    {
        QTest::addColumn<CommitCase>("c");
        QTest::newRow("every kind switched off: only the default chart")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions& o) {
                              // Two records of each kind are there to be ignored. The chart of 25
                              // accounts is still made by the commit, as seedShop leaves none, and
                              // the one customer found is the seeded Acme Ltd.
                              b = largeBatch(2, 2, 2, 2, 2, 2);
                              o = nothingTicked();
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(countsOf(s), QList<int>(9, 0));
                              QVERIFY(s.errorText.isEmpty());
                              QCOMPARE(db.getLedgerAccounts(kTenant, false).size(), 25);
                              QCOMPARE(db.getCustomers(kTenant).size(), 1);
                              QCOMPARE(db.getDocuments(kTenant, QString()).size(), 0);
                          }};
        QTest::newRow("the default chart first; its 1010 takes the opening balance and keeps its name")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // 1010 is already in the default chart, so of the two imports just
                              // 1300 adds an account: 25 + 1 = 26. Both count as imported, since a
                              // merge that changes the stored record counts like a new one.
                              b.ledgerAccounts << importedAccount(QStringLiteral("1010"), QStringLiteral("Checking"), 750)
                                               << importedAccount(QStringLiteral("1300"), QStringLiteral("Petty"), 0);
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.accountsImported, 2);
                              QCOMPARE(db.getLedgerAccounts(kTenant, false).size(), 26);
                              const QList<LedgerAccount> bank = accountsCoded(db, QStringLiteral("1010"));
                              QCOMPARE(bank.size(), 1);
                              QCOMPARE(bank[0].name, QStringLiteral("Business Bank Account (Checking)"));
                              QCOMPARE(bank[0].opening_balance, 750.0);
                              QVERIFY(bank[0].is_system);
                          }};
        QTest::newRow("two new customers of one name are both added")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // Records of the same batch are not merged with each other: with no
                              // stored Jane Wanjiku to take either import, two customers join the
                              // seeded one, which makes 3.
                              b.customers << importedCustomer(QStringLiteral("Jane Wanjiku"), QStringLiteral("0711"))
                                          << importedCustomer(QStringLiteral("Jane Wanjiku"), QStringLiteral("0712"));
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.customersImported, 2);
                              QCOMPARE(db.getCustomers(kTenant).size(), 3);
                          }};
        QTest::newRow("\"ACME ltd\" merges into \"Acme Ltd\": the e-mail taken, phone, limit, points and tier kept")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // The phone is two blanks, which counts as not carried, so the
                              // stored number stays. The name matches whatever its capitals, and
                              // the stored spelling is the one kept.
                              b.customers << importedCustomer(QStringLiteral("ACME ltd"), QStringLiteral("  "),
                                                              QStringLiteral("accounts@acme.example"));
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.customersImported, 1);
                              QCOMPARE(db.getCustomers(kTenant).size(), 1);
                              const Customer c = storedCustomer(db, QStringLiteral("c-acme"));
                              QCOMPARE(c.name, QStringLiteral("Acme Ltd"));
                              QCOMPARE(c.email, QStringLiteral("accounts@acme.example"));
                              QCOMPARE(c.phone, QStringLiteral("0722 000 111"));
                              QCOMPARE(c.credit_limit, 5000.0);
                              QCOMPARE(c.loyalty_points, 120);
                              QCOMPARE(c.price_tier, QStringLiteral("Wholesale"));
                          }};
        QTest::newRow("a stored customer takes one import of its name; the next of that name is a customer of its own")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // The first import claims c-acme and changes its phone to 0700 1.
                              // The second finds that customer taken and is added, so the store
                              // goes from 1 customer to 2 and the phone is not overwritten with
                              // 0700 2.
                              b.customers << importedCustomer(QStringLiteral("Acme Ltd"), QStringLiteral("0700 1"))
                                          << importedCustomer(QStringLiteral("acme ltd"), QStringLiteral("0700 2"));
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.customersImported, 2);
                              QCOMPARE(db.getCustomers(kTenant).size(), 2);
                              QCOMPARE(storedCustomer(db, QStringLiteral("c-acme")).phone, QStringLiteral("0700 1"));
                          }};
        QTest::newRow("accounts of one code in the batch make one account, with the last opening balance")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // Unlike customers, accounts do merge within the batch, because a
                              // code names one account. The first gives the name Float, 250
                              // replaces 100, and the last one's 0 is not carried and leaves 250.
                              // Three records make one account and a count of 1.
                              b.ledgerAccounts << importedAccount(QStringLiteral("1300"), QStringLiteral("Float"), 100)
                                               << importedAccount(QStringLiteral("1300"), QStringLiteral("Till"), 250)
                                               << importedAccount(QStringLiteral("1300"), QStringLiteral("Till"), 0);
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.accountsImported, 1);
                              const QList<LedgerAccount> float1300 = accountsCoded(db, QStringLiteral("1300"));
                              QCOMPARE(float1300.size(), 1);
                              QCOMPARE(float1300[0].name, QStringLiteral("Float"));
                              QCOMPARE(float1300[0].opening_balance, 250.0);
                          }};
        QTest::newRow("one item's SKU and another's name: the first in name order is updated")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // The SKU belongs to Beta Widget and the name to Alpha Widget. Alpha
                              // comes first by name, so it takes the price of 99 and keeps its own
                              // SKU-B, while Beta stays at 12 and no fifth item is made.
                              b.inventoryItems << importedItem(QStringLiteral("SKU-A"), QStringLiteral("Alpha Widget"), 99);
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.itemsImported, 1);
                              QCOMPARE(storedItem(db, QStringLiteral("i-alpha")).unit_price, 99.0);
                              QCOMPARE(storedItem(db, QStringLiteral("i-alpha")).sku, QStringLiteral("SKU-B"));
                              QCOMPARE(storedItem(db, QStringLiteral("i-beta")).unit_price, 12.0);
                              QCOMPARE(db.getInventoryItems(kTenant, false).size(), 4);
                          }};
        QTest::newRow("an empty SKU is matched by name, an inactive item like any other")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // The first has no SKU and finds Beta Widget by name; the second
                              // finds D-1 by its SKU though its name differs, and that item takes
                              // the name Pump. Capitals matter in neither the name nor the SKU.
                              b.inventoryItems << importedItem(QString(), QStringLiteral("beta widget"), 13)
                                               << importedItem(QStringLiteral("d-1"), QStringLiteral("Pump"), 410);
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.itemsImported, 2);
                              QCOMPARE(storedItem(db, QStringLiteral("i-beta")).unit_price, 13.0);
                              const InventoryItem pump = storedItem(db, QStringLiteral("i-dormant"));
                              QCOMPARE(pump.unit_price, 410.0);
                              QCOMPARE(pump.name, QStringLiteral("Pump"));
                              QVERIFY(!pump.is_active);
                              QCOMPARE(db.getInventoryItems(kTenant, false).size(), 4);
                          }};
        QTest::newRow("a new price keeps stock, unit, variants and recipe, and moves no stock; a zero cost keeps the cost")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions&) {
                              // The import carries a unit and a stock of 3 as well, to show that
                              // these are not taken over a stored item's. The price goes from 50
                              // to 65, the cost of 0 leaves 30, the stock stays 40 and the unit
                              // stays box.
                              InventoryItem i = importedItem(QStringLiteral("CR-1"), QStringLiteral("Crate"), 65, 0);
                              i.unit = QStringLiteral("pcs");
                              i.stock_qty = 3;
                              b.inventoryItems << i;
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.itemsImported, 1);
                              const InventoryItem crate = storedItem(db, QStringLiteral("i-crate"));
                              QCOMPARE(crate.unit_price, 65.0);
                              QCOMPARE(crate.cost_price, 30.0);
                              QCOMPARE(crate.stock_qty, 40.0);
                              QCOMPARE(crate.unit, QStringLiteral("box"));
                              QCOMPARE(crate.variants.size(), 2);
                              QCOMPARE(crate.bom_components.size(), 1);
                              QCOMPARE(rowsOf(db, "security_audit_log"), 0);
                          }};
        QTest::newRow("\"QBO-\" bills take the statement account; \"qbo-\" keeps its own")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions& o) {
                              // The prefix is compared with its capitals: QBO-17 moves from 1000
                              // to 1020, and qbo-18 keeps 1000.
                              b.expenseBills << importedBill(QStringLiteral("QBO-17"), 10, QStringLiteral("1000"))
                                             << importedBill(QStringLiteral("qbo-18"), 11, QStringLiteral("1000"));
                              o.statementAccount = QStringLiteral("1020");
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary& s) {
                              QCOMPARE(s.billsImported, 2);
                              QStringList paidFrom;
                              // Reference and account are joined into one text per bill and
                              // sorted, so the check does not depend on the order in which the
                              // store lists bills.
                              for (const ExpenseBill& bill : db.getExpensesAndBills(kTenant, QString()))
                                  paidFrom << bill.ref_number + QLatin1Char('=') + bill.paid_from_account_code;
                              paidFrom.sort();
                              QCOMPARE(paidFrom, (QStringList{"QBO-17=1020", "qbo-18=1000"}));
                          }};
        QTest::newRow("an empty statement account leaves \"QBO-\" bills as they are")
            << CommitCase{[](QuickBooksImportBatch& b, QuickBooksImportOptions& o) {
                              b.expenseBills << importedBill(QStringLiteral("QBO-17"), 10, QStringLiteral("1000"));
                              o.statementAccount.clear();
                          },
                          [](VaultDatabase& db, const QuickBooksImportSummary&) {
                              // value(0) gives a default bill when the list is empty, so a bill
                              // that was not stored fails the comparison instead of reading past
                              // the end of the list.
                              QCOMPARE(db.getExpensesAndBills(kTenant, QString()).value(0).paid_from_account_code,
                                       QStringLiteral("1000"));
                          }};
    }
    void edgeCases()
    {
        QFETCH(CommitCase, c);
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        QuickBooksImportBatch batch;
        QuickBooksImportOptions options;
        c.build(batch, options);
        // Taken after build and before the commit, so the last line of this test can show that the
        // commit left the caller's batch as it was. Other tests commit one batch twice and depend
        // on that.
        const QuickBooksImportBatch copy = batch;
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, options);
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        c.check(f.whole(), s);
        QCOMPARE(batchFields(batch), batchFields(copy));
    }

    void aFailedWriteChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("nth");
        // The counts are within the batch built below, which has 5 accounts, 10 customers, 10,000
        // documents and 40 journal entries. The rows so fail at the very first account, early
        // among the customers, at the last document and at the last journal entry.
        QTest::newRow("the first account") << QByteArray("ledger_accounts") << 1;
        QTest::newRow("a customer") << QByteArray("customers") << 3;
        QTest::newRow("the 10,000th document") << QByteArray("documents") << 10000;
        QTest::newRow("the last journal entry") << QByteArray("journal_entries") << 40;
    }
    void aFailedWriteChangesNothing()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, nth);
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        // A commit makes the default chart when there is none. Making it here means that the first
        // insert counted in ledger_accounts is one of the import's own, and that the digest taken
        // below already includes the chart.
        QVERIFY(f->ensureDefaultChartOfAccounts(kTenant));
        const QuickBooksImportBatch batch = largeBatch(5, 10, 10, 10000, 5, 40);
        // With room for just 16 pages SQLite has to write changed pages out in the middle of the
        // transaction. With a roomy cache the writes could all wait for the end, and the failure
        // would not strike while the rows are going in.
        sqlite3_exec(VaultDatabaseTestAccess::connection(f.whole()), "PRAGMA cache_size = 16;", nullptr, nullptr,
                     nullptr);
        // Set again for each data row and before the commit; a count left over from the row before
        // would put the failure at the wrong insert or skip it.
        gCommitInserted = 0;
        gFailAt = nth;
        onEachInsert(VaultDatabaseTestAccess::connection(f.whole()), table.constData(), [](sqlite3_context*, int, sqlite3_value**) {
            // Compared with == so that the fault is armed once, at the chosen insert, and not
            // again at every insert after it.
            if (++gCommitInserted == gFailAt)
                FaultVfs::arm(1, FaultVfs::Write, true); // the disk fails from here on
        });
        // Taken once the chart, the shop and the insert hook are all in place, so that nothing but
        // the commit lies between the two digests.
        const QByteArray before = backuptest::storeDigest(f.whole());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QSignalSpy committed(&f.whole(), &VaultCore::vaultCommitted);
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        // Proves that a write really failed. Without it, a run in which the fault never struck
        // could be failing for some other reason and still satisfy the checks below.
        QVERIFY(FaultVfs::fired());
        // Disarmed before the digests are taken and the store is opened again, as these need a
        // working disk.
        FaultVfs::disarm();
        QVERIFY2(s.errorText.startsWith(QLatin1String("Nothing was imported: ")), qPrintable(s.errorText));
        // The prefix is 22 characters long, so more than 22 means that a reason follows it.
        QVERIFY(s.errorText.size() > 22);
        QCOMPARE(countsOf(s), QList<int>(9, 0));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(committed.count(), 0);
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
        // The digest just above was read through the connection that failed. Opening the store
        // again repeats the check on what is really on disk.
        QVERIFY(f.reopen());
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
    }

    void aKilledCommitChangesNothing()
    {
        TempStore t;
        {
            // The clock is fixed just while the store is seeded, and the inner block ends it
            // before the child processes run.
            FixedClock clock(kCommitNow);
            QVERIFY(t.open());
            // The child is given nothing but the data directory, so the business it commits for
            // has to be saved in the store beforehand.
            TenantConfig config;
            config.id = kTenant;
            QVERIFY(t->saveTenantConfig(config));
            QVERIFY(seedShop(t.whole()));
            // With the chart and the roles already made, neither the child's opening nor the ones
            // below have anything of their own to add, and a changed digest can only come from the
            // commit.
            QVERIFY(t->ensureDefaultChartOfAccounts(kTenant));
        }
        const QByteArray before = backuptest::storeDigest(t.whole());
        // Closed so that the child has the store to itself. Each round closes it again for the
        // same reason.
        t.closeAndDestroy();
        // A fixed seed gives the same three delays on every run. bounded(10, 400) yields values
        // from 10 to 399, which spreads the kills over different points of the commit.
        QRandomGenerator rng(20261219);
        int killedWhileWriting = 0;
        for (int round = 0; round < 3; ++round) {
            QByteArray said;
            const ChildKill kill = killChildWhileWriting({"--child", t.dataDir()}, int(rng.bounded(10, 400)), &said);
            QVERIFY2(kill != ChildKill::NeverWrote, said.constData());
            // Where a kill lands depends on the speed of the machine, so not every round has to
            // hit the writing itself. The digest must hold in each round, and one hit in three is
            // enough at the end.
            killedWhileWriting += kill == ChildKill::KilledWhileWriting ? 1 : 0;
            QVERIFY(t.open());
            // Opening the store after the kill lets SQLite drop what the unfinished transaction
            // had written. All rounds share one store, so a trace left by the first would also
            // fail the later ones.
            QCOMPARE(backuptest::storeDigest(t.whole()), before);
            t.closeAndDestroy();
        }
        QVERIFY(killedWhileWriting > 0);
    }

    void twentyThousandRecordsAnnouncedOnce()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QSignalSpy committed(&f.whole(), &VaultCore::vaultCommitted);
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(
            f.whole(), largeBatch(10, 5000, 5000, 8000, 1000, 990), QuickBooksImportOptions());
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        // The vendor count is 0 because largeBatch makes none, and the last two zeros say that no
        // record was found present or refused.
        QCOMPARE(countsOf(s), (QList<int>{10, 5000, 0, 5000, 8000, 1000, 990, 0, 0}));
        // One signal for the whole commit. A signal per record would be 20,000 of them, each a
        // reason for a listener to read its data again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed.count(), 1);
        // One entry waits for each imported record. The default chart, which this commit makes
        // too, adds nothing to the count.
        QCOMPARE(f->pendingOutboxCount(kTenant), 20000);
    }

    void anotherBusinessesIdRollsBackWhole()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        // The two businesses share one store, so an id taken by the other one can meet an imported
        // id. This record is the one that must come through untouched.
        Customer theirs = importedCustomer(QStringLiteral("Their Customer"));
        theirs.id = QStringLiteral("shared-id");
        theirs.tenant_id = QStringLiteral("tenant-other");
        QVERIFY(f->upsertCustomer(theirs, false));
        QVERIFY(f->ensureDefaultChartOfAccounts(kTenant));
        QuickBooksImportBatch batch = largeBatch(2, 3, 3, 3, 0, 0);
        // The middle one of three customers is given the taken id, so other records of the batch
        // stand on both sides of it. The clash must undo those as well, not just leave out the one
        // record.
        batch.customers[1].id = QStringLiteral("shared-id");
        // A name that differs from the stored one, so the last check of this test would notice if
        // the other business's customer had been overwritten.
        batch.customers[1].name = QStringLiteral("Someone Else");
        const QByteArray before = backuptest::storeDigest(f.whole());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        // A taken id is a failure of the whole commit and not a refusal: it fills errorText, and
        // the refused count stays 0 with all the others.
        QCOMPARE(s.errorText, QStringLiteral("Nothing was imported: The customer shared-id belongs to another "
                                             "business; nothing was saved."));
        QCOMPARE(countsOf(s), QList<int>(9, 0));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
        QCOMPARE(f->getCustomers(QStringLiteral("tenant-other")).value(0).name, QStringLiteral("Their Customer"));
    }

    // An out-of-balance journal in an IIF file is not lost without a word: the reading names it
    // with its two totals and takes nothing of it; a balanced one beside it goes in.
    void anUnbalancedIifJournalIsNamedWithItsTotals()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        // The amounts of an entry must sum to 0. J-OUT gives 500 - 450 = 50 and is dropped; J-IN
        // gives 200 - 200 = 0 and is kept. The two tabs in a row are an empty NAME column, and the
        // dates are month first, so 03/01/2026 is 2026-03-01.
        const QString iif = QStringLiteral(
            "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
            "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n!ENDTRNS\n"
            "TRNS\tGENERAL JOURNAL\t03/01/2026\tChecking\t\t500\tJ-OUT\tOwner top-up\n"
            "SPL\tGENERAL JOURNAL\t03/01/2026\tPrivate Equity\t\t-450\tJ-OUT\t\nENDTRNS\n"
            "TRNS\tGENERAL JOURNAL\t03/02/2026\tChecking\t\t200\tJ-IN\tOwner top-up\n"
            "SPL\tGENERAL JOURNAL\t03/02/2026\tPrivate Equity\t\t-200\tJ-IN\t\nENDTRNS\n");
        QuickBooksImportBatch batch;
        QuickBooksImporter::parseContentIntoBatch(iif, QStringLiteral("journals.iif"), QStringLiteral("KES"),
                                                  QStringLiteral("1010"), batch);
        QCOMPARE(batch.journalEntries.size(), 1);
        QCOMPARE(batch.warnings,
                 QStringList{"IIF GENERAL JOURNAL of 2026-03-01 (number J-OUT) not imported: its TRNS line gives "
                             "500.00 and its SPL lines -450.00, which do not sum to 0."});
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        // Empty because J-OUT was already dropped while reading. It is reported in the batch's
        // warnings, and the commit never sees it to refuse it.
        QCOMPARE(s.refusalTexts, QStringList());
        const QList<JournalEntry> stored = f->getJournalEntries(kTenant);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].entry_number, QStringLiteral("J-IN"));
        // "Private Equity" is equity, not the VAT its letters spell.
        QCOMPARE(stored[0].lines.at(1).account_code, QStringLiteral("3000"));
    }

    void journalsTheStoreRefusesAreLeftOut()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QuickBooksImportBatch batch;
        // One fault each: JE-1 has a single line, JE-2 debits nothing, and JE-3 is 0.01 apart.
        // JE-4 is just 0.004 apart, which shows as 100.00 on both sides at two decimals, and it
        // has to go in.
        batch.journalEntries << importedJournal(QStringLiteral("JE-1"), 100, 100, 1)
                             << importedJournal(QStringLiteral("JE-2"), 0, 0)
                             << importedJournal(QStringLiteral("JE-3"), 100, 100.01)
                             << importedJournal(QStringLiteral("JE-4"), 100, 100.004);
        // A sound document and a sound bill go along, to show that refused journals do not hold
        // back the rest of the batch.
        batch.documents << importedDocument(QStringLiteral("INV-9"), QStringLiteral("Jane"), 300);
        batch.expenseBills << importedBill(QStringLiteral("EXP-9"), 40);
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        // One document, one bill and one journal go in, none was present before, and three are
        // refused. Refusals leave errorText empty, so a caller has to look at refusalTexts to
        // learn of them.
        QCOMPARE(countsOf(s), (QList<int>{0, 0, 0, 0, 1, 1, 1, 0, 3}));
        QCOMPARE(s.refusalTexts,
                 (QStringList{"Journal entry JE-1: a journal needs two lines or more.",
                              "Journal entry JE-2: nothing is debited.",
                              "Journal entry JE-3: its debits (100.00) and credits (100.01) differ."}));
        const QList<JournalEntry> stored = f->getJournalEntries(kTenant);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].entry_number, QStringLiteral("JE-4"));
        QCOMPARE(f->getDocuments(kTenant, QString()).size(), 1);
        QCOMPARE(f->getExpensesAndBills(kTenant, QString()).size(), 1);
    }

    void nothingTwice_data()
    {
        QTest::addColumn<int>("scenario");
        // The numbers are read in the test body: 0 commits the same batch again with the same ids,
        // 1 to 3 read the tables anew. 2 also marks an invoice as paid in between, and 3 moves the
        // clock.
        QTest::newRow("one batch committed twice") << 0;
        QTest::newRow("one file read and committed twice") << 1;
        QTest::newRow("a document paid after the first import stays paid") << 2;
        QTest::newRow("opening balances imported on two days") << 3;
    }
    void nothingTwice()
    {
        QFETCH(int, scenario);
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        // Reads all six tables into one batch, as a user would who picks several exports at once.
        // Each call starts from an empty batch, so two calls give equal content in separate
        // records.
        const auto read = [] {
            QuickBooksImportBatch b;
            // Fields are split by | and rows by line breaks. The first invoice and the sales
            // receipt have no number, so a second import has to know them again by something other
            // than a number from the file. The amounts carry thousands commas, such as 1,160.00.
            const QString tables[] = {
                QStringLiteral("Account|Type|Detail Type|Description|Balance\nMain Bank|BANK|Checking||1,500\n"
                               "Shop Float|BANK|Cash on hand||200"),
                QStringLiteral("Customer|Phone|Email|Open Balance\nAcme Ltd|0722 000 111|a@acme.example|2,500\n"
                               "Jane Wanjiku|0712||0"),
                QStringLiteral("Vendor|Contact|Phone\nRift Valley Millers|Otieno|0733"),
                QStringLiteral("Item|SKU|Price|Cost\nCrate|CR-1|55|0\nSugar 1kg|SG-1|180|150"),
                QStringLiteral("Transaction Type|Date|Num|Name|Memo|Amount|Open Balance\n"
                               "Invoice|2026-05-02||Jane Wanjiku|Rice|1,160.00|1,160.00\n"
                               "Invoice|2026-05-03|42|Acme Ltd|Maize|900|900\n"
                               "Sales Receipt|2026-05-03|||Bread|500|\nBill|2026-05-04||Rift Valley Millers||5,000|5,000"),
                QStringLiteral("Date|Description|Reference|Paid In|Withdrawn\n2026-05-05|KPLC token|FT001||1,200\n"
                               "2026-05-06|Deposit|FT002|3,000|")};
            for (const QString& t : tables)
                QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(tableOf(t), QStringLiteral("export.csv"),
                                                                        QStringLiteral("KES"), QStringLiteral("1010"),
                                                                        b, QStringLiteral("CSV"));
            return b;
        };
        const QuickBooksImportBatch first = read();
        QCOMPARE(first.documents.size(), 4);
        const QuickBooksImportSummary one = QuickBooksImporter::commitBatch(f.whole(), first, QuickBooksImportOptions());
        QVERIFY2(one.errorText.isEmpty(), qPrintable(one.errorText));
        QCOMPARE(one.documentsImported, 4);
        QCOMPARE(one.recordsAlreadyPresent, 0);
        QString paidId;
        // Saved between the two commits, so the second meets an invoice that has moved on since it
        // was imported. Writing it again from the file would undo the payment.
        if (scenario == 2) {
            FinancialDocument doc = f->getDocuments(kTenant, QStringLiteral("invoice")).value(0);
            doc.status = QStringLiteral("paid");
            paidId = doc.id;
            QVERIFY(f->saveDocument(doc, true));
        }
        // Comes before the second read, so that both the reading and the commit see the later day.
        // A record that takes its date from the clock would then differ from the first import, and
        // must still be recognised.
        if (scenario == 3)
            Clock::setFixedNow(kCommitNow.addDays(3));
        const QuickBooksImportBatch second = scenario == 0 ? first : read();
        // Taken after the paid invoice is saved, so that this change belongs to the state the
        // second commit must leave alone.
        const QByteArray before = backuptest::storeDigest(f.whole());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        const QuickBooksImportSummary two = QuickBooksImporter::commitBatch(f.whole(), second, QuickBooksImportOptions());
        // The clock is put back before the checks, because a check that fails returns at once and
        // would skip it.
        Clock::setFixedNow(kCommitNow);
        QVERIFY2(two.errorText.isEmpty(), qPrintable(two.errorText));
        // Documents, bills and journal entries found again are counted as already present.
        // Accounts, customers, vendors and items with nothing new are not counted anywhere, so the
        // transactions alone make up this figure.
        const int transactions =
            int(second.documents.size() + second.expenseBills.size() + second.journalEntries.size());
        QCOMPARE(countsOf(two), (QList<int>{0, 0, 0, 0, 0, 0, 0, transactions, 0}));
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
        QCOMPARE(changed.count(), 0);
        if (scenario == 2) {
            FinancialDocument doc;
            QVERIFY(f->findDocument(kTenant, paidId, &doc));
            QCOMPARE(doc.status, QStringLiteral("paid"));
        }
    }

    // Two stored records of one name, the second already holding what the first import carries,
    // and a second import of that name that carries more: the first commit puts each import in
    // its own place, the second finds both in place and writes nothing.
    void recordsOfOneNameStayPut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("customers") << QStringLiteral("customers");
        QTest::newRow("vendors") << QStringLiteral("vendors");
    }
    void recordsOfOneNameStayPut()
    {
        QFETCH(QString, kind);
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        const QString name = QStringLiteral("Jane Wanjiku");
        const QString mail = QStringLiteral("jane@example.com");
        QuickBooksImportBatch batch;
        if (kind == QLatin1String("customers")) {
            // Saved straight through the store and not by an import, so the tenant has to be set
            // by hand here. The batch's own records are left without one.
            for (const QString& phone : {QStringLiteral("0700"), QStringLiteral("0711")}) {
                Customer c = importedCustomer(name, phone);
                c.tenant_id = kTenant;
                QVERIFY(f->upsertCustomer(c, false));
            }
            // The first import is already held by the stored 0711, so it must settle there without
            // a write. If it took the 0700 one, that record would be changed for nothing. The
            // second carries an e-mail that neither stored record has, so it has to be written.
            batch.customers << importedCustomer(name, QStringLiteral("0711"))
                            << importedCustomer(name, QStringLiteral("0711"), mail);
        } else {
            for (const QString& phone : {QStringLiteral("0700"), QStringLiteral("0711")}) {
                Vendor v;
                v.id = VaultCore::newUuid();
                v.tenant_id = kTenant;
                v.name = name;
                v.phone = phone;
                QVERIFY(f->upsertVendor(v, false));
            }
            for (const QString& email : {QString(), mail}) {
                Vendor v;
                v.id = VaultCore::newUuid();
                v.name = name;
                v.phone = QStringLiteral("0711");
                v.email = email;
                batch.vendors << v;
            }
        }
        const QuickBooksImportSummary one = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(one.errorText.isEmpty(), qPrintable(one.errorText));
        // The batch holds just one of the two kinds, so the other count is 0 and the sum serves
        // both data rows. It is 1 because the first import changes nothing and only the second is
        // written.
        QCOMPARE(one.customersImported + one.vendorsImported, 1);
        const QByteArray before = backuptest::storeDigest(f.whole());
        // Harder than it looks: the first import now fits both stored records, while the second
        // fits only the one with the e-mail. Each has to find the same place again for nothing to
        // be written.
        const QuickBooksImportSummary two = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(two.errorText.isEmpty(), qPrintable(two.errorText));
        QCOMPARE(countsOf(two), QList<int>(9, 0));
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
    }

    // Two stored items of one name and SKU at two prices, and a batch that carries that item
    // without a price before the two it repeats: the priceless one takes neither of the two that
    // the later imports repeat, so a second commit of the batch writes nothing.
    void anItemCarryingLessLeavesTheOnesRepeated()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        const QString sku = QStringLiteral("SKU-Q");
        const QString name = QStringLiteral("Quarter Widget");
        // The two differ in price alone, so only the price can tell which import belongs to which
        // item.
        for (double price : {99.0, 101.0}) {
            InventoryItem stored = importedItem(sku, name, price);
            stored.id = VaultCore::newUuid();
            stored.tenant_id = kTenant;
            QVERIFY(f->upsertInventoryItem(stored, false));
        }
        QuickBooksImportBatch batch;
        // The priceless import comes first and fits both stored items. Were it to take the one at
        // 99, the import at 99 would be left with the one at 101 and change its price. Instead the
        // last two keep their own items and the first becomes a third item.
        batch.inventoryItems << importedItem(sku, name, 0) << importedItem(sku, name, 99) << importedItem(sku, name, 101);
        const QuickBooksImportSummary one = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(one.errorText.isEmpty(), qPrintable(one.errorText));
        QCOMPARE(one.itemsImported, 1); // the priceless one, beside the two repeated
        const QByteArray before = backuptest::storeDigest(f.whole());
        // The third item now holds the priceless import, so all three imports find a place that
        // already says what they carry.
        const QuickBooksImportSummary two = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(two.errorText.isEmpty(), qPrintable(two.errorText));
        QCOMPARE(countsOf(two), QList<int>(9, 0));
        QCOMPARE(backuptest::storeDigest(f.whole()), before);
    }

    // Two stored items of one name, and a batch of two imports of that name that both already
    // hold: the one without a SKU fits either, the other only the one with its SKU and cost. Taken
    // in the batch's order, the first would take whichever the store lists first, and the second
    // rewrite the other; matched together, neither is written, whichever order the store lists them in.
    void importsHeldInStoredItemsWriteNothing_data()
    {
        QTest::addColumn<bool>("heldFirst");
        QTest::newRow("the one only the second fits stored first") << true;
        QTest::newRow("the one only the second fits stored last") << false;
    }
    void importsHeldInStoredItemsWriteNothing()
    {
        QFETCH(bool, heldFirst);
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(seedShop(f.whole()));
        const QString name = QStringLiteral("Hinge Pin 40mm");
        QList<InventoryItem> stored{importedItem(QStringLiteral("HP-40"), name, 99, 7),
                                    importedItem(QStringLiteral("HP-40B"), name, 101)};
        // The items share one name, so a listing by name does not settle which comes first. Saving
        // them in both orders makes the test cover either outcome.
        if (!heldFirst)
            std::reverse(stored.begin(), stored.end());
        for (InventoryItem& i : stored) {
            i.tenant_id = kTenant;
            QVERIFY(f->upsertInventoryItem(i, false));
        }
        QuickBooksImportBatch batch;
        // The first carries a name alone, so both stored items hold it. The second carries HP-40
        // and a cost of 7, which only the item at 99 has, so the first must be given HP-40B.
        batch.inventoryItems << importedItem(QString(), name, 0) << importedItem(QStringLiteral("HP-40"), name, 0, 7);
        // Looks at the items alone, not at the digest of the whole store, because this commit also
        // makes the default chart and the digest would change for that reason. The sort takes the
        // listing order out of the comparison.
        const auto listed = [&] {
            QStringList out;
            for (const InventoryItem& i : f->getInventoryItems(kTenant, false))
                out << QStringLiteral("%1 %2 %3 %4").arg(i.sku).arg(i.unit_price).arg(i.cost_price).arg(i.updated_at);
            out.sort();
            return out;
        };
        const QStringList before = listed();
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        QCOMPARE(countsOf(s), QList<int>(9, 0));
        QCOMPARE(listed(), before);
    }

    void documentNumbersHeldElsewhere()
    {
        StoreFixture f(kCommitNow);
        QVERIFY(f.openAs(kTenant));
        QVERIFY(f->ensureDefaultChartOfAccounts(kTenant));
        // Two generated numbers in a row are taken, so a renumbering that moves on by one just
        // once would run into QBO-INV-1002. The 42 stands for a number that came from the file
        // itself.
        for (const QString& number : {QStringLiteral("QBO-INV-1001"), QStringLiteral("QBO-INV-1002"),
                                      QStringLiteral("42")}) {
            FinancialDocument held = importedDocument(number, QStringLiteral("Earlier Customer"), 77);
            held.tenant_id = kTenant;
            QVERIFY(f->saveDocument(held, false));
        }
        QuickBooksImportBatch batch;
        // QBO-INV-1001 may be changed: 1001 and 1002 are taken, so it becomes QBO-INV-1003. The 42
        // is not replaced by another number, and that invoice is refused and listed.
        batch.documents << importedDocument(QStringLiteral("QBO-INV-1001"), QStringLiteral("Jane"), 1160)
                        << importedDocument(QStringLiteral("42"), QStringLiteral("Acme Ltd"), 900);
        const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        QCOMPARE(countsOf(s), (QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 1}));
        QCOMPARE(s.refusalTexts,
                 QStringList{"Invoice 42: The number 42 is already used by another document of this type."});
        // Number and customer together show that the three earlier documents still belong to their
        // old customer and that just one new document was added.
        QStringList numbers;
        for (const FinancialDocument& d : f->getDocuments(kTenant, QString()))
            numbers << d.doc_number + QLatin1Char('=') + d.customer_name;
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"42=Earlier Customer", "QBO-INV-1001=Earlier Customer",
                                       "QBO-INV-1002=Earlier Customer", "QBO-INV-1003=Jane"}));
        // Committed again (read afresh: new ids), the renumbered invoice is found as imported.
        batch.documents[0].id = VaultCore::newUuid();
        // The batch still says QBO-INV-1001 while the store holds the invoice as QBO-INV-1003, and
        // the id is new, so neither can be what ties the two together. It counts as already
        // present, and 42 is refused a second time.
        const QuickBooksImportSummary again = QuickBooksImporter::commitBatch(f.whole(), batch, QuickBooksImportOptions());
        QCOMPARE(countsOf(again), (QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 1}));
    }
};

static int runCommitArea(int argc, char** argv)
{
    // The child run is told apart before QTest sees the arguments, because QTest would take
    // --child for an option of its own and reject it. It needs the data directory as well, so at
    // least three arguments.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        // The arguments arrive in the system's local 8-bit encoding, so the path is decoded the
        // same way and a directory with letters outside ASCII still opens.
        return runCommitChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstImportCommit tc;
    return QTest::qExec(&tc, argc, argv);
}

// Hands the entry point above to the shared test runner, as this file has no main of its own. The
// moc output is included after it because a class with Q_OBJECT that is defined in a .cpp file
// needs its meta-object code compiled in the same unit.
ZUVENIKA_TEST_REGISTER(runCommitArea)
#include "tst_importcommit.moc"
