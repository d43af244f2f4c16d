// The signed-off jobs (drip irrigation to dialysis sessions) and the jobs billed by a quantity at a
// rate plus a fee (bottled water filling to boiler lagging), six to a group: each group's default
// records together balance the books.
#include "SignedOffAndRateJobCases.h"
#include "TestRegistry.h"


using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QStringList kSignedOffCodes{"IRR-DRP", "TRN-CRT", "ASY-LAB", "BIO-GAS", "AVN-CHT", "CLN-HPR"};
const QStringList kRateAndFeeCodes{"BTL-WTR", "EVN-AVP", "VET-EQN", "WTR-DRL", "CRB-MRV", "TRM-INS"};

} // namespace

class TstSignedOffAndRateJobBooks : public DatedStoreFixture
{
    Q_OBJECT

private slots:
    // Debits equal credits over each group's six default records (the client named, each gate's
    // evidence given, no method named). The signed-off six: the translation and dialysis receipts
    // on the M-Pesa till, the charter receipt at the bank, the three invoices owed on receivables.
    // The rate-and-fee six: the invoices on receivables, the rigging receipt on the bank by its
    // fallback, the herd's on the M-Pesa till. Sales take all, no tax and no other account moves.
    void theDefaultRecordsBalanceTheBooks_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<double>("billed");
        QTest::addColumn<AccountBalances>("expected");
        QTest::addColumn<QString>("balances");
        QTest::newRow("the signed-off six")
            << kSignedOffCodes << 3861000.0
            << AccountBalances{{"1020", 119000}, {"1010", 375000}, {"1100", 3367000}, {"4100", 3861000}}
            << "1010=375000.00 1020=119000.00 1100=3367000.00 4100=3861000.00";
        QTest::newRow("the rate-and-fee six")
            << kRateAndFeeCodes
            << 7570000.0
            // goods: the bottled water; the rest services
            << AccountBalances{{"1010", 620000},
                               {"1020", 95000},
                               {"1100", 6855000},
                               {"4000", 175000},
                               {"4100", 7570000 - 175000}}
            << "1010=620000.00 1020=95000.00 1100=6855000.00 4000=175000.00 4100=7395000.00";
    }
    void theDefaultRecordsBalanceTheBooks()
    {
        QFETCH(QStringList, codes);
        QFETCH(double, billed);
        QFETCH(AccountBalances, expected);
        QFETCH(QString, balances);
        checkDefaultRecordsBalance(
            t->whole(), codes, [](const QString& code, auto f) { onSignedOffOrRateJob(code, f); }, billed, expected,
            balances);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSignedOffAndRateJobBooks)
#include "tst_signedoffandratejobbooks.moc"
