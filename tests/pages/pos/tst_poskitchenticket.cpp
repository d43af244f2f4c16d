// Kitchen and bar tickets: the roll's page length, the lines a ticket carries (the unsent ones,
// else a reprint of all), how quantities and stations read on it, the suggested file and a write
// that fails leaving an older file and the lines as they were.
#include "DeskAnswers.h"
#include "OutputReaders.h"
#include "PosFixture.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "ToastReader.h"

#include "pages/pos/desks/KitchenTicket.h"
#include "store/counter/HospitalityTab.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the ticket writer by two routes and reads the resulting PDF back as a page size and text.
// Tests of the paper itself call KitchenTicket::write with a tab built in memory; tests of what
// the desk's button does go through ticketFromDesk, which needs the tab saved to the fixture's
// store first. The kot_printed flag joins the two: it decides which lines the desk prints, and the
// desk sets it once the ticket is written. Tests that write a ticket open their own fixture and
// temporary directory, so neither records nor files pass between them. The factor below turns
// millimetres into PDF points: 80 mm is about 226.8.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The defaults give an unsent kitchen line, so a test spells out a station or the sent flag where
// it matters. A fresh id per call keeps two lines apart even when their names match.
HospitalityTabItem line(const QString& name, double qty, const QString& station = QStringLiteral("kitchen"),
                        bool sent = false)
{
    HospitalityTabItem i;
    i.item_id = VaultCore::newUuid();
    i.name = name;
    i.qty = qty;
    i.station = station;
    i.kot_printed = sent;
    return i;
}

// This tab is handed straight to the writer and is not saved; the tests that press the desk's
// button load the stored Table 4 instead, because the desk works on stored tabs.
HospitalityTab tableFour(const QList<HospitalityTabItem>& items)
{
    HospitalityTab tab;
    tab.id = QStringLiteral("tbl-4");
    tab.space_name = QStringLiteral("Table 4");
    tab.waiter_name = QStringLiteral("Brian");
    tab.guest_name = QStringLiteral("Mr Otieno");
    tab.items = items;
    return tab;
}

