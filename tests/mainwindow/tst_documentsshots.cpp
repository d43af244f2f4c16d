// The documents page and the document editor as a user sees them in the window, at the window's
// own size and at 1366 x 768: for the owner with documents of every kind, for a cashier, for a
// shop without documents and for one whose first sales came in before the page was first shown.
// Every row on screen has its chips and buttons. No
// shown button, list box or label is cut short. ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "dialogs/documents/DocumentEditorDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentListModel.h"
#include "pages/documents/DocumentsPage.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"
#include "ui/theme/Theme.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QScrollArea>
#include <QTimer>

#include <tuple>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One document of every kind the page lists, some part paid, signed or cancelled.
void fillDocuments(VaultCore& db)
{
    struct Row
    {
        const char* number;
        const char* type;
        const char* status;
        double total;
        const char* customer;
        const char* metadata;
    };
    static const Row rows[] = {
        {"INV-202603-0001", "invoice", "partial", 12500, "Wanjiku Kamau Enterprises", R"({"amount_paid":4000})"},
        {"INV-202603-0002", "invoice", "paid", 3480, "Baraka Hardware", R"({"kra_control_code":"RS9F2CA1B7"})"},
        {"INV-202603-0003", "invoice", "void", 990, "", ""},
        {"PRF-202603-0001", "proforma_invoice", "sent", 45200, "Nairobi Water Works", ""},
        {"RCP-202603-0001", "receipt", "paid", 1250, "", ""},
        {"PV-202603-0001", "payment_voucher", "paid", 18000, "Kenya Power", ""},
        {"LPO-202603-0001", "purchase_order", "sent", 86400, "Bidco Africa Ltd", ""},
        {"QUO-202603-0001", "quote", "sent", 23750.5, "Mombasa Traders", ""},
        {"DLV-202603-0001", "delivery_note", "sent", 5600, "Mombasa Traders", ""},
        {"GRN-202603-0001", "grn", "paid", 86400, "Bidco Africa Ltd", ""},
        {"CRN-202603-0001", "credit_note", "paid", 700, "Baraka Hardware", ""},
        {"DBN-202603-0001", "debit_note", "sent", 1500, "Bidco Africa Ltd", ""},
        {"TB-202603-0001", "financial_statement", "paid", 0, "Trial Balance — March 2026", ""},
    };
    int minute = 0;
    for (const Row& r : rows) {
        FinancialDocument d;
        d.id = QStringLiteral("doc-") + QLatin1String(r.number);
        d.tenant_id = WindowFixture::kTenantId;
        d.doc_number = QLatin1String(r.number);
        d.doc_type = QLatin1String(r.type);
        d.status = QLatin1String(r.status);
        d.grand_total = r.total;
        d.customer_name = QString::fromUtf8(r.customer);
        d.metadata = QLatin1String(r.metadata);
        d.created_at = QDateTime(QDate(2026, 3, 9), QTime(7, 0).addSecs(60 * 37 * minute++), Qt::UTC)
                           .toString(Qt::ISODateWithMs);
        QVERIFY(db.saveDocument(d, false));
    }
}

// The numbers of the rows on screen that lack their type chip, status chip or action buttons.
QStringList rowsWithoutCells(DocumentsPage* page)
{
    QStringList out;
    auto* table = page->findChild<QTableView*>(QStringLiteral("DocumentTable"));
    if (!table || !table->isVisible())
        return out;
    const auto* model = static_cast<const DocumentListModel*>(table->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!table->viewport()->rect().intersects(table->visualRect(model->index(row, 0))))
            continue;
        for (int column : {DocumentListModel::Type, DocumentListModel::StatusFiscal, DocumentListModel::Actions})
            if (!table->indexWidget(model->index(row, column))) {
                out << model->document(row).doc_number;
                break;
            }
    }
    return out;
}

// The first two sales of a new shop, made while the point of sale shows.
void ringUpTwoSales(VaultCore& db)
{
    for (int i = 1; i <= 2; ++i) {
        FinancialDocument d;
        d.id = QStringLiteral("doc-first-sale-%1").arg(i);
        d.tenant_id = WindowFixture::kTenantId;
        d.doc_number = QStringLiteral("RCP-202603-000%1").arg(i);
        d.doc_type = QStringLiteral("receipt");
        d.status = QStringLiteral("paid");
        d.payment_method = QStringLiteral("Cash");
        d.grand_total = 180.0 * i;
        d.created_at = QDateTime(QDate(2026, 3, 9), QTime(7, 10 * i), Qt::UTC).toString(Qt::ISODateWithMs);
        QString error;
        QVERIFY2(db.saveDocument(d, false, &error), qPrintable(error));
    }
}

