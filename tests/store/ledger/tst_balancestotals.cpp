// The chart read from the totals the document writers keep: on a mixed set of documents it holds
// what the full computation from every document gives, also after payments, voids, metadata
// changes, refused saves, a shop reset, another business's documents, a store filled on opening
// and one whose totals are not filled yet.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/DocumentPosting.h"
#include "store/ledger/LedgerAccount.h"

#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The ids spelled out in the cases below, such as "t1-doc-5", are built from this value, so the
// two must change together.
const QString kShop = QStringLiteral("t1");

// One row of the table, held as plain literals so that the table can be constexpr; mixedDocument()
// turns it into a document that can be saved.
struct MixedDoc
{
    const char* type;
    const char* status;
    // Includes the tax: a grand of 1160 with a tax of 160 leaves a subtotal of 1000.
    double grand;
    double tax;
    const char* method;
    const char* metadata;
};

// Every way a document reaches the books, and some that do not.
constexpr MixedDoc kMixed[] = {
    {"receipt", "paid", 1160, 160, "M-Pesa", ""},
    {"receipt", "issued", 580.5, 80.07, "Mobile Money", ""},
    {"invoice", "paid", 2320, 320, "Bank Transfer", ""},
    {"invoice", "unpaid", 1160, 160, "Card", R"({"amount_paid":500})"},
    {"invoice", "unpaid", 3480, 480, "Cash", ""},
    {"debit_note", "unpaid", 232, 32, "Credit", ""},
    {"credit_note", "paid", 116, 16, "Cash", ""},
    {"credit_note", "paid", 100, 0, "Cash", R"({"settlement_mode":"credit_wallet"})"},
    {"invoice", "paid", 1160, 160, "Cash", R"({"amount_paid":160,"credit_applied":1000})"},
    {"receipt", "paid", 300, 0, "M-Pesa", R"({"is_debt_repayment":true})"},
    {"receipt", "paid", 1500, 0, "M-Pesa", R"({"is_wallet_topup":true})"},
    {"receipt", "paid", 1160, 160, "wallet", ""},
    {"quote", "sent", 999, 99, "Cash", ""},
    {"invoice", "void", 1160, 160, "Cash", ""},
    {"invoice", "draft", 1160, 160, "Cash", ""},
    {"invoice", "paid", 1160, 160, "Cash", R"({"deferred_schedule_id":"sch-1"})"},
};

// The id carries the tenant but the number does not, so two shops can each hold an MX-1 under
// different ids. With tenant "t1" and n 5 the document is "t1-doc-5", numbered MX-5.
FinancialDocument mixedDocument(const QString& tenant, int n, const MixedDoc& m)
{
    FinancialDocument d;
    d.id = QStringLiteral("%1-doc-%2").arg(tenant).arg(n);
    d.tenant_id = tenant;
    d.doc_type = QString::fromLatin1(m.type);
    d.doc_number = QStringLiteral("MX-%1").arg(n);
    d.status = QString::fromLatin1(m.status);
    d.tax_total = m.tax;
    d.grand_total = m.grand;
    d.subtotal = m.grand - m.tax;
    d.payment_method = QString::fromLatin1(m.method);
    d.metadata = QString::fromLatin1(m.metadata);
    return d;
}

// Empty when both charts list the same accounts with the same balances; otherwise what differs.
QString difference(const QList<LedgerAccount>& kept, const QList<LedgerAccount>& full)
{
    // Must come before the loop, which reads both lists by the same index and would run past the
    // end of a shorter one.
    if (kept.size() != full.size())
        return QStringLiteral("%1 accounts kept, %2 computed").arg(kept.size()).arg(full.size());
    QStringList out;
    for (int i = 0; i < kept.size(); ++i) {
        // Accounts are compared position by position, so the same accounts in another order also
        // count as a difference. The small tolerance is for sums of doubles such as 80.07, which
        // can differ in their last bits when added in another order.
        if (kept.at(i).code != full.at(i).code || std::abs(kept.at(i).balance - full.at(i).balance) > 1e-6)
            out << QStringLiteral("%1 kept %2, %3 computed %4")
                       .arg(kept.at(i).code)
                       .arg(kept.at(i).balance, 0, 'f', 4)
                       .arg(full.at(i).code)
                       .arg(full.at(i).balance, 0, 'f', 4);
    }
    return out.join(QStringLiteral("; "));
}

} // namespace

