// The cold-chain log, consignment-in and cut-to-size registers on the real inventory page: each
// reading against its band and the HACCP register a reader of the PDF gets, the consignor's batch
// received into the catalogue and settled unit by unit, the cut priced by area or length with its
// kerf held in range, and the refusals that leave the store and the form as they were.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "ShotsOut.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/ColdChainTempLog.h"
#include "store/families/industry/ConsignmentInBatch.h"
#include "store/families/industry/DimensionalCutOrderRecord.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <unistd.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These titles are handed to inRegister to say which dialog a test is waiting for, and
// aRefusalChangesNothing picks among them by index. A change of window title on the page has to be
// repeated here.
const QString kColdChainTitle = QStringLiteral("Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)");
const QString kConsignmentInTitle = QStringLiteral("Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)");
const QString kDimensionalCutTitle =
    QStringLiteral("Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)");
// Looked for in the text of the PDF, after the business name and an em dash, not in the dialog.
const QString kHaccpHeading = QStringLiteral("HACCP COLD-CHAIN TEMPERATURE COMPLIANCE REGISTER");

// Finds the export button by its full text, the two leading spaces included, since it is not the
// dialog's primary button. Returns null when no button matches, so the caller checks the pointer
// before clicking.
QPushButton* coldChainExportButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Export HACCP Compliance PDF"))
            return b;
    return nullptr;
}

// The reading logged through the form: the unit, band and reading typed, the note when given.
ColdChainTempLog coldChainStored(InventoryFixture& f, const QString& unit, double min, double max, double reading,
                                 const QString& note)
{
    // The log goes straight to the store with no dialog open, so the rows are already there when
    // the register first fills its table. Time and inspector are not set here.
    ColdChainTempLog log;
    log.unit_name = unit;
    log.min_allowed_temp_c = min;
    log.max_allowed_temp_c = max;
    log.recorded_temp_c = reading;
    log.corrective_action = note;
    f.store().recordColdChainTempLog(InventoryFixture::kTenant, log);
    return log;
}

} // namespace

// Each test builds its own InventoryFixture, opens one register through inRegister, works the form
// inside the callback and then compares three views of the result: the toast, the table row and
// the record in the store. Tests with a _data() partner run once per row, with a new fixture each
// time, so document numbers start again at 0001. QVERIFY and QCOMPARE inside a callback return
// from that callback only, and the statements after inRegister still run.
class TstColdChainConsignmentCut : public QObject
{
    Q_OBJECT

    static void inRegister(InventoryFixture& f, const QString& title, void (InventoryPage::*open)(),
                           const std::function<void(QDialog*)>& act)
    {
        // The opener is passed as a member pointer and called from the lambda, so one helper
        // serves all three registers. The callback travels with it because a modal dialog holds up
        // the caller until it closes.
        inDeskDialog(title, act, [&f, open] { (f.page().*open)(); });
    }

private slots:
    // Qt Test calls this after every data row, failed ones too, so an answer prepared for a prompt
    // that did not appear is not left for the next row.
    void cleanup() { dropDeskAnswers(); }

