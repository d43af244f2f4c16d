// The return wizard opening over 100,000 stored documents against the same over 1,000: the
// candidates listed, the first sale's lines and what is still returnable shown. Each shop has 100
// recent two-line receipts, one credit note in a hundred documents (returns against those
// receipts) and older receipts and invoices for the rest.
//
// Target held: at most 2x. The wizard reads the 60 newest qualifying sales along the date index
// and, for the chosen sale, only the credit notes whose metadata names it; older documents are
// never decrypted.
#include "BenchTiming.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "ui/UiKit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

using namespace zuvenika;
using zuvenika::bench::PosBench;
using zuvenika::bench::medianUsPerCall;

namespace {

constexpr int kRecentSales = 100;

FinancialDocument recentReceipt(const QString& tenant, int i)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = tenant;
    d.doc_type = QStringLiteral("receipt");
    d.doc_number = QStringLiteral("RCP-RECENT-%1").arg(i, 4, 10, QLatin1Char('0'));
    d.status = QStringLiteral("paid");
    d.customer_name = QStringLiteral("Customer %1").arg(i);
    for (int l = 0; l < 2; ++l) {
        DocumentLineItem line;
        line.name = QStringLiteral("Item %1").arg(l);
        line.quantity = 4;
        line.unit_price = 150 + l * 50;
        line.tax_rate = 16;
        d.line_items << line;
        d.grand_total += line.net() + line.taxAmount();
    }
    // Newer than every older document the shop was filled with.
    d.created_at = QDateTime::currentDateTimeUtc().addSecs(i - kRecentSales).toString(Qt::ISODateWithMs);
    return d;
}

// A return of one unit against one of the recent receipts, saved as the store saves a credit note.
FinancialDocument creditNoteAgainst(const FinancialDocument& sale, int i)
{
    FinancialDocument n;
    n.id = VaultCore::newUuid();
    n.tenant_id = sale.tenant_id;
    n.doc_type = QStringLiteral("credit_note");
    n.doc_number = QStringLiteral("CRN-%1").arg(i, 5, 10, QLatin1Char('0'));
    n.status = QStringLiteral("paid");
    DocumentLineItem back = sale.line_items.first();
    back.quantity = 0.01;
    n.line_items = {back};
    n.grand_total = back.net() + back.taxAmount();
    n.metadata = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"original_doc_id", sale.id}, {"refund_method", "Cash"}}).toJson(QJsonDocument::Compact));
    n.created_at = sale.created_at;
    return n;
}

// A shop of `documents` stored documents with its page, and the wizard opened over it once.
class WizardShop
{
public:
    explicit WizardShop(qint64 documents)
        : shop(QStringLiteral("return-wizard-%1").arg(documents), 20, documents - kRecentSales - documents / 100)
    {
        if (!shop.ready())
            return;
        VaultDatabase& db = shop.store();
        QList<FinancialDocument> recent;
        for (int i = 0; i < kRecentSales; ++i) {
            recent << recentReceipt(db.currentTenantId(), i);
            db.saveDocument(recent.last(), false);
        }
        for (qint64 i = 0; i < documents / 100; ++i)
            db.saveDocument(creditNoteAgainst(recent.at(int(i % kRecentSales)), int(i)), false);
        hostLayout = new QVBoxLayout(&host);
        ok = true;
    }
    bool ready() const { return ok; }
    QString error() const { return shop.error(); }

    // Embedded, the wizard is looked at and closed as soon as it shows, without a modal wait.
    void open()
    {
        UiKit::armEmbeddedModuleHost(
            &host, hostLayout,
            [this](QDialog* d) {
                offered = d->findChild<QComboBox*>()->count();
                // The sale's lines: the desk's record table (the one view it has).
                const auto* lines = d->findChild<QTableView*>();
                shownLines = lines ? lines->model()->rowCount() : -1;
                d->reject();
            },
            {}, false);
        shop.page().openPosReturnWizardDialog();
    }

    int offered = 0;
    int shownLines = 0;

private:
    PosBench shop;
    QWidget host;
    QVBoxLayout* hostLayout = nullptr;
    bool ok = false;
};

} // namespace

int zuvenika_bench_return_wizard_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WizardShop small(1000);
    WizardShop large(100000);
    if (!small.ready() || !large.ready()) {
        std::printf("setup failed: %s %s\n", qPrintable(small.error()), qPrintable(large.error()));
        return 1;
    }
    small.open(); // warm the caches the first opening fills
    large.open();
    // Turn about, so a change of load on the machine falls on both alike.
    std::vector<double> smallTimes, largeTimes;
    for (int round = 0; round < 15; ++round) {
        smallTimes.push_back(medianUsPerCall(1, 1, [&] { small.open(); }));
        largeTimes.push_back(medianUsPerCall(1, 1, [&] { large.open(); }));
    }
    const double smallUs = zuvenika::bench::medianOf(smallTimes);
    const double largeUs = zuvenika::bench::medianOf(largeTimes);
    std::printf("opening over 1,000 documents: %.2f ms (%d sales offered, %d lines)\n", smallUs / 1000.0,
                small.offered, small.shownLines);
    std::printf("opening over 100,000 documents: %.2f ms (%d sales offered, %d lines)\n", largeUs / 1000.0,
                large.offered, large.shownLines);
    std::printf("ratio return_wizard_100000_vs_1000 = %.2f (target <= 2)\n", largeUs / smallUs);
    return small.offered == 60 && large.offered == 60 && small.shownLines == 2 && large.shownLines == 2 ? 0 : 1;
}
