// The end-of-day Z closure of the report centre: the drawer variance as the count changes, a seal
// that waits for a count, a summary that adds up with the cash paid out, who may seal, what a seal
// stores, pushes, selects and announces, figures that moved while the drawer was counted, and a
// seal the store refuses.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "PageFixture.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "ReportsPageTestAccess.h"
#include "StandInCloud.h"
#include "ToastReader.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/reports/ReportsPage.h"
#include "pages/reports/ZClosureDialog.h"
#include "services/ApiClient.h"
#include "services/reports/TypesetReportEngine.h"
#include "services/sync/SyncEngine.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/forms/OptionalAmountEdit.h"

#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace zuvenika {

using namespace zuvenika::test;

namespace {

const QString kClosureTenant = QStringLiteral("tenant-closure");

// Adds to the shop what a closure depends on: a role with chosen rights and cash sales that count
// in the live figures. As with any PageFixture here, open() comes first.
class ClosureFixture : public PageFixture
{
public:
    ClosureFixture()
        : PageFixture(kClosureTenant)
    {
    }
    bool open() { return openShop(); }
    // Register reports stay at full access, so the closing right alone decides the outcome.
    bool operateWithCloseLevel(int close) { return operateWithLevels(2, close); }
    // Levels as the test rows use them: 0 hidden, 1 view only, 2 full.
    bool operateWithLevels(int registers, int close)
    {
        // Starts from full access and lowers just the two keys below, so no other right can be the
        // reason for a refusal.
        PermissionMatrix m(AccessLevel::FullAccess);
        m.setLevel(QStringLiteral("reports.register_xyz"), AccessLevel(registers), false);
        m.setLevel(QStringLiteral("reports.z_close"), AccessLevel(close), false);
        // Both levels go into the role name, for example "Closer 21", so each pair of levels gets
        // a role name of its own.
        return operateAsNewRole(QStringLiteral("Closer %1%2").arg(registers).arg(close), m.toJsonString());
    }
    // A cash sale of that total, made now.
    bool sell(const QString& number, double total)
    {
        FinancialDocument d;
        // The id is derived from the number, so sales within one test need different numbers to
        // count as separate documents.
        d.id = QStringLiteral("closure-doc-") + number;
        d.local_uuid = d.id;
        d.tenant_id = kClosureTenant;
        d.doc_type = QStringLiteral("receipt");
        d.doc_number = number;
        d.status = QStringLiteral("paid");
        d.payment_method = QStringLiteral("Cash");
        d.grand_total = total;
        d.subtotal = total;
        // Stamped with the current time in UTC, so the sale belongs to the period that is still
        // open.
        d.created_at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        return store().saveDocument(d, false);
    }
};

// Compares the raw text: the two leading blanks count, and a shown "&" has to be given as "&&".
// Returns null when no button matches.
QPushButton* zClosureButtonNamed(QWidget* in, const QString& text)
{
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Each test starts with a new shop from init. Two tests build the wizard directly from a record to
// read its labels; the others go through the page, where onRunZClosureWizard opens the wizard, a
// handler set beforehand fills it in, and the store, the toasts and the page are checked once the
// call returns.
class TstZClosure : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClosureFixture> f;

    // The page works on f's shop and, when given, on the sync engine, so both must outlive it.
    // Without an engine the page has nothing to push with.
    std::unique_ptr<ReportsPage> makePage(SyncEngine* sync = nullptr)
    {
        return ReportsPageTestAccess::builtPage(&f->whole(), sync);
    }

private slots:
    void init()
    {
        f = std::make_unique<ClosureFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void drawerVariance_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("difference");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("exact") << "KES" << 0.0 << "Exact Match (0.00)" << "#10B981";
        // A difference under half a cent would print as 0.00, so it reads as a match and not as
        // "OVER +KES 0.00".
        QTest::newRow("0.004 over") << "KES" << 0.004 << "Exact Match (0.00)" << "#10B981";
        QTest::newRow("0.004 short") << "KES" << -0.004 << "Exact Match (0.00)" << "#10B981";
        QTest::newRow("150 over") << "KES" << 150.0 << "OVER +KES 150.00" << "#059669";
        QTest::newRow("150 short") << "KES" << -150.0 << "SHORT KES 150.00" << "#DC2626";
        QTest::newRow("1,234.5 over") << "KES" << 1234.5 << "OVER +KES 1,234.50" << "#059669";
        // An empty currency falls back to KES, in the label and in the amount prefixes alike.
        QTest::newRow("no tenant currency") << "" << 150.0 << "OVER +KES 150.00" << "#059669";
        QTest::newRow("the record's currency") << "UGX" << -150.0 << "SHORT UGX 150.00" << "#DC2626";
    }
    // The count is typed into the wizard; the label follows it.
    void drawerVariance()
    {
        QFETCH(QString, currency);
        QFETCH(double, difference);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        // The record is filled by hand and given to the dialog directly, so the expected cash is
        // exactly 2500 without any sale in the store.
        ZReportRecord shown;
        shown.z_number = QStringLiteral("Z-0001");
        shown.currency = currency;
        shown.expected_cash = 2500;
        shown.opening_float = 1000;
        ZClosureDialog dialog(&f->whole(), shown, QStringLiteral("Amina Wanjiru"));
        auto* counted = dialog.findChild<OptionalAmountEdit*>("ZCountedCash");
        auto* label = dialog.findChild<QLabel*>("ZDrawerVariance");
        QCOMPARE(label->text(), QStringLiteral("Not counted yet"));
        // For the row "150 short" this enters 2350, and 2350 − 2500 gives SHORT 150.00. The label
        // must follow at once, as it is read on the next line.
        counted->setValue(2500 + difference);
        QCOMPARE(label->text(), text);
        // The search is case-sensitive, so the colours in the rows need the same upper-case hex
        // digits as the style sheet.
        QVERIFY2(label->styleSheet().contains(colour), qPrintable(label->styleSheet()));
        const QString prefix = (currency.isEmpty() ? QStringLiteral("KES") : currency) + u' ';
        QCOMPARE(counted->prefix(), prefix);
        QCOMPARE(dialog.findChild<QDoubleSpinBox*>("ZNextFloat")->prefix(), prefix);
        QCOMPARE(dialog.findChild<QLabel*>("ZSummaryExpected")->text(), prefix + QStringLiteral("2,500.00"));
    }

    // The count opens empty and "Seal" (the default button: Enter) refuses until a figure is typed;
    // a count of nothing is a count.
    void aSealWaitsForACount()
    {
        // The only cash of the day, so 400 is expected in the drawer.
        QVERIFY(f->sell(QStringLiteral("RCP-1"), 400));
        auto page = makePage();
        bool refusedStillOpen = false;
        QStringList refusal;
        QString shownBefore;
        whenModalShowsWithin<ZClosureDialog>(page.get(), [&](ZClosureDialog* d) {
            auto* counted = d->findChild<OptionalAmountEdit*>("ZCountedCash");
            shownBefore = d->findChild<QLabel*>("ZDrawerVariance")->text();
            if (!counted)
                return d->reject(); // a box that always holds a figure
            // Nothing may follow the '|': an amount field that opened with 0.00 would show here
            // and look like a count.
            shownBefore += u'|' + counted->text();
            QPushButton* seal = zClosureButtonNamed(d, QStringLiteral("  Seal Official Z-0001"));
            QVERIFY(seal->isDefault());
            seal->click();
            // Checked inside the handler, while the wizard is open: the refused click must neither
            // close it nor store a closure.
            refusedStillOpen = d->isVisible() && f->store().getZReports(kClosureTenant).empty();
            refusal = toastTextsOn(d);
            // Zero is typed as text, to show that an entered 0 is told apart from an empty field.
            counted->setText(QStringLiteral("0"));
            seal->click();
        });
        page->onRunZClosureWizard();
        QCOMPARE(shownBefore, QStringLiteral("Not counted yet|"));
        QVERIFY(refusedStillOpen);
        QCOMPARE(refusal, (QStringList{"Cash Not Counted",
                                       "Count the cash in the drawer and type the total before sealing."}));
        const std::vector<ZReportRecord> stored = f->store().getZReports(kClosureTenant);
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().counted_cash, 0.0);
        // Counted minus expected: 0 − 400.
        QCOMPARE(stored.front().variance_cash, -400.0);
    }

