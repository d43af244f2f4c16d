// The cold-chain temperature log on the real inventory page: a reading tested against its band, the
// HACCP register's export, and the refusals that change nothing.
#include "../StockIntakeChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cccc;

class TstColdChainTempLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A reading on either limit is compliant, a tenth of a degree outside is an excursion with the
    // warning look, logged with the corrective action typed or, with none typed, asked for (a band
    // typed upside down is refused: see aRefusalChangesNothing). The reading box opens unmeasured
    // and is unmeasured again once the log is stored: each log takes a reading of its own.
    void aReadingIsTestedAgainstItsBand_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("excursion");
        QTest::addColumn<QString>("asked"); // the corrective action answered when asked
        QTest::newRow("on the minimum") << 2.0 << 8.0 << 2.0 << "" << "2.0\u00B0C to 8.0\u00B0C" << "COMPLIANT" << false
                                        << "";
        QTest::newRow("on the maximum") << 2.0 << 8.0 << 8.0 << "" << "2.0\u00B0C to 8.0\u00B0C" << "COMPLIANT" << false
                                        << "";
        QTest::newRow("0.1 below") << 2.0 << 8.0 << 1.9 << "" << "2.0\u00B0C to 8.0\u00B0C"
                                   << "EXCURSION ALERT\nThermostat raised, stock checked" << true
                                   << " Thermostat raised, stock checked ";
        QTest::newRow("0.1 above") << 2.0 << 8.0 << 8.1 << "" << "2.0\u00B0C to 8.0\u00B0C"
                                   << "EXCURSION ALERT\nVaccines moved to the spare fridge" << true
                                   << "Vaccines moved to the spare fridge";
        QTest::newRow("freezer with a note")
            << -22.0 << -18.0 << -15.5 << "  Door seal replaced, stock moved  " << "-22.0\u00B0C to -18.0\u00B0C"
            << "EXCURSION ALERT\nDoor seal replaced, stock moved" << true << "";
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
        QFETCH(QString, asked);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kColdChainTitle, &InventoryPage::openColdChainTempLogsDialog, [&](QDialog* d) {
            QComboBox* unit = inputs<QComboBox>(d).value(0);
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QLineEdit* notes = inputs<QLineEdit>(d).value(0);
            QVERIFY(unit && unit->isEditable() && notes);
            QCOMPARE(boxes.size(), 3);
            QCOMPARE((QList<double>{boxes[0]->value(), boxes[1]->value()}), (QList<double>{2.0, 8.0}));
            QCOMPARE(boxes[2]->text(), QStringLiteral("\u2014 not measured \u2014"));
            const QString unitName = QStringLiteral("Butchery Blast Freezer (-22..-18\u00B0C)");
            unit->setCurrentIndex(2);
            boxes[0]->setValue(min);
            boxes[1]->setValue(max);
            boxes[2]->setValue(reading);
            notes->setText(note);
            QStringList seen;
            if (!asked.isEmpty())
                answerPrompts({asked}, &seen);
            const QStringList toast = press(d);
            QCOMPARE(seen.value(1), asked.isEmpty() ? QString()
                                                    : QStringLiteral("%1\u00B0C is outside 2.0\u00B0C to 8.0\u00B0C. "
                                                                     "Corrective action taken:")
                                                          .arg(QString::number(reading, 'f', 1)));
            const auto logs = faceOf<WarehouseVault>(f.whole()).getColdChainTempLogs(InventoryFixture::kTenant);
            QCOMPARE(logs.size(), std::size_t(1));
            const ColdChainTempLog& log = logs[0];
            const QString word = status.section(u'\n', 0, 0);
            QCOMPARE(toast, (QStringList{"Cold-Chain Reading Logged \u2014 COLD-LOG-0001",
                                         QStringLiteral("%1 (%2\u00B0C)").arg(word, QString::number(reading, 'f', 1))}));
            QCOMPARE(newestToastIsWarningOn(d->window()), excursion);
            // The unit as chosen, band text and all, never the band itself.
            QCOMPARE(log.unit_name, unitName);
            QVERIFY(!log.inspector_name.isEmpty());
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("COLD-LOG-0001"));
            QVERIFY(cellBold(t, 0, 0));
            // The shop's clock stands at 09:00 in Nairobi: 06:00 UTC, to the minute.
            QCOMPARE(cellText(t, 0, 1), unitName + "\n2026-03-10 09:00 \u00B7 " + log.inspector_name);
            QCOMPARE(cellText(t, 0, 2), band);
            QCOMPARE(cellText(t, 0, 3), QString::number(reading, 'f', 1) + "\u00B0C");
            QCOMPARE(cellText(t, 0, 4), status);
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(excursion ? "#DC2626" : "#059669"));
            // The note is emptied and the reading unmeasured; the unit and the band stay for the next.
            QCOMPARE(notes->text(), QString());
            QCOMPARE(unit->currentText(), unitName);
            QCOMPARE((QList<double>{boxes[0]->value(), boxes[1]->value()}), (QList<double>{min, max}));
            QCOMPARE(boxes[2]->text(), QStringLiteral("\u2014 not measured \u2014"));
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
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        InventoryFixture f;
        QVERIFY(f.open());
        TenantConfig config = f.store().tenantConfig();
        config.name = QStringLiteral("Mama & <Sons> Cold Store");
        QVERIFY(f.store().saveTenantConfig(config));
        if (logs >= 1)
            coldChainStored(f, "Pharmacy Vaccine Fridge #1", 2, 8, 4.4, "");
        if (logs >= 2)
            coldChainStored(f, "Dairy <Cooler> & Tank", 1, 4, 6.3, "Milk moved to cold room");
        for (int i = 2; i < logs; ++i)
            coldChainStored(f, "Walk-in Cold Room", 0, 5, 3.5, "");
        QString path = dir.filePath("haccp.pdf");
        if (where == "read-only folder") {
            // A folder nobody may write in, not even the superuser the tests may run as (a small
            // one: the save dialog lists it, and starts there next time).
            path = QStringLiteral("/sys/zuvenika-haccp.pdf");
        } else if (where == "missing folder") {
            path = dir.filePath("gone/haccp.pdf");
        } else if (where == "a folder") {
            QVERIFY(QDir().mkpath(path));
        }
        if (viewOnly)
            QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        RecordingUrlHandler opened({QStringLiteral("file")});
        QString proposed;
        inRegister(f, kColdChainTitle, &InventoryPage::openColdChainTempLogsDialog, [&](QDialog* d) {
            QPushButton* exporting = coldChainExportButton(d);
            QVERIFY(exporting);
            QVERIFY(exporting->isEnabled());
            QCOMPARE(primaryButton(d)->isEnabled(), !viewOnly);
            answerWhen<QFileDialog>([&](QFileDialog* save) {
                QCOMPARE(save->windowTitle(), QStringLiteral("Export HACCP Cold-Chain Compliance Log PDF"));
                QCOMPARE(save->nameFilters(), QStringList{"PDF Document (*.pdf)"});
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                if (where == "cancel") {
                    save->reject();
                    return;
                }
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            clearToastsOn(d->window());
            exporting->click();
            const QStringList toast = toastTextsOn(d->window());
            if (where == "file" || where == "cancel")
                QCOMPARE(toast, QStringList());
            else
                QCOMPARE(toast, (QStringList{"Export Failed", QStringLiteral("Could not write %1.").arg(path)}));
        });
        QCOMPARE(proposed, QStringLiteral("HACCP_Cold_Chain_Log_2026-03-10.pdf"));
        if (where != "file") {
            QVERIFY(opened.urls().isEmpty());
            if (where != "a folder")
                QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), QStringLiteral("coldchain-haccp-%1.png").arg(logs)));
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains("Mama & <Sons> Cold Store \u2014 " + kHaccpHeading), qPrintable(text));
        // A reader of the PDF gets the table column by column: each header and cell is looked for.
        for (const char* header : {"Log #", "Cold Unit", "Band", "Reading", "Status", "Recorded (UTC)", "Inspector",
                                   "Corrective Action"})
            QVERIFY2(text.contains(QString::fromUtf8(header)), header);
        const auto stored = faceOf<WarehouseVault>(f.whole()).getColdChainTempLogs(InventoryFixture::kTenant);
        QCOMPARE(int(stored.size()), logs);
        if (logs == 0) {
            QVERIFY2(!text.contains("COLD-LOG-"), qPrintable(text));
            return;
        }
        if (logs > 2) {
            for (int n = 1; n <= logs; ++n) {
                const QString number = QStringLiteral("COLD-LOG-%1").arg(n, 4, 10, QLatin1Char('0'));
                QVERIFY2(text.count(number) == 1, qPrintable(number));
            }
            QCOMPARE(text.count("Corrective Action"), 2);
            return;
        }
        const QString inspector = stored[0].inspector_name;
        QVERIFY(!inspector.isEmpty());
        for (const QString& cell : {QStringLiteral("COLD-LOG-0002"), QStringLiteral("Dairy <Cooler> & Tank"),
                                    QStringLiteral("1.0..4.0\u00B0C"), QStringLiteral("6.3\u00B0C"),
                                    QStringLiteral("EXCURSION ALERT"), QStringLiteral("Milk moved to cold room"),
                                    QStringLiteral("COLD-LOG-0001"), QStringLiteral("Pharmacy Vaccine Fridge #1"),
                                    QStringLiteral("2.0..8.0\u00B0C"), QStringLiteral("4.4\u00B0C"),
                                    QStringLiteral("COMPLIANT"), QStringLiteral("2026-03-10 09:00"), inspector})
            QVERIFY2(text.contains(cell), qPrintable(cell + " in: " + text));
        // Newest first; the inspector and time stamp on both rows.
        QVERIFY(text.indexOf("COLD-LOG-0002") < text.indexOf("COLD-LOG-0001"));
        QCOMPARE(text.count("2026-03-10 09:00"), 2);
        QCOMPARE(text.count(inspector), 2);
    }

    void aRefusalChangesNothing_data()
    {
        cccc::aRefusalChangesNothingColumns();
        QTest::newRow("cold unit empty") << 0 << "   " << "" << QStringList{
            "Cold-Chain Error", "Enter fridge, freezer, milk-cooler, or cold-room unit name."}
                                         << QList<double>{2.0, 8.0, 4.4};
        // The box as it opens: no reading was taken.
        QTest::newRow("reading not measured")
            << 0 << "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)" << ""
            << QStringList{"Not Measured", "Enter the measured Reading; nothing was saved."} << QList<double>();
        // Asked what was done, answered with nothing.
        QTest::newRow("excursion without its action")
            << 0 << "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)" << ""
            << QStringList{"Corrective Action Required",
                           "An excursion is logged with the corrective action taken. Nothing was saved."}
            << QList<double>{2.0, 8.0, 9.5};
        // A +2..+8 fridge's band typed 10 and 2: not kept as 2..10 and used for the readings after.
        QTest::newRow("cold band upside down")
            << 0 << "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)" << ""
            << QStringList{"Cold-Chain Error", "Min 10.0\u00B0C is above Max 2.0\u00B0C: enter the lowest allowed "
                                               "reading as Min and the highest as Max. Nothing was saved."}
            << QList<double>{10.0, 2.0, 4.4};
    }
    void aRefusalChangesNothing()
    {
        if (QByteArray(QTest::currentDataTag()) == "excursion without its action")
            answerPrompts({kEmptiedAnswer}, nullptr);
        cccc::aRefusalChangesNothingCheck();
    }
};

ZUVENIKA_TEST_MAIN(TstColdChainTempLog)
#include "tst_coldchaintemplog.moc"
