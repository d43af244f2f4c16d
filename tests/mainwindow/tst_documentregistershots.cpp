// The documents registers as a user sees them over the window: recurring schedules, project
// billing and the RFQ bid matrix at their own size and at 1366 x 768, and embedded in the module
// view; no shown button, list box or label cut short. A bid matrix page is rendered too. The
// pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "OutputReaders.h"
#include "ShotsOut.h"
#include "WindowFixture.h"
#include "../pages/pos/DeskAnswers.h"

#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "services/printing/PdfFileWriter.h"
#include "store/families/contracts/ProjectMilestoneContract.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Leaves the id, number, unit and status unset for the caller to fill. No bid wins on both counts:
// Supplier B is cheapest at 745 but takes 3 days, while Supplier C delivers in 1 day at 760.
SupplierRfqSheet cementSheet()
{
    SupplierRfqSheet s;
    s.item_name = "Portland Cement 50kg Bag";
    s.requested_qty = 50;
    s.currency = "KES";
    for (const auto& [vendor, cost, days] : {std::tuple{"Supplier A — Wholesale Depot", 780.0, 2},
                                             std::tuple{"Supplier B — Regional Distributors", 745.0, 3},
                                             std::tuple{"Supplier C — Direct Factory", 760.0, 1}}) {
        SupplierRfqBid b;
        b.vendor_name = vendor;
        b.quoted_unit_cost = cost;
        b.delivery_days = days;
        s.bids.append(b);
    }
    return s;
}

// Has to run before the register is opened, so that the rows are already in the store when the
// dialog reads them.
void fillTheRegisters(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    for (const auto& [client, service, frequency] :
         {std::tuple{"Baraka Holdings Ltd", "Monthly IT Support Retainer", "monthly"},
          std::tuple{"Kisumu Lakeside School", "Shop Unit 4 Rent — Ground Floor", "quarterly"}}) {
        RecurringInvoiceSchedule s;
        s.customer_name = client;
        s.notes = service;
        s.frequency = frequency;
        s.next_run_date = "2026-04-01";
        DocumentLineItem line;
        line.name = service;
        line.unit_price = 45000;
        s.items = {line};
        db.upsertRecurringSchedule(t, s);
    }
    ProjectMilestoneContract c;
    c.client_name = "Kilima Ridge Developers Ltd";
    c.project_title = "50kWp Commercial Rooftop Solar Installation";
    c.contract_value = 1200000;
    c.retention_percent = 10;
    db.upsertProjectContract(t, c);
    // Billing finds the project by its id, so the contract is stored first. 480000 of 1200000 is
    // 40 percent, which leaves this project part billed.
    db.billProjectMilestoneIpc(t, c.id, "IPC #1 Mobilization", 480000);
    ProjectMilestoneContract fresh = c;
    // The copy carries the id and number of the first project. With both cleared it is stored as a
    // second project, one with nothing billed yet, instead of writing over the first.
    fresh.id.clear();
    fresh.project_number.clear();
    fresh.project_title = "Borehole Pump House";
    db.upsertProjectContract(t, fresh);
    SupplierRfqSheet awarded = cementSheet();
    db.upsertSupplierRfq(t, awarded);
    db.awardSupplierRfqToLpo(t, awarded.id, -1);
    // Built anew rather than copied from the awarded sheet, so it shares no id with it and stays
    // without an award.
    SupplierRfqSheet open = cementSheet();
    open.item_name = "Y12 Steel Reinforcement Bar 12m";
    db.upsertSupplierRfq(t, open);
}

} // namespace

