// Recording a payment, converting a quotation and saving a financial statement from the documents
// page, with 50,000 documents stored against the same with 500, in one run. Each action should
// read its record by id and the counters, not every document, so the larger store may cost at
// most twice as much. The dialogs are answered by pressing their confirming button.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/documents/DocumentsPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianUsPerCall;

namespace {

constexpr int kDocumentActionsRounds = 5;

struct Timings
{
    double paymentUs = 0;
    double conversionUs = 0;
    double statementUs = 0;
};

FinancialDocument openDocument(VaultDatabase& db, const QString& type, const QString& number)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.local_uuid = d.id;
    d.tenant_id = db.currentTenantId();
    d.doc_type = type;
    d.doc_number = number;
    d.status = QStringLiteral("sent");
    d.subtotal = d.grand_total = 1000;
    d.customer_name = QStringLiteral("Bench Customer");
    d.created_at = VaultDatabase::nowIsoUtc();
    db.saveDocument(d, false);
    return d;
}

bool measure(qint64 documents, Timings* out)
{
    const QString name = QStringLiteral("document-actions-%1").arg(documents);
    QString error;
    bench::BenchStore db = BenchData::openStoreWith(name, 0, documents, &error);
    if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                       QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return false;
    }
    QList<FinancialDocument> invoices;
    QList<FinancialDocument> quotes;
    for (int i = 0; i < kDocumentActionsRounds; ++i) {
        invoices << openDocument(*db, QStringLiteral("invoice"), QStringLiteral("BINV-%1").arg(i));
        quotes << openDocument(*db, QStringLiteral("quote"), QStringLiteral("BQUO-%1").arg(i));
    }
    auto page = std::make_unique<DocumentsPage>(db.get(), nullptr, nullptr, nullptr, nullptr);
    // Presses the confirming button of whichever dialog the page runs.
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn")))
                ok->click();
    });
    presser.start(0);
    int p = 0, q = 0;
    out->paymentUs = medianUsPerCall(kDocumentActionsRounds, 1, [&] { page->openPaymentDialog(invoices.at(p++)); });
    out->conversionUs = medianUsPerCall(kDocumentActionsRounds, 1, [&] { page->convertQuoteToInvoice(quotes.at(q++)); });
    out->statementUs = medianUsPerCall(kDocumentActionsRounds, 1, [&] { page->openGenerateStatementDialog(); });
    presser.stop();
    const int statements = int(db->getDocuments(db->currentTenantId(), QStringLiteral("financial_statement")).size());
    const int paid = int(std::count_if(invoices.begin(), invoices.end(), [&](const FinancialDocument& d) {
        FinancialDocument now;
        return db->findDocument(db->currentTenantId(), d.id, &now) && now.status == QLatin1String("paid");
    }));
    page.reset();
    db.reset();
    QDir(BenchData::workDir(name)).removeRecursively();
    std::printf("%lld documents: payment %.1f ms, quotation conversion %.1f ms, statement save %.1f ms "
                "(%d paid, %d statements)\n",
                documents, out->paymentUs / 1000.0, out->conversionUs / 1000.0, out->statementUs / 1000.0, paid,
                statements);
    return paid == kDocumentActionsRounds && statements == kDocumentActionsRounds;
}

} // namespace

int zuvenika_bench_document_actions_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A first, discarded round takes the one-time costs (fonts, styles, first dialogs) out of the
    // baseline, which would otherwise make the larger store look cheaper than it is.
    Timings warmUp, small, large;
    if (!measure(500, &warmUp) || !measure(500, &small) || !measure(50000, &large))
        return 1;
    std::printf("ratio document_payment = %.2f (target <= 2)\n", large.paymentUs / small.paymentUs);
    std::printf("ratio document_quote_conversion = %.2f (target <= 2)\n", large.conversionUs / small.conversionUs);
    std::printf("ratio document_statement_save = %.2f (target <= 2)\n", large.statementUs / small.statementUs);
    return 0;
}
