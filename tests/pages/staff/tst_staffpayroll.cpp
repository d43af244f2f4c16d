// The payroll run and the payslip: the three regimes' figures, what a save stores (record,
// breakdown, recovery, all or nothing), the checks that keep the dialog open, and the payslip PDF
// read back from the file.
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "pages/staff/PayrollRunDialog.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// What one run of the payroll dialog showed after the fill and, unless cancelled, Save.
struct PayRun
{
    QString commission;
    QString breakdown;
    double deductions = 0;
    QStringList dialogToasts;
    bool stayedOpen = false;
};

PayRun runPay(StaffFixture& f, const std::function<void(PayrollRunDialog*)>& fill, bool save = true)
{
    PayRun run;
    f.whenShown<PayrollRunDialog>([&](PayrollRunDialog* d) {
        fill(d);
        run.commission = d->findChild<QLabel*>(QStringLiteral("PayCommission"))->text();
        run.breakdown = d->findChild<QLabel*>(QStringLiteral("PayBreakdown"))->text();
        run.deductions = d->findChild<QDoubleSpinBox*>(QStringLiteral("PayDeductions"))->value();
        if (!save) {
            d->reject();
            return;
        }
        d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
        if (d->isVisible()) {
            run.stayedOpen = true;
            run.dialogToasts = toastTextsOn(d);
            d->reject();
        }
    });
    f.page().runPayrollDialog();
    return run;
}

void setRegime(PayrollRunDialog* d, const QString& key)
{
    auto* box = d->findChild<QComboBox*>(QStringLiteral("PayRegime"));
    box->setCurrentIndex(box->findData(key));
}

void setAmount(PayrollRunDialog* d, const char* name, double value)
{
    d->findChild<QDoubleSpinBox*>(QString::fromLatin1(name))->setValue(value);
}

void setMonth(PayrollRunDialog* d, const QString& month)
{
    d->findChild<QLineEdit*>(QStringLiteral("PayMonth"))->setText(month);
}

double recovered(StaffFixture& f)
{
    double sum = 0;
    for (const StaffSalaryAdvance& a : f.store().getStaffAdvances(StaffFixture::kTenant))
        sum += a.amount_recovered;
    return sum;
}

StaffMember payee(StaffFixture& f, double salary, double advance, double commission = 0)
{
    const StaffMember m = f.member(QStringLiteral("Shop Assistant"), [&](StaffMember& s) {
        s.basic_salary = salary;
        s.commission_rate = commission;
        s.employee_id = QStringLiteral("EMP-0007");
        s.position = QStringLiteral("Senior <Cashier>");
        s.department = QStringLiteral("Tills & Floats");
    });
    if (advance > 0) {
        StaffSalaryAdvance a;
        a.staff_id = m.id;
        a.staff_name = m.name;
        a.principal_amount = advance;
        a.monthly_installment = advance;
        a.payment_method = QStringLiteral("M-Pesa");
        if (!f.store().issueStaffAdvance(StaffFixture::kTenant, a))
            qWarning("advance not issued");
    }
    return m;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.001;
}

} // namespace

