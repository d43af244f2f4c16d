// Opening the wallets register over 2,000 customers (each with a balance) and 10,000 ledger
// entries against its two reads (the customers and the whole ledger) on the same warm store, the
// two in turn in every round. Its selector lists every customer with its balance, read from the
// balance map once; its table describes only the rows a screen shows.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "RegisterOpening.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/customers/registers/CustomerWalletsDialog.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/families/counter/WalletDeposit.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace zuvenika;

namespace {

// With 10,000 entries dealt out in rotation, each customer ends up with five ledger entries.
constexpr int kWalletCustomers = 2000;
constexpr int kWalletEntries = 10000;
// Handed to every opening as its tally; main compares it with 8 before it prints a result.
int walletRegistersShown = 0;

// Derives everything from the index, so each run stores the same ledger. Index 41 gives a topup
// (41 % 3 is 2) of 525, a balance_after of 1410 and a note, as 41 is odd. Every third entry is a
// drawdown. The balance_after values merely vary between 1000 and 1690: they are no running total
// and do not agree with the balance map.
CustomerWalletLedgerEntry benchWalletEntry(int i, const Customer& c)
{
    CustomerWalletLedgerEntry e;
    e.id = QStringLiteral("wal-%1").arg(i);
    // The width is a minimum, so index 0 gives WAL-0001 and index 9999 gives WAL-10000, and the
    // numbers stay distinct.
    e.ref_number = QStringLiteral("WAL-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    e.customer_id = c.id;
    e.customer_name = c.name;
    e.entry_type = i % 3 ? QStringLiteral("topup") : QStringLiteral("drawdown");
    e.amount = 500 + i % 40 * 25;
    e.balance_after = 1000 + i % 70 * 10;
    e.payment_method = QStringLiteral("M-Pesa");
    e.doc_number = QStringLiteral("RCT-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    e.notes = i % 2 ? QStringLiteral("Customer Prepayment Wallet Deposit") : QString();
    e.created_at = QStringLiteral("2026-02-01T10:00:00.000Z");
    return e;
}

} // namespace

int zuvenika_bench_wallet_register_main(int argc, char** argv)
{
    using bench::BenchData;
    QApplication app(argc, argv);
    QString tenant;
    // The callback fills the customers by database path, and the tenant comes back through the
    // last argument; the reads and the balance key below depend on it.
    const bench::BenchStore shop = bench::RegisterOpening::openShop(
        QStringLiteral("wallet_register"),
        [](const QString& dbPath, const QString& t, QString* error) {
            return BenchData::fillCustomersRaw(dbPath, t, kWalletCustomers, error);
        },
        &tenant);
    if (!shop)
        return 1;
    VaultDatabase& store = *shop;
    const QList<Customer> customers = store.getCustomers(tenant);
    // An exact count is required: the ratio is stated for this size, and the ledger fill below
    // takes the index modulo this size, which must not be zero.
    if (customers.size() != kWalletCustomers) {
        std::printf("setup failed: %lld customers\n", qlonglong(customers.size()));
        return 1;
    }
    QJsonObject balances;
    // Balances run from 0 to 4900 in steps of 100. Customers 0, 50, 100 and so on have a zero
    // balance but still get a key in the map.
    for (int i = 0; i < customers.size(); ++i)
        balances.insert(customers.at(i).id, 100.0 * (i % 50));
    store.setSecret(QLatin1String(FamilyRegistry::customerWallets.prefix) + tenant,
                    QString::fromUtf8(QJsonDocument(balances).toJson(QJsonDocument::Compact)));
    // All entries go into the list first and are saved once, inside one write transaction. The
    // count read back below shows whether the fill took.
    VaultDatabaseTestAccess::writeTransaction(store, [&] {
        FamilyList<CustomerWalletLedgerEntry> ledger(store, kWalletLedger, QString());
        for (int i = 0; i < kWalletEntries; ++i)
            ledger.insertFront(benchWalletEntry(i, customers.at(i % customers.size())));
        return ledger.save(store);
    });
    if (store.getCustomerWalletLedger(tenant, QString()).size() != std::size_t(kWalletEntries)) {
        std::printf("setup failed: ledger\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    const auto openRegister = [&] {
        return bench::RegisterOpening::openUs(
            page, [&] { runRecordRegister(kCustomerWalletsRegister, &store, &page); }, &walletRegistersShown);
    };
    openRegister(); // warm, as after the first opening of the day
    // Sums the rows of both reads and is printed at the end: seven rounds of 2,000 customers and
    // 10,000 entries make 84,000.
    std::size_t seen = 0;
    std::vector<double> registerUs, readsUs;
    for (int round = 0; round < 7; ++round) {
        registerUs.push_back(openRegister());
        // One sample of one call, so each round adds a single reading to match its single opening.
        readsUs.push_back(bench::medianUsPerCall(1, 1, [&] {
            seen += std::size_t(store.getCustomers(tenant).size())
                + store.getCustomerWalletLedger(tenant, QString()).size();
        }));
    }
    // One warm opening and seven timed ones. Changing the number of rounds means changing this
    // count too.
    if (walletRegistersShown != 8) {
        std::printf("the register opened %d times of 8\n", walletRegistersShown);
        return 1;
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(readsUs) / 1000.0;
    std::printf("wallet register opened over %d customers and %d ledger entries: %.2f ms (median); the two "
                "reads: %.3f ms (%zu read)\n",
                kWalletCustomers, kWalletEntries, r, g, seen);
    std::printf("ratio wallet_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