    // The summary takes off the cash the back office paid out of the drawer, as the Z report does:
    // float + cash sales − paid out reads as the expected cash; other movements show when there are.
    void theSummaryAddsUpWithTheCashPaidOut_data()
    {
        QTest::addColumn<double>("payIn");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("expected");
        // 1,000 float + 9,556 cash sales − 2,000 paid out = 8,556.
        QTest::newRow("paid out only") << 0.0 << QString() << "KES 8,556.00";
        // The pay-in of 500 is added to that: 8,556 + 500 = 9,056.
        QTest::newRow("and a pay-in") << 500.0 << "+KES 500.00" << "KES 9,056.00";
    }
    void theSummaryAddsUpWithTheCashPaidOut()
    {
        QFETCH(double, payIn);
        QFETCH(QString, other);
        QFETCH(QString, expected);
        QVERIFY(f->store().setOpeningFloatAmount(1000));
        QVERIFY(f->sell(QStringLiteral("RCP-1"), 9556));
        QString error;
        QVERIFY2(
            f->store().upsertExpenseBill(makeDrawerExpense(kClosureTenant, "Rubis Fuel", "6300", 2000), true, &error),
            qPrintable(error));
        if (payIn > 0) {
            CashDrawerMovement topUp;
            topUp.movement_type = QLatin1String(CashDrawerMovement::kCashIn);
            topUp.amount = payIn;
            topUp.reason = QStringLiteral("Float top-up");
            QVERIFY(f->store().recordCashDrawerMovement(kClosureTenant, topUp));
        }
        // Taken after the float, sale, expense and pay-in are stored; the record is a snapshot,
        // and the dialog below shows what it holds.
        ZReportRecord shown = TypesetReportEngine::computeLiveRegisterState(&f->store(), -1, QString(), QString());
        ZClosureDialog dialog(&f->whole(), shown, QStringLiteral("Amina Wanjiru"));
        // A missing label gives a marker text and not a null pointer, so the test fails with a
        // readable comparison and does not crash.
        const auto value = [&](const char* name) {
            const QLabel* label = dialog.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("(no such line)");
        };
        QCOMPARE(value("ZSummaryFloat"), QStringLiteral("KES 1,000.00"));
        QCOMPARE(value("ZSummaryCash"), QStringLiteral("KES 9,556.00"));
        // The sign is the typographic minus U+2212, not a hyphen, so a plain "-" would not match.
        QCOMPARE(value("ZSummaryPaidOut"), QString::fromUtf8("\u2212KES 2,000.00"));
        auto* otherRow = dialog.findChild<QLabel*>("ZSummaryOtherMovements");
        QVERIFY(otherRow);
        // The row exists in both cases and is only hidden when there is nothing to show. The
        // dialog is never shown here, hence isVisibleTo.
        QCOMPARE(otherRow->isVisibleTo(&dialog), !other.isEmpty());
        if (!other.isEmpty())
            QCOMPARE(otherRow->text(), other);
        QCOMPARE(value("ZSummaryExpected"), expected);
    }

