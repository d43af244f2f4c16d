// The label studio: the rows of an item with variants (inherited codes and prices, 4 copies each
// from its row), a new code for an item without one, the copies' range and the queue buttons, an
// empty queue, and the export handing the queue in order to the PDF (or saying it was not saved).
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "InventoryFixture.h"
#include "OutputReaders.h"
#include "StockDialogDriver.h"

#include "core/BarcodeGenerator.h"
#include "pages/inventory/BarcodeStudioDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks the label studio through its table, buttons, toasts and exported PDF. Every test starts
// on a fresh fixture from init, stores its items, and then opens the dialog with withStudio, whose
// callback runs while the dialog is shown. Small readers turn the dialog into plain text, so a
// whole table or queue is compared in one step. Checks of the written file come after the
// callback, once the dialog is done.
ProductVariant variant(const QString& name, const QString& sku, const QString& barcode, double price)
{
    ProductVariant v;
    // The id is the name in lower case, so variants of one item need names that differ in more
    // than letter case.
    v.id = name.toLower();
    v.name = name;
    v.sku = sku;
    v.barcode = barcode;
    v.unit_price = price;
    v.stock_qty = 5;
    return v;
}

// Each row as "name | code | price | copies".
QStringList rowsOf(QDialog* d)
{
    auto* t = d->findChild<QTableWidget*>();
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << QStringLiteral("%1 | %2 | %3 | %4")
                   .arg(t->item(r, 0)->text(), t->item(r, 1)->text(), t->item(r, 2)->text())
                   .arg(qobject_cast<QSpinBox*>(t->cellWidget(r, 3))->value());
    return out;
}

// The text must match to the blank, which is why callers write the two leading blanks of the
// export and print buttons. Null when no button matches.
QPushButton* button(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Found by its opening words because the count after them changes; without such a label the empty
// string makes the comparison fail.
QString totalText(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1String("Total labels queued")))
            return l->text();
    return QString();
}

} // namespace

