// Which documents are sales, type by type: a row of the sales and VAT journal and of its settled
// total, one of the dashboard's recent sales, a part of its sales tiles and of the books' sales
// account, a revenue transaction of the exports. Purchases, offers, deliveries, vouchers and
// statements are none of these, paid or not.
#include "RegisterShop.h"
#include "TestRegistry.h"

#include "services/quickbooks/QuickBooksImportBatch.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/ledger/LedgerAccount.h"
#include "store/workspace/DashboardMetrics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QString journalNumbers(const TypesetDocument& journal)
{
    QStringList numbers;
    const ReportTable& t = journal.tables.at(0);
    for (qsizetype i = 0; i + 1 < t.rows.size(); ++i) // the last row is the total
        numbers << t.rows.at(i).cells.value(0);
    return numbers.join(u',');
}

} // namespace

class TstSalesDocumentTypes : public QObject
{
    Q_OBJECT

private slots:
    void eachTypeOfDocument_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("journalRow");
        QTest::addColumn<bool>("settledSale");
        QTest::addColumn<bool>("recent");
        QTest::addColumn<int>("salesSign"); // what the document adds to the sales: +net, -net or nothing
        QTest::addColumn<bool>("exported");
        QTest::newRow("receipt") << "receipt" << "paid" << true << true << true << 1 << true;
        QTest::newRow("paid invoice") << "invoice" << "paid" << true << true << true << 1 << true;
        QTest::newRow("unpaid invoice: a sale of its day, not yet settled")
            << "invoice" << "sent" << true << false << true << 1 << true;
        // A supplier's debit note goes out as the package's vendor credit, and comes back as one.
        QTest::newRow("debit note") << "debit_note" << "sent" << true << false << true << 1 << true;
        QTest::newRow("credit note: a sale taken back") << "credit_note" << "paid" << true << false << true << -1
                                                        << true;
        QTest::newRow("proforma") << "proforma_invoice" << "paid" << false << false << false << 0 << false;
        QTest::newRow("payment voucher") << "payment_voucher" << "paid" << false << false << false << 0 << false;
        QTest::newRow("purchase order") << "purchase_order" << "paid" << false << false << false << 0 << false;
        QTest::newRow("quotation") << "quote" << "paid" << false << false << false << 0 << false;
        QTest::newRow("delivery note") << "delivery_note" << "paid" << false << false << false << 0 << false;
        QTest::newRow("goods received") << "grn" << "paid" << false << false << false << 0 << false;
        QTest::newRow("financial statement") << "financial_statement" << "paid" << false << false << false << 0
                                             << false;
    }
    void eachTypeOfDocument()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(bool, journalRow);
        QFETCH(bool, settledSale);
        QFETCH(bool, recent);
        QFETCH(int, salesSign);
        QFETCH(bool, exported);
        RegisterShop s;
        QVERIFY(s.open());
        const QString tenant = QString::fromLatin1(RegisterShop::kTenant);
        QVERIFY(s.store().ensureDefaultChartOfAccounts(tenant));
        const FinancialDocument d = s.doc(type, QStringLiteral("DOC-1"), status, 1160);
        QVERIFY(s.allSaved());
        const double net = d.grand_total - d.tax_total;

        ReportFilterParams request;
        request.kind = ReportKind::SalesTaxJournal;
        request.fromDate = QDate(2026, 3, 10);
        request.toDate = QDate(2026, 3, 10);
        const TypesetDocument journal = TypesetReportEngine::buildReport(&s.store(), request);
        QCOMPARE(journalNumbers(journal), journalRow ? QStringLiteral("DOC-1") : QString());
        QCOMPARE(journal.tables.at(0).rows.last().cells.value(0),
                 QStringLiteral("Settled Sales Total (%1 paid)").arg(settledSale ? 1 : 0));
        // The chart the journal falls back to is made from its rows only.
        for (const ReportChartSlice& slice : journal.chartSlices)
            QVERIFY2(journalRow || !slice.label.contains(QLatin1String("DOC-1")), qPrintable(slice.label));

        const DashboardMetrics m = s.store().computeDashboardMetrics(tenant);
        QCOMPARE(m.recent_documents.size(), recent ? 1 : 0);
        QCOMPARE(m.month_revenue.amountIn(QString()), salesSign * net);
        QCOMPARE(m.revenue_last_7_days.last().revenue.amountIn(QString()), salesSign * net);
        if (salesSign == 0)
            QCOMPARE(m.today_revenue.amountIn(QString()), 0.0);

        double sales = 0;
        for (const LedgerAccount& a : s.store().computeChartOfAccountsWithBalances(tenant))
            if (a.code == QLatin1String("4000"))
                sales = a.balance;
        QCOMPARE(sales, salesSign * net);

        // The exports: the online bundle's transactions and the workbook read back by the importer.
        QTemporaryDir dir;
        QString error;
        QList<QString> written;
        QVERIFY2(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(s.store(), dir.path(), &written, &error),
                 qPrintable(error));
        QFile transactions(QDir(dir.path()).filePath(QStringLiteral("QBO_Transactions_Journal.csv")));
        QVERIFY(transactions.open(QIODevice::ReadOnly));
        QCOMPARE(transactions.readAll().contains("DOC-1"), exported);
        const QString book = QDir(dir.path()).filePath(QStringLiteral("books.xlsx"));
        QVERIFY2(QuickBooksImporter::exportToExcelXlsx(&s.store(), book, &error), qPrintable(error));
        const QuickBooksImportBatch read = QuickBooksImporter::parseFiles({book}, QStringLiteral("KES"),
                                                                          QStringLiteral("1010"));
        bool inWorkbook = false;
        for (const FinancialDocument& back : read.documents)
            inWorkbook = inWorkbook || back.doc_number == QLatin1String("DOC-1");
        QCOMPARE(inWorkbook, exported);
    }
};

ZUVENIKA_TEST_MAIN(TstSalesDocumentTypes)
#include "tst_salesdocumenttypes.moc"
