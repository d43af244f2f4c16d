// The statutory remittance register: a month's summary over its pays (with and without a stored
// breakdown, in each regime), recording a remittance once per month, the voucher rows, and the
// annual tax deduction card read back from its PDF.
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "pages/staff/StatutoryRemittanceDialog.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A pay of the member for the period, with its breakdown under regime ("" stores none).
void storePay(StaffFixture& f, const StaffMember& m, const QString& period, double salary, const QString& regime)
{
    // A failed QVERIFY in this helper returns from the helper alone, so the calling test goes on
    // and fails again later on its own comparisons.
    PayrollRecord r;
    r.id = VaultCore::newUuid();
    r.tenant_id = StaffFixture::kTenant;
    r.staff_member_id = m.id;
    r.staff_name = m.name;
    r.pay_period = period;
    r.basic_salary = salary;
    r.status = QStringLiteral("paid");
    // The pay is computed even when no breakdown is to be stored, with KE_STATUTORY standing in
    // for the empty regime. The record therefore carries real deductions and net pay in both
    // cases, and the two kinds of pay differ just in whether the savePayrollStatutoryMeta call
    // below runs.
    const StatutoryPayrollBreakdown b = VaultCore::computeStatutoryPayroll(
        salary, 0, 0, regime.isEmpty() ? QStringLiteral("KE_STATUTORY") : regime);
    r.deductions = b.total_deductions;
    r.net_pay = b.net_pay;
    // The record goes in ahead of its breakdown, which refers to it by r.id.
    QVERIFY(f.store().upsertPayrollRecord(r, false));
    if (!regime.isEmpty())
        QVERIFY(f.store().savePayrollStatutoryMeta(StaffFixture::kTenant, r.id, b));
}

// Flattens one table row so that a test can compare it as a single string. A cell without an item
// becomes an empty string, so the number of separators still matches the column count and a
// missing cell shows up as two bars side by side.
QString remittanceCells(QTableWidget* table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return cells.join(u'|');
}

// Runs the register with body inside it.
void runRemittance(StaffFixture& f, const std::function<void(StatutoryRemittanceDialog*)>& body)
{
    // The callback is registered before the page is told to open the register. A body captures the
    // test's locals by reference and fills them while the register is up; the test compares them
    // after this helper returns. A failed check inside body would leave body alone, so accept()
    // still closes the dialog.
    f.whenShown<StatutoryRemittanceDialog>([&](StatutoryRemittanceDialog* d) {
        body(d);
        d->accept();
    });
    f.page().openStatutoryRemittanceDialog();
}

void setMonth(StatutoryRemittanceDialog* d, const QString& month)
{
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("RemittanceMonth"));
    // QLineEdit sends editingFinished on Return or loss of focus, not on setText, so the signal is
    // emitted by hand. Without it, whatever the dialog hangs on that signal would not run and the
    // old month would stay in effect.
    edit->setText(month);
    emit edit->editingFinished();
}

} // namespace

