// Stock transfers from the page: direction, numbering and the proposed note file, the note's text
// as a reader of the PDF gets it, the entries that keep the dialog open, a stored list that cannot
// be read, and a note that could not be written.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "InventoryFixture.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "ShotsOut.h"
#include "StockDialogDriver.h"

#include "store/stock/StockTransferRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Fills in the transfer dialog as a user would and checks stock, stored transfers, toasts and the
// PDF note. Tests that expect success go through transfer(), which fills the dialog, sets the
// note's checkbox, prepares the answer to the save dialog, presses the button and requires the
// dialog to close. Tests that expect a refusal open the dialog themselves, because it has to stay
// open. The fixture is new for every test, so numbering starts again at TRF-0001.
void setQty(QDialog* d, const QString& name, double qty)
{
    // Quantities are spin boxes in column 3. A name that matches no row changes nothing and
    // reports nothing, so a misspelled item shows up later as a wrong stock or toast.
    auto* t = d->findChild<QTableWidget*>();
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == name)
            qobject_cast<QDoubleSpinBox*>(t->cellWidget(r, 3))->setValue(qty);
}

QLineEdit* toField(QDialog* d)
{
    // The destination is recognised by its placeholder, which starts with "e.g. ". If that wording
    // changes, this returns null and the callers have no field to type into.
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText().startsWith(QLatin1String("e.g. ")))
            return e;
    return nullptr;
}

QPushButton* okOf(QDialog* d)
{
    return d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
}

} // namespace

class TstStockTransfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    // Belongs to the test object and outlives the single test, unlike the fixture. Each test
    // therefore writes under a file name of its own.
    QTemporaryDir dir;

    InventoryItem stocked(const QString& name, double stock, double cost = 40, const QString& sku = "SKU")
    {
        return f->item(name, 100, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.cost_price = cost;
            it.sku = sku;
        });
    }
    // Fills and completes the dialog; the note, when asked for, is saved at notePath (the
    // proposed file name is returned through proposed).
    void transfer(const std::function<void(QDialog*)>& fill, const QString& notePath = QString(),
                  QString* proposed = nullptr)
    {
        QVERIFY(whileDialogShows([this] { f->page().openStockTransferDialog(); },
                                 [&](QDialog* d) {
                                     // The fields are filled first, since pressing the button
                                     // checks them at once.
                                     fill(d);
                                     // Set in both directions, so the test does not depend on the
                                     // checkbox's initial state.
                                     d->findChild<QCheckBox*>()->setChecked(!notePath.isEmpty());
                                     // The answer has to be waiting before the button is pressed:
                                     // the save dialog comes up during that press and would
                                     // otherwise find nobody to close it.
                                     if (!notePath.isEmpty())
                                         answerWhen<QFileDialog>([=](QFileDialog* save) {
                                             QCOMPARE(save->windowTitle(), QStringLiteral("Save Stock Transfer Note PDF"));
                                             QCOMPARE(save->nameFilters(), QStringList{"PDF Documents (*.pdf)"});
                                             // The proposed name must be read before chooseFile
                                             // replaces the selection with notePath.
                                             if (proposed)
                                                 *proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                                             chooseFile(save, notePath);
                                             // done() is protected in QFileDialog but public in
                                             // QDialog. The cast makes the call compile, and being
                                             // virtual it still runs QFileDialog's version.
                                             static_cast<QDialog*>(save)->done(QDialog::Accepted);
                                         });
                                     pressAndAnswer(okOf(d), "Complete");
                                     // Completing must close the dialog, so a fill that the page
                                     // refuses fails here.
                                     QVERIFY(!d->isVisible());
                                 }));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        QVERIFY(dir.isValid());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void directionNumberAndNote()
    {
        const InventoryItem flour = stocked("Flour", 3);
        // Must exist before the transfer, so that the opening of the finished note is recorded
        // here.
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath("first.pdf");
        QString proposed;
        transfer([](QDialog* d) {
            // More than the 3 in stock is asked for; the stock must end at 0, not at -2.
            setQty(d, "Flour", 5);
            // The blanks around the name are there to be trimmed; the toast below expects "Kisumu
            // Branch" without them.
            toField(d)->setText("  Kisumu Branch ");
        }, path, &proposed);
        QCOMPARE(f->stored(flour.id).stock_qty, 0.0);
        QCOMPARE(proposed, QStringLiteral("TRF-0001_TransferNote.pdf"));
        QCOMPARE(f->toasts(),
                 (QStringList{"Stock Transfer Completed \u2014 TRF-0001", "Duka la Mama \u2014 Main Store \u2192 Kisumu Branch"}));
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), "transfer-note.png"));

        // No path is passed, so no note is asked for and no save dialog is awaited.
        transfer([](QDialog* d) {
            // Index 1 is the inbound direction: the stock rises from 0 to 2.5, and the stored
            // record says "inbound".
            d->findChild<QComboBox*>()->setCurrentIndex(1);
            setQty(d, "Flour", 2.5);
            toField(d)->setText("Main Warehouse");
        });
        QCOMPARE(f->stored(flour.id).stock_qty, 2.5);
        const QList<StockTransferRecord> stored = f->store().getStockTransfers(InventoryFixture::kTenant);
        // The list comes newest first, so the second transfer is at the front.
        QCOMPARE(stored.first().transfer_number, QStringLiteral("TRF-0002"));
        QCOMPARE(stored.first().direction, QStringLiteral("inbound"));
    }

    // Retail price for an item without cost, dashes for an empty SKU and empty notes, and names
    // with markup characters printed as they are.
    void noteTextAsRead()
    {
        // With no cost the note falls back on the retail price: 2 x 250 = 500.
        f->item("Salt & <Pepper> Mix", 250, [](InventoryItem& it) {
            it.cost_price = 0;
            it.sku.clear();
        });
        const QString path = dir.filePath("note.pdf");
        transfer([](QDialog* d) {
            setQty(d, "Salt & <Pepper> Mix", 2);
            toField(d)->setText("Mombasa");
        }, path);
        // simplified() turns line breaks and runs of blanks into single spaces, so the table row
        // can be matched as one string wherever the PDF text breaks.
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains("STOCK TRANSFER NOTE \u00B7 TRF-0001"), qPrintable(text));
        // The dash in front of the name stands for the empty SKU.
        QVERIFY2(text.contains("\u2014 Salt & <Pepper> Mix 2.0 pcs KES 500.00"), qPrintable(text));
        QVERIFY2(text.contains("Total Transfer Value: KES 500.00"), qPrintable(text));
        QVERIFY2(text.contains("Notes: \u2014"), qPrintable(text));
        QVERIFY2(text.contains("Direction: OUTBOUND"), qPrintable(text));
        QVERIFY2(text.contains("Dispatched By (Sign & Date)"), qPrintable(text));
    }

    void entriesThatKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("to");
        // The item that gets a quantity of 1. Empty means that no item has a quantity.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("no destination")
            << "   " << "Flour" << QStringList{"Destination Required", "Enter the receiving branch or location."};
        QTest::newRow("no quantity")
            << "Kisumu" << "" << QStringList{"No Items Selected", "Enter a transfer quantity greater than zero."};
        QTest::newRow("item with variants")
            << "Kisumu" << "T-Shirt"
            << QStringList{"Not saved", "'T-Shirt' has variants: its stock changes per variant."};
    }
    void entriesThatKeepTheDialogOpen()
    {
        QFETCH(QString, to);
        QFETCH(QString, item);
        QFETCH(QStringList, toast);
        const InventoryItem flour = stocked("Flour", 10);
        f->item("T-Shirt", 900, [](InventoryItem& it) {
            ProductVariant v;
            v.id = "v1";
            v.name = "Small";
            v.stock_qty = 6;
            it.variants = {v};
        });
        QVERIFY(whileDialogShows([this] { f->page().openStockTransferDialog(); }, [&](QDialog* d) {
            // Flour starts at 4 in every row. "No quantity" puts it back to 0, "no destination"
            // lowers it to 1, and the variants row keeps 4 beside one T-Shirt. In that last row
            // Flour alone could have been moved, so its unchanged stock shows that nothing was
            // saved in part.
            setQty(d, "Flour", 4);
            if (item.isEmpty())
                setQty(d, "Flour", 0);
            else
                setQty(d, item, 1);
            toField(d)->setText(to);
            pressAndAnswer(okOf(d), "Complete");
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d), toast);
            // The destination stays exactly as typed, blanks included.
            QCOMPARE(toField(d)->text(), to);
        }));
        QCOMPARE(f->stored(flour.id).stock_qty, 10.0);
        QVERIFY(f->store().getStockTransfers(InventoryFixture::kTenant).isEmpty());
    }

    void unreadableListIsLeftAsItIs()
    {
        const InventoryItem flour = stocked("Flour", 10);
        const QString key = "stock_transfers_" + InventoryFixture::kTenant;
        // JSON cut off in the middle, so the stored list exists but cannot be parsed.
        QVERIFY(f->store().setSecret(key, "[{\"id\":"));
        QVERIFY(whileDialogShows([this] { f->page().openStockTransferDialog(); }, [&](QDialog* d) {
            // Polls until the toast is there, as it may come after the dialog is shown. value(0)
            // gives an empty string until then.
            QTRY_COMPARE(toastTextsOn(d).value(0), QStringLiteral("Records unreadable"));
            QVERIFY(!okOf(d)->isEnabled());
            // Reached anyway, the store refuses.
            okOf(d)->setEnabled(true);
            setQty(d, "Flour", 4);
            toField(d)->setText("Kisumu");
            // Removes the warning from opening, so the comparison below sees just the toasts of
            // the refused attempt.
            clearToastsOn(d);
            pressAndAnswer(okOf(d), "Complete");
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d),
                     (QStringList{"Not saved", "Stored records could not be read (stock_transfers_); nothing was changed."}));
        }));
        // The broken text must survive as it was. Treating it as an empty list and saving the new
        // transfer would overwrite whatever could still be recovered.
        QCOMPARE(f->store().getSecret(key), QStringLiteral("[{\"id\":"));
        QCOMPARE(f->stored(flour.id).stock_qty, 10.0);
    }

    void noteNotWrittenOpensNothing()
    {
        stocked("Flour", 10);
        RecordingUrlHandler opened({QStringLiteral("file")});
        // A folder where the file should go: the write cannot replace it.
        const QString path = dir.filePath("blocked.pdf");
        QVERIFY(QDir().mkpath(path));
        transfer([](QDialog* d) {
            setQty(d, "Flour", 1);
            toField(d)->setText("Kisumu");
        }, path);
        // The first two strings are the title and text of the completed transfer, which stands
        // even though its note failed. What follows is the report about the file.
        QCOMPARE(f->toasts().mid(2), (QStringList{"File not saved", path}));
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(QFileInfo(path).isDir());
    }
};

ZUVENIKA_TEST_MAIN(TstStockTransfer)
#include "tst_stocktransfer.moc"
