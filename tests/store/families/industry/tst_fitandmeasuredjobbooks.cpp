// The certified fit-and-dock jobs (prosthetic fittings to dry-dock haul-outs) and the measured
// mill-and-plant jobs (oil mill batches to transformer services): each group's default records
// together balance the books.
#include "FitAndMeasuredJobCases.h"
#include "TestRegistry.h"


using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QStringList kFitAndDockCodes{"ORT-PRS", "TRV-SAF", "GLV-CTN", "APY-HNY", "FRN-LIT", "MRN-YCT"};
const QStringList kMillAndPlantCodes{"OIL-MIL", "FBR-OSP", "SED-HYB", "VIP-CIT", "STP-DES",
                                     "RDW-ASP", "FRT-FLR", "IVF-CLN", "TRF-HVT"};

} // namespace

class TstFitAndMeasuredJobBooks : public DatedStoreFixture
{
    Q_OBJECT

private slots:
    // Debits equal credits over each group's default records (the client named, each gate's flag
    // and reference given), billed with no method. The fit-and-dock six: the M-Pesa till takes the
    // fitting, the bank the safari, forensic and dry-dock receipts, receivables the two invoices.
    // The mill-and-plant nine: the receipts land on their fallback's money account, the invoices on
    // receivables. Sales take them all, no tax is owed and nothing else moves.
    void theDefaultRecordsBalanceTheBooks_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<double>("billed");
        QTest::addColumn<AccountBalances>("expected");
        QTest::addColumn<QString>("balances");
        QTest::newRow("the fit-and-dock six") << kFitAndDockCodes << 4418000.0
                                              << AccountBalances{{"1020", 210000},
                                                                 {"1010", 1320000 + 750000 + 480000},
                                                                 {"1100", 1300000 + 358000},
                                                                 // goods: the prosthetics and the honey
                                                                 {"4000", 210000 + 358000},
                                                                 {"4100", 4418000 - 210000 - 358000}}
                                              << "1010=2550000.00 1020=210000.00 1100=1658000.00 4000=568000.00 "
                                                 "4100=3850000.00";
        QTest::newRow("the mill-and-plant nine")
            << kMillAndPlantCodes
            << 19630000.0
            // goods: the oil drums, the seed and the flour; the rest services
            << AccountBalances{{"1020", 505000},
                               {"1010", 2485000},
                               {"1100", 16640000},
                               {"4000", 1410000 + 1480000 + 2100000},
                               {"4100", 19630000 - 1410000 - 1480000 - 2100000}}
            << "1010=2485000.00 1020=505000.00 1100=16640000.00 4000=4990000.00 4100=14640000.00";
    }
    void theDefaultRecordsBalanceTheBooks()
    {
        QFETCH(QStringList, codes);
        QFETCH(double, billed);
        QFETCH(AccountBalances, expected);
        QFETCH(QString, balances);
        checkDefaultRecordsBalance(
            t->whole(), codes, [](const QString& code, auto f) { onFitDockOrMeasuredJob(code, f); }, billed, expected,
            balances);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFitAndMeasuredJobBooks)
#include "tst_fitandmeasuredjobbooks.moc"
