// The documents list: segments against the type filter, status words and chips, amounts and the
// tiles, the status filter, the search, the empty state, preset filters and how refreshes are
// gathered into rebuilds.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "ModalDriver.h"

#include "dialogs/documents/DocumentEditorDialog.h"
#include "dialogs/kpi/DocumentPreviewDialog.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "pages/documents/DocumentRowLook.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/FxRate.h"
#include "store/documents/DocumentBalance.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/stock/GrnReceiveLine.h"
#include "ui/widgets/EmptyStateWidget.h"

#include "ui/widgets/PageImageView.h"
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The page in a stack beside another page, as the window holds its pages.
struct StackedPage
{
    QWidget window;
    QStackedWidget* stack = nullptr;
    QWidget* other = nullptr;
    DocumentsPage* page = nullptr;

    StackedPage(VaultDatabase& db, const QSize& size)
    {
        auto* layout = new QVBoxLayout(&window);
        stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        other = new QWidget(stack);
        stack->addWidget(other);
        page = new DocumentsPage(&db, nullptr, nullptr, nullptr, nullptr, stack);
        stack->addWidget(page);
        window.resize(size);
    }
    void show(bool thePage) { stack->setCurrentWidget(thePage ? page : other); }
};

} // namespace

class TstDocumentList : public QObject
{
    Q_OBJECT

private slots:
    // The type filter wins over the segment; a new segment puts the filter back to all types.
    void typeFilterAgainstSegment()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 100, 1);
        f.doc("CRN-1", "credit_note", "paid", 50, 2);
        f.doc("PRF-1", "proforma_invoice", "sent", 70, 3);
        DocumentsPageTestAccess& a = f.a();
        a.segments()->setCurrentIndex(1);
        a.settle();
        QCOMPARE(a.numbers(), (QStringList{"PRF-1", "INV-1"}));
        a.typeFilter()->setCurrentIndex(a.typeFilter()->findData("credit_note"));
        a.settle();
        QCOMPARE(a.numbers(), QStringList{"CRN-1"});
        a.segments()->setCurrentIndex(6);
        QCOMPARE(a.typeFilter()->currentIndex(), 0);
        QCOMPARE(a.primaryButton()->text(), QStringLiteral("  New Credit / Debit Note"));
        a.settle();
        QCOMPARE(a.numbers(), QStringList{"CRN-1"});
        a.segments()->setCurrentIndex(0);
        a.settle();
        QCOMPARE(a.numbers().size(), 3);
    }

    // What a row shows of its document: the status word (with the fiscal mark), the chip colour
    // and glyph, and the row buttons an owner gets.
    void rowLook_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<uint>("glyph");
        QTest::addColumn<QStringList>("buttons"); // besides share, PDF and print
        const QString signedMeta = R"({"kra_control_code":"RS9F2CA1B7"})";
        const QString pay = "Record full or partial installment payment against this invoice";
        const QString mpesa = "Prompt customer on M-Pesa via Paystack STK Push";
        const QString sign = "Sign document with configured KRA ETR / eTIMS using your privacy settings";
        QTest::newRow("open invoice") << "invoice" << "sent" << "" << "Unpaid" << "#D97706" << 0xF017u
                                      << QStringList{pay, mpesa, sign};
        QTest::newRow("part-paid invoice") << "invoice" << "partial" << R"({"amount_paid":400})" << "Part Paid"
                                           << "#0284C7" << 0xF017u << QStringList{pay, mpesa, sign};
        QTest::newRow("void invoice") << "invoice" << "void" << "" << "Cancelled" << "#DC2626" << 0xF017u
                                      << QStringList();
        QTest::newRow("signed paid invoice") << "invoice" << "paid" << signedMeta << "Paid · eTIMS" << "#059669"
                                             << 0xF5BFu << QStringList();
        QTest::newRow("draft receipt") << "receipt" << "draft" << "" << "Unpaid" << "#D97706" << 0xF017u
                                       << QStringList{sign};
        QTest::newRow("metadata not JSON") << "receipt" << "paid" << "{kra" << "Paid" << "#059669" << 0xF00Cu
                                           << QStringList{sign};
        QTest::newRow("open order")
            << "purchase_order" << "sent" << "" << "Issued LPO" << "#D97706" << 0xF017u
            << QStringList{"Receive physical goods into stock, generate Official GRN & post Supplier Payable Bill",
                           "Convert this LPO into an Accounts Payable Supplier Bill"};
        QTest::newRow("converted order") << "purchase_order" << "paid" << "" << "Converted" << "#059669" << 0xF00Cu
                                         << QStringList();
        QTest::newRow("open quote") << "quote" << "sent" << "" << "Open Quote" << "#D97706" << 0xF017u
                                    << QStringList{"Convert this Quotation into an official Tax Invoice"};
        QTest::newRow("invoiced quote") << "quote" << "paid" << "" << "Invoiced" << "#059669" << 0xF00Cu
                                        << QStringList();
        QTest::newRow("debit note") << "debit_note" << "sent" << "" << "Unpaid" << "#D97706" << 0xF017u
                                    << QStringList{pay, mpesa};
    }
    void rowLook()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(QString, word);
        QFETCH(QString, colour);
        QFETCH(uint, glyph);
        QFETCH(QStringList, buttons);
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument d = f.doc("DOC-1", type, status, 1000, 1, metadata);
        const DocumentRowLook look = DocumentRowLook::of(d);
        QCOMPARE(look.statusWord, word);
        QCOMPARE(look.statusColour, colour);
        QCOMPARE(uint(look.statusGlyph), glyph);
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        QCOMPARE(a.chipText(0, DocumentListModel::StatusFiscal), word);
        QCOMPARE(a.chipText(0, DocumentListModel::Type), documentTypeBanner(type));
        buttons << "Send document via MSpace SMS, WhatsApp, or Email" << "Save or reprint PDF" << "Reprint Document";
        QCOMPARE(a.rowButtons(0), buttons);
    }

    // A goods-received note is no payment: it shows the state of the bill it raised (received
    // against an order, as the receiving desk does), or "Received" without one, and files with the
    // settled documents only once that bill is paid.
    void aGoodsReceivedNoteShowsItsBillsState_data()
    {
        QTest::addColumn<double>("paid");   // paid on the bill of 1,160.00; -1: the bill deleted
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("settled");
        QTest::newRow("bill unpaid") << 0.0 << "Bill Unpaid" << "#D97706" << false;
        QTest::newRow("bill part paid") << 500.0 << "Bill Part Paid" << "#0284C7" << false;
        QTest::newRow("bill paid") << 1160.0 << "Bill Paid" << "#059669" << true;
        QTest::newRow("no bill") << -1.0 << "Received" << "#475569" << true;
    }
    void aGoodsReceivedNoteShowsItsBillsState()
    {
        QFETCH(double, paid);
        QFETCH(QString, word);
        QFETCH(QString, colour);
        QFETCH(bool, settled);
        DocumentsFixture f;
        QVERIFY(f.open());
        FinancialDocument order = f.doc("LPO-1", "purchase_order", "sent", 1160, 1);
        InventoryItem nails;
        nails.id = QStringLiteral("nails");
        nails.tenant_id = DocumentsFixture::kTenant;
        nails.name = QStringLiteral("Wire Nails 3in (kg)");
        QVERIFY(f.store().upsertInventoryItem(nails, false));
        GrnReceiveLine line;
        line.item_id = nails.id;
        line.name = nails.name;
        line.ordered_qty = line.received_qty = 10;
        line.unit_cost = 100;
        line.tax_rate = 16;
        FinancialDocument grn;
        ExpenseBill bill;
        QString error;
        QVERIFY2(f.store().receivePurchaseOrderGrn(DocumentsFixture::kTenant, order, {line}, QString(), "SUP-77", &grn,
                                                   &bill, &error),
                 qPrintable(error));
        QCOMPARE(grn.status, QStringLiteral("paid")); // as the store keeps every note
        if (paid > 0)
            QVERIFY(f.store().recordBillPayment(DocumentsFixture::kTenant, bill.id, paid, "Bank Transfer", "1010"));
        if (paid < 0)
            QVERIFY(f.store().deleteExpenseBill(DocumentsFixture::kTenant, bill.id));
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        a.typeFilter()->setCurrentIndex(a.typeFilter()->findData(QStringLiteral("grn")));
        a.settle();
        QCOMPARE(a.numbers(), QStringList{grn.doc_number});
        QCOMPARE(a.chipText(0, DocumentListModel::StatusFiscal), word);
        // The chip in the bill's colour: its style names it.
        const QWidget* chip = a.cell(0, DocumentListModel::StatusFiscal);
        QVERIFY(chip);
        QStringList styles{chip->styleSheet()};
        for (const QWidget* w : chip->findChildren<QWidget*>())
            styles << w->styleSheet();
        QVERIFY2(styles.join(u' ').contains(colour, Qt::CaseInsensitive), qPrintable(styles.join(u' ')));
        a.statusFilter()->setCurrentIndex(a.statusFilter()->findData(QStringLiteral("paid")));
        a.settle();
        QCOMPARE(a.numbers().contains(grn.doc_number), settled);
        a.statusFilter()->setCurrentIndex(a.statusFilter()->findData(QStringLiteral("unpaid")));
        a.settle();
        QCOMPARE(a.numbers().contains(grn.doc_number), !settled);
    }

    // A statement row: its word and its three buttons, whatever the rights.
    void statementRow()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("TB-1", "financial_statement", "paid", 0, 1);
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        QCOMPARE(a.chipText(0, DocumentListModel::StatusFiscal), QStringLiteral("Balanced"));
        QCOMPARE(a.rowButtons(0),
                 (QStringList{"Open & Reprint Financial Statement", "Export PDF", "Print Statement"}));
        QString shownTitle;
        QSize page;
        whenModalShows<QDialog>([&](QDialog* d) {
            shownTitle = d->windowTitle();
            if (const auto* preview = d->findChild<PageImageView*>())
                page = preview->image().size();
            d->reject();
        });
        a.cell(0, DocumentListModel::Actions)->findChildren<QPushButton*>().first()->click();
        // The preview of the stored statement, rebuilt as a trial balance, its first page at 130 dpi.
        ReportFilterParams request;
        request.kind = ReportKind::TrialBalance;
        QCOMPARE(shownTitle, QStringLiteral("TB-1 — ") + TypesetReportEngine::buildReport(&f.store(), request).title);
        QCOMPARE(page, QSize(1075, 1520));
    }

    // The amounts and the tiles: a part-paid invoice splits between paid and open; a draft receipt
    // counts as paid; a void invoice counts nowhere but in the archive; open orders and quotes have
    // a tile of their own (a converted one is no longer active); notes and statements count in the
    // archive only.
    void amountsAndTiles()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "partial", 1000, 1, R"({"amount_paid":400})");
        f.doc("RCP-1", "receipt", "draft", 250, 2);
        f.doc("INV-2", "invoice", "void", 300, 3);
        f.doc("LPO-1", "purchase_order", "sent", 700, 4);
        f.doc("QUO-1", "quote", "paid", 80, 5);
        f.doc("DLV-1", "delivery_note", "sent", 999, 6);
        f.doc("TB-1", "financial_statement", "paid", 5000, 7);
        DocumentsPageTestAccess& a = f.a();
        QCOMPARE(a.tiles(), (QStringList{"KES 650.00", "KES 600.00", "KES 700.00", "7"}));
        const int partial = a.numbers().indexOf("INV-1");
        QCOMPARE(a.text(partial, DocumentListModel::Amount), QStringLiteral("KES 1,000.00\n(Bal: 600.00)"));
        QCOMPARE(a.model()->index(partial, DocumentListModel::Amount).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Paid: KES 400.00 • Balance Due: KES 600.00"));
        QCOMPARE(a.text(a.numbers().indexOf("RCP-1"), DocumentListModel::Amount), QStringLiteral("KES 250.00"));
        QCOMPARE(a.text(partial, DocumentListModel::PartyDate), QStringLiteral("Walk-in Customer  ·  09 Mar, 11:01"));
        QCOMPARE(a.text(a.numbers().indexOf("LPO-1"), DocumentListModel::PartyDate).section(u' ', 0, 0),
                 QStringLiteral("Supplier"));
    }

    // A UGX invoice and order are never added to the KES ones as plain numbers: converted at a
    // held rate (the caption says so), or each currency its own figure.
    void tilesKeepOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("openCaption");
        QTest::newRow("no rate") << 0.0
                                 << QStringList{"KES 400.00\nUGX 1,600.00", "KES 600.00\nUGX 4,800.00",
                                                "KES 700.00\nUGX 3,200.00", "4"}
                                 << "Unpaid & partial invoices";
        QTest::newRow("a held rate") << 0.03125 << QStringList{"KES 450.00", "KES 750.00", "KES 800.00", "4"}
                                     << "Unpaid & partial invoices, converted at the stored rates";
    }
    void tilesKeepOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QStringList, tiles);
        QFETCH(QString, openCaption);
        DocumentsFixture f;
        QVERIFY(f.open());
        const auto ugandan = [&](FinancialDocument d) {
            d.currency = QStringLiteral("UGX");
            f.store().saveDocument(d, false);
        };
        f.doc("INV-1", "invoice", "partial", 1000, 1, R"({"amount_paid":400})");
        ugandan(f.doc("INV-U", "invoice", "partial", 6400, 2, R"({"amount_paid":1600})"));
        f.doc("LPO-1", "purchase_order", "sent", 700, 3);
        ugandan(f.doc("LPO-U", "purchase_order", "sent", 3200, 4));
        if (rate > 0)
            QVERIFY(f.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        DocumentsPageTestAccess& a = f.a();
        QCOMPARE(a.tiles(), tiles);
        QCOMPARE(a.openCaption(), openCaption);
    }

    // The status filter: settled for filtering takes receipts whatever their status; open leaves
    // out void documents.
    void statusFilter_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("all") << "" << QStringList{"TB-1", "INV-2", "RCP-1", "INV-1"};
        QTest::newRow("paid") << "paid" << QStringList{"TB-1", "RCP-1"};
        QTest::newRow("open") << "unpaid" << QStringList{"INV-1"};
    }
    void statusFilter()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, numbers);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "partial", 1000, 1, R"({"amount_paid":400})");
        f.doc("RCP-1", "receipt", "draft", 250, 2);
        f.doc("INV-2", "invoice", "void", 300, 3);
        f.doc("TB-1", "financial_statement", "sent", 0, 4);
        DocumentsPageTestAccess& a = f.a();
        a.statusFilter()->setCurrentIndex(a.statusFilter()->findData(status));
        a.settle();
        QCOMPARE(a.numbers(), numbers);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("amount without grouping") << "1234.5" << QStringList{"INV-0002"};
        QTest::newRow("type word in capitals") << "INVOICE" << QStringList{"PRF-0001", "INV-0002", "INV-0001"};
        QTest::newRow("banner word") << "  lpo " << QStringList{"LPO-0001"};
        QTest::newRow("customer, any case") << "wanjiku" << QStringList{"INV-0001"};
        QTest::newRow("notes") << "net 30" << QStringList{"LPO-0001"};
        QTest::newRow("nothing") << "zebra" << QStringList();
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, numbers);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-0001", "invoice", "sent", 99, 1, QString(), "Wanjiku Kamau");
        f.doc("INV-0002", "invoice", "paid", 1234.5, 2);
        FinancialDocument lpo = f.doc("LPO-0001", "purchase_order", "sent", 10, 3);
        lpo.notes = "Payment Terms: Net 30";
        QVERIFY(f.store().saveDocument(lpo, false));
        f.doc("PRF-0001", "proforma_invoice", "sent", 5, 4);
        DocumentsPageTestAccess& a = f.a();
        a.search()->setText(text);
        a.settle();
        QCOMPARE(a.numbers(), numbers);
        QCOMPARE(a.stack()->currentWidget() == a.stack()->emptyStateWidget(), numbers.isEmpty());
    }

    // No rows: the empty state shows, and its action opens the editor.
    void emptyStateOpensTheEditor()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        QCOMPARE(a.stack()->currentWidget(), static_cast<QWidget*>(a.stack()->emptyStateWidget()));
        QString opened;
        whenModalShows<DocumentEditorDialog>([&opened](DocumentEditorDialog* d) {
            opened = d->windowTitle();
            d->reject();
        });
        a.stack()->emptyStateWidget()->action()->click();
        QCOMPARE(opened, QStringLiteral("New Financial / Commercial Document — Auto-Saved"));
    }

    // As the window calls it: exact keys select their entries, an unknown key leaves its filter,
    // an empty key selects "all"; the search is cleared.
    void presetFilter_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("typeAfter");
        QTest::addColumn<QString>("statusAfter");
        QTest::addColumn<int>("listed");
        QTest::newRow("paid") << "" << "paid" << "" << "paid" << 1;
        QTest::newRow("unpaid invoices") << "invoice" << "unpaid" << "invoice" << "unpaid" << 1;
        QTest::newRow("nothing") << "" << "" << "" << "" << 2;
        QTest::newRow("unknown keys") << "lpo" << "Paid" << "quote" << "unpaid" << 0;
    }
    void presetFilter()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, typeAfter);
        QFETCH(QString, statusAfter);
        QFETCH(int, listed);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 100, 1);
        f.doc("RCP-1", "receipt", "paid", 100, 2);
        DocumentsPageTestAccess& a = f.a();
        a.typeFilter()->setCurrentIndex(a.typeFilter()->findData("quote"));
        a.statusFilter()->setCurrentIndex(a.statusFilter()->findData("unpaid"));
        a.search()->setText("something");
        f.page().applyPresetFilter(type, status);
        a.settle();
        QCOMPARE(a.typeFilter()->currentData().toString(), typeAfter);
        QCOMPARE(a.statusFilter()->currentData().toString(), statusAfter);
        QVERIFY(a.search()->text().isEmpty());
        QCOMPARE(a.numbers().size(), listed);
    }

    // The tiles' clicks: open invoices and the archive set segment and filters; the paid tile opens
    // the paid-sales detail, whose request comes back as the paid preset.
    void tileClicks()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 100, 1);
        QVERIFY(f.show());
        DocumentsPageTestAccess& a = f.a();
        const QList<QFrame*> cards = f.page().findChildren<QFrame*>("KpiCard");
        QCOMPARE(cards.size(), 4);
        QTest::mouseClick(cards.at(1), Qt::LeftButton);
        QCOMPARE(a.segments()->currentIndex(), 1);
        QCOMPARE(a.typeFilter()->currentData().toString(), QStringLiteral("invoice"));
        QCOMPARE(a.statusFilter()->currentData().toString(), QStringLiteral("unpaid"));
        QTest::mouseClick(cards.at(3), Qt::LeftButton);
        QCOMPARE(a.segments()->currentIndex(), 0);
        QCOMPARE(a.statusFilter()->currentIndex(), 0);
        QVERIFY(f.toasts().contains("Showing all documents"));
        QTest::mouseClick(cards.at(2), Qt::LeftButton);
        QCOMPARE(a.segments()->currentIndex(), 3);

        QString opened;
        whenModalShows<KpiDetailDialog>([&opened](KpiDetailDialog* d) {
            opened = d->windowTitle();
            for (QPushButton* b : d->findChildren<QPushButton*>("PrimaryBtn"))
                if (b->text() == QStringLiteral("  Open Sales && Invoices"))
                    b->click();
        });
        QTest::mouseClick(cards.at(0), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("All Paid Sales & Settled Invoices — Zuvenika Rovez"));
        QCOMPARE(a.statusFilter()->currentData().toString(), QStringLiteral("paid"));
    }

    // Double-click: a document's preview with the document as stored now.
    void doubleClickPreviews()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        FinancialDocument d = f.doc("INV-7", "invoice", "sent", 100, 1);
        QVERIFY(f.show());
        d.doc_number = "INV-7-RENUMBERED";
        QVERIFY(f.store().saveDocument(d, false));
        DocumentsPageTestAccess& a = f.a();
        QString previewed;
        whenModalShows<DocumentPreviewDialog>([&previewed](DocumentPreviewDialog* p) {
            previewed = p->windowTitle();
            p->accept();
        });
        emit a.table()->doubleClicked(a.model()->index(0, DocumentListModel::PartyDate));
        QCOMPARE(previewed, QStringLiteral("INVOICE — INV-7-RENUMBERED"));
    }

    // A burst of store changes while the page is hidden rebuilds nothing; showing it rebuilds once.
    // A burst of refreshes on show makes one rebuild.
    void refreshesAreGathered()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        StackedPage s(f.whole(), QSize(1280, 800));
        DocumentsPage* page = s.page;
        s.show(true);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        DocumentsPageTestAccess a(*page);
        s.show(false);
        QSignalSpy rebuilds(a.model(), &QAbstractItemModel::modelReset);
        for (int i = 0; i < 20; ++i)
            f.doc(QStringLiteral("INV-%1").arg(i), "invoice", "sent", 10, i);
        QCoreApplication::processEvents();
        QCOMPARE(rebuilds.count(), 0);
        s.show(true);
        QCoreApplication::processEvents();
        QCOMPARE(rebuilds.count(), 1);
        QCOMPARE(a.numbers().size(), 20);

        for (int i = 0; i < 10; ++i)
            page->refresh();
        emit f.store().permissionsChanged();
        QCOMPARE(rebuilds.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(rebuilds.count(), 2);
    }

    // Rows that arrive while the page is hidden (in the window's stack, as another page shows) get
    // their type, status and action cells when it shows: whether it is shown for the first time,
    // was built unseen (a preset asked for before the first show) or shown before without rows.
    void rowsArrivingWhileHiddenAreFilledOnShow_data()
    {
        QTest::addColumn<QString>("before"); // what the page went through before the rows came
        QTest::addColumn<QSize>("size");
        for (const char* before : {"never built", "built unseen", "shown empty", "shown with rows"})
            // The room the page has in the window at its own size, at 1366 x 768 and at 1920 x 1080.
            for (const QSize& size : {QSize(1060, 760), QSize(1066, 668), QSize(1620, 980)})
                QTest::addRow("%s, %dx%d", before, size.width(), size.height()) << before << size;
    }
    void rowsArrivingWhileHiddenAreFilledOnShow()
    {
        QFETCH(QString, before);
        QFETCH(QSize, size);
        DocumentsFixture f;
        QVERIFY(f.open());
        if (before == QLatin1String("shown with rows"))
            f.doc("INV-1", "invoice", "sent", 100, 1);
        StackedPage s(f.whole(), size);
        s.show(before.startsWith(QLatin1String("shown")));
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QCoreApplication::processEvents();
        if (before == QLatin1String("built unseen"))
            s.page->applyPresetFilter(QString(), QString());
        s.show(false);
        QCoreApplication::processEvents();

        // The first sales of the day, while the point of sale shows.
        f.doc("RCP-1", "receipt", "paid", 250, 2);
        f.doc("RCP-2", "receipt", "paid", 480, 3);
        f.doc("QUO-1", "quote", "sent", 1200, 4);
        QCoreApplication::processEvents();
        s.show(true);
        QCoreApplication::processEvents();

        DocumentsPageTestAccess a(*s.page);
        QCOMPARE(a.numbers().size(), before == QLatin1String("shown with rows") ? 4 : 3);
        for (int row = 0; row < a.numbers().size(); ++row) {
            const QByteArray where = a.numbers().at(row).toUtf8();
            QVERIFY2(!a.chipText(row, DocumentListModel::Type).isEmpty(), where);
            QVERIFY2(!a.chipText(row, DocumentListModel::StatusFiscal).isEmpty(), where);
            QVERIFY2(!a.rowButtons(row).isEmpty(), where);
        }
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentList)
#include "tst_documentlist.moc"
