// The team page's dialogs as a user sees them: the member editor (new and editing), the payroll
// run in each regime, the task dialog and the remittance register, each at its own opening size,
// over the page at a laptop's 1360 x 860 and at 1366 x 768. Each fits the screen and no shown
// label, button, list box or cell is cut short. ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "ShotsOut.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "core/CredentialCardRenderer.h"
#include "pages/staff/PayrollRunDialog.h"
#include "pages/staff/StaffMemberEditor.h"
#include "pages/staff/StatutoryRemittanceDialog.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each row starts from its own StaffFixture, so no dialog sees another row's data. The handler
// given to whenShown is set up before the page opens the dialog; it takes the picture and the
// measurements while the dialog is up and then rejects it, and the checks run once the opening
// call has returned.
class TstStaffDialogShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void dialogAsShown_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("size");
        // Seven dialogs at two page sizes give 14 rows, named like "task, 1366x768". What follows
        // "payroll-" is looked up as data in the regime box, so it has to match an entry there
        // exactly.
        for (const char* d : {"editor-new", "editor-edit", "payroll-KE_STATUTORY", "payroll-FLAT_10", "payroll-NONE",
                              "task", "remittance"})
            for (const QSize& size : {QSize(1360, 860), QSize(1366, 768)})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2x%3").arg(QLatin1String(d)).arg(size.width()).arg(size.height())))
                    << QString::fromLatin1(d) << size;
    }
    void dialogAsShown()
    {
        QFETCH(QString, dialog);
        QFETCH(QSize, size);
        StaffFixture f;
        QVERIFY(f.open());
        QImage portrait(80, 100, QImage::Format_RGB32);
        portrait.fill(QColor("#0EA5E9"));
        const StaffMember m = f.member(QStringLiteral("Achieng Wanjiru Odhiambo"), [&](StaffMember& s) {
            s.employee_id = QStringLiteral("EMP-0001");
            s.role_name = QStringLiteral("Cashier");
            s.position = QStringLiteral("Senior Cashier");
            s.department = QStringLiteral("Sales & Point of Sale");
            s.basic_salary = 50000;
            s.commission_rate = 2.5;
            s.phone = QStringLiteral("+254 712 345 678");
            s.photo_base64 = CredentialCardRenderer::encodePassportPhoto(portrait);
            s.login_pin_hash = VaultCore::hashStaffCredential(QStringLiteral("2580"));
        });
        StaffSalaryAdvance loan;
        // The advance is tied to the member by id, so the member has to be stored first. 10000
        // repaid at 2500 a month is four instalments.
        loan.staff_id = m.id;
        loan.staff_name = m.name;
        loan.principal_amount = 10000;
        loan.monthly_installment = 2500;
        loan.payment_method = QStringLiteral("M-Pesa");
        QVERIFY(f.store().issueStaffAdvance(StaffFixture::kTenant, loan));
        f.page().resize(size);
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        QImage shot;
        // Not empty from the start, so a handler that never ran can't pass for a dialog with
        // nothing cut.
        QString cut = QStringLiteral("(no dialog)");
        QRect frame;
        f.whenShown<QDialog>([&](QDialog* d) {
            if (dialog.startsWith(QLatin1String("payroll-"))) {
                auto* regime = d->findChild<QComboBox*>(QStringLiteral("PayRegime"));
                // "payroll-" is eight characters long, so mid(8) turns "payroll-FLAT_10" into
                // "FLAT_10".
                regime->setCurrentIndex(regime->findData(dialog.mid(8)));
                if (dialog.endsWith(QLatin1String("NONE")))
                    d->findChild<QDoubleSpinBox*>(QStringLiteral("PayDeductions"))->setValue(4000);
            }
            QTest::qWait(150);
            // The picture, the cut check and the frame are all taken while the dialog is still on
            // screen, so reject() comes last.
            shot = grabAsShown(d);
            cut = firstCutControl(d);
            frame = d->frameGeometry();
            d->reject();
        });
        // A new dialog name needs a branch of its own: a name that matches none of these opens the
        // remittance register.
        if (dialog == QLatin1String("editor-new"))
            f.page().openStaffDialog(nullptr);
        else if (dialog == QLatin1String("editor-edit"))
            f.page().openStaffDialog(&m);
        else if (dialog.startsWith(QLatin1String("payroll-")))
            f.page().runPayrollDialog();
        else if (dialog == QLatin1String("task"))
            f.page().addTaskDialog();
        else
            f.page().openStatutoryRemittanceDialog();
        // Checked first because a frame that was never set measures 0 x 0 and would meet the size
        // limit below.
        QVERIFY(!shot.isNull());
        // Saved ahead of the remaining checks, so a dialog that fails them still leaves its
        // picture.
        QVERIFY(saveShotIfAsked(
            shot, QStringLiteral("staff-dialog-%1-%2x%3.png").arg(dialog).arg(size.width()).arg(size.height())));
        QCOMPARE(cut, QString());
        // Whole on a 1366 x 768 laptop screen.
        QVERIFY2(frame.width() <= 1366 && frame.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    }
};

ZUVENIKA_TEST_MAIN(TstStaffDialogShots)
#include "tst_staffdialogshots.moc"
