// The bin studio: codes saved in one write (a cleared code removed), the slip's lines as a reader
// of the PDF gets them (sorted by bin ignoring case, unassigned last, one of everything in stock
// when nothing is picked, markup characters as typed), a save or a file that fails, an empty
// catalogue, a view-only role and a bin map that cannot be read.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "InventoryFixture.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "StockDialogDriver.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

int rowOf(QTableView* t, const QString& name)
{
    for (int r = 0; r < rowCount(t); ++r)
        if (cellText(t, r, 0).startsWith(name))
            return r;
    return -1;
}

QLineEdit* binOf(QTableView* t, const QString& name)
{
    return qobject_cast<QLineEdit*>(cellWidget(t, rowOf(t, name), 2));
}

QDoubleSpinBox* pickOf(QTableView* t, const QString& name)
{
    return qobject_cast<QDoubleSpinBox*>(cellWidget(t, rowOf(t, name), 3));
}

// The slip's rows as laid out on the page (each ends with its tick box), one line each.
QStringList slipRows(const QString& path)
{
    QStringList rows;
    for (const QString& line : runTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split(u'\n'))
        if (line.contains(QLatin1String("[ ]")))
            rows << line.simplified();
    return rows;
}


} // namespace

class TstBinPicking : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    QTemporaryDir dir;

    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileRegisterShows([this] { f->page().openBinPickingStudioDialog(); }, body));
    }
    // Presses export and saves the slip at path; the proposed file name comes back.
    QString exportTo(QDialog* d, const QString& path)
    {
        QString proposed;
        answerWhen<QFileDialog>([&proposed, path](QFileDialog* save) {
            proposed = save->windowTitle() + " | " + save->nameFilters().join(';') + " | "
                       + QFileInfo(save->selectedFiles().value(0)).fileName();
            chooseFile(save, path);
            static_cast<QDialog*>(save)->done(QDialog::Accepted);
        });
        clearToastsOn(d);
        buttonWith(d, "Export Sorted Picking Slip")->click();
        return proposed;
    }
    QString binMap() { return f->store().getSecret("item_bin_locations_" + InventoryFixture::kTenant); }
    // A shelf of items with their bins; "Old Stock" is inactive, "Empty Jar" has no stock.
    void shelf()
    {
        const struct
        {
            const char* name;
            const char* bin;
            double stock;
            bool active;
        } rows[] = {{"Zebra Tape", "B2", 5, true},        {"apple Crates", "a1-r2", 5, true},
                    {"Apple Boxes", "A1-R2", 5, true},    {"Mop <Large> & Co", "C<3&", 2, true},
                    {"Empty Jar", "A0", 0, true},         {"Old Stock", "", 4, false},
                    {"Cleared Shelf", "D9", 6, true}};
        for (const auto& r : rows) {
            const InventoryItem it = f->item(QString::fromUtf8(r.name), 100, [&](InventoryItem& i) {
                i.stock_qty = r.stock;
                i.is_active = r.active;
                i.sku.clear();
            });
            f->store().setItemBinLocation(InventoryFixture::kTenant, it.id, QString::fromUtf8(r.bin));
        }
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

    // With no pick quantity, one of each item in stock, inactive ones too, sorted by bin.
    void slipOfEverythingInStock()
    {
        shelf();
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath("slip.pdf");
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(rowCount(t), 7);
            QCOMPARE(cellText(t, rowOf(t, "Old Stock"), 1), QStringLiteral("4.0 pcs"));
            QCOMPARE(binOf(t, "Zebra Tape")->text(), QStringLiteral("B2"));
            binOf(t, "Cleared Shelf")->setText("   ");
            QSignalSpy changed(&f->store(), &VaultCore::dataChanged);
            QCOMPARE(exportTo(d, path), "Export Sorted Warehouse Picking Slip PDF | PDF Document (*.pdf) | "
                                        "Warehouse_Picking_Slip_2026-03-10.pdf");
            QCOMPARE(changed.count(), 1);
            QCOMPARE(toastTextsOn(d), (QStringList{"Sorted Picking Slip Exported", path}));
        });
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        for (const InventoryItem& it : f->store().getInventoryItems(InventoryFixture::kTenant, false))
            QCOMPARE(binMap().contains(it.id), it.name != QLatin1String("Cleared Shelf") && !it.bin_location.isEmpty());
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains("Duka la Mama \u2014 BIN-SORTED WAREHOUSE PICKING SLIP"), qPrintable(text));
        QVERIFY2(text.contains("Generated 10 Mar 2026 09:00"), qPrintable(text));
        // Equal bins but for case by name; no bin last; the item without stock left out.
        // Equal bins but for case by name; no bin last; the item without stock left out.
        QCOMPARE(slipRows(path), (QStringList{"1 A1-R2 Apple Boxes 1.0 pcs [ ]", "2 a1-r2 apple Crates 1.0 pcs [ ]",
                                              "3 B2 Zebra Tape 1.0 pcs [ ]", "4 C<3& Mop <Large> & Co 1.0 pcs [ ]",
                                              "5 UNASSIGNED Cleared Shelf 1.0 pcs [ ]",
                                              "6 UNASSIGNED Old Stock 1.0 pcs [ ]"}));
        QVERIFY(!text.contains("Empty Jar"));
    }

    void onePickedLineAlone()
    {
        shelf();
        const QString path = dir.filePath("one.pdf");
        withDialog([&](QDialog* d, QTableView* t) {
            pickOf(t, "Zebra Tape")->setValue(0.1);
            exportTo(d, path);
        });
        QCOMPARE(slipRows(path), QStringList{"1 B2 Zebra Tape 0.1 pcs [ ]"});
    }

    // Saved in one write; a cleared code removes the item's entry; a failed write says so.
    void saveWritesTheMapOnce_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("saved") << false;
        QTest::newRow("write fails") << true;
    }
    void saveWritesTheMapOnce()
    {
        QFETCH(bool, fails);
        shelf();
        const QString before = binMap();
        if (fails)
            QVERIFY(RawSqlite(f->dbPath())
                        .exec("CREATE TRIGGER no_bins BEFORE UPDATE ON secure_kv WHEN NEW.k LIKE 'item_bin_locations_%' "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        QString zebra;
        withDialog([&](QDialog* d, QTableView* t) {
            binOf(t, "Zebra Tape")->clear();
            binOf(t, "Old Stock")->setText("  E1-R1 ");
            QSignalSpy changed(&f->store(), &VaultCore::dataChanged);
            clearToastsOn(d);
            buttonWith(d, "Save Bin Locations")->click();
            QCOMPARE(changed.count(), fails ? 0 : 1);
            QCOMPARE(toastTextsOn(d).value(0), fails ? QStringLiteral("Not saved") : QStringLiteral("Warehouse Bin Locations Saved"));
            QCOMPARE(newestToastIsWarningOn(d), fails);
            // A failed save exports no slip either.
            if (fails)
                QCOMPARE(exportTo(d, dir.filePath("not.pdf")), QString());
        });
        QList<InventoryItem> items = f->store().getInventoryItems(InventoryFixture::kTenant, false);
        for (const InventoryItem& it : items) {
            if (it.name == QLatin1String("Zebra Tape"))
                QCOMPARE(it.bin_location, fails ? QStringLiteral("B2") : QString());
            if (it.name == QLatin1String("Old Stock"))
                QCOMPARE(it.bin_location, fails ? QString() : QStringLiteral("E1-R1"));
        }
        if (fails)
            QCOMPARE(binMap(), before);
        QVERIFY(!QFileInfo::exists(dir.filePath("not.pdf")));
    }

    void slipNotWrittenOpensNothing()
    {
        shelf();
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath("blocked.pdf");
        QVERIFY(QDir().mkpath(path));
        withDialog([&](QDialog* d, QTableView*) {
            exportTo(d, path);
            QCOMPARE(toastTextsOn(d), (QStringList{"File not saved", path}));
            QVERIFY(newestToastIsWarningOn(d));
        });
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(QFileInfo(path).isDir());
    }

    void emptyCatalogueOpensNothing()
    {
        QVERIFY(!whileDialogShows([this] { f->page().openBinPickingStudioDialog(); }, [](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"Catalog Empty", "Add products first before assigning warehouse bin codes."}));
    }

    // Below full access, or over a map that cannot be read, the slip still comes, the map is not written.
    void slipWithoutSavingCodes_data()
    {
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("view-only") << true;
        QTest::newRow("unreadable map") << false;
    }
    void slipWithoutSavingCodes()
    {
        QFETCH(bool, viewOnly);
        shelf();
        const QString key = "item_bin_locations_" + InventoryFixture::kTenant;
        if (viewOnly)
            QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        else
            QVERIFY(f->store().setSecret(key, "[\"not a map\"]"));
        const QString before = binMap();
        const QString path = dir.filePath("view.pdf");
        withDialog([&](QDialog* d, QTableView* t) {
            if (!viewOnly)
                QTRY_COMPARE(
                    toastTextsOn(d),
                    (QStringList{"Records unreadable",
                                 "Stored records could not be read (item_bin_locations_); nothing can be changed."}));
            QPushButton* save = buttonWith(d, "Save Bin Locations");
            QVERIFY(!save->isEnabled());
            QVERIFY(buttonWith(d, "Export Sorted Picking Slip")->isEnabled());
            binOf(t, "Zebra Tape")->setText("Z9");
            exportTo(d, path);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Sorted Picking Slip Exported"));
            save->setEnabled(true);
            clearToastsOn(d);
            save->click();
            QCOMPARE(toastTextsOn(d).value(0), viewOnly ? QStringLiteral("Restricted") : QStringLiteral("Not saved"));
        });
        QCOMPARE(binMap(), before);
        QVERIFY2(pdfText(path).contains("Z9"), qPrintable(pdfText(path)));
    }
};

ZUVENIKA_TEST_MAIN(TstBinPicking)
#include "tst_binpicking.moc"
