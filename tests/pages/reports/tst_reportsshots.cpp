// The report centre as the user sees it, at the window's default size and at 1366 x 768: a live X
// report, a sealed Z report, the trial balance in the dark theme and the books' statements (profit
// and loss, balance sheet, sales and VAT journal) over a day of trading; the Z-closure wizard and
// the security audit viewer over it, as they open, at their minimum and stretched to 1366 x 768.
// Nothing may be cut or off screen; the shots are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "PageFixture.h"
#include "ShotsOut.h"

#include "ModalDriver.h"
#include "ShopOperators.h"
#include "core/Clock.h"
#include "pages/reports/ReportsPage.h"
#include "pages/reports/SecurityAuditLogDialog.h"
#include "pages/reports/ZClosureDialog.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/ZReportRecord.h"
#include "RecordBuilders.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/sales/PosCartItem.h"
#include "store/settings/UserProfile.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QImage>
#include <QPushButton>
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
    // The shop's account held by a manager: not the owner's, so no audit log.
    bool operateAsManager()
    {
        UserProfile profile = store().userProfile();
        profile.role = QStringLiteral("manager");
        return store().saveUserProfile(profile);
    }
    // A morning's takings and the log entries an owner would look into.
    bool seedDay()
    {
        const char* methods[] = {"Cash", "M-Pesa", "Cash", "Visa Card"};
        for (int i = 0; i < 12; ++i) {
            FinancialDocument d;
            d.id = QStringLiteral("shots-doc-%1").arg(i);
            d.local_uuid = d.id;
            d.tenant_id = QStringLiteral("tenant-report-shots");
            d.doc_type = QStringLiteral("receipt");
            d.doc_number = QStringLiteral("RCP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            d.status = QStringLiteral("paid");
            d.payment_method = QString::fromLatin1(methods[i % 4]);
            d.grand_total = 350 + 125 * i;
            d.subtotal = d.grand_total;
            d.created_at = QDateTime::currentDateTimeUtc().addSecs(-60 * (12 - i)).toString(Qt::ISODateWithMs);
            if (!store().saveDocument(d, false))
                return false;
        }
        struct Event
        {
            const char* type;
            const char* severity;
            const char* summary;
            const char* actor;
        };
        const Event events[] = {
            {"drawer_open", "warning", "Cash drawer opened without a sale at Counter 1", "Brian Otieno"},
            {"pos_return", "warning", "Returned RCP-0004 (2 x Sugar 2kg) for KES 475.00", "Brian Otieno"},
            {"stock_adjust", "critical", "Reduced Cooking Oil 3L by 6 units: damaged in delivery", "Amina Wanjiru"},
            {"cart_clear", "warning", "Cleared a cart of 5 lines worth KES 2,340.00", "Faith Njeri"},
            {"safe_drop", "info", "Dropped KES 10,000.00 into the safe", "Faith Njeri"},
        };
        for (const Event& e : events)
            if (!store().appendSecurityAuditEvent(QStringLiteral("tenant-report-shots"), e.type, e.severity, e.summary,
                                                  e.actor))
                return false;
        // The float the shift opened with, and fuel the back office paid out of the drawer.
        return store().setOpeningFloatAmount(1000)
            && store().upsertExpenseBill(
                makeDrawerExpense(QStringLiteral("tenant-report-shots"), QStringLiteral("Rubis Fuel"), "6300", 2000), true);
    }
};

