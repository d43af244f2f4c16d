// The books in the shop's currency: a record in another currency is refused, whole, when no rate
// is held for it; a store written before records kept their rate gives each the rate held at
// its opening, and with none held says on its statements how many stay as written.
#include "TestRegistry.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "services/quickbooks/ZipArchiveReader.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/sales/PosCartItem.h"
#include "store/settings/TenantConfig.h"
#include "store/stock/GrnReceiveLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kLodgeTenant = QStringLiteral("lodge");
const QDateTime kLodgeNow(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

// Every row of every table, as SQLite holds it.
QMap<QString, QStringList> wholeStoreRows(const QString& path)
{
    RawSqlite raw(path, true);
    QMap<QString, QStringList> out;
    for (const QString& table : raw.tables()) {
        QStringList& rows = out[table];
        for (const QVariantList& row : raw.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            rows << cells.join(u'|');
        }
        rows.sort();
    }
    return out;
}

FinancialDocument lodgeInvoiceOf(const QString& currency, double amount)
{
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
    doc.tenant_id = kLodgeTenant;
    doc.doc_type = QStringLiteral("invoice");
    doc.doc_number = QStringLiteral("INV-USD-1");
    doc.status = QStringLiteral("sent");
    doc.currency = currency;
    doc.customer_name = QStringLiteral("Overland Tours GmbH");
    DocumentLineItem line;
    line.name = QStringLiteral("Game drive, full day");
    line.quantity = 1;
    line.unit_price = amount;
    line.tax_rate = 0;
    doc.line_items = {line};
    doc.subtotal = amount;
    doc.grand_total = amount;
    return doc;
}

InventoryItem lodgeTent(double stock, double cost)
{
    InventoryItem tent;
    tent.id = QStringLiteral("tent");
    tent.tenant_id = kLodgeTenant;
    tent.sku = QStringLiteral("TENT");
    tent.name = QStringLiteral("Safari Tent");
    tent.stock_qty = stock;
    tent.unit_price = 15000;
    tent.cost_price = cost;
    return tent;
}

// Two tents received on a new order in `currency`, each at `unitCost`.
bool twoTentsReceived(VaultDatabase& store, const QString& currency, double unitCost, QString* error)
{
    FinancialDocument order;
    order.id = VaultCore::newUuid();
    order.tenant_id = kLodgeTenant;
    order.doc_type = QStringLiteral("purchase_order");
    order.doc_number = QStringLiteral("PO-") + currency + QStringLiteral("-1");
    order.status = QStringLiteral("sent");
    order.currency = currency;
    GrnReceiveLine line;
    line.item_id = QStringLiteral("tent");
    line.name = QStringLiteral("Safari Tent");
    line.ordered_qty = 2;
    line.received_qty = 2;
    line.unit_cost = unitCost;
    return store.receivePurchaseOrderGrn(kLodgeTenant, order, {line}, QString(), QString(), nullptr, nullptr, error);
}

QString lodgeProfitAndLossNotes(VaultDatabase& store)
{
    ReportFilterParams request;
    request.kind = ReportKind::ProfitAndLoss;
    request.fromDate = kLodgeNow.date();
    request.toDate = kLodgeNow.date();
    return TypesetReportEngine::buildReport(&store, request).notes.join(u'\n');
}

double stockAtCost(VaultDatabase& store)
{
    ReportFilterParams request;
    request.kind = ReportKind::InventoryValuation;
    request.fromDate = kLodgeNow.date();
    request.toDate = kLodgeNow.date();
    for (const ReportSummaryTile& tile : TypesetReportEngine::buildReport(&store, request).tiles)
        if (tile.caption == QLatin1String("TOTAL COST VALUATION"))
            return QString(tile.valueText).remove(QRegularExpression(QStringLiteral("[^0-9.]"))).toDouble();
    return -1;
}

// The store files of the archive's folder `folder` (as the earlier build left them) written into
// dataDir. False when the archive is unreadable or lacks one.
bool unpackStore(const QString& folder, const QString& dataDir)
{
    QFile file(QStringLiteral(OLDER_STORE_ARCHIVE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray archive = file.readAll();
    // The database is mostly empty pages: it packs far tighter than an office file may.
    ZipArchiveReader reader(archive, ZipReadLimits{.maxRatio = 1000});
    for (const char* name : {"vault.key", "zuvenika_vault.db"}) {
        const auto entry = reader.entries().constFind(folder + u'/' + QLatin1String(name));
        QFile out(QDir(dataDir).filePath(QLatin1String(name)));
        if (entry == reader.entries().cend() || !out.open(QIODevice::WriteOnly))
            return false;
        bool written = true;
        if (!reader.read(*entry, [&](QByteArrayView piece) { written = written && out.write(piece.data(), piece.size()) == piece.size(); })
            || !written)
            return false;
    }
    return true;
}

} // namespace

using Attempt = std::function<bool(VaultDatabase&, QString*)>;
Q_DECLARE_METATYPE(Attempt)

class TstBooksCurrency : public QObject
{
    Q_OBJECT

private slots:
    // Each way of issuing a record in a currency with no rate held: refused before anything is
    // stored, naming the currency and where its rate is set.
    void noRateNoRecord_data()
    {
        QTest::addColumn<Attempt>("attempt");
        QTest::newRow("a till sale in Tanzanian shillings") << Attempt([](VaultDatabase& store, QString* error) {
            std::vector<PosCartItem> cart(1);
            if (!store.findInventoryItem(kLodgeTenant, QStringLiteral("tent"), &cart[0].item))
                return true;
            cart[0].qty = 1;
            FinancialDocument doc;
            doc.tenant_id = kLodgeTenant;
            doc.currency = QStringLiteral("TZS");
            doc.payment_method = QStringLiteral("Cash");
            return store.completePosSale(doc, cart, error);
        });
        QTest::newRow("a lodge check-in with a deposit in Tanzanian shillings") << Attempt([](VaultDatabase& store, QString* error) {
            HotelGuestRoomFolio stay;
            stay.room_number = QStringLiteral("Tent 2");
            stay.guest_full_name = QStringLiteral("Juma Mrisho");
            stay.currency = QStringLiteral("TZS");
            stay.nightly_room_rate = 250000;
            stay.deposit_paid = 100000;
            return store.checkInHotelGuestFolio(kLodgeTenant, stay, QStringLiteral("Cash"), error);
        });
        QTest::newRow("an invoice in Tanzanian shillings") << Attempt([](VaultDatabase& store, QString* error) {
            return store.saveDocument(lodgeInvoiceOf(QStringLiteral("TZS"), 500000), true, error);
        });
        QTest::newRow("a supplier bill in Tanzanian shillings") << Attempt([](VaultDatabase& store, QString* error) {
            ExpenseBill bill;
            bill.tenant_id = kLodgeTenant;
            bill.record_type = QStringLiteral("bill");
            bill.vendor_name = QStringLiteral("Arusha Canvas");
            bill.expense_account_code = QStringLiteral("6000");
            bill.status = QStringLiteral("unpaid");
            bill.currency = QStringLiteral("TZS");
            bill.subtotal = 900000;
            bill.total_amount = 900000;
            return store.upsertExpenseBill(bill, true, error);
        });
        QTest::newRow("goods received in Tanzanian shillings") << Attempt([](VaultDatabase& store, QString* error) {
            return twoTentsReceived(store, QStringLiteral("TZS"), 180000, error);
        });
    }
    void noRateNoRecord()
    {
        QFETCH(Attempt, attempt);
        StoreFixture f(kLodgeNow);
        QVERIFY(f.openAs(kLodgeTenant));
        QVERIFY(f->ensureDefaultChartOfAccounts(kLodgeTenant));
        QVERIFY(f->upsertInventoryItem(lodgeTent(5, 9000), false));
        // A rate held for another currency is no rate for this one.
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));

        const QMap<QString, QStringList> before = wholeStoreRows(f.dbPath());
        QString error;
        QVERIFY(!attempt(f.whole(), &error));
        QVERIFY2(error.contains(QLatin1String("TZS")) && error.contains(QLatin1String("Analytics & FX")),
                 qPrintable(error));
        const QMap<QString, QStringList> after = wholeStoreRows(f.dbPath());
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed")));
    }

    // Goods bought in dollars at a held rate of 129.50 are stock at their cost in shillings, as the
    // purchase put them on 1200 (no owner's equity moved), and stay so when the rate moves afterwards.
    void stockBoughtInAnotherCurrency_data()
    {
        QTest::addColumn<Attempt>("receive");
        QTest::addColumn<double>("atCost");
        // 100 hides delivered, 6 rejected: 94 paid in cash at USD 7 = USD 658 = KES 85,211.00.
        QTest::newRow("a tannery's lot of hides") << Attempt([](VaultDatabase& store, QString* error) {
            TanneryHideCuringLot lot;
            lot.abattoir_or_butcher_supplier = QStringLiteral("Namanga Abattoir");
            lot.currency = QStringLiteral("USD");
            lot.buy_rate_per_accepted_hide = 7;
            lot.wet_blue_sell_price_per_hide = 15;
            lot.salt_curing_brine_verified = true;
            return store.gradeHidesPayButcherAndIntakeWetBlue(kLodgeTenant, lot, true, QStringLiteral("Cash"),
                                                              nullptr, error);
        }) << 85211.0;
        // 1,000 kg gross, 50 tare, 2 % moisture: 931 kg at USD 0.40 = USD 372.40 = KES 48,225.80.
        QTest::newRow("an outgrower's delivery") << Attempt([](VaultDatabase& store, QString* error) {
            OutgrowerProduceDelivery d;
            d.farmer_name = QStringLiteral("Wanjiru Kamau");
            d.commodity_name = QStringLiteral("Maize");
            d.currency = QStringLiteral("USD");
            d.gross_weight_kg = 1000, d.tare_weight_kg = 50, d.moisture_deduction_percent = 2, d.price_per_kg = 0.4;
            d.payment_method = QStringLiteral("Cash");
            return store.recordOutgrowerProduceIntake(kLodgeTenant, d, nullptr, error);
        }) << 48225.8;
        // 2 tents received at USD 180 = USD 360 = KES 46,620.00.
        QTest::newRow("goods received on a dollar order") << Attempt([](VaultDatabase& store, QString* error) {
            return twoTentsReceived(store, QStringLiteral("USD"), 180, error);
        }) << 46620.0;
    }
    void stockBoughtInAnotherCurrency()
    {
        QFETCH(Attempt, receive);
        QFETCH(double, atCost);
        StoreFixture f(kLodgeNow);
        QVERIFY(f.openAs(kLodgeTenant));
        QVERIFY(f->ensureDefaultChartOfAccounts(kLodgeTenant));
        QVERIFY(f->upsertInventoryItem(lodgeTent(0, 0), false));
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));
        QString error;
        QVERIFY2(receive(f.whole(), &error), qPrintable(error));

        const QString stock = QStringLiteral("1200=%1").arg(atCost, 0, 'f', 2);
        const QString balances = nonZeroBalances(f.whole(), kLodgeTenant);
        QVERIFY2(balances.contains(stock), qPrintable(balances));
        QVERIFY2(!balances.contains(QRegularExpression(QStringLiteral("(^| )3\\d*="))), qPrintable(balances));
        QCOMPARE(stockAtCost(f.whole()), atCost);
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 140, QString()}));
        QCOMPARE(stockAtCost(f.whole()), atCost);
        QVERIFY(nonZeroBalances(f.whole(), kLodgeTenant).contains(stock));
    }

    // A store as the build before records kept their rate wrote it (its vault.key and database,
    // under the tests' machine secret, kept packed in one archive): one USD 1,000 invoice of a shilling shop, with a
    // rate of 129.50 held or none. Opened by this build, the invoice is converted at the rate held;
    // with none it stays as written and the profit and loss says so.
    void aStoreFileWrittenBefore_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("balances");
        QTest::addColumn<QString>("note");
        QTest::newRow("a rate held") << QStringLiteral("rate-held") << QStringLiteral("1100=129500.00 4100=129500.00")
                                     << QString();
        QTest::newRow("no rate held") << QStringLiteral("no-rate") << QStringLiteral("1100=1000.00 4100=1000.00")
                                      << QStringLiteral("1 document in another currency is not converted");
    }
    void aStoreFileWrittenBefore()
    {
        QFETCH(QString, written);
        QFETCH(QString, balances);
        QFETCH(QString, note);
        StoreFixture f(kLodgeNow);
        QVERIFY(QDir().mkpath(f.dataDir()));
        QVERIFY(unpackStore(written, f.dataDir()));
        QString error;
        QVERIFY2(f.open(&error), qPrintable(error));
        QCOMPARE(f->currentTenantId(), kLodgeTenant);

        openedAsWrittenBefore(f.whole(), balances, note);
    }

    // A store as it was before records kept their rate: a dollar invoice without one, and the
    // kept postings and bills' columns of then. Opened again, the invoice takes the rate held;
    // with none held it stays as written, the profit and loss says so, and setting the rate
    // converts it.
    void anOlderStore_data()
    {
        QTest::addColumn<bool>("rateHeld");
        QTest::addColumn<QString>("balances");
        QTest::addColumn<QString>("note");
        QTest::newRow("a rate held") << true << QStringLiteral("1100=129500.00 4100=129500.00") << QString();
        QTest::newRow("no rate held") << false << QStringLiteral("1100=1000.00 4100=1000.00")
                                      << QStringLiteral("1 document in another currency is not converted");
    }
    void anOlderStore()
    {
        QFETCH(bool, rateHeld);
        QFETCH(QString, balances);
        QFETCH(QString, note);
        StoreFixture f(kLodgeNow);
        QVERIFY(f.openAs(kLodgeTenant));
        QVERIFY(f->ensureDefaultChartOfAccounts(kLodgeTenant));
        // Written while the shop's currency was the invoice's, as then no rate was stored with it.
        TenantConfig config = f->tenantConfig();
        config.base_currency = QStringLiteral("USD");
        QVERIFY(f->saveTenantConfig(config));
        if (rateHeld)
            QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));
        FinancialDocument invoice = lodgeInvoiceOf(QStringLiteral("USD"), 1000);
        invoice.metadata = QStringLiteral("{\"revenue\":\"service\"}");
        QString error;
        QVERIFY2(f->saveDocument(invoice, true, &error), qPrintable(error));
        config.base_currency = QStringLiteral("KES");
        QVERIFY(f->saveTenantConfig(config));
        f.closeAndDestroy();
        {
            // The columns the older store lacked.
            RawSqlite raw(f.dbPath());
            raw.exec(QStringLiteral("DROP INDEX IF EXISTS idx_document_postings_unconverted;"));
            raw.exec(QStringLiteral("ALTER TABLE document_postings DROP COLUMN unconverted_currency;"));
            raw.exec(QStringLiteral("ALTER TABLE expenses_bills DROP COLUMN exchange_rate;"));
        }
        QVERIFY2(f.open(&error), qPrintable(error));

        openedAsWrittenBefore(f.whole(), balances, note);
        if (rateHeld || QTest::currentTestFailed())
            return;
        // The rate set where the note says: the invoice converts at it, and the note goes.
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 130, QString()}));
        QCOMPARE(nonZeroBalances(f.whole(), kLodgeTenant), QStringLiteral("1100=130000.00 4100=130000.00"));
        QVERIFY(!lodgeProfitAndLossNotes(f.whole()).contains(QLatin1String("not converted")));
    }

private:
    // The dollar invoice of a store written before, as opened: its face in USD, the books as
    // `balances`, and the profit and loss's note (none when `note` is empty).
    void openedAsWrittenBefore(VaultDatabase& store, const QString& balances, const QString& note)
    {
        FinancialDocument invoice;
        QVERIFY(store.findDocumentByNumber(kLodgeTenant, QStringLiteral("invoice"), QStringLiteral("INV-USD-1"), &invoice));
        QCOMPARE(invoice.currency, QStringLiteral("USD"));
        QCOMPARE(invoice.grand_total, 1000.0);
        QCOMPARE(nonZeroBalances(store, kLodgeTenant), balances);
        const QString notes = lodgeProfitAndLossNotes(store);
        if (note.isEmpty())
            QVERIFY2(!notes.contains(QLatin1String("not converted")), qPrintable(notes));
        else
            QVERIFY2(notes.contains(note) && notes.contains(QLatin1String("Analytics & FX")), qPrintable(notes));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBooksCurrency)
#include "tst_bookscurrency.moc"
