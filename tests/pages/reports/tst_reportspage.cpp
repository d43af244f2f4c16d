// The report centre: the catalogue and filters each role sees, paging and zoom, the theme and the
// logo, the exports read back, printing, and one refresh per burst of store changes.
#include "TestRegistry.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "PageFixture.h"
#include "PrintTargetStandIns.h"
#include "ReportFileAnswer.h"
#include "ReportsPageTestAccess.h"
#include "ToastReader.h"

#include "core/Clock.h"
#include "pages/reports/ReportPaperCanvas.h"
#include "pages/reports/ReportsPage.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/documents/FinancialDocument.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zuvenika {

using namespace zuvenika::test;

namespace {

// Used by the fixture, by the seeded receipts and by the attendance query. A record saved under
// another tenant would not belong to the shop the page reports on.
const QString kTenant = QStringLiteral("tenant-reports");

// Opens one shop under kTenant and can swap the operator's role while a test runs. A page built on
// it reads the same store that the test writes to.
class ReportsFixture : public PageFixture
{
public:
    ReportsFixture()
        : PageFixture(kTenant)
    {
    }
    bool open() { return openShop(); }
    // A role with full access to everything but the three report groups, which get these levels.
    bool operateWithReportLevels(int registers, int financial, int operational)
    {
        // The matrix starts at full access, so a catalogue entry that goes missing can only be due
        // to the three levels set below.
        PermissionMatrix m(AccessLevel::FullAccess);
        m.setLevel(QStringLiteral("reports.register_xyz"), AccessLevel(registers), false);
        m.setLevel(QStringLiteral("reports.financial"), AccessLevel(financial), false);
        m.setLevel(QStringLiteral("reports.operational"), AccessLevel(operational), false);
        // The levels are part of the role's name: 0, 2, 0 gives "Report Role 020". A test that
        // switches levels midway therefore creates a second role with a name of its own.
        return operateAsNewRole(QStringLiteral("Report Role %1%2%3").arg(registers).arg(financial).arg(operational),
                                m.toJsonString());
    }
};

// Catalogue entries are recognised as the page's checkable push buttons, so a checkable button
// added elsewhere on the page would be counted too. isVisibleTo asks whether the button would show
// if the page did, which lets this work on a page that was built but not shown; isVisible would be
// false for all of them there.
QStringList visibleCatalog(ReportsPage& page)
{
    QStringList labels;
    // A button's text doubles an ampersand that is meant literally, as a single one marks a
    // shortcut key. Undoing that gives the words the user reads, such as "Sales & VAT Journal".
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->isCheckable() && b->isVisibleTo(&page))
            labels << b->text().trimmed().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return labels;
}

// Visibility is left out on purpose: an entry that stays checked after its group was hidden still
// appears here. Returning a list rather than one label also makes two checked entries fail a
// comparison.
QStringList checkedCatalog(ReportsPage& page)
{
    QStringList labels;
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->isCheckable() && b->isChecked())
            labels << b->text().trimmed().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return labels;
}

} // namespace

// Qt Test runs init and cleanup around each data row, so each row starts with a new shop and
// nothing stored by one row reaches the next. Pages are locals of the test functions and are gone
// before cleanup drops the fixture whose store they point to.
class TstReportsPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReportsFixture> f;
    // Unlike the fixture, this folder lasts for the whole run. Tests that write here use file
    // names of their own (logo, broken, trial, older), so one does not find another's output.
    QTemporaryDir dir;

    // Built but not shown: tests that need the page to react to store changes have to show it
    // themselves.
    std::unique_ptr<ReportsPage> makePage() { return ReportsPageTestAccess::builtPage(&f->whole()); }

