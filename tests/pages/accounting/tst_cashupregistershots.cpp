// The deferred revenue and bank deposit slip registers with a shop's records as a user sees them,
// at the size they open at and on a 1366 x 768 screen (nothing cut short, no button off the
// window), and a deposit voucher's page. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "AccountingFixture.h"
#include "OutputReaders.h"
#include "PageShots.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Three retainers: one just paid, one part earned, one earned in full.
void fillRetainers(AccountingFixture& f)
{
    VaultCore& db = f.store();
    const QString t = AccountingFixture::kTenant;
    const auto retainer = [&](const QString& client, const QString& scope, double amount, int months,
                              const QString& method, int earned) {
        DeferredRevenueSchedule s;
        s.customer_name = client;
        s.retainer_description = scope;
        s.total_retainer_amount = amount;
        s.term_months = months;
        s.payment_method = method;
        db.recordUpfrontCustomerRetainer(t, s, nullptr, nullptr);
        for (int i = 0; i < earned; ++i)
            db.recognizeDeferredRevenueSlice(t, s.id, 0, nullptr, nullptr);
    };
    retainer(QStringLiteral("Wakili & Partners Advocates"), QStringLiteral("Legal Advisory Retainer"), 100000, 3,
             QStringLiteral("Bank Transfer"), 3);
    retainer(QStringLiteral("Kilimani Fitness Club"), QStringLiteral("Annual Gym Membership (Corporate, 20 staff)"),
             120000, 12, QStringLiteral("M-Pesa"), 5);
    retainer(QStringLiteral("Otieno Logistics Ltd"), QString(), 360000, 24, QStringLiteral("Cash"), 0);
}

// A week of banking: cash with and without cheques, a cheque run into the till account, one slip
// without a teller reference.
void fillSlips(AccountingFixture& f)
{
    VaultCore& db = f.store();
    const QString t = AccountingFixture::kTenant;
    db.ensureDefaultChartOfAccounts(t);
    const auto bank = [&](double cash, double cheques, const QString& code, const QString& name, const QString& ref,
                          const QString& notes) {
        BankDepositSlipRecord s;
        s.cash_amount = cash;
        s.cheque_amount = cheques;
        s.bank_account_code = code;
        s.bank_account_name = name;
        s.teller_or_agency_slip_ref = ref;
        s.notes = notes;
        db.recordBankDepositSlip(t, s, true, nullptr);
    };
    const QString checking = QStringLiteral("Business Bank Account (Checking)");
    bank(48250, 0, QStringLiteral("1010"), checking, QStringLiteral("KCB-TLR-4471"), QStringLiteral("Monday takings"));
    bank(31500, 15500, QStringLiteral("1010"), checking, QStringLiteral("EQ-AG-20931"), QString());
    bank(0, 125000, QStringLiteral("1020"), QStringLiteral("M-Pesa / Mobile Money Till"), QString(),
         QStringLiteral("Cheque run, Westlands Builders"));
    bank(25000, 0, QStringLiteral("1010"), checking, QString(), QString());
}

} // namespace

class TstCashUpRegisterShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void registersShowWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        const QString retainers =
            QStringLiteral("Deferred Revenue, Customer Retainers & Unearned Liability Recognition (DEF)");
        const QString slips = QStringLiteral("Daily Cash-Up & Bank Deposit Slip Reconciliation (BNK-DEP)");
        QTest::newRow("retainers default") << retainers << QSize() << "accounting_retainers.png";
        QTest::newRow("retainers 1366") << retainers << QSize(1366, 768) << "accounting_retainers_1366.png";
        QTest::newRow("slips default") << slips << QSize() << "accounting_depositslips.png";
        QTest::newRow("slips 1366") << slips << QSize(1366, 768) << "accounting_depositslips_1366.png";
    }
    void registersShowWhole()
    {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        AccountingFixture f;
        QVERIFY(f.open());
        const bool retainers = title.startsWith(QLatin1String("Deferred"));
        retainers ? fillRetainers(f) : fillSlips(f);
        AccountingPage& page = f.page();
        QVERIFY(showInRoom(page, QSize(1112, 800)));
        QString cut = QStringLiteral("not shown");
        const bool shown = f.withRegister(
            title, [&] { retainers ? page.openDeferredRevenueDialog() : page.openBankDepositSlipsDialog(); },
            [&](QDialog* d) { cut = registerShot(d, size, file); });
        QVERIFY(shown);
        QCOMPARE(cut, QString());
    }

    // The voucher of a slip with cheques and no notes, as its page prints.
    void theVoucherPage()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        fillSlips(f);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voucher.pdf"));
        const auto slips = f.store().getBankDepositSlips(AccountingFixture::kTenant);
        QVERIFY(f.page().exportBankDepositSlipPdf(slips.at(2), path));
        QCOMPARE(pdfPages(path), 1);
        const QImage page = pdfPageImage(path, 0, 110);
        QVERIFY(!page.isNull());
        QVERIFY(saveShotIfAsked(page, QStringLiteral("accounting_deposit_voucher.png")));
    }
};

ZUVENIKA_TEST_MAIN(TstCashUpRegisterShots)
#include "tst_cashupregistershots.moc"
