// The books in the shop's currency: a record in another currency is refused, whole, when no rate
// is held for it; a store written before records kept their rate gives each the rate held at
// its opening, and with none held says on its statements how many stay as written.
#include "TestRegistry.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/sales/PosCartItem.h"
#include "store/settings/TenantConfig.h"
#include "store/stock/GrnReceiveLine.h"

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
    doc.id = VaultDatabase::newUuid();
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

QString lodgeProfitAndLossNotes(VaultDatabase& store)
{
    ReportFilterParams request;
    request.kind = ReportKind::ProfitAndLoss;
    request.fromDate = kLodgeNow.date();
    request.toDate = kLodgeNow.date();
    return TypesetReportEngine::buildReport(&store, request).notes.join(u'\n');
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
            FinancialDocument order;
            order.id = VaultDatabase::newUuid();
            order.tenant_id = kLodgeTenant;
            order.doc_type = QStringLiteral("purchase_order");
            order.doc_number = QStringLiteral("PO-TZS-1");
            order.status = QStringLiteral("sent");
            order.currency = QStringLiteral("TZS");
            GrnReceiveLine line;
            line.item_id = QStringLiteral("tent");
            line.name = QStringLiteral("Safari Tent");
            line.ordered_qty = 2;
            line.received_qty = 2;
            line.unit_cost = 180000;
            return store.receivePurchaseOrderGrn(kLodgeTenant, order, {line}, QString(), QString(), nullptr, nullptr, error);
        });
    }
    void noRateNoRecord()
    {
        QFETCH(Attempt, attempt);
        StoreFixture f(kLodgeNow);
        QVERIFY(f.openAs(kLodgeTenant));
        QVERIFY(f->ensureDefaultChartOfAccounts(kLodgeTenant));
        InventoryItem tent;
        tent.id = QStringLiteral("tent");
        tent.tenant_id = kLodgeTenant;
        tent.sku = QStringLiteral("TENT");
        tent.name = QStringLiteral("Safari Tent");
        tent.stock_qty = 5;
        tent.unit_price = 15000;
        tent.cost_price = 9000;
        QVERIFY(f->upsertInventoryItem(tent, false));
        // A rate held for another currency is no rate for this one.
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));

        const QMap<QString, QStringList> before = wholeStoreRows(f.dbPath());
        QString error;
        QVERIFY(!attempt(f.store(), &error));
        QVERIFY2(error.contains(QLatin1String("TZS")) && error.contains(QLatin1String("Analytics & FX")),
                 qPrintable(error));
        const QMap<QString, QStringList> after = wholeStoreRows(f.dbPath());
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed")));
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

        FinancialDocument reopened;
        QVERIFY(f->findDocumentByNumber(kLodgeTenant, QStringLiteral("invoice"), QStringLiteral("INV-USD-1"), &reopened));
        QCOMPARE(reopened.currency, QStringLiteral("USD"));
        QCOMPARE(reopened.grand_total, 1000.0);
        QCOMPARE(nonZeroBalances(f.store(), kLodgeTenant), balances);
        const QString notes = lodgeProfitAndLossNotes(f.store());
        if (note.isEmpty())
            QVERIFY2(!notes.contains(QLatin1String("not converted")), qPrintable(notes));
        else
            QVERIFY2(notes.contains(note) && notes.contains(QLatin1String("Analytics & FX")), qPrintable(notes));
        if (rateHeld)
            return;
        // The rate set where the note says: the invoice converts at it, and the note goes.
        QVERIFY(f->upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 130, QString()}));
        QCOMPARE(nonZeroBalances(f.store(), kLodgeTenant), QStringLiteral("1100=130000.00 4100=130000.00"));
        QVERIFY(!lodgeProfitAndLossNotes(f.store()).contains(QLatin1String("not converted")));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBooksCurrency)
#include "tst_bookscurrency.moc"