private slots:
    void init()
    {
        f = std::make_unique<ReportsFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    // Nothing is built until the page first shows or is first used; store changes before that
    // wait for the build, which reads the store as it then is.
    void builtOnFirstShowOrUse_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("first show") << true;
        QTest::newRow("first use") << false;
    }
    void builtOnFirstShowOrUse()
    {
        QFETCH(bool, show);
        // Constructed directly because makePage() would build the page at once and leave nothing
        // to observe.
        auto page = std::make_unique<ReportsPage>(&f->whole(), nullptr);
        page->resize(1366, 768);
        for (int i = 0; i < 3; ++i)
            emit f->store().dataChanged();
        // Gives any work queued by the three signals its chance to run, so the empty button list
        // below means the page held back and not that it had no time.
        QCoreApplication::processEvents();
        QVERIFY(page->findChildren<QPushButton*>().isEmpty());
        if (show) {
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            // One build in total: the three earlier changes are covered by the first build and do
            // not cause another after it.
            QCOMPARE(page->buildCount(), 1);
            QCOMPARE(page->currentKind(), ReportKind::XReport);
        } else {
            // The page is still hidden here. Selecting a report has to build the widgets and the
            // document by itself, before the call returns.
            page->selectReport(ReportKind::TrialBalance);
            QCOMPARE(page->currentDocument().kind, ReportKind::TrialBalance);
        }
        QCOMPARE(visibleCatalog(*page).size(), 11);
        QCOMPARE(page->findChild<QLabel*>("ReportPageLabel")->text(), QStringLiteral("Page 1 of 1"));
    }

    // The screenshot mode and the main window reach the page by these meta-methods, in this order.
    void metaMethodOrder_data()
    {
        // Counted from the class's own first meta-method, with inherited ones skipped. moc lists
        // signals first, then slots, then other invokable methods, each in order of declaration,
        // so inserting or moving one in the page's header shifts those after it.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        const char* names[] = {"zReportSealed",  "refreshCatalogAndRebuild", "rebuildCurrentDocument",
                               "onExportPdf",    "onPrintReport",            "onExportCsv",
                               "onRunZClosureWizard", "openSecurityAuditLogDialog"};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(names[i]);
    }
    void metaMethodOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        const QMetaObject& meta = ReportsPage::staticMetaObject;
        // Checked first so that a missing method is reported as such, and not as a comparison with
        // an empty name.
        QVERIFY(meta.methodOffset() + index < meta.methodCount());
        QCOMPARE(QString::fromLatin1(meta.method(meta.methodOffset() + index).name()), name);
    }

    void catalogPerRole_data()
    {
        // Levels are AccessLevel values: 0 hides a group, 1 lets it be viewed, 2 is full access.
        // The groups hold 3 register, 4 financial and 4 operational entries, which gives 3 + 4 + 4
        // = 11 for all and 4 + 4 = 8 without the registers. Levels 1 and 2 show the same entries.
        QTest::addColumn<int>("registers");
        QTest::addColumn<int>("financial");
        QTest::addColumn<int>("operational");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("starts"); // the checked entry; empty: none
        QTest::newRow("all") << 2 << 2 << 2 << 11 << "X-Report (Live Till)  [REG-X]";
        QTest::newRow("registers hidden") << 0 << 1 << 2 << 8 << "Sales & VAT Journal  [TAX-JNL]";
        QTest::newRow("operational only") << 0 << 0 << 1 << 4 << "Stock Valuation  [INV-VAL]";
        QTest::newRow("registers view only") << 1 << 0 << 0 << 3 << "X-Report (Live Till)  [REG-X]";
        QTest::newRow("nothing") << 0 << 0 << 0 << 0 << "";
    }
    void catalogPerRole()
    {
        QFETCH(int, registers);
        QFETCH(int, financial);
        QFETCH(int, operational);
        QFETCH(int, visible);
        QFETCH(QString, starts);
        // The role has to be in force before the page is made, because the first build picks the
        // starting entry from what the role may see.
        QVERIFY(f->operateWithReportLevels(registers, financial, operational));
        auto page = makePage();
        QCOMPARE(visibleCatalog(*page).size(), visible);
        // Exactly one entry is checked, the first one the role can see, or none if the whole
        // catalogue is hidden.
        QCOMPARE(checkedCatalog(*page), starts.isEmpty() ? QStringList() : QStringList{starts});
        QCOMPARE(page->hasCurrentKind(), !starts.isEmpty());
        if (starts.isEmpty()) {
            QVERIFY(page->currentDocument().title.isEmpty());
            // With no report allowed, the widgets are built but no document is, so the count stays
            // at 0.
            QCOMPARE(page->buildCount(), 0);
        } else {
            QVERIFY(!page->currentDocument().title.isEmpty());
            QCOMPARE(page->buildCount(), 1);
        }
    }

    // Hidden groups coming back: the first entry is built once the role changes.
    void groupComesBackAfterARoleChange()
    {
        QVERIFY(f->operateWithReportLevels(0, 0, 0));
        auto page = makePage();
        // The page has to be on screen, since a hidden one puts off its refresh until it is shown.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(!page->hasCurrentKind());
        QVERIFY(f->operateWithReportLevels(0, 2, 0));
        // The refresh comes on a later turn of the event loop, so this polls instead of checking
        // once.
        QTRY_VERIFY(page->hasCurrentKind());
        // The page had no current report to return to, so it takes the first entry of the group
        // that came back, not the X report that heads the full catalogue.
        QCOMPARE(page->currentKind(), ReportKind::SalesTaxJournal);
        QCOMPARE(checkedCatalog(*page), QStringList{"Sales & VAT Journal  [TAX-JNL]"});
        QCOMPARE(page->currentDocument().kind, ReportKind::SalesTaxJournal);
    }

    void filtersPerKind_data()
    {
        // The rows give ReportKind's numeric values, so reordering that enum makes them test other
        // reports than their names say.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("period");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("z");
        QTest::newRow("X") << 0 << false << false << false;
        QTest::newRow("Y") << 1 << false << true << false;
        QTest::newRow("Z") << 2 << false << false << true;
        QTest::newRow("journal") << 3 << true << false << false;
        QTest::newRow("profit and loss") << 4 << true << false << false;
        QTest::newRow("stock valuation") << 5 << false << false << false;
        QTest::newRow("payroll") << 6 << true << false << false;
        QTest::newRow("trial balance") << 9 << false << false << false;
    }
    void filtersPerKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, period);
        QFETCH(bool, shift);
        QFETCH(bool, z);
        auto page = makePage();
        page->selectReport(ReportKind(kind));
        // The three filter groups are found by object name; "TransparentWrap" is the one holding
        // the period's dates. A group's visibility is asked relative to the page, which is not
        // shown.
        QCOMPARE(page->findChild<QWidget*>("TransparentWrap")->isVisibleTo(page.get()), period);
        QCOMPARE(page->findChild<QWidget*>("ReportShiftGroup")->isVisibleTo(page.get()), shift);
        QCOMPARE(page->findChild<QWidget*>("ReportZGroup")->isVisibleTo(page.get()), z);
        QCOMPARE(page->currentPageIndex(), 0);
    }

    // The request carries the dates in order; the edits keep what the user set.
    void fromAfterToIsSwappedInTheRequestOnly()
    {
        auto page = makePage();
        page->selectReport(ReportKind::SalesTaxJournal);
        auto* from = page->findChild<QDateEdit*>("ReportFromDate");
        auto* to = page->findChild<QDateEdit*>("ReportToDate");
        const QDate later = QDate::currentDate();
        const QDate earlier = later.addDays(-60);
        // After both calls the range runs backwards, from today to 60 days ago. The two
        // comparisons below would fail if either edit were corrected or clamped to match the
        // other.
        to->setDate(earlier);
        from->setDate(later);
        QCOMPARE(from->date(), later);
        QCOMPARE(to->date(), earlier);
        // The expected text comes from the same engine with the dates already in order, so the
        // test does not depend on how a period is worded.
        ReportFilterParams ordered;
        ordered.kind = ReportKind::SalesTaxJournal;
        ordered.fromDate = earlier;
        ordered.toDate = later;
        QCOMPARE(page->currentDocument().periodText,
                 TypesetReportEngine::buildReport(&f->store(), ordered).periodText);
    }

    // A shift beyond the picker's 25 leaves the current handover selected.
    void shiftYReport_data()
    {
        // The test makes 27 shifts and the picker lists 25, so index 24 is the last one it can
        // select and index 25 the first that falls off.
        QTest::addColumn<int>("shiftIndex"); // among the shifts, newest first
        QTest::addColumn<bool>("selected");
        QTest::newRow("newest") << 0 << true;
        QTest::newRow("25th") << 24 << true;
        QTest::newRow("26th") << 25 << false;
    }
    void shiftYReport()
    {
        QFETCH(int, shiftIndex);
        QFETCH(bool, selected);
        VaultCore& db = f->store();
        for (int i = 0; i < 27; ++i) {
            bool ok = false;
            const AttendanceRecord a = db.startShiftCheckIn(db.activeOperatorStaffId(), "Amina Wanjiru", 0, &ok);
            // Each shift is closed before the next begins, so the loop leaves 27 finished shifts
            // and none open.
            QVERIFY(ok && db.finishShiftCheckOut(a.id));
        }
        const QList<AttendanceRecord> shifts = db.getAttendances(kTenant);
        QVERIFY(shifts.size() >= 27);
        auto page = makePage();
        const int before = page->buildCount();
        page->openShiftYReport(shifts[shiftIndex].id);
        // Opening a shift's report changes both the kind and the picker, yet the document may be
        // built only once.
        QCOMPARE(page->buildCount(), before + 1);
        QCOMPARE(page->currentKind(), ReportKind::YReport);
        auto* picker = page->findChild<QComboBox*>("ReportShiftPicker");
        // The 25 newest shifts plus the entry for the current handover, whose data is empty. That
        // empty value is what the 26th shift's row expects below.
        QCOMPARE(picker->count(), 26);
        QCOMPARE(picker->currentData().toString(), selected ? shifts[shiftIndex].id : QString());
    }

    // The shift picker's times on the shop's clock and in one form: the check-in to the minute, the
    // check-out's clock time, never the stored UTC text cut by position.
    void shiftPickerSpeaksOneClock()
    {
        VaultCore& db = f->store();
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC)); // 09:00 in Nairobi
        bool ok = false;
        const AttendanceRecord a = db.startShiftCheckIn(db.activeOperatorStaffId(), "Amina Wanjiru", 0, &ok);
        QVERIFY(ok);
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 10), QTime(14, 30), Qt::UTC)); // 17:30 in Nairobi
        QVERIFY(db.finishShiftCheckOut(a.id));
        // The times in the picker must come from the stored record, so the clock runs freely again
        // before the page is built. The fixed time is set on the class and would otherwise carry
        // over into later tests.
        Clock::clearFixedNow();
        auto page = makePage();
        auto* picker = page->findChild<QComboBox*>("ReportShiftPicker");
        QVERIFY(picker);
        // If the shift were not listed, findData would give -1 and the text would be empty, which
        // fails here as well.
        QCOMPARE(picker->itemText(picker->findData(a.id)), QStringLiteral("Amina Wanjiru · In 2026-03-10 09:00 (Out 17:30)"));
    }

    void zoomSteps_data()
    {
        // Zoom starts at 85% and moves by 10 points, held between 60% and 180%. Two steps out give
        // 65%, and the third stops at 60% instead of reaching 55%. Nine steps in give 85 + 90 =
        // 175%, and the tenth stops at 180%.
        QTest::addColumn<int>("steps"); // below 0: zoom out
        QTest::addColumn<QString>("label");
        QTest::newRow("out once") << -1 << "75%";
        QTest::newRow("out twice") << -2 << "65%";
        QTest::newRow("out three times") << -3 << "60%";
        QTest::newRow("out five times") << -5 << "60%";
        QTest::newRow("in nine times") << 9 << "175%";
        QTest::newRow("in ten times") << 10 << "180%";
        QTest::newRow("in twelve times") << 12 << "180%";
    }
    void zoomSteps()
    {
        QFETCH(int, steps);
        QFETCH(QString, label);
        auto page = makePage();
        auto* button = page->findChild<QPushButton*>(steps < 0 ? "ReportZoomOut" : "ReportZoomIn");
        for (int i = 0; i < std::abs(steps); ++i)
            button->click();
        QCOMPARE(page->findChild<QLabel*>("ReportZoomLabel")->text(), label);
        const double zoom = label.chopped(1).toDouble() / 100.0;
        // QCOMPARE allows for rounding in doubles, so small errors from repeated steps do not fail
        // this.
        QCOMPARE(page->zoomFactor(), zoom);
        auto* canvas = page->findChild<QWidget*>("ReportPaperCanvas");
        // The canvas asks for room for the scaled page plus fixed margins. At 75% the width is 794
        // x 0.75 = 595.5, rounded to 596, plus 28 = 624, and the height is 842 + 44 = 886.
        QCOMPARE(canvas->minimumSize(), QSize(int(std::round(zoom * 794)) + 28, int(std::round(zoom * 1123)) + 44));
    }

    // A filter that shortens the document while a later page shows moves to its last page.
    void aShorterDocumentMovesToItsLastPage()
    {
        VaultCore& db = f->store();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        int made = 0;
        // made goes up while the document number is formed, so the id uses the old count and the
        // number and total use the new one. The first sale is paging-doc-0, RCP-00001, with a
        // total of 101.
        const auto sell = [&](const QDateTime& at) {
            FinancialDocument d;
            d.id = QStringLiteral("paging-doc-%1").arg(made);
            d.local_uuid = d.id;
            d.tenant_id = kTenant;
            d.doc_type = QStringLiteral("receipt");
            d.doc_number = QStringLiteral("RCP-%1").arg(++made, 5, 10, QLatin1Char('0'));
            d.status = QStringLiteral("paid");
            d.payment_method = QStringLiteral("Cash");
            d.grand_total = 100 + made;
            d.subtotal = d.grand_total;
            d.created_at = at.toString(Qt::ISODateWithMs);
            return db.saveDocument(d, false);
        };
        // Asks the engine directly how many pages the journal has from daysBack days ago to today.
        // The seeding can then stop at a page count without knowing how many rows fit on a page.
        const auto pagesOf = [&](int daysBack) {
            ReportFilterParams p;
            p.kind = ReportKind::SalesTaxJournal;
            p.toDate = QDate::currentDate();
            p.fromDate = p.toDate.addDays(-daysBack);
            return TypesetReportEngine::buildReport(&db, p).pageCount;
        };
        // Today's sales fill two pages; with the week before, at least five.
        while (pagesOf(0) < 2)
            QVERIFY(sell(now.addSecs(-made)));
        // Five days back lies inside the ten-day period and outside today's, so these sales
        // lengthen only the longer report.
        while (pagesOf(10) < 5)
            QVERIFY(sell(now.addDays(-5).addSecs(-made)));
        // Confirms that the older sales did not spill into today's report, on which the expected
        // "Page 2 of 2" rests.
        QCOMPARE(pagesOf(0), 2);
        auto page = makePage();
        page->selectReport(ReportKind::SalesTaxJournal);
        auto* from = page->findChild<QDateEdit*>("ReportFromDate");
        from->setDate(QDate::currentDate().addDays(-10));
        auto* next = page->findChild<QPushButton*>("ReportNextPage");
        for (int i = 0; i < 3; ++i)
            next->click();
        auto* label = page->findChild<QLabel*>("ReportPageLabel");
        QCOMPARE(label->text(), QStringLiteral("Page 4 of %1").arg(pagesOf(10)));
        from->setDate(QDate::currentDate());
        // The index counts from 0. The page was at index 3, and the shortened document has only 0
        // and 1, so it lands on 1, not back on the first page.
        QCOMPARE(page->currentPageIndex(), 1);
        QCOMPARE(label->text(), QStringLiteral("Page 2 of 2"));
        QVERIFY(!next->isEnabled());
        QVERIFY(page->findChild<QPushButton*>("ReportPrevPage")->isEnabled());
    }

    void onePageDisablesPaging()
    {
        auto page = makePage();
        QCOMPARE(page->currentDocument().pageCount, 1);
        QCOMPARE(page->findChild<QLabel*>("ReportPageLabel")->text(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!page->findChild<QPushButton*>("ReportPrevPage")->isEnabled());
        QVERIFY(!page->findChild<QPushButton*>("ReportNextPage")->isEnabled());
    }

    void canvasPlacesThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("left");
        // At the canvas's starting zoom of 85% the page is 0.85 x 794 = 674.9 wide. It is centred,
        // but its left edge is kept at 14 or more: a width of 700 would centre it at 12.55 and so
        // gives 14, while 1000 gives 162.55.
        QTest::newRow("narrower than the page") << 300 << 14.0;
        QTest::newRow("just too narrow") << 700 << 14.0;
        QTest::newRow("wide") << 1000 << (1000 - 0.85 * 794) / 2;
    }
    void canvasPlacesThePage()
    {
        QFETCH(int, width);
        QFETCH(double, left);
        ReportPaperCanvas canvas;
        // resize does not go below a widget's minimum size, so the canvas's own minimum has to be
        // cleared before the narrow rows can take effect.
        canvas.setMinimumSize(0, 0);
        canvas.resize(width, 1000);
        QCOMPARE(canvas.pageRect().x(), left);
        QCOMPARE(canvas.pageRect().y(), 20.0);
    }

    // Construction writes nothing; a chosen theme is stored and the report rebuilt in it.
    void themeChoiceIsStored()
    {
        auto page = makePage();
        // The second argument is what comes back when nothing is stored, so "unset" shows that the
        // page picked its default theme without saving it.
        QCOMPARE(f->store().getSecret("report_theme_style", "unset"), QStringLiteral("unset"));
        auto* themes = page->findChild<QComboBox*>("ReportThemePicker");
        QCOMPARE(themes->currentData().toString(), QStringLiteral("navy_gold"));
        const int before = page->buildCount();
        themes->setCurrentIndex(themes->findData("crimson"));
        QCOMPARE(f->store().getSecret("report_theme_style"), QStringLiteral("crimson"));
        QCOMPARE(page->currentDocument().themeKey, QStringLiteral("crimson"));
        QCOMPARE(page->buildCount(), before + 1);
        // A new page starts on the stored theme.
        auto again = makePage();
        QCOMPARE(again->findChild<QComboBox*>("ReportThemePicker")->currentData().toString(), QStringLiteral("crimson"));
    }

    void logoUpload_data()
    {
        QTest::addColumn<bool>("validImage");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("a picture") << true
                                   << QStringList{"Company logo updated",
                                                  "Corporate masthead updated across all reports and documents."};
        QTest::newRow("not a picture") << false
                                       << QStringList{"Invalid image", "Could not read the selected logo image file."};
    }
    void logoUpload()
    {
        QFETCH(bool, validImage);
        QFETCH(QStringList, toast);
        const QString path = dir.filePath(validImage ? "logo.png" : "broken.png");
        if (validImage) {
            QImage logo(64, 32, QImage::Format_ARGB32);
            logo.fill(QColor("#4F46E5"));
            QVERIFY(logo.save(path));
        } else {
            // The name ends in .png but the content is plain text, so it is reading the image that
            // fails, not the file's suffix.
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not an image at all");
        }
        auto page = makePage();
        const int before = page->buildCount();
        // Must be set up before the click, which does not return until the dialog has been
        // answered.
        answerFileDialog(path);
        page->findChild<QPushButton*>("ReportLogoButton")->click();
        QCOMPARE(toastTextsOn(page.get()), toast);
        const QString stored = f->store().tenantConfig().business_logo_base64;
        QCOMPARE(stored.isEmpty(), !validImage);
        // The logo is held in the tenant's configuration and under a key of its own. Both have to
        // agree with the document on the page; for the broken file all three stay empty and
        // nothing is rebuilt.
        QCOMPARE(f->store().getSecret("business_logo_base64"), stored);
        QCOMPARE(page->currentDocument().logoBase64, stored);
        QCOMPARE(page->buildCount(), before + (validImage ? 1 : 0));
    }

    void exportsReadBack_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("toast");
        QTest::newRow("pdf") << "pdf" << "PDF report exported";
        QTest::newRow("csv") << "csv" << "CSV schedule exported";
    }
    void exportsReadBack()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, toast);
        auto page = makePage();
        page->selectReport(ReportKind::TrialBalance);
        const TypesetDocument& doc = page->currentDocument();
        const QString path = dir.filePath("trial." + suffix);
        QString proposed;
        // The name the dialog proposes is written to this local while the export runs, so it can
        // be read once the call returns.
        answerFileDialog(path, &proposed);
        if (suffix == "pdf")
            page->onExportPdf();
        else
            page->onExportCsv();
        QCOMPARE(proposed, QStringLiteral("Duka_la_Mama_FIN-TB_%1.%2")
                               .arg(QDate::currentDate().toString("yyyy-MM-dd"), suffix));
        QCOMPARE(toastTextsOn(page.get()), (QStringList{toast, path}));
        QString text;
        if (suffix == "pdf") {
            // The exported file must have as many pages as the document the page displays.
            QCOMPARE(pdfPages(path), doc.pageCount);
            text = pdfText(path);
        } else {
            QFile csv(path);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(csv.readAll());
        }
        QVERIFY2(text.contains(doc.title), qPrintable(doc.title));
    }

    // A write that fails says so and leaves the older file as it was.
    void failedExportKeepsTheOlderFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("detail");
        QTest::newRow("pdf") << "pdf" << "Could not write to the selected PDF path.";
        QTest::newRow("csv") << "csv" << "Could not write to the selected CSV path.";
    }
    void failedExportKeepsTheOlderFile()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, detail);
        auto page = makePage();
        const QString path = dir.filePath("older." + suffix);
        // Far larger than the limit of 64 set below, and of known content, so a truncated or
        // partly overwritten file differs from it.
        const QByteArray older(4096, 'x');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(older);
        }
        answerFileDialog(path);
        {
            // Holds only within this block, so that reading the file back afterwards runs without
            // it. The file dialog is answered inside the export call, while the limit is in force.
            FileSizeLimit limit(64);
            if (suffix == "pdf")
                page->onExportPdf();
            else
                page->onExportCsv();
        }
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Export failed", detail}));
        QVERIFY(newestToastIsWarningOn(page.get()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
    }

    void printing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("toast");
        // The %1 stands for the report's title, which is known only once the page is built and is
        // filled in then.
        QTest::newRow("printed") << true << QStringList{"Sent to printer", "%1 (REG-X)"};
        QTest::newRow("cancelled") << false << QStringList();
    }
    void printing()
    {
        QFETCH(bool, accept);
        QFETCH(QStringList, toast);
        QTemporaryDir printed;
        // Takes the place of the print targets until the test returns, so it has to exist before
        // printing starts. The folder is declared first and therefore outlives it.
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(printed.path(), accept));
        auto page = makePage();
        toast.replaceInStrings("%1", page->currentDocument().title);
        page->onPrintReport();
        QCOMPARE(toastTextsOn(page.get()), toast);
        // The print dialog comes up once whether it is accepted or cancelled; only acceptance
        // leaves a PDF and a toast.
        QCOMPARE(targets->dialogTitles.size(), 1);
        QCOMPARE(QFile::exists(targets->dialogPdf()), accept);
    }

    // Ten changes in one turn rebuild once, on the next turn; a hidden page waits until shown.
    void changesAreCoalesced_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void changesAreCoalesced()
    {
        QFETCH(bool, shown);
        auto page = makePage();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        if (!shown)
            page->hide();
        // Taken after the page was shown, so the first build is not counted among the rebuilds.
        const int before = page->buildCount();
        for (int i = 0; i < 10; ++i)
            emit f->store().dataChanged();
        // The signals alone must not rebuild within the same turn; otherwise ten changes would
        // cost ten builds.
        QCOMPARE(page->buildCount(), before);
        QCoreApplication::processEvents();
        // Waits a little longer so that a second, unwanted rebuild would have time to show up in
        // the count.
        QTest::qWait(20);
        QCOMPARE(page->buildCount(), before + (shown ? 1 : 0));
        if (!shown) {
            page->show();
            // Checked with no event processing in between: showing the page brings the report up
            // to date before show() returns. The wait that follows makes sure the put-off refresh
            // does not then run a second time.
            QCOMPARE(page->buildCount(), before + 1);
            QTest::qWait(20);
            QCOMPARE(page->buildCount(), before + 1);
        }
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included at
// the end, after the class is complete.
ZUVENIKA_TEST_MAIN(TstReportsPage)

} // namespace zuvenika

#include "tst_reportspage.moc"