class TstBarcodeStudio : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Each variant tries another fallback. S has its own code and price. M has neither and is
    // expected with the item's barcode and KES 750, not the 800 the item is created with. L has a
    // price and a SKU but no barcode, and takes the item's barcode before its own SKU.
    InventoryItem shirt()
    {
        return f->item("T-Shirt", 800, [](InventoryItem& it) {
            it.sku = "TS";
            it.barcode = "6160000000017";
            it.variants = {variant("S", "TS-S", "6160000000024", 750), variant("M", "", "", 0),
                           variant("L", "TS-L", "", 900)};
        });
    }
    // A null item opens the studio as the toolbar does, with no item chosen. The QVERIFY fails the
    // test when no dialog appears, but it returns only from this helper, so the caller's next
    // lines still run.
    void withStudio(const InventoryItem* item, const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows([&] { f->page().openBarcodeStudioDialog(item); }, body));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void rowsOfAnItemWithVariants()
    {
        // Bread has no barcode, so its label falls back to the SKU; as it is not the item the
        // studio is opened for, it starts with no copies.
        f->item("Bread", 60, [](InventoryItem& it) { it.sku = "BR-1"; });
        const InventoryItem item = shirt();
        withStudio(&item, [](QDialog* d) {
            QCOMPARE(rowsOf(d), (QStringList{"Bread | BR-1 | KES 60.00 | 0", "T-Shirt (S) | 6160000000024 | KES 750.00 | 4",
                                            "T-Shirt (M) | 6160000000017 | KES 750.00 | 4",
                                            "T-Shirt (L) | 6160000000017 | KES 900.00 | 4"}));
            // Three variants at 4 copies each; Bread adds none.
            QCOMPARE(totalText(d), QStringLiteral("Total labels queued: 12 sticker(s)"));
            QCOMPARE(d->findChild<QTableWidget*>()->currentRow(), 3); // the item's last row
        });
        // From the toolbar every row starts at one copy.
        withStudio(nullptr, [](QDialog* d) { QCOMPARE(totalText(d), QStringLiteral("Total labels queued: 4 sticker(s)")); });
    }

    void itemWithoutCodeGetsANewOneEachOpening()
    {
        // The only item stored, so its label is row 0 of the table.
        const InventoryItem plain = f->item("Mandazi", 10);
        QStringList codes;
        for (int i = 0; i < 2; ++i)
            withStudio(&plain, [&](QDialog* d) { codes << d->findChild<QTableWidget*>()->item(0, 1)->text(); });
        for (const QString& code : codes) {
            // 13 digits with the 616 prefix; the line below recomputes the check digit from the
            // first 12 and compares it with the last.
            QVERIFY2(code.size() == 13 && code.startsWith("616"), qPrintable(code));
            QCOMPARE(BarcodeGenerator::ean13CheckDigit(code.left(12)), code.right(1).toInt());
        }
        // As the code is not stored with the item, a second opening has nothing to reuse and must
        // make another.
        QVERIFY(codes[0] != codes[1]);
        QVERIFY(f->stored(plain.id).barcode.isEmpty()); // the item itself keeps no code
    }

    void copiesAndQueueButtons()
    {
        const InventoryItem item = shirt();
        withStudio(&item, [](QDialog* d) {
            auto* spin = d->findChildren<QSpinBox*>().value(0);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 500);
            // One copy for each of the shirt's three rows.
            button(d, "1 Copy Each")->click();
            QCOMPARE(totalText(d), QStringLiteral("Total labels queued: 3 sticker(s)"));
            button(d, "Clear All (0)")->click();
            QCOMPARE(totalText(d), QStringLiteral("Total labels queued: 0 sticker(s)"));
            // Rows with zero copies yield no job at all, rather than jobs of zero copies.
            QVERIFY(qobject_cast<BarcodeStudioDialog*>(d)->jobs().isEmpty());
            button(d, "  Export Vector PDF")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"No Copies Selected", "Set at least 1 sticker copy to export."}));
            // Without this the export's toast would still be in the list compared for the print
            // button.
            clearToastsOn(d);
            button(d, "  Print Labels")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"No Copies Selected", "Set at least 1 sticker copy to print."}));
        });
    }

    void noProductsOpensNothing()
    {
        // False from whileDialogShows is the wanted result: no dialog came up, and the message
        // appears on the page instead.
        QVERIFY(!whileDialogShows([this] { f->page().openBarcodeStudioDialog(nullptr); }, [](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"No Products Found", "Add at least one product to generate barcode stickers."}));
    }

    // The queue goes to the PDF expanded and in order: thermal labels one per page, shelf tags
    // with the wholesale line.
    void exportWritesTheQueue_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        // One label a page, so 2 + 3 copies make 5 pages; the shelf tags below fit the same 5 on
        // one.
        QTest::newRow("thermal") << 2 << 5 << "T-Shirt (S)";
        QTest::newRow("shelf tags") << 3 << 1 << "Wholesale (6+ pcs): KES 90.00";
    }
    void exportWritesTheQueue()
    {
        QFETCH(int, format);
        QFETCH(int, pages);
        QFETCH(QString, text);
        f->item("Sugar 1kg", 100, [](InventoryItem& it) {
            it.sku = "SG-1";
            // Price and least quantity together give the "Wholesale (6+ pcs): KES 90.00" line that
            // the shelf tag row looks for.
            it.wholesale_price = 90;
            it.wholesale_min_qty = 6;
        });
        const InventoryItem item = shirt();
        QTemporaryDir dir;
        const QString path = dir.filePath("labels.pdf");
        withStudio(&item, [&](QDialog* d) {
            d->findChild<QComboBox*>()->setCurrentIndex(format);
            auto spins = d->findChildren<QSpinBox*>();
            spins[0]->setValue(2); // Sugar 1kg, then the shirt's rows: 3 S, no M, no L
            spins[1]->setValue(3);
            spins[2]->setValue(0);
            spins[3]->setValue(0);
            QStringList queue;
            // A job stands for a row with its number of copies, so the 5 labels are 2 jobs, and
            // the rows set to 0 are left out.
            for (const BarcodeLabelJob& job : qobject_cast<BarcodeStudioDialog*>(d)->jobs())
                queue << job.item.name + " x" + QString::number(job.copies);
            QCOMPARE(queue, (QStringList{"Sugar 1kg x2", "T-Shirt (S) x3"}));
            // Set up before the click, since the file dialog opens during it.
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                QCOMPARE(save->windowTitle(), QStringLiteral("Export Barcode Stickers PDF"));
                chooseFile(save, path);
                // done is protected in QFileDialog but public in QDialog, so the call goes through
                // the base; being virtual, it still runs the file dialog's own version.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            }, d);
            button(d, "  Export Vector PDF")->click();
        });
        // A successful export reports on the page; the failed one below reports on the dialog and
        // leaves the page without a toast.
        QCOMPARE(f->toasts(), (QStringList{"Barcode Sheet Exported", path}));
        QCOMPARE(pdfPages(path), pages);
        QVERIFY2(pdfText(path).contains(text), qPrintable(pdfText(path)));
    }

    void failedWriteSaysFileNotSaved()
    {
        const InventoryItem item = shirt();
        QTemporaryDir dir;
        // The folder "gone" is never created, so the file cannot be opened for writing.
        const QString path = dir.filePath("gone/labels.pdf");
        withStudio(&item, [&](QDialog* d) {
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            }, d);
            button(d, "  Export Vector PDF")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"File not saved", path}));
            QVERIFY(newestToastIsWarningOn(d));
        });
        QVERIFY(f->toasts().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstBarcodeStudio)
#include "tst_barcodestudio.moc"
