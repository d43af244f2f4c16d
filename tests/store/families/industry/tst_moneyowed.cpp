// Money handed over against what a record still owes is taken whole or refused: a later payment on a
// balance (tuition, a funeral bill, a plot, a term fee, a PAYGO kit) above that balance, and a
// deposit taken with a new record (a banquet, a tailored garment, a laundry tag, spectacles, a plot,
// a term fee) above what it pays for, are refused naming both figures, and nothing is stored or
// receipted; the whole balance or price is taken. Cutting either would leave the rest in hand and
// on no record.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/frame/FamilyRegistry.h"

#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One member that takes payments on a balance: `open` stores a record owing `owed` and answers
// its id; `pay` takes a payment on it; `paid` reads what the stored record counts as paid.
struct OwedCase
{
    const char* name;
    // Its prefix followed by the tenant id is the key the family's records are stored under; the
    // refusal tests read that key directly.
    const FamilyDescriptor& family;
    // Has to be the exact balance after open, because the tests pay this figure and this figure
    // plus one cent.
    double owed;
    // An empty answer means the record was refused, which the tests check before going on.
    std::function<QString(VaultDatabase&)> open;
    std::function<bool(VaultDatabase&, const QString& id, double amount, QString* error)> pay;
    // Takes no id and reads the first record of the family, which works because each row starts on
    // a new store and opens one record.
    std::function<double(VaultDatabase&)> paid;
};