// Each test builds its own StaffFixture, again for each data row, so expected counts and voucher
// numbers start from that fixture's contents and the pays the test adds itself.
class TstStaffRemittance : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, ahead of the tests, so the theme is on the application before
    // a page is built.
    void initTestCase() { Theme::apply(*qApp, false); }

    void summary_data()
    {
        QTest::addColumn<QStringList>("regimes"); // one pay of 50,000 each in 2026-03
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("expected");
        // The pay lies in 2026-03 while the register is set to 2026-04, so the payroll exists but
        // none of it belongs to the month shown.
        QTest::newRow("a month without payroll")
            << QStringList{"KE_STATUTORY"} << "2026-04"
            << "2026-04 (0 staff) — Gross: KES 0.00  |  PAYE: 0.00  |  NSSF (Emp+Er): 0.00  |  SHIF: 0.00  |  "
               "Housing Levy (Emp+Er): 0.00  |  TOTAL REMITTANCE DUE: KES 0.00";
        // On 50,000 the employee's shares are NSSF 3,000 and housing levy 750, and the summary
        // doubles both to 6,000 and 1,500 for the employer. PAYE 5,845.85 and SHIF 1,375 are
        // counted once. Together: 5,845.85 + 6,000 + 1,375 + 1,500 = 14,720.85.
        QTest::newRow("no breakdown counts as KE_STATUTORY, employer shares double")
            << QStringList{""} << "2026-03"
            << "2026-03 (1 staff) — Gross: KES 50,000.00  |  PAYE: 5,845.85  |  NSSF (Emp+Er): 6,000.00  |  SHIF: "
               "1,375.00  |  Housing Levy (Emp+Er): 1,500.00  |  TOTAL REMITTANCE DUE: KES 14,720.85";
        // Two pays of 50,000 give the gross of 100,000. Ten per cent of the FLAT_10 pay is the
        // 5,000 of PAYE, which is also the whole total, as the NONE pay adds no deduction.
        QTest::newRow("FLAT_10 and NONE add gross, FLAT_10 its PAYE")
            << QStringList{"FLAT_10", "NONE"} << "2026-03"
            << "2026-03 (2 staff) — Gross: KES 100,000.00  |  PAYE: 5,000.00  |  NSSF (Emp+Er): 0.00  |  SHIF: 0.00  | "
               " "
               "Housing Levy (Emp+Er): 0.00  |  TOTAL REMITTANCE DUE: KES 5,000.00";
    }
    void summary()
    {
        QFETCH(QStringList, regimes);
        QFETCH(QString, month);
        QFETCH(QString, expected);
        StaffFixture f;
        QVERIFY(f.open());
        // The regime is part of the member's name, so two regimes make two members and the summary
        // counts 2 staff.
        for (const QString& regime : regimes)
            storePay(f, f.member(QStringLiteral("Pay ") + regime), QStringLiteral("2026-03"), 50000, regime);
        QString shown;
        QStringList toasts;
        runRemittance(f, [&](StatutoryRemittanceDialog* d) {
            setMonth(d, month);
            shown = d->findChild<QLabel*>(QStringLiteral("RemittanceSummary"))->text();
            // The empty month is the one case where recording is tried as well: with nothing due,
            // the button must answer with a refusal.
            if (month == QLatin1String("2026-04")) {
                d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
                toasts = toastTextsOn(d);
            }
        });
        QCOMPARE(shown, expected);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        if (month == QLatin1String("2026-04"))
            QCOMPARE(toasts, (QStringList{"Remittance Blocked", "No statutory payroll deductions found for 2026-04."}));
    }

    // One remittance a month: the voucher row, then the same month refused with the store's text
    // and the typed references kept.
    void recordOncePerMonth()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // FLAT_10 keeps the sums simple: 5,000 withheld from 50,000 and no employer share.
        storePay(f, f.member(QStringLiteral("Otieno")), QStringLiteral("2026-03"), 50000, QStringLiteral("FLAT_10"));
        QStringList posted;
        QStringList blocked;
        QString row;
        QString prnKept;
        runRemittance(f, [&](StatutoryRemittanceDialog* d) {
            setMonth(d, QStringLiteral("2026-03"));
            d->findChild<QLineEdit*>(QStringLiteral("RemittancePrn"))->setText(QStringLiteral("PRN-1"));
            auto* record = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
            record->click();
            posted = toastTextsOn(d);
            row = remittanceCells(d->findChild<QTableWidget*>(), 0);
            // A different reference is typed before the second click, so the text read back at the
            // end can be told apart from the one already posted.
            d->findChild<QLineEdit*>(QStringLiteral("RemittancePrn"))->setText(QStringLiteral("PRN-2"));
            // Toasts of the first click are cleared here; otherwise blocked could begin with the
            // "Posted" message.
            clearToastsOn(d);
            record->click();
            blocked = toastTextsOn(d);
            prnKept = d->findChild<QLineEdit*>(QStringLiteral("RemittancePrn"))->text();
        });
        const std::vector<StatutoryRemittanceVoucher> vouchers =
            f.store().getStatutoryRemittanceVouchers(StaffFixture::kTenant);
        // One voucher after two clicks shows that the refused attempt stored nothing. The check
        // also guards front() below, which must not be called on an empty vector.
        QCOMPARE(int(vouchers.size()), 1);
        const StatutoryRemittanceVoucher& v = vouchers.front();
        QCOMPARE(v.voucher_number, QStringLiteral("PAY-REM-0001"));
        // value() gives an empty string for an index out of range, so a missing toast fails the
        // comparison and does not crash the test.
        QCOMPARE(posted.value(0), QStringLiteral("Statutory Remittance Posted — PAY-REM-0001"));
        QCOMPARE(posted.value(1), QStringLiteral("KES 5,000.00 · GL ") + v.journal_number);
        // No employer match under a flat withholding: column 3 is the amount alone.
        QCOMPARE(row,
                 QStringLiteral("PAY-REM-0001|2026-03 · PRN: PRN-1 · NSSF: —|KES 5,000.00|KES 0.00|KES 5,000.00 · ")
                     + v.journal_number);
        QCOMPARE(blocked.value(0), QStringLiteral("Remittance Blocked"));
        QCOMPARE(blocked.value(1),
                 QStringLiteral("A statutory remittance for 2026-03 is already recorded (PAY-REM-0001)."));
        QCOMPARE(prnKept, QStringLiteral("PRN-2"));
    }

    // The annual card: the year's months newest first with totals, or every month with an empty
    // month field; names and currency printed as typed.
    void p9Card_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        // The totals are March plus January: gross 50,000 + 40,000 = 90,000, NSSF 3,000 + 2,400 =
        // 5,400, SHIF 1,375 + 1,100 = 2,475 and housing levy 750 + 600 = 1,350. December 2025
        // falls outside the year and must not appear.
        QTest::newRow("2026") << "2026-03"
                              << "P9_TaxCard_Shop_Assistant_2026.pdf"
                              << QStringList{"— ANNUAL TAX DEDUCTION CARD (P9A) — 2026",
                                             "Employee Name: Shop Assistant",
                                             "Currency: K<S",
                                             "2026-03 50,000.00 3,000.00 1,375.00 750.00 5,845.85",
                                             "2026-01 40,000.00 2,400.00 1,100.00 600.00",
                                             "ANNUAL TOTALS 90,000.00 5,400.00 2,475.00 1,350.00"}
                              << QStringList{"2025-12"};
        // Without a month there is no year to print: the file name ends in a bare underscore and
        // the title runs straight on to the employee line. December's 30,000 now counts, bringing
        // the gross to 120,000.
        QTest::newRow("empty month: every record")
            << ""
            << "P9_TaxCard_Shop_Assistant_.pdf"
            << QStringList{"(P9A) — Employee", "2025-12 30,000.00", "120,000.00 7,200.00 3,300.00 1,800.00 9,730.45"}
            << QStringList();
    }
    void p9Card()
    {
        QFETCH(QString, month);
        QFETCH(QString, fileName);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        StaffFixture f;
        QVERIFY(f.open());
        TenantConfig config = f.store().tenantConfig();
        // Name and currency hold characters that would act as markup in rich text. If they reached
        // the page unescaped, the tags would vanish from the text read back.
        config.name = QStringLiteral("Duka <i>&</i> Co");
        config.base_currency = QStringLiteral("K<S");
        QVERIFY(f.store().saveTenantConfig(config));
        // Members already in the shop are removed, leaving the two made below.
        for (const StaffMember& m : f.store().getStaffMembers(StaffFixture::kTenant))
            QVERIFY(f.store().deleteStaffMember(StaffFixture::kTenant, m.id));
        const StaffMember m = f.member(QStringLiteral("Shop Assistant"));
        // January has no stored breakdown, so the card must work out its figures by itself: 2,400,
        // 1,100 and 600 on 40,000.
        storePay(f, m, QStringLiteral("2026-01"), 40000, QString());
        storePay(f, m, QStringLiteral("2026-03"), 50000, QStringLiteral("KE_STATUTORY"));
        storePay(f, m, QStringLiteral("2025-12"), 30000, QStringLiteral("KE_STATUTORY"));
        // Another member's pay in the same month. If it leaked into the card, the yearly gross
        // would be 189,000 instead of 90,000.
        storePay(f, f.member(QStringLiteral("Other Person")), QStringLiteral("2026-03"), 99000, QString());
        // The directory and the PDF in it go away when the test returns, so the file has to be
        // read or copied before then.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        QString proposed;
        QStringList toasts;
        RecordingUrlHandler opened({QStringLiteral("file")});
        runRemittance(f, [&](StatutoryRemittanceDialog* d) {
            setMonth(d, month);
            auto* staff = d->findChild<QComboBox*>(QStringLiteral("RemittanceStaff"));
            // The member is picked by the id held as item data, which does not depend on the order
            // or wording of the list.
            staff->setCurrentIndex(staff->findData(m.id));
            // The answer to the save dialog is set up before the click that raises it. It also
            // hands back the dialog's title and suggested file name, joined by a bar.
            f.answerSave(path, &proposed);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  Export Annual P9 Card PDF"))
                    b->click();
            toasts = toastTextsOn(d);
        });
        QCOMPARE(proposed, QStringLiteral("Export Employee Annual P9 Tax Deduction Card PDF|") + fileName);
        QCOMPARE(toasts, (QStringList{"Annual P9 Tax Card Exported", path}));
        QCOMPARE(opened.urls().size(), 1);
        // Kept beside the screenshots when asked, to be looked at as a page.
        if (const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT"); !out.isEmpty() && QDir().mkpath(out))
            QFile::copy(path,
                        QDir(out).filePath(QStringLiteral("staff-%1-%2.pdf")
                                               .arg(QLatin1String("p9card"),
                                                    QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))));
        const QString text = pdfLayoutText(path);
        QVERIFY2(text.startsWith(QStringLiteral("Duka <i>&</i> Co — ANNUAL TAX DEDUCTION CARD (P9A)")),
                 qPrintable(text));
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n in: ") + text));
        for (const QString& line : absent)
            QVERIFY2(!text.contains(line), qPrintable(line));
        // Newest month first.
        if (!month.isEmpty())
            QVERIFY(text.indexOf(QLatin1String("2026-03")) < text.indexOf(QLatin1String("2026-01")));
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here,
// after the class.
ZUVENIKA_TEST_MAIN(TstStaffRemittance)
#include "tst_staffremittance.moc"
