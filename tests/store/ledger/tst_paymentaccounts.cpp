// Each payment to its own money account: a sale split over three methods puts each part on its
// method's account, and each payment on an invoice lands on the account of the method it was
// paid by, never all of it on the last one. The kept totals say the same.
#include "TestRegistry.h"
#include "LedgerBalances.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"

#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/LedgerAccount.h"
#include "store/sales/PosCartItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kAccountsShop = QStringLiteral("t1");

// One payment made after the sale: amount and method.
struct LaterPayment
{
    double amount;
    const char* method;
};

QJsonArray legs(const QList<std::pair<const char*, double>>& parts)
{
    QJsonArray out;
    for (const auto& [method, amount] : parts)
        out.append(QJsonObject{{QStringLiteral("method"), QLatin1String(method)}, {QStringLiteral("amount"), amount}});
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QList<LaterPayment>)

class TstPaymentAccounts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs(kAccountsShop));
        QVERIFY(db().ensureDefaultChartOfAccounts(kAccountsShop));
        // No cost, so that only the money and the sales show.
        InventoryItem bag = makeItem(kAccountsShop, QStringLiteral("bag"), QStringLiteral("Cement 50kg"), 100, 1000, 0);
        bag.tax_rate = 16;
        QVERIFY(db().upsertInventoryItem(bag, false));
    }
    void cleanup() { t.reset(); }

    void eachPaymentToItsAccount_data()
    {
        QTest::addColumn<int>("bags");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("metadata");
        QTest::addColumn<QList<LaterPayment>>("later");
        QTest::addColumn<QString>("balances");
        QTest::newRow("a sale split over cash, M-Pesa and card")
            << 1 << "Split"
            << QJsonObject{{"split_tenders", legs({{"Cash", 500}, {"M-Pesa", 300}, {"Card", 360}})}}
            << QList<LaterPayment>{} << "1000=500.00 1010=360.00 1020=300.00 2100=160.00 4000=1000.00";
        QTest::newRow("a split with a leg of no method: cash")
            << 1 << "Split" << QJsonObject{{"split_tenders", legs({{"", 160}, {"Bank Transfer", 1000}})}}
            << QList<LaterPayment>{} << "1000=160.00 1010=1000.00 2100=160.00 4000=1000.00";
        QTest::newRow("a credit sale paid three times by three methods")
            << 2 << "Credit" << QJsonObject{}
            << QList<LaterPayment>{{1000, "M-Pesa"}, {500, "Bank Transfer"}, {820, "Cash"}}
            << "1000=820.00 1010=500.00 1020=1000.00 2100=320.00 4000=2000.00";
        QTest::newRow("a credit sale paid twice, part still owed")
            << 2 << "Credit" << QJsonObject{} << QList<LaterPayment>{{1000, "Card"}, {300, "Mobile Money"}}
            << "1010=1000.00 1020=300.00 1100=1020.00 2100=320.00 4000=2000.00";
        // What was paid at the counter stays with the sale's method (a credit sale's deposit is
        // taken as cash); each later payment goes to its own.
        QTest::newRow("a deposit at the counter, the rest by M-Pesa")
            << 2 << "Credit" << QJsonObject{{"amount_paid", 200}} << QList<LaterPayment>{{2120, "M-Pesa"}}
            << "1000=200.00 1020=2120.00 2100=320.00 4000=2000.00";
    }
    void eachPaymentToItsAccount()
    {
        QFETCH(int, bags);
        QFETCH(QString, method);
        QFETCH(QJsonObject, metadata);
        QFETCH(QList<LaterPayment>, later);
        QFETCH(QString, balances);
        PosCartItem line;
        QVERIFY(db().findInventoryItem(kAccountsShop, QStringLiteral("bag"), &line.item));
        line.qty = bags;
        FinancialDocument sale;
        sale.tenant_id = kAccountsShop;
        sale.payment_method = method;
        sale.customer_name = QStringLiteral("Mwangi Builders");
        sale.customer_phone = QStringLiteral("0711222333");
        sale.metadata = QString::fromUtf8(QJsonDocument(metadata).toJson(QJsonDocument::Compact));
        QString error;
        QVERIFY2(db().completePosSale(sale, {line}, &error), qPrintable(error));
        for (const LaterPayment& p : later)
            QVERIFY2(db().recordInvoicePayment(kAccountsShop, sale.id, p.amount, QLatin1String(p.method), QString(), QString(),
                                               &error),
                     qPrintable(error));
        QCOMPARE(nonZeroBalances(db(), kAccountsShop), balances);
        const QList<LedgerAccount> full = db().computeChartOfAccountsWithBalances(kAccountsShop);
        const QList<LedgerAccount> kept = db().computeChartOfAccountsFromKeptTotals(kAccountsShop);
        QCOMPARE(kept.size(), full.size());
        for (int i = 0; i < full.size(); ++i)
            QVERIFY2(std::abs(kept.at(i).balance - full.at(i).balance) < 1e-6, qPrintable(full.at(i).code));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPaymentAccounts)
#include "tst_paymentaccounts.moc"
