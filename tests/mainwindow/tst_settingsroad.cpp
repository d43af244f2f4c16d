// As a user would, with mouse and keys only: the owner opens Settings from the sidebar, picks the
// Hardware segment, types the receipt printer's address and saves; then at the point of sale one
// item, F9 and Enter: the printer on this computer gets one receipt.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "RawPrinterListener.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "ToastReader.h"
#include "UserInput.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/hardware/HardwareManager.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/theme/Theme.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The middle of a segment of the bar, found as a click would find it.
QPoint segmentPoint(SegmentedBar* bar, int index)
{
    // The probe steps 4 px at a time along the bar's mid-height, so the first hit lies less than 4
    // px inside the segment's left edge, and 20 px more brings the click clear of the border. A
    // segment starting at x = 101 is first hit at 102 and clicked at 122, so it must be wider than
    // that offset.
    for (int x = 2; x < bar->width(); x += 4)
        if (bar->hitTest(QPoint(x, bar->height() / 2)) == index)
            return QPoint(x + 20, bar->height() / 2);
    // A null point means no probe hit the index. A real hit has x of at least 22, so the caller
    // can tell the two apart with isNull().
    return QPoint();
}

} // namespace

// Each test builds its own shop and window on the stack, so none relies on what an earlier one
// saved.
class TstSettingsRoad : public QObject
{
    Q_OBJECT

private slots:
    void printerSetInSettingsPrintsTheSale()
    {
        // The fixture is declared before the window, which holds a pointer to its database: locals
        // are destroyed in reverse order, so the window goes first.
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday()); // no start-up check-in takes the keys
        VaultDatabase& db = f.whole();
        InventoryItem bread = makeItem(WindowFixture::kTenantId, QString(), "Bread Loaf", 30, 65);
        bread.barcode = "6009876543210";
        QVERIFY(db.upsertInventoryItem(bread, false));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());

        MainWindow w(&db, nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        clickOn(a.navItemsByKey().value("settings"));
        QCOMPARE(a.currentPageKey(), QStringLiteral("settings"));
        SettingsPage* settings = a.settingsPage();
        auto* bar = settings->findChild<SegmentedBar*>("SettingsSegments");
        const QPoint hardwareSegment = segmentPoint(bar, SettingsPage::Hardware);
        QVERIFY(!hardwareSegment.isNull());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, hardwareSegment);
        QCOMPARE(settings->currentSection(), int(SettingsPage::Hardware));
        QTest::qWait(300); // the section fades in

        auto* receipt = settings->findChild<QComboBox*>("HardwareReceiptPrinter");
        clickOn(receipt->lineEdit());
        // Selecting everything first makes the typed address replace what the box holds instead of
        // being added to it.
        QTest::keyClick(receipt->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(receipt->lineEdit(), printer.uri());
        clickOn(settings->findChild<QPushButton*>("HardwareSave"));
        // The address is read back through the window's hardware manager, not from the box, so a
        // save that stored nothing fails here and not later as a missing receipt.
        QCOMPARE(a.hardware()->loadConfig().receipt_printer_uri, printer.uri());

        clickOn(a.navItemsByKey().value("pos"));
        QCOMPARE(a.currentPageKey(), QStringLiteral("pos"));
        QLineEdit* scan = posScanField(a.posPage());
        QVERIFY(scan);
        clickOn(scan);
        QTest::keyClicks(scan, bread.barcode);
        QTest::keyClick(scan, Qt::Key_Return);
        // 65 x 0.16 = 10.40, and 65 + 10.40 = 75.40, the amount looked for again as text in the
        // print job.
        QTRY_COMPARE(a.posPage()->currentCartGrandTotal(), 75.4); // 65 and 16 % tax
        payCashWithF9(&w);

        QVERIFY(printer.waitForJobs(1, 10000));
        QCOMPARE(printer.jobs().size(), 1);
        const QByteArray job = printer.jobs().first();
        QVERIFY(job.startsWith("\x1b@"));
        QVERIFY(job.contains("RECEIPT #RCP-"));
        QVERIFY(job.contains("Bread Loaf"));
        QVERIFY(job.contains("75.40"));
        // GS V is the ESC/POS paper cut, as ESC @ above is the printer reset. Only its presence is
        // checked, not its place in the job.
        QVERIFY(job.contains("\x1dV"));
    }

    // A cashier gets no Settings entry, and asking for the page anyway is refused with a reason.
    void cashierGetsNoSettings_data()
    {
        // An invalid QSize leaves the window at the size it gives itself.
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize();
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void cashierGetsNoSettings()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // The cashier takes over before the window is built, so the window never runs under the
        // owner here.
        QVERIFY(!f.handTo("Brian Otieno", "Cashier").isEmpty());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (size.isValid())
            w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SidebarNavItem* entry = a.navItemsByKey().value("settings");
        // Either form of absence passes: no entry under that key, for which value() gives null, or
        // an entry that is hidden.
        QVERIFY(!entry || !entry->isVisible());
        const QString before = a.currentPageKey();
        QVERIFY(!w.switchToPage("settings"));
        QCOMPARE(a.currentPageKey(), before);
        // Read without waiting, so the refusal has to put up its toast before switchToPage
        // returns.
        QVERIFY(toastTextsOn(&w).contains(QStringLiteral("Section locked")));
        // Lets pending layout and painting run before the picture is taken and the controls are
        // measured.
        QTest::qWait(150);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("cashier-settings-refused-%1.png")
                                                     .arg(size.isValid() ? QStringLiteral("1366x768")
                                                                         : QStringLiteral("default"))));
        QCOMPARE(firstCutControl(&w), QString());
    }

    // A saved name, language and theme reach the window at once, without a restart.
    void businessChangesReachTheWindow()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("settings"));
        SettingsPage* settings = a.settingsPage();
        settings->findChild<QLineEdit*>("BusinessName")->setText("Duka Jipya");
        auto* language = settings->findChild<QComboBox*>("BusinessLanguage");
        // Looked up by the stored code, not the label, so the choice doesn't depend on the
        // language the list is shown in.
        language->setCurrentIndex(language->findData("sw"));
        settings->saveBusinessAndAppSettings();
        QTRY_VERIFY(w.windowTitle().contains("Duka Jipya"));
        // Compared once, without a retry: the page title must already be translated when the new
        // name shows in the window title.
        QCOMPARE(a.pageTitleLabel()->text(), QStringLiteral("Mipangilio"));
        settings->findChild<ModernToggle*>("SecurityDarkMode")->click();
        QVERIFY(Theme::darkMode_);
        QCOMPARE(f.store().getSecret("dark_mode"), QStringLiteral("true"));
        // The theme is shared by the whole process, so it is set back to light for whatever runs
        // next.
        Theme::apply(*qApp, false);
    }
};

// The class carries Q_OBJECT inside a .cpp, so the moc output has to be included after it for the
// program to link.
ZUVENIKA_TEST_MAIN(TstSettingsRoad)
#include "tst_settingsroad.moc"