// Every data row starts from a new store filled by init(), makes one change, then compares the
// chart from the kept totals with the chart from all documents, for both tenants.
class TstBalancesTotals : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    VaultCore& store() { return t->store(); }

    VaultDatabase& whole() { return t->whole(); }

    // Numbers the rows from 1, so kMixed[i] becomes document i + 1: the unpaid cash invoice of
    // 3480 at index 4 is doc-5. A failed QVERIFY2 leaves only this helper, not its caller, though
    // the test is still marked as failed.
    void saveMixed(const QString& tenant)
    {
        int n = 0;
        for (const MixedDoc& m : kMixed) {
            QString error;
            QVERIFY2(store().saveDocument(mixedDocument(tenant, ++n, m), false, &error), qPrintable(error));
        }
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        QVERIFY(store().ensureDefaultChartOfAccounts(kShop));
        Customer c;
        c.id = QStringLiteral("c-1");
        c.tenant_id = kShop;
        c.name = QStringLiteral("Achieng");
        // None of the documents carries this 700, so whatever it adds to the chart has to be added
        // alike by both computations.
        c.opening_debt = 700;
        QVERIFY(store().upsertCustomer(c, false));
        saveMixed(kShop);
    }
    void cleanup() { t.reset(); }

    void keptTotalsGiveTheFullFigures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept"); // read from the kept totals, not from every document
        // The row name is also the value of change, which picks the branch in the test. A name
        // without a branch, like "none", compares the store as init() left it.
        for (const char* change : {"none", "payment recorded", "invoice voided", "metadata replaced",
                                   "cloud metadata merged", "refused save", "mobile money account off",
                                   "shop reset", "another business", "filled on opening"})
            QTest::newRow(change) << QString::fromLatin1(change) << true;
        // Deletes the same rows as "filled on opening" but does not reopen the store, so the
        // totals are expected to be reported as not kept.
        QTest::newRow("not filled yet") << "not filled yet" << false;
    }
    void keptTotalsGiveTheFullFigures()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        QString error;
        if (change == QLatin1String("payment recorded")) {
            // A part payment: doc-5 is the unpaid invoice of 3480, and 1000 is paid on it.
            QVERIFY2(store().recordInvoicePayment(kShop, "t1-doc-5", 1000, "M-Pesa", "QK12AB", "0712345678", &error),
                     qPrintable(error));
        } else if (change == QLatin1String("invoice voided")) {
            FinancialDocument d;
            // This invoice of 1160 already has 500 paid in its metadata, so the void meets a
            // part-paid document. It is read back from the store so that only its status changes.
            QVERIFY(store().findDocument(kShop, "t1-doc-4", &d));
            d.status = "void";
            QVERIFY(store().saveDocument(d, false));
        } else if (change == QLatin1String("metadata replaced")) {
            // The first call puts a payment of 480 and a credit of 1000 on the unpaid invoice of
            // 3480, which had no metadata. The second gives the paid bank invoice a deferred
            // schedule, the situation of the table's last row.
            QVERIFY(store().updateDocumentMetadata("t1-doc-5", R"({"amount_paid":480,"credit_applied":1000})"));
            QVERIFY(store().updateDocumentMetadata("t1-doc-3", R"({"deferred_schedule_id":"sch-2"})"));
        } else if (change == QLatin1String("cloud metadata merged")) {
            // Raises the amount paid on doc-4 from 500 to 900.
            QVERIFY2(store().storeCloudDocumentMetadata(kShop, "t1-doc-4", {{"amount_paid", 900}}, &error),
                     qPrintable(error));
        } else if (change == QLatin1String("refused save")) {
            // The number is taken: nothing of the save may stay in the totals.
            FinancialDocument d = mixedDocument(kShop, 99, kMixed[0]);
            // MX-1 belongs to doc-1, while the id "t1-doc-99" is new, so the clash is on the
            // number alone.
            d.doc_number = "MX-1";
            QVERIFY(!store().saveDocument(d, false));
        } else if (change == QLatin1String("mobile money account off")) {
            // The account is switched off after the documents were saved, so totals gathered
            // earlier must still lead to the chart that the accounts give now.
            for (LedgerAccount a : store().getLedgerAccounts(kShop, false))
                if (a.code == "1020") {
                    a.is_active = false;
                    QVERIFY(store().upsertLedgerAccount(a, false));
                }
        } else if (change == QLatin1String("shop reset")) {
            QVERIFY2(store().resetShopData(kShop, "transactions", &error), qPrintable(error));
            // Seeds a chart only if the reset left the shop without accounts.
            QVERIFY(store().ensureDefaultChartOfAccounts(kShop));
        } else if (change == QLatin1String("another business")) {
            QVERIFY(store().ensureDefaultChartOfAccounts("t2"));
            saveMixed("t2");
            // Without this extra invoice t2 would hold the same documents as t1, and document
            // totals read for the wrong tenant could pass unnoticed.
            QVERIFY(store().saveDocument(mixedDocument("t2", 50, kMixed[4]), false));
        } else if (change == QLatin1String("filled on opening") || change == QLatin1String("not filled yet")) {
            // A store from before the totals: rows and marker gone, as an older store has them.
            {
                // The inner block ends the life of this raw connection before the store is
                // reopened.
                RawSqlite raw(t->dbPath());
                QVERIFY(raw.exec("DELETE FROM document_postings; DELETE FROM document_posting_totals; "
                                 "DELETE FROM document_postings_filled;"));
            }
            if (change == QLatin1String("filled on opening"))
                QVERIFY(t->reopen());
        }
        // Both tenants are checked in every case, so t2 is also tested while it has no documents.
        for (const QString& tenant : {kShop, QStringLiteral("t2")}) {
            DocumentPosting totals;
            // Only the return value matters here: it says whether kept totals can be used, and the
            // amounts are judged through the chart below.
            QCOMPARE(store().keptDocumentTotals(tenant, &totals), kept);
            const QList<LedgerAccount> full = store().computeChartOfAccountsWithBalances(tenant);
            // Required to match even when kept is false: without filled totals the chart must
            // still show the full figures.
            const QString diff = difference(store().computeChartOfAccountsFromKeptTotals(tenant), full);
            QVERIFY2(diff.isEmpty(), qPrintable(tenant + QStringLiteral(": ") + diff));
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBalancesTotals)
#include "tst_balancestotals.moc"