// Each window test row builds its own fixture, store and window, so rows share no state and can
// run alone or in any order.
class TstDocumentRegisterShots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also after a failed one, so it does not depend on
    // how far the test got.
    void cleanup() { dropDeskAnswers(); }

    void registersAsShown_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("laptop");
        QTest::addColumn<bool>("embedded");
        // Three registers in four settings give 12 rows. The tag also names the picture:
        // rfq-embedded-1366 is saved as documents-rfq-embedded-1366.png.
        for (const char* d : {"recurring", "projects", "rfq"}) {
            QTest::newRow(d) << d << false << false;
            QTest::newRow(qPrintable(QStringLiteral("%1-1366").arg(d))) << d << true << false;
            QTest::newRow(qPrintable(QStringLiteral("%1-embedded").arg(d))) << d << false << true;
            QTest::newRow(qPrintable(QStringLiteral("%1-embedded-1366").arg(d))) << d << true << true;
        }
    }
    void registersAsShown()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillTheRegisters(f.store());
        // Declared after the fixture, so it is destroyed before the store it points to.
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Only an embedded register takes its size from the window. A free dialog is resized in
        // the look callback instead.
        if (embedded && laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("documents"));
        DocumentsPage* page = a.documentsPage();

        // Stays at this text if the callback never runs, so a register that did not open fails the
        // last comparison instead of passing unseen.
        QString cut = QStringLiteral("not shown");
        const QString shot = QStringLiteral("documents-%1.png").arg(QTest::currentDataTag());
        const auto look = [&](QDialog* d) {
            if (laptop && !embedded)
                d->resize(1366, 768);
            // Lets the event loop run, so that the new layout is in place before anything is
            // measured or grabbed.
            QTest::qWait(150);
            cut = firstCutControl(embedded ? static_cast<QWidget*>(&w) : d); // embedded: the whole window
            // Resizing cannot go below a dialog's minimum size: one that needs 1400 px stays 1400
            // wide after the call above and fails here. Rows at the dialog's own size must fit the
            // laptop screen too.
            if (!embedded)
                QVERIFY(d->width() <= 1366 && d->height() <= 768);
            QVERIFY(saveShotIfAsked(grabAsShown(embedded ? static_cast<QWidget*>(&w) : d), shot));
            d->reject();
        };
        struct Register
        {
            const char* key;
            const char* title;
            void (DocumentsPage::*open)();
        };
        const Register registers[] = {
            {"recurring", "Recurring Retainer Invoices & Subscriptions", &DocumentsPage::openRecurringInvoicesDialog},
            {"projects", "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)",
             &DocumentsPage::openProjectContractsDialog},
            {"rfq", "Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)",
             &DocumentsPage::openSupplierRfqMatrixDialog}};
        // Each key of the data function has an entry in the table, so the result is always a real
        // element. A new key must be added in both places.
        const Register* r = std::find_if(std::begin(registers), std::end(registers),
                                         [&](const Register& x) { return dialog == QLatin1String(x.key); });
        const std::function<void()> open = [page, r] { (page->*(r->open))(); };
        if (embedded) {
            // The callback is set up before the launch, because it has to be waiting when the
            // register appears.
            whenEmbedded(a.moduleViewHost(), QLatin1String(r->title), look);
            w.launchEmbeddedModule(dialog, QLatin1String(r->title), open, false);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        QCOMPARE(cut, QString());
    }

    // The form of a new schedule, over the register.
    void scheduleFormAsShown()
    {
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("documents"));
        QString cut = QStringLiteral("not shown");
        answerWhen<QDialog>([&](QDialog* reg) {
            answerWhen<QDialog>(
                [&](QDialog* form) {
                    QTest::qWait(150);
                    cut = firstCutControl(form);
                    QVERIFY(saveShotIfAsked(grabAsShown(form), "documents-schedule-form.png"));
                    form->reject();
                },
                reg);
            // The button is found by its text. If none matches, no form opens, the cut text keeps
            // its starting value and the test fails.
            for (QPushButton* b : reg->findChildren<QPushButton*>())
                if (b->text().contains(QLatin1String("New Schedule")))
                    b->click();
            reg->reject();
        });
        a.documentsPage()->openRecurringInvoicesDialog();
        QCOMPARE(cut, QString());
    }

    void bidMatrixPage()
    {
        // This sheet never goes through the store, so the number, unit and status are set by hand.
        SupplierRfqSheet s = cementSheet();
        s.rfq_number = "RFQ-0001";
        s.unit = "bag";
        s.status = "open";
        QTemporaryDir dir;
        const QString pdf = dir.filePath("RFQ-0001_BidMatrix.pdf");
        QVERIFY(PdfFileWriter::writeHtml(pdf, SupplierRfqMatrixDialog::matrixHtml(s, "Duka la Mama"),
                                         PdfFileWriter::PageSetup{}, QFont("Inter", 10), false));
        // Three bids have to fit on a single page; a layout that spills over fails here.
        QCOMPARE(pdfPages(pdf), 1);
        const QImage page = pdfPageImage(pdf, 1, 80);
        QVERIFY(!page.isNull());
        QVERIFY(saveShotIfAsked(page, "documents-bid-matrix-pdf.png"));
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentRegisterShots)
#include "tst_documentregistershots.moc"