// A file that cannot be opened gives empty bytes, so a ticket that vanished would differ from the
// bytes read while it was there.
QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstPosKitchenTicket : public QObject
{
    Q_OBJECT

    // Opens the tables desk and presses the ticket button of Table 4, saving to `path`; the toasts
    // the desk showed are returned.
    static QStringList ticketFromDesk(PosFixture& f, const QString& path)
    {
        QStringList shown;
        // The answers are registered before the step that opens their dialog: this one before the
        // desk is opened, the inner one before the click that brings up the file chooser. The list
        // is captured by reference and is filled while openHospitalityTabsDialog is still running.
        answerWhen<QDialog>([&shown, path](QDialog* d) {
            answerWhen<QFileDialog>([path](QFileDialog* save) {
                QCOMPARE(save->windowTitle(), QStringLiteral("Save / Print Kitchen & Bar Ticket (KOT / BOT)"));
                QCOMPARE(save->nameFilters(), QStringList{"PDF Files (*.pdf)"});
                chooseFile(save, path);
                // QFileDialog asks about overwriting inside accept(), so calling done() goes
                // around that question when the target already exists. The cast is needed because
                // done() is protected in QFileDialog but public in QDialog; the call is virtual
                // and still reaches the file dialog's own version.
                static_cast<QDialog*>(save)->done(QDialog::Accepted); // past the overwrite question
            }, d);
            auto* grid = d->findChild<QTableView*>(QStringLiteral("HospitalitySpaceGrid"));
            // The table's row is found by its name in column 0 rather than by position, and the
            // ticket button by the start of its caption in column 4, leading space included.
            for (int r = 0; r < rowCount(grid); ++r)
                if (cellText(grid, r, 0).trimmed() == QLatin1String("Table 4"))
                    for (QPushButton* b : cellWidget(grid, r, 4)->findChildren<QPushButton*>())
                        if (b->text().startsWith(QLatin1String(" KOT")))
                            b->click();
            // The toasts belong to the desk's window, so they are read before the desk is closed.
            shown = toastTextsOn(d);
            d->reject();
        });
        f.page().openHospitalityTabsDialog();
        return shown;
    }

private slots:
    // QtTest runs this after every test function and data row, so an answer left waiting by one
    // cannot pick up a dialog of the next.
    void cleanup() { dropDeskAnswers(); }

    void pageLengthFollowsTheLines_data()
    {
        // The three rows fit 75 mm plus 14 mm a line with a floor of 115 mm: 3 lines give 75 + 42
        // = 117 and 10 give 75 + 140 = 215, while 1 line would give 89 and is held at 115.
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("heightMm");
        QTest::newRow("1 line") << 1 << 115.0;
        QTest::newRow("3 lines") << 3 << 117.0;
        QTest::newRow("10 lines") << 10 << 215.0;
    }
    void pageLengthFollowsTheLines()
    {
        QFETCH(int, lines);
        QFETCH(double, heightMm);
        PosFixture f;
        QVERIFY(f.open());
        QList<HospitalityTabItem> items;
        for (int i = 0; i < lines; ++i)
            items << line(QStringLiteral("Pilau %1").arg(i + 1), 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kot.pdf"));
        QVERIFY(KitchenTicket::write(tableFour(items), QString(), f.store().tenantConfig().name, path));
        const QSizeF size = pdfPageSizePoints(path);
        // One point of slack, about 0.35 mm, absorbs rounding of the page size. It is far below
        // the 14 mm a line adds, so a page one line too short or too long still fails.
        QVERIFY2(qAbs(size.width() - 80 * kPointsPerMm) < 1, qPrintable(QString::number(size.width())));
        QVERIFY2(qAbs(size.height() - heightMm * kPointsPerMm) < 1, qPrintable(QString::number(size.height())));
        QCOMPARE(pdfPages(path), 1);
        QVERIFY(pdfText(path).contains(QStringLiteral("Total Lines: %1").arg(lines)));
    }

    // Quantities within a hundredth of a whole number print whole; "Bar" in any case is the bar.
    void quantitiesStationsAndHeader()
    {
        PosFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kot.pdf"));
        // The three lines cover three cases of station and quantity: "Bar" with a capital and a
        // plain 2, an empty station that falls to the kitchen and 2.996 that reads 3x, and a
        // default station with 1.5, which keeps its fraction.
        HospitalityTab tab = tableFour({line(QStringLiteral("Tusker"), 2, QStringLiteral("Bar")),
                                        line(QStringLiteral("Nyama Choma"), 2.996, QString()),
                                        line(QStringLiteral("Chapati"), 1.5)});
        tab.items[2].notes = QStringLiteral("  extra soft ");
        QVERIFY(KitchenTicket::write(tab, QString(), f.store().tenantConfig().name, path));
        const QString text = pdfText(path);
        // The quantities are expected side by side, and so are the item names, which means the
        // page text is read column by column. Drawing the ticket in another order can break these
        // strings though the paper looks the same.
        for (const char* want : {"DUKA LA MAMA", "KITCHEN & BAR TICKET (KOT / BOT)", "TABLE 4", "Server: Brian",
                                 "Guest: Mr Otieno", "QTY", "ORDER ITEM & PREP STATION", "2x 3x 1.5x",
                                 "[BAR] Tusker [KIT] Nyama Choma [KIT] Chapati", "Note: extra soft",
                                 "Total Lines: 3 · Prepare Immediately"})
            QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QStringLiteral("%1 in: %2").arg(want, text)));
        QVERIFY(!text.contains(QStringLiteral("REPRINT")));

        TenantConfig nameless = f.store().tenantConfig();
        nameless.name.clear();
        QVERIFY(f.store().saveTenantConfig(nameless));
        // The station filter is trimmed and matched regardless of case: " bar " keeps the Tusker
        // stored under "Bar", drops the kitchen lines and changes the title to the bar's own. With
        // the tenant's name cleared, a fixed heading takes its place.
        QVERIFY(KitchenTicket::write(tab, QStringLiteral(" bar "), f.store().tenantConfig().name, path));
        QVERIFY(pdfText(path).startsWith(QStringLiteral("ZUVENIKA ROVEZ HOSPITALITY BAR ORDER TICKET (BOT)")));
        QVERIFY(!pdfText(path).contains(QStringLiteral("Chapati")));
    }

    // A tab without lines and a path of blanks are both refused with false, the second even though
    // it has a line to print.
    void nothingToPrintWritesNothing()
    {
        PosFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kot.pdf"));
        QVERIFY(!KitchenTicket::write(tableFour({}), QString(), f.store().tenantConfig().name, path));
        QVERIFY(!KitchenTicket::write(tableFour({line("Tea", 1)}), QString(), f.store().tenantConfig().name, QStringLiteral("  ")));
        QVERIFY(!QFile::exists(path));
    }

    void suggestedFileName()
    {
        const QString path = KitchenTicket::suggestedPath(QStringLiteral("Table 4/VIP ü"));
        // Characters unfit for a file name are replaced one for one. After "VIP" come three
        // underscores: the space, the ü and the separator before the time.
        const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/KOT_Table_4_VIP___";
        QVERIFY2(path.startsWith(start), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral(".pdf")));
        QCOMPARE(path.size(), start.size() + 6 + 4); // HHmmss and the extension
    }

    // From the desk: only the new line, marked once saved and opened; then a reprint of all.
    void unsentLinesThenAReprint()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Table 4 is the fourth seeded tab, hence index 3. The name check below stops the test if
        // the seeding changes, before another table is overwritten.
        HospitalityTab tab = f.store().getHospitalityTabs(PosFixture::kTenant).value(3);
        QCOMPARE(tab.space_name, QStringLiteral("Table 4"));
        tab.items = {line(QStringLiteral("Ugali"), 1, QStringLiteral("kitchen"), true),
                     line(QStringLiteral("Sukuma"), 1, QStringLiteral("kitchen"), true),
                     line(QStringLiteral("Passion Juice"), 2, QStringLiteral("bar"))};
        QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, tab));
        // Takes over file links before the button is pressed, so the finished ticket is recorded
        // here instead of being opened in a viewer.
        RecordingUrlHandler opened({QStringLiteral("file")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("first.pdf"));

        const QStringList toasts = ticketFromDesk(f, path);
        QVERIFY(toasts.contains(QStringLiteral("KOT / BOT Ticket Ready")));
        QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("[BAR] Passion Juice")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Ugali")));
        QVERIFY(!text.contains(QStringLiteral("REPRINT")));
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        // Read afresh from the store, since the local tab still holds the flags set above.
        for (const HospitalityTabItem& i : f.store().getHospitalityTabs(PosFixture::kTenant).value(3).items)
            QVERIFY(i.kot_printed);

        // The first press left no unsent line, and that alone turns the second press into a
        // reprint.
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QVERIFY(ticketFromDesk(f, again).contains(QStringLiteral("KOT / BOT Ticket Ready")));
        text = pdfText(again);
        QVERIFY2(QFile::exists(again), qPrintable(QDir(dir.path()).entryList().join(u',')));
        QVERIFY2(text.contains(QStringLiteral("KITCHEN & BAR TICKET (KOT / BOT) [REPRINT]")), qPrintable(text));
        for (const char* name : {"Ugali", "Sukuma", "Passion Juice"})
            QVERIFY(text.contains(QLatin1String(name)));
    }

    // A ticket that cannot be written marks nothing and opens nothing; the older file stays whole.
    void failedWriteKeepsTheOlderFile()
    {
        PosFixture f;
        QVERIFY(f.open());
        HospitalityTab tab = f.store().getHospitalityTabs(PosFixture::kTenant).value(3);
        tab.items = {line(QStringLiteral("Ugali"), 1)};
        QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, tab));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kot.pdf"));
        // Writing directly leaves the stored line unsent, so the flag checked at the end can be
        // set by the desk alone.
        QVERIFY(KitchenTicket::write(tab, QString(), f.store().tenantConfig().name, path));
        const QByteArray before = contentsOf(path);
        // The writer's working file beside the target cannot be made.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kot.pdf.part")));
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QStringList toasts = ticketFromDesk(f, path);
        // The whole list is compared, so a success toast shown beside the failure would fail too.
        QCOMPARE(toasts, (QStringList{"File not saved", path}));
        QCOMPARE(contentsOf(path), before);
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(!f.store().getHospitalityTabs(PosFixture::kTenant).value(3).items.value(0).kot_printed);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
ZUVENIKA_TEST_MAIN(TstPosKitchenTicket)
#include "tst_poskitchenticket.moc"
