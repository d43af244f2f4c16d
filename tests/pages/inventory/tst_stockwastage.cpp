// The write-off register: the pre-check, stock limits (a tracked item, an untracked one), the cost
// that is written off and its journal, the register's rows, the certificate as a reader sees its
// text, and the failures that change nothing or save no file.
#include "InventoryFixture.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "RegisterFormFinder.h"
#include "ShotsOut.h"
#include "StockDialogDriver.h"
#include "TestRegistry.h"
#include "ModalDriver.h"

#include "store/families/stock/StockWastageRecord.h"
#include "store/ledger/JournalEntry.h"
#include "store/settings/TenantConfig.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Records write-offs through the register dialog and checks the stock, the wastage record, the
// journal and the certificate that follow. writeOff fills the form and clicks its button, and the
// tests then read toasts and register rows while the dialog is still open. Stored data is compared
// after it has closed. The certificate is tested in two ways: through the register's button with
// an answered save dialog, and by calling the page's export with a record built by hand.
class TstStockWastage : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    // Shared by all tests of this object, so the PDF names differ from test to test.
    QTemporaryDir dir;

    bool withDialog(const std::function<void(QDialog*)>& body)
    {
        // The result is returned and not verified here, because with an empty catalogue the right
        // outcome is that no dialog shows.
        return whileDialogShows([this] { f->page().openStockWastageDialog(); }, body);
    }
    void writeOff(QDialog* d, const InventoryItem& item, double qty, const QString& reason = "expired",
                  const QString& notes = QString())
    {
        // The form's widgets are found by texts they contain, and the entries are then chosen by
        // their data: the item's id and the reason's key. A changed label breaks the lookup, not
        // the choice.
        selectData(comboHolding(d, " on hand \u00B7 Cost "), item.id);
        selectData(comboHolding(d, "Expired Batch / Shelf-Life"), reason);
        boxWithPrefix(d, "Write-Off Qty: ")->setValue(qty);
        editWithPlaceholder(d, "witness name")->setText(notes);
        // Earlier toasts are cleared just before the click, so what a test reads afterwards comes
        // from this write-off.
        clearToastsOn(d);
        buttonWith(d, "Record Write-Off")->click();
    }
    InventoryItem priced(const QString& name, double stock, double cost, double price, bool tracked = true)
    {
        return f->item(name, price, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.cost_price = cost;
            it.track_inventory = tracked;
        });
    }
    QList<JournalEntry> journals() { return f->store().getJournalEntries(InventoryFixture::kTenant); }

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

    void emptyCatalogueOpensNothing()
    {
        QVERIFY(!withDialog([](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"Catalog Empty", "Add at least one inventory item first."}));
    }

    void stockLimits_data()
    {
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<double>("stockAfter");
        // 5 units are asked for with 3 in stock. A tracked item refuses that outright and keeps
        // its 3.
        QTest::newRow("tracked: refused")
            << true << QStringList{"Write-Off Blocked", "Write-off quantity exceeds current stock on hand."} << 3.0;
        // An untracked item accepts the same 5, and its stock stops at 0 instead of going to -2.
        // The toast still names the full 5.0 written off.
        QTest::newRow("untracked: down to nothing")
            << false << QStringList{"Write-Off Recorded \u2014 WST-0001", "Deducted 5.0 pcs & posted GL JRN-0001."} << 0.0;
    }
    void stockLimits()
    {
        QFETCH(bool, tracked);
        QFETCH(QStringList, toast);
        QFETCH(double, stockAfter);
        const InventoryItem milk = priced("Milk 500ml", 3, 40, 65, tracked);
        QVERIFY(withDialog([&](QDialog* d) {
            writeOff(d, milk, 5);
            QStringList shown = toastTextsOn(d);
            // The real entry number is replaced by the fixed one in the data row, so the whole
            // toast can be compared. For the tracked item no journal exists, so there is nothing
            // to replace.
            if (!tracked) // the journal's number is the store's to give
                shown[1].replace(journals().value(0).entry_number, QStringLiteral("JRN-0001"));
            QCOMPARE(shown, toast);
        }));
        QCOMPARE(f->stored(milk.id).stock_qty, stockAfter);
        // The refused write-off must leave no record behind, not even one without a journal.
        QCOMPARE(f->store().getStockWastageRecords(InventoryFixture::kTenant).size(), tracked ? 0u : 1u);
    }

    // Without a cost the write-off takes 65 % of the price, and a value of nothing posts no journal.
    void costAndJournal_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("costCell");
        QTest::addColumn<int>("journalCount");
        // 2 jars x 100 x 0.65 = 130.
        QTest::newRow("retail 100") << 100.0 << "KES 130.00" << 1;
        // Without cost or price the value is 0. The write-off is still recorded and the stock
        // still falls, but no journal is posted.
        QTest::newRow("no price at all") << 0.0 << "KES 0.00" << 0;
    }
    void costAndJournal()
    {
        QFETCH(double, price);
        QFETCH(QString, costCell);
        QFETCH(int, journalCount);
        const InventoryItem jar = priced("Honey Jar", 10, 0, price);
        QVERIFY(withDialog([&](QDialog* d) {
            writeOff(d, jar, 2, "spoilage_kitchen", "Seal broken");
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("WST-0001"));
            // One cell joins the item, the label belonging to the reason key, and the typed notes.
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Honey Jar \u00B7 [Kitchen / Perishable Spoilage] \u2014 Seal broken"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("2.00 pcs"));
            QCOMPARE(cellText(t, 0, 3), costCell);
            const StockWastageRecord r = f->store().getStockWastageRecords(InventoryFixture::kTenant).front();
            // The journal number follows the approver when one was posted; otherwise the approver
            // stands alone, without a trailing separator.
            QCOMPARE(cellText(t, 0, 4), journalCount ? r.approved_by + QStringLiteral(" \u00B7 ") + r.journal_number
                                                         : r.approved_by);
            QVERIFY(!r.approved_by.isEmpty());
            // The fallback cost is stored per unit in the record, 65 for a price of 100, and not
            // just worked out for display.
            QCOMPARE(r.unit_cost, price * 0.65);
        }));
        QCOMPARE(f->stored(jar.id).stock_qty, 8.0);
        const QList<JournalEntry> posted = journals();
        QCOMPARE(posted.size(), journalCount);
        if (journalCount) {
            QCOMPARE(posted[0].total_debit, 130.0);
            QCOMPARE(posted[0].lines.size(), 2);
            // The two codes are joined without a separator: 6600 is debited and 1200 credited,
            // each with the full 130.
            QCOMPARE(posted[0].lines[0].account_code + posted[0].lines[1].account_code, QStringLiteral("66001200"));
            QCOMPARE(posted[0].lines[0].debit, 130.0);
            QCOMPARE(posted[0].lines[1].credit, 130.0);
        }
    }

    // The register's button proposes WST-0001_Certificate.pdf and opens the checked file.
    void certificateFromTheRegister()
    {
        const InventoryItem jar = priced("Honey Jar", 10, 40, 90);
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath("cert.pdf");
        QString proposed;
        QVERIFY(withDialog([&](QDialog* d) {
            writeOff(d, jar, 1);
            // Prepared before the click below, because the save dialog opens during that click.
            // The proposed name is read before the test chooses its own path.
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                QCOMPARE(save->windowTitle(), QStringLiteral("Export Stock Write-Off Certificate PDF"));
                QCOMPARE(save->nameFilters(), QStringList{"PDF Document (*.pdf)"});
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            clearToastsOn(d);
            // Column 5 holds a container widget with the export button inside it.
            cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"Certificate Exported", path}));
        }));
        QCOMPARE(proposed, QStringLiteral("WST-0001_Certificate.pdf"));
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(pdfText(path).contains(QLatin1String("WST-0001")));
    }

    // The certificate's text as a reader copies it: the minute of the stored time, the default
    // heading and notes, "Posted" without a journal, markup characters as typed.
    void certificateText_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("shown");
        // Expects 09:15 for a stored 09:15:30.120Z: the seconds are cut off, not rounded, and the
        // hour is not shifted. The amount is 2.5 x 500 = 1,250.
        QTest::newRow("defaults") << ""
                                  << QStringList{"Zuvenika Rovez Enterprise", "2025-03-01 09:15",
                                                 "Verified physical destruction / write-off.", "GL Journal Entry: Posted", "SPOILAGE_KITCHEN",
                                                 "KES 1,250.00"};
        // Besides markup, the notes contain "%2". Text filled in by successive arg() calls could
        // take that for a placeholder, so it has to come out as typed.
        QTest::newRow("markup as typed") << "Lid <cracked> & wet %2"
                                         << QStringList{"Lid <cracked> & wet %2", "Honey & <Jar> [HJ-1]"};
    }
    void certificateText()
    {
        QFETCH(QString, notes);
        QFETCH(QStringList, shown);
        TenantConfig config = f->store().tenantConfig();
        // An empty business name is what brings up the default heading.
        config.name.clear();
        QVERIFY(f->store().saveTenantConfig(config));
        // The record is never stored and has no journal number; the export works from the record
        // it is given.
        StockWastageRecord r;
        r.wastage_number = "WST-0001";
        r.item_name = "Honey & <Jar>";
        r.sku = "HJ-1";
        r.qty_written_off = 2.5;
        r.unit_cost = 500;
        r.total_cost_value = 1250;
        r.reason_category = "spoilage_kitchen";
        r.notes = notes;
        r.approved_by = "Mama Njeri";
        r.created_at = "2025-03-01T09:15:30.120Z";
        const QString path = dir.filePath("text.pdf");
        QVERIFY(f->page().exportWastageCertificatePdf(r, path));
        const QString text = pdfText(path).simplified();
        for (const QString& part : shown)
            QVERIFY2(text.contains(part), qPrintable(part));
        // Escaping a text twice would print the entities themselves, which the checks above might
        // not notice.
        QVERIFY(!text.contains(QLatin1String("&lt;")) && !text.contains(QLatin1String("&amp;")));
        // The data tag becomes part of the image's file name, so its blanks are replaced by dashes
        // and each row gets its own picture.
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), QStringLiteral("wastage-certificate-%1.png")
                                                               .arg(QTest::currentDataTag()).replace(u' ', u'-')));
        // A path of blanks counts as no path, and the export reports failure.
        QVERIFY(!f->page().exportWastageCertificatePdf(r, "  "));
    }

    // A journal that cannot be saved takes the whole write-off with it.
    void failedJournalChangesNothing()
    {
        const InventoryItem jar = priced("Honey Jar", 10, 40, 90);
        RawSqlite raw(f->dbPath());
        // The trigger aborts any insert into journal_entries, so the write-off fails at its
        // journal step. The stock and the record must then be as before.
        QVERIFY(raw.exec("CREATE TRIGGER no_journal BEFORE INSERT ON journal_entries "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        QVERIFY(withDialog([&](QDialog* d) {
            writeOff(d, jar, 2);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Write-Off Blocked"));
            QCOMPARE(rowCount(registerTable(d)), 0);
        }));
        QCOMPARE(f->stored(jar.id).stock_qty, 10.0);
        QVERIFY(f->store().getStockWastageRecords(InventoryFixture::kTenant).empty());
    }

    // A file that cannot be written is reported with its path, and an earlier one stays as it was.
    void failedCertificateWrite()
    {
        const InventoryItem jar = priced("Honey Jar", 10, 40, 90);
        RecordingUrlHandler opened({QStringLiteral("file")});
        // The parent folder does not exist, so the file cannot be created.
        const QString path = dir.filePath("no-such-folder/cert.pdf");
        QVERIFY(withDialog([&](QDialog* d) {
            writeOff(d, jar, 1);
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            // The write-off itself succeeded and left its own toast, which is cleared to leave
            // just the export's.
            clearToastsOn(d);
            cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"File not saved", path}));
        }));
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
};

ZUVENIKA_TEST_MAIN(TstStockWastage)
#include "tst_stockwastage.moc"
