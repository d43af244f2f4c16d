// The document preview: its title and caption, the payment pill (a part-paid invoice's as its body
// says it), the receipt's narrow layout, and that the paper, the PDF and the print job come from
// the same inputs (the powered-by line, the footer text as set at opening); a PDF that cannot be
// written leaves the earlier file.
#include "KpiFixture.h"
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "ShotsOut.h"
#include "TestRegistry.h"


#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

FinancialDocument unsavedDoc(const QString& type, const QString& status, const QString& number = "DOC-7")
{
    FinancialDocument d;
    d.id = "doc-preview";
    d.tenant_id = KpiFixture::kTenant;
    d.doc_type = type;
    d.doc_number = number;
    d.status = status;
    d.grand_total = 116;
    d.tax_total = 16;
    d.subtotal = 100;
    d.payment_method.clear();
    d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(9, 15));
    DocumentLineItem line;
    line.name = "Maize Flour 2kg";
    line.quantity = 1;
    line.unit_price = 116;
    d.line_items = {line};
    return d;
}

QString labelText(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

QString pillText(QWidget* preview)
{
    QStringList texts;
    if (QWidget* pill = preview->findChild<QWidget*>("KpiPreviewPill"))
        for (QLabel* l : pill->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
    return texts.join(u' ');
}

} // namespace

class TstDocumentPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void header_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pill");
        QTest::newRow("proforma") << "proforma_invoice"
                                  << "sent"
                                  << "PROFORMA INVOICE — DOC-7"
                                  << "Unpaid";
        QTest::newRow("receipt not marked paid") << "receipt"
                                                 << "draft"
                                                 << "RECEIPT — DOC-7"
                                                 << "Paid";
        QTest::newRow("void receipt") << "receipt"
                                      << "void"
                                      << "RECEIPT — DOC-7"
                                      << "Paid";
        // As its body says PARTIAL.
        QTest::newRow("partial invoice") << "invoice"
                                         << "partial"
                                         << "INVOICE — DOC-7"
                                         << "Part Paid";
        QTest::newRow("paid invoice") << "invoice"
                                      << "paid"
                                      << "INVOICE — DOC-7"
                                      << "Paid";
        QTest::newRow("void invoice") << "invoice"
                                      << "void"
                                      << "INVOICE — DOC-7"
                                      << "Cancelled";
    }
    void header()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(QString, pill);
        KpiFixture f;
        QVERIFY(f.open());
        withPreview(f.store(), unsavedDoc(type, status), [&](DocumentPreviewDialog* p) {
            QCOMPARE(p->windowTitle(), title);
            QCOMPARE(labelText(p, "SectionTitle"), QString(title).replace(" — ", " · "));
            QCOMPARE(labelText(p, "Caption"), QStringLiteral("Walk-in Customer  ·  Cash  ·  Tue, 10 Mar 2026 · 09:15"));
            QCOMPARE(pillText(p), pill);
            // A receipt is laid out as the narrow roll, anything else as a full page.
            QCOMPARE(p->pageHtml().contains("ITEM / QTY"), type == QLatin1String("receipt"));
        });
    }

    // A figure is never broken across lines on the page as the preview shows it at its own size
    // and at its smallest: a seven-digit line total split at its comma, or the grand total's
    // currency above its number.
    void aFigureStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(720, 680), QSize(560, 480)}) {
            const QByteArray at = QByteArray::number(size.width()) + " wide";
            QTest::newRow("the line total, " + at) << "2,340,000.00" << size;
            QTest::newRow("the grand total, " + at) << "KES 2,340,000.00" << size;
        }
    }
    void aFigureStaysOnOneLine()
    {
        QFETCH(QString, figure);
        QFETCH(QSize, size);
        KpiFixture f;
        QVERIFY(f.open());
        FinancialDocument d = unsavedDoc("invoice", "unpaid", "INV-202612-0001");
        d.line_items[0].name = "BLD-IPC-0001 \u2014 Certified BOQ Works & Variations Less 10.0% Retention";
        d.line_items[0].unit_price = 2340000;
        d.subtotal = d.grand_total = 2340000;
        d.tax_total = 0;
        withPreview(f.store(), d, [&](DocumentPreviewDialog* p) {
            p->resize(size);
            p->show();
            QVERIFY(QTest::qWaitForWindowExposed(p));
            auto* browser = p->findChild<QTextBrowser*>("KpiPreviewBrowser");
            QVERIFY(browser);
            QTextDocument* page = browser->document();
            page->documentLayout()->documentSize();
            const QTextCursor found = page->find(figure);
            QVERIFY2(!found.isNull(), qPrintable(figure));
            const QTextLayout* layout = found.block().layout();
            const int start = found.selectionStart() - found.block().position();
            const int end = found.selectionEnd() - found.block().position() - 1;
            QCOMPARE(layout->lineForTextPosition(end).lineNumber(), layout->lineForTextPosition(start).lineNumber());
            QVERIFY(saveShotIfAsked(grabAsShown(p), QStringLiteral("preview-figures-%1.png").arg(size.width())));
        });
    }

    void captionNamesTheParty()
    {
        KpiFixture f;
        QVERIFY(f.open());
        FinancialDocument d = unsavedDoc("invoice", "sent");
        d.customer_name = "Wanjiku <Stores>";
        d.payment_method = "M-Pesa";
        d.created_at = "not a time";
        withPreview(f.store(), d, [&](DocumentPreviewDialog* p) {
            QCOMPARE(labelText(p, "Caption"), QStringLiteral("Wanjiku <Stores>  ·  M-Pesa  ·  "));
        });
    }

    // The PDF is the document's own page (a receipt's roll, an invoice's A4); a document without a
    // number proposes Document.pdf.
    void savePdf_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<bool>("roll");
        QTest::newRow("receipt") << "receipt"
                                 << "RCP-9"
                                 << "RCP-9.pdf" << true;
        QTest::newRow("invoice without a number") << "invoice"
                                                  << ""
                                                  << "Document.pdf" << false;
    }
    void savePdf()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QString, proposed);
        QFETCH(bool, roll);
        KpiFixture f;
        QVERIFY(f.open());
        const QString path = dir.filePath(type + ".pdf");
        withPreview(f.store(), unsavedDoc(type, "paid", number), [&](DocumentPreviewDialog* p) {
            QString asked, caption;
            answerSave(path, &asked, &caption);
            p->savePdf();
            QCOMPARE(asked, proposed);
            QCOMPARE(caption, QStringLiteral("Save Document as PDF | PDF Files (*.pdf)"));
            QCOMPARE(toastTextsOn(p), (QStringList{"PDF saved", path}));
        });
        const QSizeF page = pdfPageSizePoints(path);
        QVERIFY2(roll ? page.width() < 300 : qAbs(page.width() - 595.3) < 2, qPrintable(QString::number(page.width())));
        QVERIFY(pdfText(path).contains("Maize Flour 2kg"));
    }

    // The powered-by line shows or not alike on the paper, in the PDF and in the print job.
    void poweredByLineEverywhere_data()
    {
        QTest::addColumn<QString>("setting"); // empty: never set
        QTest::addColumn<bool>("shown");
        QTest::newRow("setting missing") << "" << true;
        QTest::newRow("hidden") << "true" << false;
        QTest::newRow("anything else") << "yes" << true;
    }
    void poweredByLineEverywhere()
    {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        KpiFixture f;
        QVERIFY(f.open());
        if (!setting.isEmpty())
            f.store().setSecret("hide_quellarocode_footer", setting);
        QTemporaryDir jobs;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(jobs.path(), true));
        const QString path = dir.filePath("credit.pdf");
        withPreview(f.store(), unsavedDoc("invoice", "sent"), [&](DocumentPreviewDialog* p) {
            QCOMPARE(p->pageHtml().contains("Powered by"), shown);
            answerSave(path);
            p->savePdf();
            p->print();
        });
        QCOMPARE(targets->dialogTitles, QStringList{"Print DOC-7"});
        QCOMPARE(pdfText(path).contains("Powered by"), shown);
        QCOMPARE(pdfText(targets->dialogPdf()).contains("Powered by"), shown);
    }

    // A footer changed while a preview is open reaches the next opening, on paper and in the PDF.
    void footerTextAtEachOpening()
    {
        KpiFixture f;
        QVERIFY(f.open());
        const FinancialDocument d = unsavedDoc("receipt", "paid");
        withPreview(f.store(), d, [&](DocumentPreviewDialog* p) {
            QVERIFY(p->pageHtml().contains("Thank you for your business!"));
            f.store().setSecret("receipt_footer", "Karibu tena & asante");
            QVERIFY(!p->pageHtml().contains("Karibu tena"));
        });
        const QString path = dir.filePath("footer.pdf");
        withPreview(f.store(), d, [&](DocumentPreviewDialog* p) {
            QVERIFY(p->pageHtml().contains("Karibu tena &amp; asante"));
            answerSave(path);
            p->savePdf();
        });
        QVERIFY(pdfText(path).contains("Karibu tena & asante"));
    }

    // A PDF that cannot be written: the warning, the earlier file untouched, the preview still open.
    void unwritablePdf()
    {
        KpiFixture f;
        QVERIFY(f.open());
        const QString path = dir.filePath("earlier.pdf");
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("%PDF-1.4 earlier copy");
        }
        QVERIFY(QDir().mkpath(path + ".part"));
        withPreview(f.store(), unsavedDoc("invoice", "sent"), [&](DocumentPreviewDialog* p) {
            answerSave(path);
            p->savePdf();
            QCOMPARE(toastTextsOn(p),
                     (QStringList{"Could not save PDF", "Check write permissions for the selected folder."}));
            QVERIFY(newestToastIsWarningOn(p));
            QVERIFY(p->isVisible());
        });
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("%PDF-1.4 earlier copy"));
        QDir(path + ".part").removeRecursively();
    }

    // From the dialog: View and a double-click open the row's document; without a store nothing opens.
    void rowsOpenThePreview()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("RCP-1", "receipt", "paid", 116);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::TodaySales);
        QString title;
        whenModalShows<DocumentPreviewDialog>([&](DocumentPreviewDialog* p) {
            title = p->windowTitle();
            p->accept();
        });
        a.button(0, " View")->click();
        QCOMPARE(title, QStringLiteral("RECEIPT — RCP-1"));
        title.clear();
        whenModalShows<DocumentPreviewDialog>([&](DocumentPreviewDialog* p) {
            title = p->windowTitle();
            p->accept();
        });
        emit a.table()->doubleClicked(a.model()->index(0, 3));
        QCOMPARE(title, QStringLiteral("RECEIPT — RCP-1"));

        KpiDetailDialog::showDocumentPreview(nullptr, nullptr, FinancialDocument());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentPreview)
#include "tst_documentpreview.moc"