const OwedCase kOwedCases[] = {
    {"driving tuition: 3,000 left of 18,000", FamilyRegistry::drivingPracticalLogbooks, 3000,
     [](VaultDatabase& db) {
         // Just the 15,000 paid is set here. The 18,000 comes with the record, and 18,000 - 15,000
         // gives the 3,000 owed; if that price changes, this case's figures must follow.
         DrivingPracticalLogbookCard c;
         c.learner_full_name = QStringLiteral("Kevin Mutua");
         c.tuition_paid_to_date = 15000;
         // The id is read after the enrolment has answered true, so a refusal never passes for a
         // stored record.
         return faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook("", c, QStringLiteral("Cash"), nullptr,
                                                                         nullptr)
             ? c.id
             : QString();
     },
     [](VaultDatabase& db, const QString& id, double amount, QString* e) {
         // The 0 and the false keep the call to the payment: the amount is the one figure it
         // brings.
         return faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam("", id, 0, amount, false,
                                                                            QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) {
         return faceOf<HospitalityVault>(db).getDrivingPracticalLogbooks("").front().tuition_paid_to_date;
     }},
    {"a funeral bill: 52,500 owed", FamilyRegistry::funeralParlourCases, 52500,
     [](VaultDatabase& db) {
         // No price and no contribution is set, so the bill the record carries by itself, 52,500,
         // is owed in full.
         FuneralParlourCaseRecord c;
         c.deceased_full_name = QStringLiteral("Mzee Kamau");
         c.next_of_kin_name = QStringLiteral("Njeri Kamau");
         return faceOf<HospitalityVault>(db).intakeFuneralParlourCase("", c, nullptr) ? c.id : QString();
     },
     [](VaultDatabase& db, const QString& id, double amount, QString* e) {
         return faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease("", id, amount, false,
                                                                                QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) {
         return faceOf<HospitalityVault>(db).getFuneralParlourCases("").front().family_contributions_paid;
     }},
    {"a plot: 500,000 left of 850,000", FamilyRegistry::landPlotSales, 500000,
     [](VaultDatabase& db) {
         // Neither price nor deposit is set. The 500,000 owed of 850,000 means that 350,000
         // already counts as paid when the sale opens, so the paid figure does not start from 0.
         LandSubdivisionPlotSale s;
         s.buyer_full_name_and_id = QStringLiteral("Achieng Otieno · ID 2233");
         return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit("", s, QStringLiteral("Cash"), nullptr,
                                                                                nullptr)
             ? s.id
             : QString();
     },
     [](VaultDatabase& db, const QString& id, double amount, QString* e) {
         return faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(
             "", id, amount, QString(), QString(), false, QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) { return faceOf<ConstructionVault>(db).getLandPlotSales("").front().amount_paid_to_date; }},
    {"a term fee: 40,000 left of 60,000", FamilyRegistry::academyFeeEnrollments, 40000,
     [](VaultDatabase& db) {
         AcademyFeeEnrollment e;
         e.student_name = QStringLiteral("Brian Kiprop");
         e.course_or_cohort_name = QStringLiteral("Diploma in ICT");
         // Both sides of the balance are given here: 60,000 - 20,000 leaves 40,000, with no
         // bursary in between.
         e.gross_tuition_fee = 60000;
         e.amount_paid = 20000;
         return db.enrollAcademyStudentTermFee("", e, QStringLiteral("Cash"), nullptr, nullptr) ? e.id : QString();
     },
     [](VaultDatabase& db, const QString& id, double amount, QString* e) {
         return db.recordAcademyFeeInstallment("", id, amount, QStringLiteral("Cash"), QString(), e);
     },
     [](VaultDatabase& db) { return db.getAcademyFeeEnrollments("").front().amount_paid; }},
    {"a PAYGO kit: 30,000 left of 36,000", FamilyRegistry::paygoAssetAccounts, 30000,
     [](VaultDatabase& db) {
         PaygoAssetTokenAccount a;
         a.customer_name = QStringLiteral("Wanjiru");
         a.device_serial_number = QStringLiteral("SOL-200W-4419");
         // 6,000 counts as paid at enrolment; against the kit's 36,000, which is not set here,
         // 30,000 is left.
         a.amount_paid_to_date = 6000;
         return faceOf<AgroVault>(db).enrollPaygoAssetAccount("", a, QStringLiteral("Cash"), nullptr, nullptr)
             ? a.id
             : QString();
     },
     [](VaultDatabase& db, const QString& id, double amount, QString* e) {
         return faceOf<AgroVault>(db).topUpPaygoInstallmentAndMintToken("", id, amount, QStringLiteral("Cash"), nullptr,
                                                                        nullptr, e);
     },
     [](VaultDatabase& db) { return faceOf<AgroVault>(db).getPaygoAssetAccounts("").front().amount_paid_to_date; }},
};

// One member that takes a deposit with a new record: `open` stores one priced at `price` with the
// deposit given; `held` reads the deposit the stored record keeps.
struct PricedDepositCase
{
    const char* name;
    const FamilyDescriptor& family;
    // The highest deposit the record may take, which is the price after any reduction and not
    // always the gross figure.
    double price;
    // The deposit is a parameter so that one record can be tried at the price and above it.
    std::function<bool(VaultDatabase&, double deposit, QString* error)> open;
    // Reads the first record of the family, so it is meaningful only after an open that succeeded
    // on a new store.
    std::function<double(VaultDatabase&)> held;
};

const PricedDepositCase kPricedDepositCases[] = {
    {"a banquet: 1 guest at 2,200 and a 35,000 hall", FamilyRegistry::banquetEventOrders, 37200,
     [](VaultDatabase& db, double deposit, QString* e) {
         // The limit is the sum of two parts: 1 x 2,200 for the plate and 35,000 for the hall make
         // 37,200. A check against the plates alone would refuse the deposit that must be taken.
         BanquetEventOrderRecord o;
         o.client_or_org_name = QStringLiteral("Safaricom Sales Team");
         o.event_title = QStringLiteral("Leadership Summit");
         o.pax_headcount = 1;
         o.rate_per_plate_or_pax = 2200;
         o.venue_av_decor_addons = 35000;
         o.deposit_paid = deposit;
         return faceOf<HospitalityVault>(db).bookBanquetEventOrder("", o, QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) { return faceOf<HospitalityVault>(db).getBanquetEventOrders("").front().deposit_paid; }},
    {"a tailored suit of 18,500", FamilyRegistry::tailoringFittingCards, 18500,
     [](VaultDatabase& db, double deposit, QString* e) {
         TailoringMeasurementFittingCard c;
         c.client_name = QStringLiteral("Wanjiru Kamau");
         c.garment_description = QStringLiteral("3-Piece Wedding Suit");
         // Repeats the case's price by hand; the two have to change together, as do the charge and
         // price of the laundry case.
         c.agreed_tailoring_price = 18500;
         c.deposit_paid = deposit;
         return faceOf<HospitalityVault>(db).createTailoringFittingCard("", c, QStringLiteral("Cash"), e);
     },
     [](VaultDatabase& db) { return faceOf<HospitalityVault>(db).getTailoringFittingCards("").front().deposit_paid; }},
    {"a laundry tag of 1,200", FamilyRegistry::laundryGarmentTickets, 1200,
     [](VaultDatabase& db, double deposit, QString* e) {
         LaundryGarmentTicket t;
         t.customer_name = QStringLiteral("Otieno");
         t.garment_summary = QStringLiteral("2 suits");
         t.total_charge = 1200;
         t.deposit_paid = deposit;
         return faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket("", t, QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) { return faceOf<HospitalityVault>(db).getLaundryGarmentTickets("").front().deposit_paid; }},
    {"spectacles of 14,500", FamilyRegistry::opticalLabOrders, 14500,
     [](VaultDatabase& db, double deposit, QString* e) {
         // No price is set, so the 14,500 is the one the order carries by itself.
         OpticalRefractionLabOrder o;
         o.patient_name = QStringLiteral("Amina Wekesa");
         o.deposit_paid = deposit;
         return faceOf<HealthVault>(db).openOpticalRefractionLabOrder("", o, QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) { return faceOf<HealthVault>(db).getOpticalRefractionLabOrders("").front().deposit_paid; }},
    {"a plot of 850,000", FamilyRegistry::landPlotSales, 850000,
     [](VaultDatabase& db, double deposit, QString* e) {
         LandSubdivisionPlotSale s;
         s.buyer_full_name_and_id = QStringLiteral("Achieng Otieno · ID 2233");
         // Unlike the plot among the balances above, the deposit is given here, and it is measured
         // against the full 850,000.
         s.amount_paid_to_date = deposit;
         return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit("", s, QStringLiteral("Cash"), nullptr,
                                                                                e);
     },
     [](VaultDatabase& db) { return faceOf<ConstructionVault>(db).getLandPlotSales("").front().amount_paid_to_date; }},
    {"a term fee of 60,000 less a 5,000 bursary", FamilyRegistry::academyFeeEnrollments, 55000,
     [](VaultDatabase& db, double deposit, QString* e) {
         AcademyFeeEnrollment f;
         f.student_name = QStringLiteral("Brian Kiprop");
         f.course_or_cohort_name = QStringLiteral("Diploma in ICT");
         f.gross_tuition_fee = 60000;
         // The bursary lowers the limit: 60,000 - 5,000 = 55,000. A deposit of 56,000 is below the
         // gross fee and still has to be refused.
         f.bursary_scholarship_amount = 5000;
         f.amount_paid = deposit;
         return db.enrollAcademyStudentTermFee("", f, QStringLiteral("Cash"), nullptr, e);
     },
     [](VaultDatabase& db) { return db.getAcademyFeeEnrollments("").front().amount_paid; }},
};

} // namespace

// Two tables drive two pairs of tests. The balance cases first open a record and then pay on it;
// the deposit cases are judged on the opening itself. In each pair one test goes over the limit
// and the other meets it exactly, so a check that is too loose or too strict fails one of them.
class TstMoneyOwed : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid between init and cleanup, while the fixture exists.
    VaultDatabase& db() { return t->whole(); }

private slots:
    // Runs before each data row, so no record or receipt of an earlier row is in the store. The
    // tests that read the first record or expect no documents depend on this.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aPaymentAboveTheBalanceIsRefused_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<double>("over"); // what the payment passes the balance by
        for (int i = 0; i < int(std::size(kOwedCases)); ++i) {
            // The suffix keeps the two rows of a member apart by name.
            QTest::addRow("%s: 1,000 over", kOwedCases[i].name) << i << 1000.0;
            // The cent is the smallest excess in money: a check that rounds to whole shillings or
            // allows some slack passes the 1,000 row and fails this one.
            QTest::addRow("%s: a cent over", kOwedCases[i].name) << i << 0.01;
        }
    }
    void aPaymentAboveTheBalanceIsRefused()
    {
        QFETCH(int, member);
        QFETCH(double, over);
        const OwedCase& c = kOwedCases[member];
        const QString id = c.open(db());
        QVERIFY(!id.isEmpty());
        // The same key is read before and after the payment, so the comparison covers the stored
        // text itself and not just what the family's getter returns.
        const QString key = QString::fromUtf8(c.family.prefix) + QStringLiteral("t1");
        const QString before = db().getSecret(key);
        // Counted rather than expected to be none, since opening the record with money paid may
        // already have made a receipt.
        const qsizetype documents = db().getDocuments("t1", QString()).size();
        const double paidBefore = c.paid(db());
        QString error;
        // For driving tuition this offers 4,000 or 3,000.01 against the 3,000 owed.
        QVERIFY(!c.pay(db(), id, c.owed + over, &error));
        // Both figures are printed with two decimals; with fewer, the row a cent over would show
        // the same amount twice, where it should read 3000.01 against 3000.00.
        QCOMPARE(error, QStringLiteral("The payment of KES %1 is more than the KES %2 still owed: take no more "
                                       "than the balance.")
                            .arg(QString::number(c.owed + over, 'f', 2), QString::number(c.owed, 'f', 2)));
        // Equal text means no field of the record changed, including those the paid figure does
        // not show.
        QCOMPARE(db().getSecret(key), before);
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents);
        // Reads the record through the family as well, so a change held outside the stored text
        // would be noticed.
        QCOMPARE(c.paid(db()), paidBefore);
    }

    void theWholeBalanceIsTaken_data()
    {
        QTest::addColumn<int>("member");
        for (int i = 0; i < int(std::size(kOwedCases)); ++i)
            QTest::addRow("%s", kOwedCases[i].name) << i;
    }
    // Guards the edge from the other side: a payment equal to the balance is not above it and must
    // go through.
    void theWholeBalanceIsTaken()
    {
        QFETCH(int, member);
        const OwedCase& c = kOwedCases[member];
        const QString id = c.open(db());
        QVERIFY(!id.isEmpty());
        // Read after opening, because what is paid by then differs by case: 15,000 for the
        // tuition, nothing for the funeral.
        const double paidBefore = c.paid(db());
        QString error;
        QVERIFY2(c.pay(db(), id, c.owed, &error), qPrintable(error));
        // The payment must be added in full to what was there, so the tuition ends at 15,000 +
        // 3,000 = 18,000. A payment cut short, or one that replaced the earlier sum, fails here.
        QCOMPARE(c.paid(db()), paidBefore + c.owed);
    }

    void aDepositAboveThePriceIsRefused_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<double>("over"); // what the deposit passes the price by
        for (int i = 0; i < int(std::size(kPricedDepositCases)); ++i) {
            // Again two rows for each case, one far above the limit and one a cent above it.
            QTest::addRow("%s: 1,000 over", kPricedDepositCases[i].name) << i << 1000.0;
            QTest::addRow("%s: a cent over", kPricedDepositCases[i].name) << i << 0.01;
        }
    }
    void aDepositAboveThePriceIsRefused()
    {
        QFETCH(int, member);
        QFETCH(double, over);
        const PricedDepositCase& c = kPricedDepositCases[member];
        QString error;
        // Nothing is opened beforehand: the refused call is the one that would have created the
        // record.
        QVERIFY(!c.open(db(), c.price + over, &error));
        // The second figure is the price after reductions, so the bursary case must name 55000.00
        // and not the gross 60000.00.
        QCOMPARE(error, QStringLiteral("The deposit of KES %1 is more than the KES %2 it pays for: take no more than "
                                       "that.")
                            .arg(QString::number(c.price + over, 'f', 2), QString::number(c.price, 'f', 2)));
        // The store was new, so absence can be asked for outright where the payment test has to
        // compare with a snapshot: no text under the family's key and, below, no document.
        QCOMPARE(db().getSecret(QString::fromUtf8(c.family.prefix) + QStringLiteral("t1")), QString());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    void aDepositOfThePriceIsTaken_data()
    {
        QTest::addColumn<int>("member");
        for (int i = 0; i < int(std::size(kPricedDepositCases)); ++i)
            QTest::addRow("%s", kPricedDepositCases[i].name) << i;
    }
    // A customer may pay the whole price at once, so the limit itself has to be accepted.
    void aDepositOfThePriceIsTaken()
    {
        QFETCH(int, member);
        const PricedDepositCase& c = kPricedDepositCases[member];
        QString error;
        QVERIFY2(c.open(db(), c.price, &error), qPrintable(error));
        // Reads the deposit back from the stored record, which shows that it was kept whole and
        // not merely that the call answered true.
        QCOMPARE(c.held(db()), c.price);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
ZUVENIKA_TEST_GUILESS_MAIN(TstMoneyOwed)
#include "tst_moneyowed.moc"