    // A reading on either limit is compliant, a tenth of a degree outside is an excursion with the
    // warning look (a band typed upside down is refused: see aRefusalChangesNothing).
    void aReadingIsTestedAgainstItsBand_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("excursion");
        // Both limits belong to the band: with 2.0 to 8.0, a reading of exactly 2.0 or 8.0 passes,
        // while 1.9 and 8.1 in the rows below do not.
        QTest::newRow("on the minimum") << 2.0 << 8.0 << 2.0 << "" << "2.0\u00B0C to 8.0\u00B0C" << "COMPLIANT" << false;
        QTest::newRow("on the maximum") << 2.0 << 8.0 << 8.0 << "" << "2.0\u00B0C to 8.0\u00B0C" << "COMPLIANT" << false;
        QTest::newRow("0.1 below") << 2.0 << 8.0 << 1.9 << "" << "2.0\u00B0C to 8.0\u00B0C" << "EXCURSION ALERT" << true;
        QTest::newRow("0.1 above") << 2.0 << 8.0 << 8.1 << "" << "2.0\u00B0C to 8.0\u00B0C" << "EXCURSION ALERT" << true;
        // A band below zero: -15.5 is 2.5 degrees warmer than the maximum of -18.0, so it is an
        // excursion. The note loses its outer spaces and becomes the second line of the status
        // cell.
        QTest::newRow("freezer with a note")
            << -22.0 << -18.0 << -15.5 << "  Door seal replaced, stock moved  " << "-22.0\u00B0C to -18.0\u00B0C"
            << "EXCURSION ALERT\nDoor seal replaced, stock moved" << true;
    }
    void aReadingIsTestedAgainstItsBand()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, reading);
        QFETCH(QString, note);
        QFETCH(QString, band);
        QFETCH(QString, status);
        QFETCH(bool, excursion);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kColdChainTitle, &InventoryPage::openColdChainTempLogsDialog, [&](QDialog* d) {
            QComboBox* unit = inputs<QComboBox>(d).value(0);
            // The boxes come in the order minimum, maximum, reading. The size is checked before
            // any index is used, and the opening values 2.0, 8.0 and 4.4 are pinned as the form's
            // defaults.
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QLineEdit* notes = inputs<QLineEdit>(d).value(0);
            QVERIFY(unit && unit->isEditable() && notes);
            QCOMPARE(boxes.size(), 3);
            QCOMPARE((QList<double>{boxes[0]->value(), boxes[1]->value(), boxes[2]->value()}),
                     (QList<double>{2.0, 8.0, 4.4}));
            const QString unitName = QStringLiteral("Butchery Blast Freezer (-22..-18\u00B0C)");
            // The unit is chosen before the numbers are typed, so the row's own values are the
            // last to reach the boxes. That entry 2 really is the blast freezer shows later, when
            // the stored unit name is compared.
            unit->setCurrentIndex(2);
            boxes[0]->setValue(min);
            boxes[1]->setValue(max);
            boxes[2]->setValue(reading);
            notes->setText(note);
            const QStringList toast = press(d);
            const auto logs = f.store().getColdChainTempLogs(InventoryFixture::kTenant);
            QCOMPARE(logs.size(), std::size_t(1));
            const ColdChainTempLog& log = logs[0];
            // The status column may hold a note on a second line, but the toast carries the
            // verdict alone. From "EXCURSION ALERT\nDoor seal replaced, stock moved" this keeps
            // "EXCURSION ALERT", giving the toast line "EXCURSION ALERT (-15.5°C)".
            const QString word = status.section(u'\n', 0, 0);
            QCOMPARE(toast, (QStringList{"Cold-Chain Reading Logged \u2014 COLD-LOG-0001",
                                         QStringLiteral("%1 (%2\u00B0C)").arg(word, QString::number(reading, 'f', 1))}));
            // The same flag decides the look of the toast here and the colour of the status cell
            // below, so an excursion must stand out in both places.
            QCOMPARE(newestToastIsWarningOn(d->window()), excursion);
            // The unit as chosen, band text and all, never the band itself.
            QCOMPARE(log.unit_name, unitName);
            // The form was given no inspector, so the name has to be filled in on the way to the
            // store. Its value is not fixed here, only that there is one, and the row must show
            // that same name.
            QVERIFY(!log.inspector_name.isEmpty());
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("COLD-LOG-0001"));
            QVERIFY(cellBold(t, 0, 0));
            // The shop's clock stands at 09:00 in Nairobi: 06:00 UTC, to the minute.
            QCOMPARE(cellText(t, 0, 1), unitName + "\n2026-03-10T06:00 \u00B7 " + log.inspector_name);
            QCOMPARE(cellText(t, 0, 2), band);
            QCOMPARE(cellText(t, 0, 3), QString::number(reading, 'f', 1) + "\u00B0C");
            QCOMPARE(cellText(t, 0, 4), status);
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(excursion ? "#DC2626" : "#059669"));
            // The note is emptied; the unit and the three boxes stay for the next reading.
            QCOMPARE(notes->text(), QString());
            QCOMPARE(unit->currentText(), unitName);
            QCOMPARE(boxes[2]->value(), reading);
        });
    }

    // The HACCP register: the heading and headers over one row a log with everything the list
    // shows, the business name read as typed; a file that cannot be written is said and nothing
    // opens; a cancelled question does nothing; a view-only role may export.
    void theHaccpRegisterExports_data()
    {
        QTest::addColumn<int>("logs");
        QTest::addColumn<QString>("where"); // "file", "read-only folder", "missing folder", "a folder", "cancel"
        QTest::addColumn<bool>("viewOnly");
        // An empty register still exports: the PDF has the heading and the column headers, and no
        // log number.
        QTest::newRow("no logs") << 0 << "file" << false;
        QTest::newRow("two logs") << 2 << "file" << false;
        QTest::newRow("two logs, view-only") << 2 << "file" << true;
        // More than one table's worth: every log once, the headers again over the rest.
        QTest::newRow("forty-one logs") << 41 << "file" << false;
        QTest::newRow("read-only folder") << 1 << "read-only folder" << false;
        QTest::newRow("missing folder") << 1 << "missing folder" << false;
        QTest::newRow("a folder in its place") << 1 << "a folder" << false;
        QTest::newRow("cancelled") << 1 << "cancel" << false;
    }
    void theHaccpRegisterExports()
    {
        QFETCH(int, logs);
        QFETCH(QString, where);
        QFETCH(bool, viewOnly);
        // Declared before the fixture, so it is destroyed after it and the folder outlives
        // everything that may still use the exported file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        InventoryFixture f;
        QVERIFY(f.open());
        TenantConfig config = f.store().tenantConfig();
        // The ampersand and angle brackets would be lost or changed if the name went into the
        // document as markup without escaping. The second log's unit name tests the same thing in
        // a table cell.
        config.name = QStringLiteral("Mama & <Sons> Cold Store");
        QVERIFY(f.store().saveTenantConfig(config));
        // The logs build up in order: the first is compliant (4.4 within 2 to 8), the second an
        // excursion (6.3 above 4), and the rest are plain filler. For 41 logs the loop runs from 2
        // to 40 and adds 39.
        if (logs >= 1)
            coldChainStored(f, "Pharmacy Vaccine Fridge #1", 2, 8, 4.4, "");
        if (logs >= 2)
            coldChainStored(f, "Dairy <Cooler> & Tank", 1, 4, 6.3, "Milk moved to cold room");
        for (int i = 2; i < logs; ++i)
            coldChainStored(f, "Walk-in Cold Room", 0, 5, 3.5, "");
        QString path = dir.filePath("haccp.pdf");
        if (where == "read-only folder") {
            // Root may write into a folder whatever its permission bits say, so the refusal could
            // not be provoked and the row is skipped.
            if (geteuid() == 0)
                QSKIP("folder permissions do not hold for this user");
            QVERIFY(QDir(dir.path()).mkdir("locked"));
            path = dir.filePath("locked/haccp.pdf");
            // Read and execute without write: the folder can be entered and listed, but no file
            // can be created in it.
            QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        } else if (where == "missing folder") {
            // The parent folder is not created, so the write has nowhere to go.
            path = dir.filePath("gone/haccp.pdf");
        } else if (where == "a folder") {
            // Makes a directory named haccp.pdf at the target path itself, so the name is taken by
            // something that cannot be opened as a file for writing.
            QVERIFY(QDir().mkpath(path));
        }
        if (viewOnly)
            QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        // In place before the export is clicked, because a successful export opens the finished
        // file through a file URL. The list of recorded URLs then tells whether, and with which
        // path, that happened.
        RecordingUrlHandler opened({QStringLiteral("file")});
        // Lives outside the callbacks so that the suggested file name can still be compared after
        // both dialogs have closed.
        QString proposed;
        inRegister(f, kColdChainTitle, &InventoryPage::openColdChainTempLogsDialog, [&](QDialog* d) {
            QPushButton* exporting = coldChainExportButton(d);
            QVERIFY(exporting);
            QVERIFY(exporting->isEnabled());
            // A view-only role loses the button that logs a reading but keeps the export, which
            // changes no record.
            QCOMPARE(primaryButton(d)->isEnabled(), !viewOnly);
            // Set up before the click, because click() does not return until the file dialog it
            // opens has been closed.
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                QCOMPARE(save->windowTitle(), QStringLiteral("Export HACCP Cold-Chain Compliance Log PDF"));
                QCOMPARE(save->nameFilters(), QStringList{"PDF Document (*.pdf)"});
                // Read before the branch on cancel, so the suggested name is checked for every
                // row, the cancelled one included.
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                if (where == "cancel") {
                    save->reject();
                    return;
                }
                chooseFile(save, path);
                // done() is protected in QFileDialog but public in QDialog, hence the cast. It
                // closes the dialog with the chosen path and goes round accept(), which has its
                // own handling of folders and existing files, so the unwritable paths reach the
                // export code.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            // Clears earlier toasts, so that the list read after the click holds only what the
            // export itself said.
            clearToastsOn(d->window());
            exporting->click();
            const QStringList toast = toastTextsOn(d->window());
            // Success is silent: the opened document is the sign of it. A cancel is silent too,
            // and only a failed write brings a toast, with the full path in it.
            if (where == "file" || where == "cancel")
                QCOMPARE(toast, QStringList());
            else
                QCOMPARE(toast, (QStringList{"Export Failed", QStringLiteral("Could not write %1.").arg(path)}));
        });
        // Gives the write permission back so that the temporary folder can be removed with its
        // contents. For rows without a "locked" folder the call fails and changes nothing, so its
        // result is not checked.
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The date in the name follows the fixture's clock, the same day that the stored readings
        // carry.
        QCOMPARE(proposed, QStringLiteral("HACCP_Cold_Chain_Log_2026-03-10.pdf"));
        if (where != "file") {
            QVERIFY(opened.urls().isEmpty());
            // In the "a folder" row the path exists by design, as the directory made above, so its
            // absence can only be asked of the other rows.
            if (where != "a folder")
                QVERIFY(!QFileInfo::exists(path));
            return;
        }
        // Comparing the whole list also proves that the file was opened once and not twice.
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), QStringLiteral("coldchain-haccp-%1.png").arg(logs)));
        // Text taken from a PDF breaks where cells wrap. simplified() turns each run of white
        // space into one space, so a phrase split over two lines is still found.
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains("Mama & <Sons> Cold Store \u2014 " + kHaccpHeading), qPrintable(text));
        // A reader of the PDF gets the table column by column: each header and cell is looked for.
        for (const char* header : {"Log #", "Cold Unit", "Band", "Reading", "Status", "Recorded (UTC)", "Inspector",
                                   "Corrective Action"})
            QVERIFY2(text.contains(QString::fromUtf8(header)), header);
        const auto stored = f.store().getColdChainTempLogs(InventoryFixture::kTenant);
        QCOMPARE(int(stored.size()), logs);
        if (logs == 0) {
            QVERIFY2(!text.contains("COLD-LOG-"), qPrintable(text));
            return;
        }
        if (logs > 2) {
            for (int n = 1; n <= logs; ++n) {
                // Padding to four digits keeps one number from being found inside another: log 4
                // is COLD-LOG-0004, which does not occur in COLD-LOG-0041. A count of exactly one
                // therefore rules out both a lost row and a repeated one.
                const QString number = QStringLiteral("COLD-LOG-%1").arg(n, 4, 10, QLatin1Char('0'));
                QVERIFY2(text.count(number) == 1, qPrintable(number));
            }
            // The filler logs have no note with these words, so each hit is a header row: two hits
            // mean that the 41 logs were split over two tables, each with its own headers.
            QCOMPARE(text.count("Corrective Action"), 2);
            return;
        }
        const QString inspector = stored[0].inspector_name;
        QVERIFY(!inspector.isEmpty());
        // Only the two-log rows get this far, so the list can name both records in full. The PDF
        // writes a band as 1.0..4.0°C, unlike the "1.0°C to 4.0°C" of the list on screen.
        for (const QString& cell : {QStringLiteral("COLD-LOG-0002"), QStringLiteral("Dairy <Cooler> & Tank"),
                                    QStringLiteral("1.0..4.0\u00B0C"), QStringLiteral("6.3\u00B0C"),
                                    QStringLiteral("EXCURSION ALERT"), QStringLiteral("Milk moved to cold room"),
                                    QStringLiteral("COLD-LOG-0001"), QStringLiteral("Pharmacy Vaccine Fridge #1"),
                                    QStringLiteral("2.0..8.0\u00B0C"), QStringLiteral("4.4\u00B0C"),
                                    QStringLiteral("COMPLIANT"), QStringLiteral("2026-03-10T06:00"), inspector})
            QVERIFY2(text.contains(cell), qPrintable(cell + " in: " + text));
        // Newest first; the inspector and time stamp on both rows.
        QVERIFY(text.indexOf("COLD-LOG-0002") < text.indexOf("COLD-LOG-0001"));
        // The clock stands still, so both logs carry the same stamp. Exactly two hits also mean
        // that the stamp, like the inspector below, is printed in the rows and nowhere else.
        QCOMPARE(text.count("2026-03-10T06:00"), 2);
        QCOMPARE(text.count(inspector), 2);
    }

    // A batch received is listed with all its units unsettled; a settlement asks for the units
    // sold, up to what is unsettled, pays the consignor and closes the batch once nothing is left.
    void aBatchIsSettledUnitByUnit_data()
    {
        QTest::addColumn<QString>("sold"); // empty: the prompt is cancelled
        QTest::addColumn<QStringList>("row"); // columns 3 to 6 afterwards
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("paid"); // the toast's detail; empty: no toast
        // The test types only supplier and product, so the 50 units and the payout of KES 750 are
        // the form's opening values. They give the amounts below: 10 × 750 = 7,500 and 50 × 750 =
        // 37,500.
        const QString rate = QStringLiteral("Pay KES 750\nMargin +KES 300/u");
        QTest::newRow("ten of fifty") << "10" << QStringList{"In: 50.0 \u00B7 Paid: 10.0", "40.0 units", rate, ""}
                                      << "active" << "Amani Crafts \u00B7 Paid KES 7,500.00";
        // Settling all 50 leaves 50 - 50 = 0 units, which closes the batch and puts the settled
        // text where the button was.
        QTest::newRow("all fifty") << "50" << QStringList{"In: 50.0 \u00B7 Paid: 50.0", "0.0 units", rate, "\u2713 Fully Settled"}
                                   << "settled_closed" << "Amani Crafts \u00B7 Paid KES 37,500.00";
        QTest::newRow("cancelled") << "" << QStringList{"In: 50.0 \u00B7 Paid: 0.0", "50.0 units", rate, ""} << "active"
                                   << "";
    }
    void aBatchIsSettledUnitByUnit()
    {
        QFETCH(QString, sold);
        QFETCH(QStringList, row);
        QFETCH(QString, status);
        QFETCH(QString, paid);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kConsignmentInTitle, &InventoryPage::openConsignmentInStockDialog, [&](QDialog* d) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            // The outer spaces are typed on purpose: the row, the prompt and the toast must all
            // show "Amani Crafts" without them.
            texts[0]->setText(QStringLiteral("  Amani Crafts "));
            texts[1]->setText(QStringLiteral("Sisal Kiondo Basket"));
            QCOMPARE(press(d), (QStringList{"Consignment-In Intaken \u2014 CSG-IN-0001",
                                           "Added to catalog stock with zero upfront payable"}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amani Crafts\nSisal Kiondo Basket"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("In: 50.0 \u00B7 Paid: 0.0"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("50.0 units"));
            QStringList asked;
            bool bounded = false;
            // The prompt is modal, so its answer has to be waiting before the row's button is
            // pressed. What the prompt showed is only noted here and compared once it has closed.
            answerWhen<QInputDialog>([&](QInputDialog* in) {
                asked << in->windowTitle() << in->labelText() << QString::number(in->doubleValue());
                // The upper bound is what is still unsettled, 50.0 for a batch with nothing paid,
                // so the prompt itself stops a settlement of more units than remain. The lower
                // bound of 0.1 is one step at one decimal and rules out zero.
                bounded = in->doubleMinimum() == 0.1 && in->doubleMaximum() == 50.0 && in->doubleDecimals() == 1;
                if (sold.isEmpty()) {
                    in->reject();
                    return;
                }
                in->setDoubleValue(sold.toDouble());
                in->accept();
            });
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, 5, QStringLiteral("Settle Sold Units"), false));
            QCoreApplication::processEvents(); // the pressed button's cell, deleted later
            QCOMPARE(asked, (QStringList{"Pay-On-Scan Consignor Settlement \u2014 CSG-IN-0001",
                                         "Enter units sold to settle with Amani Crafts (Max 50.0):", "10"}));
            QVERIFY(bounded);
            const auto batches = f.store().getConsignmentInBatches(InventoryFixture::kTenant);
            QCOMPARE(batches.size(), std::size_t(1));
            const QStringList toast = toastTextsOn(d->window());
            if (paid.isEmpty()) {
                QCOMPARE(toast, QStringList());
            } else {
                // The settlement reference is made during the run, so it is read from the stored
                // batch and only its prefix is fixed. Toast and record must name the same
                // reference.
                QCOMPARE(toast, (QStringList{"Pay-On-Scan Settled \u2014 " + batches[0].last_settlement_bill_ref, paid}));
                QVERIFY(batches[0].last_settlement_bill_ref.startsWith(QStringLiteral("EXP-")));
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QCOMPARE(batches[0].status, status);
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4), cellText(t, 0, 5)}), row);
            // A row with units left keeps its one button and can be settled again, also after a
            // cancel. A closed batch offers none.
            QCOMPARE(rowButtonTexts(t, 0, 5, false),
                     row[3].isEmpty() ? QStringList{"Settle Sold Units"} : QStringList());
        });
    }

    // The units received join the catalogue item of that name, whatever its letter case, or a new
    // item; the page behind shows it at once; the supplier and product are emptied for the next.
    void aReceiptJoinsTheCatalogue_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<double>("stock"); // the catalogue item's afterwards
        // The 100 is the 50 units received on top of the 50 the fixture's basket must already
        // hold. The name matches only once spaces and letter case are ignored; a new product
        // starts from nothing and ends at 50.
        QTest::newRow("same name in other case") << "  SISAL kiondo BASKET " << 100.0;
        QTest::newRow("a new product") << "Maasai Beaded Belt" << 50.0;
    }
    void aReceiptJoinsTheCatalogue()
    {
        QFETCH(QString, product);
        QFETCH(double, stock);
        InventoryFixture f;
        QVERIFY(f.open());
        // Created before the dialog opens, in both rows, so that the second row also shows an
        // existing item being left aside when the name differs.
        const InventoryItem basket = f.item("Sisal Kiondo Basket", 1400);
        inRegister(f, kConsignmentInTitle, &InventoryPage::openConsignmentInStockDialog, [&](QDialog* d) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            texts[0]->setText(QStringLiteral("Amani Crafts"));
            texts[1]->setText(product);
            // Read just before the press, so that only the refresh caused by the receipt is
            // counted, not those from opening the page.
            const int refreshes = f.a().refreshes();
            press(d);
            // Refreshed before the dialog returns to the user, not on the store's later signal.
            QCOMPARE(f.a().refreshes(), refreshes + 1);
            const auto batches = f.store().getConsignmentInBatches(InventoryFixture::kTenant);
            QCOMPARE(batches.size(), std::size_t(1));
            // Found through the batch's own item id, not by name, which also proves that the batch
            // points at the item whose stock grew.
            const InventoryItem held = f.stored(batches[0].item_id);
            QCOMPARE(held.stock_qty, stock);
            QVERIFY(f.a().rowNames().contains(held.name));
            // Stock above 50 marks the row in which the units joined the basket, so the ids must
            // be equal there and different for the new product.
            QCOMPARE(held.id == basket.id, stock > 50);
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[1]->text(), QString());
            // The quantity is not reset with the two names; it stays at 50.
            QCOMPARE(inputs<QDoubleSpinBox>(d).value(0)->value(), 50.0);
        });
    }

    // The form's pieces priced as the store prices them, in the row and in the toast.
    void aCutIsPricedByItsChargeableArea_data()
    {
        QTest::addColumn<QList<double>>("form"); // width, height, pieces, kerf, rate; empty: as it opens
        QTest::addColumn<QString>("dimensions");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("amount");
        // 1.20 × 1.80 = 2.16 m² a piece, 4.32 for two, 4.536 with 5 % kerf, and at KES 3,500 that
        // makes 15,876.
        QTest::newRow("as it opens") << QList<double>() << "1.20m \u00D7 1.80m \u00D7 2 pcs (+5.0% kerf)" << "4.536 m\u00B2"
                                     << "KES 15,876.00";
        // 0.10 × 0.10 is only 0.01 m², so the charge is raised to the minimum of 0.25 m²: 0.25 ×
        // 1,000 = KES 250.
        QTest::newRow("a small piece at its minimum") << QList<double>{0.10, 0.10, 1, 0, 1000}
                                                      << "0.10m \u00D7 0.10m \u00D7 1 pcs (+0.0% kerf)" << "0.250 m\u00B2"
                                                      << "KES 250.00";
        QTest::newRow("one piece, no kerf") << QList<double>{1.2, 1.8, 1, 0, 3500}
                                            << "1.20m \u00D7 1.80m \u00D7 1 pcs (+0.0% kerf)" << "2.160 m\u00B2"
                                            << "KES 7,560.00";
        // Four pieces of 0.25 m² make 1.0 m², 1.4 with 40 % kerf, and 1.4 × 2,000 = KES 2,800.
        QTest::newRow("the top kerf") << QList<double>{0.5, 0.5, 4, 40, 2000}
                                      << "0.50m \u00D7 0.50m \u00D7 4 pcs (+40.0% kerf)" << "1.400 m\u00B2"
                                      << "KES 2,800.00";
    }
    void aCutIsPricedByItsChargeableArea()
    {
        QFETCH(QList<double>, form);
        QFETCH(QString, dimensions);
        QFETCH(QString, chargeable);
        QFETCH(QString, amount);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QLineEdit* material = inputs<QLineEdit>(d).value(0);
            QCOMPARE(material->text(), QStringLiteral("6mm Toughened Float Glass"));
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QSpinBox* pieces = inputs<QSpinBox>(d).value(0);
            QCOMPARE(boxes.size(), 4);
            // An empty list leaves the form as it opens. The pieces sit in an integer box of their
            // own, so the row's third value goes there and the decimal boxes take width, height,
            // kerf and rate from positions 0, 1, 3 and 4.
            if (!form.isEmpty()) {
                boxes[0]->setValue(form[0]);
                boxes[1]->setValue(form[1]);
                pieces->setValue(int(form[2]));
                boxes[2]->setValue(form[3]);
                boxes[3]->setValue(form[4]);
            }
            const QStringList toast = press(d);
            const auto orders = f.store().getDimensionalCutOrders(InventoryFixture::kTenant);
            QCOMPARE(orders.size(), std::size_t(1));
            // The receipt number is given out during the run, so it is taken from the stored order
            // and then expected in both the toast and the row.
            const QString receipt = orders[0].receipt_doc_number;
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(toast, (QStringList{"Dimensional Cut Billed \u2014 DIM-CUT-0001",
                                         "Receipt " + receipt + " \u00B7 " + amount}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("6mm Toughened Float Glass"));
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + receipt);
            // Nothing is cleared: the next piece of the same material is one click away.
            QCOMPARE(material->text(), QStringLiteral("6mm Toughened Float Glass"));
        });
    }

    // Orders stored by other means: a kerf above the half is shown as stored and priced at 50 %,
    // and an order by the metre is priced by its length alone.
    void aStoredCutIsPricedWithinItsRules_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<QString>("dimensions");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("amount");
        // 1 × 2 = 2 m², and with the kerf held at 50 % that is 3.000 m² or KES 3,000. Priced at
        // the stored 60 % it would be 3.200 m², while the dimensions cell still shows 60.0 %.
        QTest::newRow("kerf 60 %") << "area_sqm" << 60.0 << "1.00m \u00D7 2.00m \u00D7 1 pcs (+60.0% kerf)"
                                   << "3.000 m\u00B2" << "KES 3,000.00";
        // 3 m with 5 % kerf gives 3.150, at 1,000 KES 3,150. The width of 0.1 is shown but takes
        // no part; multiplied in, it would leave a tenth of the amount.
        QTest::newRow("by the metre") << "linear_meter" << 5.0 << "0.10m \u00D7 3.00m \u00D7 1 pcs (+5.0% kerf)"
                                      << "3.150 m\u00B2" << "KES 3,150.00";
    }
    void aStoredCutIsPricedWithinItsRules()
    {
        QFETCH(QString, mode);
        QFETCH(double, kerf);
        QFETCH(QString, dimensions);
        QFETCH(QString, chargeable);
        QFETCH(QString, amount);
        InventoryFixture f;
        QVERIFY(f.open());
        DimensionalCutOrderRecord order;
        order.material_name = QStringLiteral("Cypress Timber 2x4");
        order.pricing_mode = mode;
        order.width_meters = mode == "linear_meter" ? 0.1 : 1;
        order.height_or_length_meters = mode == "linear_meter" ? 3 : 2;
        order.kerf_wastage_percent = kerf;
        order.rate_per_unit = 1000;
        // Recorded before the dialog opens, so the row is filled from the store and the form's own
        // limits play no part.
        QVERIFY(f.store().recordDimensionalCutOrder(InventoryFixture::kTenant, order, QStringLiteral("M-Pesa")));
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + order.receipt_doc_number);
        });
    }

    // Bad input changes nothing: the warning under the register's failure title with the store's
    // text, the stored list as it was, the table not refilled and every input keeping its value.
    void aRefusalChangesNothing_data()
    {
        // Selects the register: the same number indexes the key prefixes, titles and openers in
        // the test, and those three arrays must keep one order.
        QTest::addColumn<int>("which"); // 0 cold-chain, 1 consignment-in, 2 cut
        QTest::addColumn<QString>("first");  // the first line edit, or the cold unit
        QTest::addColumn<QString>("second"); // the second line edit (consignment-in)
        QTest::addColumn<QStringList>("refusal");
        QTest::addColumn<QList<double>>("band"); // cold-chain Min and Max typed; empty: as the form opens
        // Spaces alone count as empty, here and in the other rows with a blank name. The combo box
        // must still hold the three spaces afterwards.
        QTest::newRow("cold unit empty") << 0 << "   " << "" << QStringList{
            "Cold-Chain Error", "Enter fridge, freezer, milk-cooler, or cold-room unit name."} << QList<double>();
        // A +2..+8 fridge's band typed 10 and 2: not kept as 2..10 and used for the readings after.
        QTest::newRow("cold band upside down")
            << 0 << "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)" << ""
            << QStringList{"Cold-Chain Error", "Min 10.0\u00B0C is above Max 2.0\u00B0C: enter the lowest allowed "
                                               "reading as Min and the highest as Max. Nothing was saved."}
            << QList<double>{10.0, 2.0};
        // One text serves both rows: a missing supplier and a missing product are refused in the
        // same words.
        const QStringList consignment{"Consignment-In Blocked",
                                      "Enter consignor supplier name, item name, and quantity received."};
        QTest::newRow("consignor empty") << 1 << "  " << "Sisal Kiondo Basket" << consignment << QList<double>();
        QTest::newRow("product empty") << 1 << "Amani Crafts" << " " << consignment << QList<double>();
        QTest::newRow("material empty") << 2 << " " << "" << QStringList{
            "Cut Order Blocked", "Enter sheet/timber/glass material name and rate per square/linear meter."}
                                         << QList<double>();
    }
    void aRefusalChangesNothing()
    {
        QFETCH(int, which);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, refusal);
        QFETCH(QList<double>, band);
        InventoryFixture f;
        QVERIFY(f.open());
        const char* prefixes[] = {"cold_chain_temp_logs_", "consignment_in_batches_", "dimensional_cut_orders_"};
        const QString titles[] = {kColdChainTitle, kConsignmentInTitle, kDimensionalCutTitle};
        void (InventoryPage::*openers[])() = {&InventoryPage::openColdChainTempLogsDialog,
                                               &InventoryPage::openConsignmentInStockDialog,
                                               &InventoryPage::openDimensionalCutPricingDialog};
        // One record stored already, so that a refill would show.
        if (which == 0)
            coldChainStored(f, "Walk-in Cold Room", 0, 5, 3, "");
        if (which == 1) {
            ConsignmentInBatch batch;
            batch.supplier_name = QStringLiteral("Earlier Consignor");
            batch.item_name = QStringLiteral("Carved Soapstone Bowl");
            batch.qty_received = 5;
            batch.supplier_payout_per_unit = 300;
            QVERIFY(f.store().receiveConsignmentInStock(InventoryFixture::kTenant, batch));
        }
        if (which == 2) {
            DimensionalCutOrderRecord order;
            order.material_name = QStringLiteral("18mm MDF Board");
            order.rate_per_unit = 900;
            QVERIFY(f.store().recordDimensionalCutOrder(InventoryFixture::kTenant, order, QStringLiteral("M-Pesa")));
        }
        const QString key = QString::fromUtf8(prefixes[which]) + InventoryFixture::kTenant;
        // Each register's list is kept as one value per tenant, so comparing that text before and
        // after covers every record and field at once. It is read after the first record is
        // stored, so there is something to lose.
        const QString before = f.store().getSecret(key);
        int changes = 0;
        // Connected after the setup, so that storing the first record is not counted among the
        // changes.
        connect(&f.store(), &VaultDatabase::dataChanged, this, [&changes] { ++changes; });
        inRegister(f, titles[which], openers[which], [&](QDialog* d) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            if (which == 0)
                inputs<QComboBox>(d)[0]->setCurrentText(first);
            else
                texts[0]->setText(first);
            if (which == 1)
                texts[1]->setText(second);
            for (int i = 0; i < band.size(); ++i)
                inputs<QDoubleSpinBox>(d)[i]->setValue(band[i]);
            // The inputs are read back from the widgets instead of taken from the data row, so
            // fields the row does not touch are compared as well.
            QStringList typed;
            for (QLineEdit* e : texts)
                typed << e->text();
            QList<double> numbers;
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
                numbers << box->value();
            QTableView* t = registerTable(d);
            // Kept from before the press: filling the table again would put a new widget in this
            // cell, so the same pointer afterwards shows that the rows were left alone.
            QWidget* firstCell = cellWidget(t, 0, 5);
            QCOMPARE(press(d), refusal);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QStringList kept;
            for (QLineEdit* e : texts)
                kept << e->text();
            QCOMPARE(kept, typed);
            QList<double> keptNumbers;
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
                keptNumbers << box->value();
            QCOMPARE(keptNumbers, numbers);
            if (which == 0)
                QCOMPARE(inputs<QComboBox>(d)[0]->currentText(), first);
            QCOMPARE(rowCount(t), 1);
            // The row's button is the one it was: the table was not filled again.
            QCOMPARE(cellWidget(t, 0, 5), firstCell);
        });
        QCOMPARE(f.store().getSecret(key), before);
        // Catches what the comparison above cannot: a write that puts the same text back would
        // leave the value equal but still announce a change.
        QCOMPARE(changes, 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc output has to be
// included after it.
ZUVENIKA_TEST_MAIN(TstColdChainConsignmentCut)
#include "tst_coldchainconsignmentcut.moc"