    // Full access opens the wizard; view only and hidden get the restricted toast, by button or not.
    void whoMaySeal_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("opens");
        QTest::newRow("full") << 2 << true;
        QTest::newRow("view only") << 1 << false;
        QTest::newRow("hidden") << 0 << false;
    }
    void whoMaySeal()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        // The role takes effect before the page is built, so the page never sees the former
        // rights.
        QVERIFY(f->operateWithCloseLevel(level));
        auto page = makePage();
        // Stays empty unless the wizard opens, so it serves as the sign that it did.
        QString title;
        whenModalShowsWithin<ZClosureDialog>(page.get(), [&](ZClosureDialog* d) {
            title = d->windowTitle();
            d->reject();
        });
        // Bypasses the header button, so the right is checked where the wizard is started and not
        // only by disabling the button.
        page->onRunZClosureWizard();
        QTest::qWait(30);
        if (opens) {
            QCOMPARE(title, QStringLiteral("End-of-Day Fiscal Register Closure (Z-0001)"));
            QCOMPARE(toastTextsOn(page.get()), QStringList());
        } else {
            QVERIFY(title.isEmpty());
            QCOMPARE(toastTextsOn(page.get()),
                     (QStringList{"Restricted action", "Your role cannot issue End-of-Day Z-Reports."}));
            QVERIFY(newestToastIsWarningOn(page.get()));
        }
        // Holds for full access too: opening the wizard and leaving it by reject stores nothing.
        QVERIFY(f->store().getZReports(kClosureTenant).empty());
    }

    // The header button by the role's two keys.
    void headerButtonPerRole_data()
    {
        QTest::addColumn<int>("registers");
        QTest::addColumn<int>("close");
        // True as soon as one of the two keys is above hidden.
        QTest::addColumn<bool>("visible");
        // Depends on the closing right alone, which must be full: levels 0 and 2 enable the
        // button, 1 and 0 merely show it.
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both full") << 2 << 2 << true << true;
        QTest::newRow("registers hidden, close view only") << 0 << 1 << true << false;
        QTest::newRow("registers hidden, close full") << 0 << 2 << true << true;
        QTest::newRow("registers view only, close hidden") << 1 << 0 << true << false;
        QTest::newRow("both hidden") << 0 << 0 << false << false;
    }
    void headerButtonPerRole()
    {
        QFETCH(int, registers);
        QFETCH(int, close);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QVERIFY(f->operateWithLevels(registers, close));
        auto page = makePage();
        // The doubled ampersand is how Qt writes a literal "&" in a button text, where a single
        // one would mark a shortcut key.
        QPushButton* button = zClosureButtonNamed(page.get(), QStringLiteral("  Close Day && Issue Z-Report..."));
        QVERIFY(button);
        QCOMPARE(button->isVisibleTo(page.get()), visible);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->toolTip(),
                 enabled ? QStringLiteral("Count physical cash in drawer and seal an official sequential Z-Report")
                         : QStringLiteral("Your current role has view-only access and cannot seal end-of-day "
                                          "Z-Reports"));
    }

    void sealing_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("with a sync engine") << true;
        QTest::newRow("without one") << false;
    }
    // A seal stores the closure and the next float, pushes once, shows the new Z and says so once.
    void sealing()
    {
        QFETCH(bool, withEngine);
        // Cloud, client and engine are declared before the page, so they are destroyed after it
        // and the page never holds an engine that is gone.
        StandInCloud cloud;
        QVERIFY(cloud.start());
        QVERIFY(cloud.signIn(f->store()));
        ApiClient api(&f->store());
        // Built in both rows but handed to the page in one only, so a push in the other row would
        // have to come from something other than the page.
        SyncEngine engine(&f->store(), &api);
        QVERIFY(f->sell(QStringLiteral("RCP-1"), 400));
        auto page = makePage(withEngine ? &engine : nullptr);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QSignalSpy sealed(page.get(), &ReportsPage::zReportSealed);
        // Whoever runs the backup tells the page what became of it while the signal is handled.
        connect(page.get(), &ReportsPage::zReportSealed, page.get(), [&page](const QString& z) {
            // Arrives while the page is still announcing the seal. The text must end up as the
            // second line of the seal's own toast, so the check below finds one title and one
            // message and no further toast.
            page->noteSealBackup(QStringLiteral("Backup saved: ZuvenikaRovez_AutoBackup_%1.bkp").arg(z), false);
        });
        QString closer;
        whenModalShowsWithin<ZClosureDialog>(page.get(), [&](ZClosureDialog* d) {
            closer = d->findChild<QLineEdit*>("ZClosedBy")->text();
            // 10 short of the 400 sold; a variance must not keep the seal from going through.
            d->findChild<OptionalAmountEdit*>("ZCountedCash")->setValue(390);
            d->findChild<QDoubleSpinBox*>("ZNextFloat")->setValue(750);
            // The blanks at both ends are there to be trimmed: the stored note is "Banked at
            // noon".
            d->findChild<QLineEdit*>("ZNotes")->setText(QStringLiteral("  Banked at noon  "));
            zClosureButtonNamed(d, QStringLiteral("  Seal Official Z-0001"))->click();
        });
        page->onRunZClosureWizard();
        QCOMPARE(closer, QStringLiteral("Amina Wanjiru"));
        const std::vector<ZReportRecord> stored = f->store().getZReports(kClosureTenant);
        QCOMPARE(int(stored.size()), 1);
        const ZReportRecord& z = stored.front();
        QCOMPARE(z.z_number, QStringLiteral("Z-0001"));
        QCOMPARE(z.counted_cash, 390.0);
        QCOMPARE(z.variance_cash, 390.0 - z.expected_cash);
        QCOMPARE(z.notes, QStringLiteral("Banked at noon"));
        QCOMPARE(z.closed_by, QStringLiteral("Amina Wanjiru"));
        // The next float typed into the wizard replaces the store's opening float as part of the
        // seal.
        QCOMPARE(f->store().openingFloatAmount(), 750.0);
        QCOMPARE(sealed.size(), 1);
        QCOMPARE(sealed.first().first().toString(), QStringLiteral("Z-0001"));
        QCOMPARE(page->currentKind(), ReportKind::ZReport);
        auto* picker = page->findChild<QComboBox*>("ReportZPicker");
        // The picker must stand on the closure just stored, matched by its id, while entry 0
        // remains the live preview and moves on to the next number.
        QCOMPARE(picker->currentData().toString(), z.id);
        QCOMPARE(picker->itemText(0), QStringLiteral("Live Unclosed Preview (Next: Z-0002)"));
        QVERIFY2(page->currentDocument().title.contains(QStringLiteral("Z-0001")), qPrintable(page->currentDocument().title));
        QCOMPARE(toastTextsOn(page.get()),
                 (QStringList{"Official Z-0001 Sealed", "Fiscal end-of-day register closure saved and synced.\n"
                                                        "Backup saved: ZuvenikaRovez_AutoBackup_Z-0001.bkp"}));
        if (withEngine) {
            QVERIFY(cloud.waitFor(StandInCloud::kPush, 1));
            // The first push has arrived by now; the extra wait gives a second one time to show
            // up, so the count of 1 means pushed once.
            QTest::qWait(300);
            QCOMPARE(cloud.count(StandInCloud::kPush), 1);
        } else {
            // There is no event to wait for here, so a fixed delay stands in before checking that
            // nothing was pushed.
            QTest::qWait(300);
            QCOMPARE(cloud.count(StandInCloud::kPush), 0);
        }
    }

    // Sales made while the drawer is counted: the first "Seal" shows them, the next seals them.
    void figuresThatMovedAreShownBeforeSealing()
    {
        auto page = makePage();
        QSignalSpy sealed(page.get(), &ReportsPage::zReportSealed);
        QStringList afterFirst;
        QString txAfterFirst;
        bool stillOpen = false;
        whenModalShowsWithin<ZClosureDialog>(page.get(), [&](ZClosureDialog* d) {
            // The wizard took its figures before the sales below, so it starts with no
            // transactions.
            QCOMPARE(d->findChild<QLabel*>("ZSummaryTransactions")->text(), QStringLiteral("0"));
            d->findChild<OptionalAmountEdit*>("ZCountedCash")->setValue(0); // an empty drawer, counted
            // Sold from inside the handler, while the wizard is open: its figures are now out of
            // date, which is what the first click has to notice.
            QVERIFY(f->sell(QStringLiteral("RCP-7"), 300));
            QVERIFY(f->sell(QStringLiteral("RCP-8"), 200));
            QPushButton* seal = zClosureButtonNamed(d, QStringLiteral("  Seal Official Z-0001"));
            seal->click();
            stillOpen = d->isVisible();
            // Read now, from the dialog, because the second click closes it.
            afterFirst = toastTextsOn(d);
            txAfterFirst = d->findChild<QLabel*>("ZSummaryTransactions")->text();
            // The count was made against the old figures: now 500 short of the new expected cash.
            QVERIFY2(d->findChild<QLabel*>("ZDrawerVariance")->text().startsWith(QStringLiteral("SHORT KES 500.00")),
                     qPrintable(d->findChild<QLabel*>("ZDrawerVariance")->text()));
            QVERIFY(f->store().getZReports(kClosureTenant).empty());
            // No sale came in between, so the refreshed figures still hold and this click seals.
            seal->click();
        });
        page->onRunZClosureWizard();
        QVERIFY(stillOpen);
        QCOMPARE(afterFirst, (QStringList{"Figures changed",
                                          "Sales were recorded while you counted. Check the figures and seal again."}));
        QCOMPARE(txAfterFirst, QStringLiteral("2"));
        const std::vector<ZReportRecord> stored = f->store().getZReports(kClosureTenant);
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().tx_count, 2);
        // 300 + 200: the closure stores the refreshed figures, not those the wizard opened with.
        QCOMPARE(stored.front().cash_sales, 500.0);
        QCOMPARE(sealed.size(), 1);
    }

    // A seal the store refuses says why and changes nothing: no closure, the float as it was.
    void aRefusedSealChangesNothing()
    {
        // A first closure is needed so that there is a stored record to spoil; it also makes the
        // next number Z-0002.
        ZReportRecord first = TypesetReportEngine::computeLiveRegisterState(&f->store(), 0, QString(), QString());
        QVERIFY(f->store().saveZReport(first, false));
        // Unlike the 50 typed into the wizard, so a float saved in spite of the refusal would be
        // noticed.
        QVERIFY(f->store().setOpeningFloatAmount(1200));
        {
            RawSqlite raw(f->dbPath());
            // Makes the earlier closure unreadable. The store then refuses to add another, and its
            // message says that a record cannot be read.
            QVERIFY(raw.exec("UPDATE z_reports SET payload_enc = 'garbage{'"));
        }
        auto page = makePage();
        // A seal that succeeds switches the page to the Z report, so starting from the X report
        // makes an unwanted switch visible.
        page->selectReport(ReportKind::XReport);
        // Taken after the selection, which may itself build a report, so that only builds caused
        // by the refused seal would change the number.
        const int builds = page->buildCount();
        QSignalSpy sealed(page.get(), &ReportsPage::zReportSealed);
        whenModalShowsWithin<ZClosureDialog>(page.get(), [&](ZClosureDialog* d) {
            d->findChild<QDoubleSpinBox*>("ZNextFloat")->setValue(50);
            // Entered as text with a thousands separator, as a cashier might type it; it must be
            // read as 1200 so that the seal gets past the check for a count.
            d->findChild<OptionalAmountEdit*>("ZCountedCash")->setText(QStringLiteral("1,200"));
            zClosureButtonNamed(d, QStringLiteral("  Seal Official Z-0002"))->click();
        });
        page->onRunZClosureWizard();
        // Here the message is looked for on the page, not on the wizard as with a missing count.
        const QStringList toast = toastTextsOn(page.get());
        QCOMPARE(toast.value(0), QStringLiteral("Not saved"));
        QVERIFY2(toast.value(1).contains(QStringLiteral("cannot be read")), qPrintable(toast.join(u'|')));
        QVERIFY(newestToastIsWarningOn(page.get()));
        // The spoiled closure is still listed, so 1 means that nothing was added and nothing
        // removed.
        QCOMPARE(int(f->store().getZReports(kClosureTenant).size()), 1);
        QCOMPARE(f->store().openingFloatAmount(), 1200.0);
        QCOMPARE(sealed.size(), 0);
        QCOMPARE(page->currentKind(), ReportKind::XReport);
        // An unchanged count shows that the refusal did not even rebuild the report on screen.
        QCOMPARE(page->buildCount(), builds);
    }
};

ZUVENIKA_TEST_MAIN(TstZClosure)

} // namespace zuvenika

#include "tst_zclosure.moc"