// The window at that size, on the documents page, painted.
bool showDocuments(MainWindow& w, const QSize& size)
{
    w.resize(size);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.switchToPage(QStringLiteral("documents")))
        return false;
    QTest::qWait(400); // the page's fade and its first paint
    return true;
}

void addSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("window's own size") << QSize(1360, 860);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
}

} // namespace

class TstDocumentsShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void pageAsShown_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QSize>("size");
        for (const char* who : {"owner", "cashier", "new shop", "first two sales"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, window's own size").arg(QLatin1String(who))))
                << QString::fromLatin1(who) << QSize(1360, 860);
            QTest::newRow(qPrintable(QStringLiteral("%1, 1366 x 768").arg(QLatin1String(who))))
                << QString::fromLatin1(who) << QSize(1366, 768);
        }
    }
    void pageAsShown()
    {
        QFETCH(QString, who);
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // A shop with no documents yet shows the empty state; a new shop's first sales come later.
        if (who == QLatin1String("owner") || who == QLatin1String("cashier"))
            fillDocuments(f.store());
        if (who == QLatin1String("cashier"))
            QVERIFY(!f.handTo(QStringLiteral("Brian Otieno"), QStringLiteral("Cashier")).isEmpty());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (who == QLatin1String("first two sales")) {
            // The page has not been shown yet when the sales come in.
            w.resize(size);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.switchToPage(QStringLiteral("pos")));
            ringUpTwoSales(f.store());
            QCoreApplication::processEvents();
        }
        QVERIFY(showDocuments(w, size));
        WindowFixture::clearToasts(&w);
        // Every row on screen has its cells, on first sight.
        QCOMPARE(rowsWithoutCells(a.documentsPage()), QStringList());
        const QImage shot = grabAsShown(&w);
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("documents-%1-%2x%3.png").arg(QString(who).replace(u' ', u'-')).arg(size.width()).arg(size.height())));
        QCOMPARE(firstCutControl(a.documentsPage()), QString());
        // Nothing of the page lies beyond the window.
        QVERIFY(a.documentsPage()->width() <= w.width());
    }

    void editorAsShown_data() { addSizes(); }
    void editorAsShown()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QJsonArray rows;
        rows.append(QJsonObject{{"desc", "Maize Flour 2kg (bale of 12)"}, {"qty", 4}, {"price", 2280}, {"tax", 0}});
        rows.append(QJsonObject{{"desc", "Cooking Oil 5L"}, {"qty", 2.5}, {"price", 1150}, {"tax", 16}});
        rows.append(QJsonObject{{"desc", "Delivery to Thika Road site"}, {"qty", 1}, {"price", 1500}, {"tax", 16}});
        QVERIFY(f.store().saveDocumentDraft(QJsonObject{{"tenant_id", WindowFixture::kTenantId},
                                                        {"customer", "Wanjiku Kamau Enterprises"},
                                                        {"phone", "0712 345 678"},
                                                        {"email", "accounts@wanjiku.example"},
                                                        {"notes", "Payment Terms: Net 30"},
                                                        {"rows", rows},
                                                        {"doc_type", "invoice"}}));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showDocuments(w, size));
        QString cut = QStringLiteral("not shown");
        QImage shot;
        int rowCount = -1;
        whenModalShows<DocumentEditorDialog>([&](DocumentEditorDialog* d) {
            if (!QTest::qWaitForWindowExposed(d))
                return d->reject();
            QTest::qWait(200);
            cut = firstCutControl(d);
            rowCount = d->findChild<QTableWidget*>(QStringLiteral("DocumentLines"))->rowCount();
            shot = grabAsShown(d);
            d->reject();
        });
        a.documentsPage()->openNewDocumentDialog(QString());
        QCOMPARE(cut, QString());
        QCOMPARE(rowCount, 3);
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("document-editor-%1x%2.png").arg(size.width()).arg(size.height())));
    }

    // The dialogs and the menu of the row actions over the window.
    void actionsAsShown_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QSize>("size");
        for (const char* what : {"payment", "share-menu", "receiving", "receiving-usd-held", "receiving-usd-asked",
                                 "statement-generator", "statement-preview"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, window's own size").arg(QLatin1String(what))))
                << QString::fromLatin1(what) << QSize(1360, 860);
            QTest::newRow(qPrintable(QStringLiteral("%1, 1366 x 768").arg(QLatin1String(what))))
                << QString::fromLatin1(what) << QSize(1366, 768);
        }
    }
    void actionsAsShown()
    {
        QFETCH(QString, what);
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillDocuments(f.store());
        FinancialDocument order;
        QVERIFY(f.store().findDocument(WindowFixture::kTenantId, QStringLiteral("doc-LPO-202603-0001"), &order));
        for (const auto& [name, qty, price] :
             {std::tuple{"Bidco Elianto Corn Oil 20L Jerrican", 12.0, 4850.0}, std::tuple{"Kimbo 10kg", 2.5, 2100.0}}) {
            DocumentLineItem l;
            l.name = QString::fromLatin1(name);
            l.quantity = qty;
            l.unit_price = price;
            order.line_items.append(l);
        }
        const bool inDollars = what.startsWith(QLatin1String("receiving-usd"));
        if (inDollars) {
            // An order a peer sent in dollars; the form shows the rate held or asks for one.
            order.currency = QStringLiteral("USD");
            if (what.endsWith(QLatin1String("held")))
                QVERIFY(f.store().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));
        }
        {
            BooksCurrency::RecordsAsStored asStored;
            QVERIFY(f.store().saveDocument(order, false));
        }
        FinancialDocument doc;
        const char* id = what.startsWith(QLatin1String("receiving")) ? "doc-LPO-202603-0001"
            : what.startsWith(QLatin1String("statement"))   ? "doc-TB-202603-0001"
                                                            : "doc-INV-202603-0001";
        QVERIFY(f.store().findDocument(WindowFixture::kTenantId, QString::fromLatin1(id), &doc));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showDocuments(w, size));
        DocumentsPage* page = a.documentsPage();
        QString cut = QStringLiteral("not shown");
        QString sideways; // a scroll area whose content is wider than its view
        QImage shot;
        auto look = [&](QWidget* shown) {
            QTest::qWait(250);
            cut = firstCutControl(shown);
            for (const QScrollArea* scroll : shown->findChildren<QScrollArea*>())
                if (scroll->isVisible() && scroll->widget()
                    && scroll->widget()->sizeHint().width() > scroll->viewport()->width() + 1)
                    sideways = scroll->widget()->objectName() + QStringLiteral(" needs %1 px of %2")
                                                                  .arg(scroll->widget()->sizeHint().width())
                                                                  .arg(scroll->viewport()->width());
            shot = grabAsShown(shown);
        };
        if (what == QLatin1String("share-menu")) {
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [&] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    watch.stop();
                    look(menu);
                    menu->close();
                }
            });
            auto* button = new QPushButton(QStringLiteral("Share"), page);
            button->move(900, 300);
            button->show();
            // On a loaded machine the menu has closed before the first look came round (three
            // tests a core): it is opened again, at most twice, as a user would.
            for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
                watch.start(20);
                page->openShareMenu(doc, button);
                watch.stop();
            }
        } else {
            // The dialog is known by its name: a reminder of the window's own that shows first on a
            // loaded machine is not the one looked at.
            const char* name = what == QLatin1String("payment")       ? "PaymentDialog"
                : what.startsWith(QLatin1String("receiving"))         ? "ReceiveGrnDialog"
                : what == QLatin1String("statement-generator")        ? "StatementGenerator"
                                                                      : "StatementPreviewDialog";
            whenModalNamed(page, QString::fromLatin1(name), [&](QDialog* d) {
                if (QTest::qWaitForWindowExposed(d))
                    look(d);
            });
            if (what == QLatin1String("payment"))
                page->openPaymentDialog(doc);
            else if (what.startsWith(QLatin1String("receiving")))
                page->openReceiveGrnDialog(doc);
            else if (what == QLatin1String("statement-generator"))
                page->openGenerateStatementDialog();
            else
                page->openFinancialStatementPreview(doc);
        }
        QCOMPARE(cut, QString());
        QCOMPARE(sideways, QString());
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("%1-%2x%3.png").arg(what).arg(size.width()).arg(size.height())));
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentsShots)
#include "tst_documentsshots.moc"