class TstStaffPayroll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void payRun_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("advance"); // scheduled recovery
        QTest::addColumn<QString>("regime");
        QTest::addColumn<double>("typed"); // Total Deductions typed before Save, -1 none
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("deductions"); // the record's
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("manual"); // the stored breakdown's
        QTest::addColumn<double>("booked");
        QTest::newRow("FLAT_10 on 50,000") << 50000.0 << 0.0 << "FLAT_10" << -1.0
                                           << "NSSF: 0 · SHIF: 0 · Housing: 0 · PAYE: 5,000  →  Net Pay: KES 45,000.00"
                                           << 5000.0 << 45000.0 << 0.0 << 0.0;
        QTest::newRow("KE_STATUTORY on 50,000")
            << 50000.0 << 0.0 << "KE_STATUTORY" << -1.0
            << "NSSF: 3,000 · SHIF: 1,375 · Housing: 750 · PAYE: 5,846  →  Net Pay: KES 39,029.15" << 10970.85
            << 39029.15 << 0.0 << 0.0;
        QTest::newRow("KE_STATUTORY, 12,000 typed: the excess is manual")
            << 50000.0 << 0.0 << "KE_STATUTORY" << 12000.0
            << "NSSF: 3,000 · SHIF: 1,375 · Housing: 750 · PAYE: 5,846  →  Net Pay: KES 39,029.15" << 12000.0 << 38000.0
            << 1029.15 << 0.0;
        QTest::newRow("KE_STATUTORY with 2,500 scheduled")
            << 50000.0 << 2500.0 << "KE_STATUTORY" << -1.0
            << "NSSF: 3,000 · SHIF: 1,375 · Housing: 750 · PAYE: 5,846 · Advance/Loan: 2,500  →  Net Pay: KES "
               "36,529.15"
            << 13470.85 << 36529.15 << 2500.0 << 2500.0;
        QTest::newRow("gross 0") << 0.0 << 0.0 << "KE_STATUTORY" << -1.0
                                 << "NSSF: 0 · SHIF: 0 · Housing: 0 · PAYE: 0  →  Net Pay: KES 0.00" << 0.0 << 0.0
                                 << 0.0 << 0.0;
        QTest::newRow("NONE, deductions above gross")
            << 50000.0 << 0.0 << "NONE" << 60000.0 << "Net Pay: KES 0.00" << 60000.0 << 0.0 << 50000.0 << 0.0;
        QTest::newRow("NONE, 1,000 entered and 2,500 scheduled")
            << 50000.0 << 2500.0 << "NONE" << 1000.0 << "Net Pay: KES 49,000.00 (Sched. Advance/Loan: 2,500)" << 1000.0
            << 49000.0 << 1000.0 << 1000.0;
        QTest::newRow("a recovery of 0.005")
            << 50000.0 << 0.005 << "FLAT_10" << -1.0
            << "NSSF: 0 · SHIF: 0 · Housing: 0 · PAYE: 5,000  →  Net Pay: KES 45,000.00" << 5000.0 << 45000.0 << 0.0
            << 0.0;
    }
    void payRun()
    {
        QFETCH(double, salary);
        QFETCH(double, advance);
        QFETCH(QString, regime);
        QFETCH(double, typed);
        QFETCH(QString, label);
        QFETCH(double, deductions);
        QFETCH(double, net);
        QFETCH(double, manual);
        QFETCH(double, booked);
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember m = payee(f, salary, advance);
        const PayRun run = runPay(f, [&](PayrollRunDialog* d) {
            setRegime(d, regime);
            if (typed >= 0)
                setAmount(d, "PayDeductions", typed);
        });
        QVERIFY2(!run.stayedOpen, qPrintable(run.dialogToasts.join(u'|')));
        QCOMPARE(run.breakdown, label);
        QCOMPARE(f.toasts(), (QStringList{"Salary & Statutory Payslip Recorded", "Shop Assistant · 2026-03"}));
        const QList<PayrollRecord> records = f.store().getPayrollRecords(StaffFixture::kTenant);
        QCOMPARE(records.size(), 1);
        const PayrollRecord& r = records.first();
        QCOMPARE(r.staff_member_id, m.id);
        QCOMPARE(r.pay_period, QStringLiteral("2026-03"));
        QCOMPARE(r.status, QStringLiteral("paid"));
        QCOMPARE(r.paid_at, QStringLiteral("2026-03-10T06:00:00Z"));
        QVERIFY2(near(r.deductions, deductions), qPrintable(QString::number(r.deductions, 'f', 3)));
        QVERIFY2(near(r.net_pay, net), qPrintable(QString::number(r.net_pay, 'f', 3)));
        StatutoryPayrollBreakdown b;
        QVERIFY(f.store().getPayrollStatutoryMeta(StaffFixture::kTenant, r.id, &b));
        QCOMPARE(b.regime, regime);
        QVERIFY2(near(b.manual_deductions, manual), qPrintable(QString::number(b.manual_deductions, 'f', 3)));
        QVERIFY(near(b.net_pay, r.net_pay));
        // The slip adds up: gross less every deduction line is what was paid.
        QVERIFY(near(b.gross_pay - PayrollRunDialog::statutoryDeductions(b) - b.manual_deductions, r.net_pay)
                || r.net_pay == 0);
        QVERIFY2(near(recovered(f), booked), qPrintable(QString::number(recovered(f), 'f', 3)));
    }

    // The commission line and the allowances: a rate of 0.001 keeps what was typed; a rate
    // replaces it with the month's commission whenever the month changes.
    void commission_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("allowances");
        QTest::newRow("0.001: typed kept")
            << 0.001 << "2026-02"
            << "No commission % configured on profile (enter manual allowance if needed)." << 1500.0;
        QTest::newRow("2.5: the month's commission") << 2.5 << "2026-02"
                                                     << "Auto-calculated 2.5% commission on 0 sale/job(s) in 2026-02: "
                                                        "KES 0.00"
                                                     << 0.0;
        QTest::newRow("2.5, empty month")
            << 2.5 << ""
            << "Auto-calculated 2.5% commission on 0 sale/job(s) in all periods: KES 0.00" << 0.0;
    }
    void commission()
    {
        QFETCH(double, rate);
        QFETCH(QString, month);
        QFETCH(QString, label);
        QFETCH(double, allowances);
        StaffFixture f;
        QVERIFY(f.open());
        payee(f, 30000, 0, rate);
        double shown = -1;
        const PayRun run = runPay(
            f,
            [&](PayrollRunDialog* d) {
                setAmount(d, "PayAllowances", 1500);
                setMonth(d, month);
                shown = d->findChild<QDoubleSpinBox*>(QStringLiteral("PayAllowances"))->value();
            },
            false);
        QCOMPARE(run.commission, label);
        QCOMPARE(shown, allowances);
    }

    // Checks before the dialog closes: the month, deductions below the statutory ones.
    void refusals_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("2026-3") << "2026-3" << -1.0
                                << QStringList{"Pay month required", "Enter the pay month as YYYY-MM."};
        QTest::newRow("empty month") << "" << -1.0
                                     << QStringList{"Pay month required", "Enter the pay month as YYYY-MM."};
        QTest::newRow("9,000 under 10,970.85")
            << "2026-03" << 9000.0
            << QStringList{"Deductions too low",
                           "Total deductions cannot be less than the statutory deductions (KES 10,970.85)."};
    }
    void refusals()
    {
        QFETCH(QString, month);
        QFETCH(double, typed);
        QFETCH(QStringList, toast);
        StaffFixture f;
        QVERIFY(f.open());
        payee(f, 50000, 0);
        const PayRun run = runPay(f, [&](PayrollRunDialog* d) {
            setMonth(d, month);
            if (typed >= 0)
                setAmount(d, "PayDeductions", typed);
        });
        QVERIFY(run.stayedOpen);
        QCOMPARE(run.dialogToasts, toast);
        QVERIFY(f.store().getPayrollRecords(StaffFixture::kTenant).isEmpty());
    }

    // A second pay for the member and month asks first; No keeps the dialog, Yes records it.
    void secondPayAsks()
    {
        StaffFixture f;
        QVERIFY(f.open());
        payee(f, 50000, 0);
        runPay(f, [](PayrollRunDialog*) {});
        QCOMPARE(f.store().getPayrollRecords(StaffFixture::kTenant).size(), 1);
        QString asked;
        answerMessageBox(&f.page(), QStringLiteral("RecordAnotherPaymentQuestion"), QMessageBox::No,
                         [&](QMessageBox* box) { asked = box->windowTitle() + u'|' + box->text(); });
        const PayRun no = runPay(f, [](PayrollRunDialog*) {});
        QCOMPARE(asked,
                 QStringLiteral("Record Another Payment?|Shop Assistant already has a payment recorded for "
                                "2026-03. Record another?"));
        QVERIFY(no.stayedOpen);
        QCOMPARE(f.store().getPayrollRecords(StaffFixture::kTenant).size(), 1);
        answerMessageBox(&f.page(), QStringLiteral("RecordAnotherPaymentQuestion"), QMessageBox::Yes, nullptr);
        const PayRun yes = runPay(f, [](PayrollRunDialog*) {});
        QVERIFY(!yes.stayedOpen);
        QCOMPARE(f.store().getPayrollRecords(StaffFixture::kTenant).size(), 2);
    }

    // The breakdown's write failing undoes the record and the recovery: nothing of the pay stays.
    void failedBreakdownWriteLeavesNothing()
    {
        StaffFixture f;
        QVERIFY(f.open());
        payee(f, 50000, 2500);
        for (const char* when : {"INSERT", "UPDATE"})
            QVERIFY(RawSqlite(f.dbPath())
                        .exec(QStringLiteral("CREATE TRIGGER refuse_meta_%1 BEFORE %1 ON secure_kv WHEN NEW.k LIKE "
                                             "'payroll_statutory_meta_%' BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                                  .arg(QLatin1String(when))));
        const int outbox = f.store().getOutboxEntries(StaffFixture::kTenant, false).size();
        const PayRun run = runPay(f, [](PayrollRunDialog*) {});
        QVERIFY(run.stayedOpen);
        QCOMPARE(run.dialogToasts.value(0), QStringLiteral("Not saved"));
        QVERIFY(!run.dialogToasts.value(1).isEmpty());
        QVERIFY(f.store().getPayrollRecords(StaffFixture::kTenant).isEmpty());
        QCOMPARE(f.store().getOutboxEntries(StaffFixture::kTenant, false).size(), outbox);
        QCOMPARE(recovered(f), 0.0);
        QCOMPARE(f.toasts(), QStringList());
    }

    // The payslip: figures from the record and its breakdown (or the fallback), the status date,
    // the proposed name, names and currency printed as typed, read back from the PDF.
    void payslip_data()
    {
        QTest::addColumn<bool>("breakdownStored");
        QTest::addColumn<QString>("paidAt");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("stored breakdown, overtyped deductions")
            << true << "2026-03-31T09:15:00Z"
            << QStringList{"Pay Period: 2026-03 | Status: PAID (2026-03-31)",
                           "Employee Name: Shop Assistant",
                           "Staff ID: EMP-0007",
                           "Role / Title: Senior <Cashier>",
                           "Department: Tills & Floats",
                           "Amount (K<S)",
                           "Basic Monthly Salary 50,000.00",
                           "Gross Pay 50,000.00",
                           "NSSF Pension Contribution - 3,000.00",
                           "SHIF Health Insurance - 1,375.00",
                           "Affordable Housing Levy (1.5%) - 750.00",
                           "PAYE Income Tax (Net of Relief) - 5,845.85",
                           "Other / Manual Deductions - 1,029.15",
                           "NET TAKE-HOME PAY K<S 38,000.00",
                           "Employer NSSF/AHL Match: K<S 3,750.00"};
        QTest::newRow("no breakdown: the fallback") << false << ""
                                                    << QStringList{"Status: PAID ()",
                                                                   "NSSF Pension Contribution 0.00",
                                                                   "SHIF Health Insurance 0.00",
                                                                   "PAYE Income Tax (Net of Relief) 0.00",
                                                                   "Other / Manual Deductions - 12,000.00",
                                                                   "Employer NSSF/AHL Match: K<S 0.00"};
    }
    void payslip()
    {
        QFETCH(bool, breakdownStored);
        QFETCH(QString, paidAt);
        QFETCH(QStringList, lines);
        StaffFixture f;
        QVERIFY(f.open());
        TenantConfig config = f.store().tenantConfig();
        config.name = QStringLiteral("Mama <b>Duka</b> & Sons %5");
        config.base_currency = QStringLiteral("K<S");
        QVERIFY(f.store().saveTenantConfig(config));
        const StaffMember m = payee(f, 50000, 0);
        PayrollRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = StaffFixture::kTenant;
        r.staff_member_id = m.id;
        r.staff_name = m.name;
        r.pay_period = QStringLiteral("2026-03");
        r.basic_salary = 50000;
        r.deductions = 12000;
        r.net_pay = 38000;
        r.status = QStringLiteral("paid");
        r.paid_at = paidAt;
        QVERIFY(f.store().upsertPayrollRecord(r, false));
        if (breakdownStored) {
            StatutoryPayrollBreakdown b = VaultCore::computeStatutoryPayroll(50000, 0, 0, "KE_STATUTORY");
            b.manual_deductions = 1029.15;
            QVERIFY(f.store().savePayrollStatutoryMeta(StaffFixture::kTenant, r.id, b));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slip.pdf"));
        QString proposed;
        f.answerSave(path, &proposed);
        RecordingUrlHandler opened({QStringLiteral("file")});
        f.page().exportPayslipPdf(r);
        QCOMPARE(proposed, QStringLiteral("Export Official Employee Payslip (PDF)|Payslip_Shop_Assistant_2026-03.pdf"));
        QCOMPARE(f.toasts(), (QStringList{"Payslip PDF Exported", path}));
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(opened.urls().first().toLocalFile(), path);
        // Kept beside the screenshots when asked, to be looked at as a page.
        if (const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT"); !out.isEmpty() && QDir().mkpath(out))
            QFile::copy(path,
                        QDir(out).filePath(QStringLiteral("staff-%1-%2.pdf")
                                               .arg(QLatin1String("payslip"),
                                                    QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))));
        const QString text = pdfLayoutText(path);
        QVERIFY2(text.contains(QStringLiteral("Mama <b>Duka</b> & Sons %5 — OFFICIAL EMPLOYEE PAYSLIP")),
                 qPrintable(text));
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n in: ") + text));
        QVERIFY2(!text.contains(QStringLiteral("- 0.00")), qPrintable(text)); // nothing deducted has no sign
    }

    // A path that cannot be written: "File not saved" with the path; what was there stays.
    void payslipToAnUnwritablePath()
    {
        StaffFixture f;
        QVERIFY(f.open());
        PayrollRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = StaffFixture::kTenant;
        r.staff_name = QStringLiteral("Shop Assistant");
        r.pay_period = QStringLiteral("2026-03");
        QVERIFY(f.store().upsertPayrollRecord(r, false));
        // A folder that is a file: no part file can be opened there, whoever runs the test.
        QTemporaryDir dir;
        QFile notAFolder(dir.filePath(QStringLiteral("locked")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.write("earlier file");
        notAFolder.close();
        const QString path = dir.filePath(QStringLiteral("locked/slip.pdf"));
        f.answerSave(path);
        RecordingUrlHandler opened({QStringLiteral("file")});
        f.page().exportPayslipPdf(r);
        const QStringList toasts = f.toasts();
        QCOMPARE(toasts.value(0), QStringLiteral("File not saved"));
        // The path as the dialog handed it back (its file name may be the one it proposed).
        QVERIFY2(toasts.value(1).startsWith(dir.filePath(QStringLiteral("locked/"))), qPrintable(toasts.join(u'|')));
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(notAFolder.open(QIODevice::ReadOnly));
        QCOMPARE(notAFolder.readAll(), QByteArray("earlier file"));
    }
};

ZUVENIKA_TEST_MAIN(TstStaffPayroll)
#include "tst_staffpayroll.moc"