// A day of trading for the statements: sales in cash, by M-Pesa and on credit, with their cost,
// and the power bill paid from the drawer.
bool seedBooks(VaultCore& db)
{
    const QString tenant = QStringLiteral("tenant-report-shots");
    if (!db.ensureDefaultChartOfAccounts(tenant))
        return false;
    InventoryItem paint = makeItem(tenant, QStringLiteral("paint"), QStringLiteral("Crown Paint 4L"), 40, 2800, 1600);
    InventoryItem nails = makeItem(tenant, QStringLiteral("nails"), QStringLiteral("Wire Nails 1kg"), 80, 650, 500);
    if (!db.upsertInventoryItem(paint, false) || !db.upsertInventoryItem(nails, false))
        return false;
    const struct
    {
        const char* method;
        double paints;
        double bags;
    } sales[] = {{"Cash", 2, 3}, {"M-Pesa", 1, 6}, {"Credit", 3, 2}, {"Card", 0, 4}};
    for (const auto& sale : sales) {
        std::vector<PosCartItem> cart;
        for (const auto& [item, qty] : {std::pair{paint, sale.paints}, std::pair{nails, sale.bags}})
            if (qty > 0) {
                PosCartItem line;
                line.item = item;
                line.qty = qty;
                cart.push_back(line);
            }
        FinancialDocument doc;
        doc.tenant_id = tenant;
        doc.payment_method = QString::fromLatin1(sale.method);
        doc.customer_name = QStringLiteral("Otieno Builders");
        doc.customer_phone = QStringLiteral("0722000111");
        if (!db.completePosSale(doc, cart))
            return false;
    }
    ExpenseBill power;
    power.tenant_id = tenant;
    power.expense_account_code = QStringLiteral("6100");
    power.expense_account_name = QStringLiteral("Utilities, Power & Internet");
    power.subtotal = power.total_amount = 2000;
    return db.upsertExpenseBill(power, true);
}

} // namespace

