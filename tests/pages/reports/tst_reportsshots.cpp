// The report centre as the user sees it, at the window's default size and at 1366 x 768: a live X
// report, a sealed Z report, and the trial balance in the dark theme. Nothing may be cut or off
// screen; the shots are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "PageFixture.h"
#include "ShotsOut.h"

#include "pages/reports/ReportsPage.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/counter/ZReportRecord.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace zuvenika {

using namespace zuvenika::test;

namespace {

class ReportsShotsFixture : public PageFixture
{
public:
    ReportsShotsFixture()
        : PageFixture(QStringLiteral("tenant-report-shots"))
    {
    }
    bool open() { return openShop(); }
};

} // namespace

class TstReportsShots : public QObject
{
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1360, 860), QSize(1366, 768)})
            for (const char* view : {"x_report", "sealed_z", "trial_balance_dark"})
                QTest::addRow("%s %dx%d", view, size.width(), size.height()) << QString::fromLatin1(view) << size;
    }
    void shots()
    {
        QFETCH(QString, view);
        QFETCH(QSize, size);
        ReportsShotsFixture f;
        QVERIFY(f.open());
        const bool dark = view.endsWith("_dark");
        Theme::apply(*qApp, dark);
        if (view == "sealed_z") {
            ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&f.store(), 0, QString(), QString());
            QVERIFY(f.store().saveZReport(z, false));
        }
        ReportsPage page(&f.store(), nullptr);
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (view == "sealed_z") {
            page.selectReport(ReportKind::ZReport);
            auto* picker = page.findChild<QComboBox*>("ReportZPicker");
            QCOMPARE(picker->count(), 2);
            picker->setCurrentIndex(1);
        } else if (view == "trial_balance_dark") {
            page.selectReport(ReportKind::TrialBalance);
        }
        QTest::qWait(100);
        const QString cut = firstCutControl(&page);
        const QString outside = firstButtonOutside(&page);
        const QImage shot = grabAsShown(&page);
        Theme::apply(*qApp, false);
        QVERIFY2(saveShotIfAsked(shot,
                                 QStringLiteral("reports_%1_%2x%3.png").arg(view).arg(size.width()).arg(size.height())),
                 "shot not saved");
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        QCOMPARE(page.size(), size); // the toolbar never pushes the page wider than the screen
    }
};

ZUVENIKA_TEST_MAIN(TstReportsShots)

} // namespace zuvenika

#include "tst_reportsshots.moc"
