// The documents the hotel folios and the ready-mix plant issue, as a user sees them on the documents
// page and opened, at the window's own size and at 1366 x 768: the deposit receipt, the checkout
// receipt less the deposit and the unpaid ready-mix invoice, each with lines that add up to its
// total and no tax charged. ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "IndustryDocumentShot.h"
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/HotelGuestRoomFolio.h"
#include "store/families/industry/ReadyMixConcreteBatchTicket.h"
#include "ui/theme/Theme.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A stay of three nights with charges and a deposit, checked out, and one ready-mix dispatch.
QStringList issueIndustryDocuments(VaultDatabase& db)
{
    HotelGuestRoomFolio folio;
    folio.room_number = QStringLiteral("204");
    folio.guest_full_name = QStringLiteral("Wanjiru Kamau");
    folio.deposit_paid = 5000;
    FinancialDocument checkout;
    ReadyMixConcreteBatchTicket ticket;
    ticket.project_site_name = QStringLiteral("Kilimani Towers Phase II");
    FinancialDocument invoice;
    if (!db.checkInHotelGuestFolio("", folio, nullptr) || !db.postHotelNightAuditOrCharge("", folio.id, 2, 1200, nullptr)
        || !db.checkoutHotelGuestFolio("", folio.id, "M-Pesa", &checkout, nullptr)
        || !db.dispatchReadyMixBatchWithSlumpGate("", ticket, &invoice, nullptr))
        return {};
    return {folio.deposit_receipt_number, checkout.doc_number, invoice.doc_number};
}

} // namespace

class TstIndustryDocumentsShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void documentsAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window's own size") << QSize(1360, 860);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void documentsAsShown()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        const QStringList numbers = issueIndustryDocuments(f.store());
        QCOMPARE(numbers.size(), 3);
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showWindowPage(w, size, QStringLiteral("documents")));
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(saveShotIfAsked(grabAsShown(&w), "industry-documents-" + suffix));
        QCOMPARE(firstCutControl(a.documentsPage()), QString());
        const QStringList names{"deposit-receipt", "checkout-receipt", "readymix-invoice"};
        QCOMPARE(industryDocumentShots(a.documentsPage(), &f.store(), numbers, names, suffix), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDocumentsShots)
#include "tst_industrydocumentsshots.moc"