class TstReportsShots : public QObject
{
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("owner"); // else a manager, who has no audit log
        for (const QSize size : {QSize(1360, 860), QSize(1366, 768)})
            for (const char* view : {"x_report", "sealed_z", "trial_balance_dark", "profit_and_loss", "balance_sheet",
                                     "sales_journal"})
                QTest::addRow("%s %dx%d", view, size.width(), size.height()) << QString::fromLatin1(view) << size << true;
        // The room the main window gives the page beside its sidebar at its default size (1360 x 860)
        // and on a 1366 x 768 screen: the header's buttons and the toolbar's need more than that
        // with every word.
        for (const QSize size : {QSize(1112, 800), QSize(1118, 690)})
            for (const char* view : {"x_report", "trial_balance"})
                for (const bool owner : {true, false})
                    QTest::addRow("%s %s %dx%d", view, owner ? "owner" : "manager", size.width(), size.height())
                        << QString::fromLatin1(view) << size << owner;
    }
    void shots()
    {
        QFETCH(QString, view);
        QFETCH(QSize, size);
        QFETCH(bool, owner);
        ReportsShotsFixture f;
        QVERIFY(f.open());
        if (!owner)
            QVERIFY(f.operateAsManager());
        const bool dark = view.endsWith("_dark");
        Theme::apply(*qApp, dark);
        if (view == "sealed_z") {
            ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&f.store(), 0, QString(), QString());
            QVERIFY(f.store().saveZReport(z, false));
        }
        const ReportKind statement = view == "profit_and_loss" ? ReportKind::ProfitAndLoss
            : view == "balance_sheet"                          ? ReportKind::BalanceSheet
            : view == "sales_journal"                          ? ReportKind::SalesTaxJournal
                                                               : ReportKind::XReport;
        if (statement != ReportKind::XReport)
            QVERIFY(seedBooks(f.store()));
        ReportsPage page(&f.whole(), nullptr);
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (view == "sealed_z") {
            page.selectReport(ReportKind::ZReport);
            auto* picker = page.findChild<QComboBox*>("ReportZPicker");
            QCOMPARE(picker->count(), 2);
            picker->setCurrentIndex(1);
        } else if (view.startsWith("trial_balance")) {
            page.selectReport(ReportKind::TrialBalance);
        } else if (statement != ReportKind::XReport) {
            page.selectReport(statement);
            // The month of the shop's clock, where its day of trading is.
            page.findChild<QDateEdit*>("ReportFromDate")->setDate(QDate(Clock::today().year(), Clock::today().month(), 1));
            page.findChild<QDateEdit*>("ReportToDate")->setDate(Clock::today());
        }
        QTest::qWait(100);
        const QString cut = firstCutControl(&page);
        const QString outside = firstButtonOutside(&page);
        const QImage shot = grabAsShown(&page);
        Theme::apply(*qApp, false);
        QVERIFY2(saveShotIfAsked(shot, QStringLiteral("reports_%1%2_%3x%4.png")
                                           .arg(view, owner ? "" : "_manager")
                                           .arg(size.width())
                                           .arg(size.height())),
                 "shot not saved");
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        const auto* audit = page.findChild<QPushButton*>("ReportAuditButton");
        QCOMPARE(audit->isVisible(), owner);
        // A header or toolbar button without its words is named by its tool tip (the pager's and
        // the zoom's 30-pixel glyphs aside).
        const auto* logo = page.findChild<QPushButton*>("ReportLogoButton");
        for (const QWidget* bar : {audit->parentWidget(), logo->parentWidget()})
            for (const QPushButton* b : bar->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().isEmpty() && b->width() > 30)
                    QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
        QCOMPARE(page.size(), size); // the toolbar never pushes the page wider than the screen
    }

    // A storekeeper working the till under the owner's account: the report says the storekeeper
    // prepared it, by name and role, and the page shows it at a laptop's room.
    void aStorekeepersReportHeader()
    {
        ReportsShotsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultRolesAndDepartments(QStringLiteral("tenant-report-shots")));
        QVERIFY(ShopOperators::operateAsSeeded(f.store(), QStringLiteral("tenant-report-shots"), "storekeeper",
                                               QStringLiteral("Brian Otieno")));
        ReportFilterParams request;
        request.kind = ReportKind::InventoryValuation;
        const TypesetDocument d = TypesetReportEngine::buildReport(&f.store(), request);
        QCOMPARE(d.preparedBy, QStringLiteral("Brian Otieno (Storekeeper)"));
        QVERIFY(!d.preparedBy.contains(f.store().userProfile().name));
        ReportsPage page(&f.whole(), nullptr);
        page.resize(QSize(1118, 690));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.selectReport(ReportKind::InventoryValuation);
        QTest::qWait(100);
        const QString cut = firstCutControl(&page);
        QVERIFY2(saveShotIfAsked(grabAsShown(&page), QStringLiteral("reports_storekeeper_1366x768.png")), "shot not saved");
        QCOMPARE(cut, QString());
        // Staff pay is not among the storekeeper's reports.
        bool pay = false;
        for (const QPushButton* b : page.findChildren<QPushButton*>())
            pay = pay || (b->isVisible() && b->text().contains(QStringLiteral("Shifts & Payroll")));
        QVERIFY(!pay);
    }

    void dialogShots_data()
    {
        QTest::addColumn<QString>("view");
        // "default": as it opens; "minimum": at its minimum, the size a narrower screen opens it at
        // (Qt holds a first size to two thirds of the screen's width) and the least a user can drag
        // it to; "1366x768": stretched over the laptop screen.
        QTest::addColumn<QString>("size");
        for (const char* view : {"z_wizard", "audit_viewer"})
            for (const char* size : {"default", "minimum", "1366x768"})
                QTest::addRow("%s %s", view, size) << QString::fromLatin1(view) << QString::fromLatin1(size);
    }
    void dialogShots()
    {
        QFETCH(QString, view);
        QFETCH(QString, size);
        ReportsShotsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.seedDay());
        ReportsPage page(&f.whole(), nullptr);
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QImage shot;
        QString cut, outside;
        QSize opened;
        const auto look = [&](QDialog* d) {
            opened = d->size();
            if (size == QLatin1String("1366x768")) {
                d->move(0, 0); // from the screen's corner, as a maximised window lies
                d->resize(1366, 768);
            }
            else if (size == QLatin1String("minimum"))
                d->resize(d->minimumSize());
            QTest::qWait(100);
            cut = firstCutControl(d);
            outside = firstButtonOutside(d);
            shot = grabAsShown(d);
            d->reject();
        };
        if (view == "z_wizard") {
            whenModalShowsWithin<ZClosureDialog>(&page, [&](ZClosureDialog* d) { look(d); });
            page.onRunZClosureWizard();
        } else {
            whenModalShowsWithin<SecurityAuditLogDialog>(&page, [&](SecurityAuditLogDialog* d) { look(d); });
            page.openSecurityAuditLogDialog();
        }
        QVERIFY(!shot.isNull());
        QVERIFY2(saveShotIfAsked(shot, QStringLiteral("reports_%1_%2.png").arg(view, size)),
                 "shot not saved");
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        QVERIFY2(opened.width() <= 1366 && opened.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
    }
};

ZUVENIKA_TEST_MAIN(TstReportsShots)

} // namespace zuvenika

#include "tst_reportsshots.moc"
