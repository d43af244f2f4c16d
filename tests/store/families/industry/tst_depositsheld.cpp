// A refundable deposit a record takes at its start (a studio kit's security deposit, a hostel bed's
// caution) is money received: receipted then and held for the payer (owed, on 2400), and at the
// record's end the charges found are set against it, fresh money taken only for what it does not
// cover, and the rest paid back the way it came in; the books then hold nothing for the payer and
// have earned the fees and the charges. A record whose deposit no receipt holds (taken before
// deposits were receipted) has its charges receipted whole and nothing paid back through the books.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One member: `start` stores a record that takes `deposit` by M-Pesa beside fees of `fees`, of
// which `feesPaid` are paid at once; `end` settles it with charges of the given amount (for the
// studio, damage). `heldOn` is the record's member naming the receipt that holds the deposit.
struct DepositCase
{
    const char* name;
    const FamilyDescriptor& family;
    const char* heldOn;
    double deposit;
    double fees;
    double feesPaid;
    std::function<QString(VaultDatabase&)> start;
    std::function<bool(VaultDatabase&, const QString& id, double charges, QString* error)> end;
};

const DepositCase kDepositCases[] = {
    {"a studio kit: 3 days at 18,000, a deposit of 30,000", FamilyRegistry::studioGearRentals, "checkout_receipt_doc",
     30000, 54000, 54000,
     [](VaultDatabase& db) {
         StudioGearRentalCheckout r;
         r.production_client_name = QStringLiteral("Savannah Films");
         return faceOf<HospitalityVault>(db).checkOutStudioGearKit("", r, QStringLiteral("M-Pesa"), nullptr, nullptr)
             ? r.id
             : QString();
     },
     [](VaultDatabase& db, const QString& id, double charges, QString* e) {
         return faceOf<HospitalityVault>(db).returnStudioGearAndSettleCharges("", id, 0, charges,
                                                                              QStringLiteral("M-Pesa"), nullptr, e);
     }},
    {"a hostel bed: a semester of 32,500 invoiced, a caution of 5,000", FamilyRegistry::studentHostelAllocations,
     "caution_receipt_doc", 5000, 32500, 0,
     [](VaultDatabase& db) {
         StudentHostelRoomAllocation a;
         a.student_name_and_reg_no = QStringLiteral("Faith Mwangi");
         return faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester("", a, QStringLiteral("M-Pesa"), nullptr,
                                                                              nullptr)
             ? a.id
             : QString();
     },
     [](VaultDatabase& db, const QString& id, double charges, QString* e) {
         return faceOf<HospitalityVault>(db).clearHostelRoomAndSettleCaution(
             "", id, QStringLiteral("Hostel Warden"), charges, QStringLiteral("M-Pesa"), nullptr, e);
     }},
};

QHash<QString, double> depositBalances(VaultDatabase& db)
{
    TrialBalanceCheck check;
    QHash<QString, double> out;
    for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances("t1", &check))
        out.insert(a.code, a.balance);
    if (!check.balanced())
        out.insert(QStringLiteral("unbalanced"), 1);
    return out;
}

} // namespace

class TstDepositsHeld : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
    }
    void cleanup() { t.reset(); }

    void theDepositIsHeldThenSettled_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<double>("charges"); // a fraction of the deposit
        for (int i = 0; i < int(std::size(kDepositCases)); ++i) {
            QTest::addRow("%s: nothing charged", kDepositCases[i].name) << i << 0.0;
            QTest::addRow("%s: charges within the deposit", kDepositCases[i].name) << i << 0.4;
            QTest::addRow("%s: charges beyond the deposit", kDepositCases[i].name) << i << 1.5;
        }
    }
    void theDepositIsHeldThenSettled()
    {
        QFETCH(int, member);
        QFETCH(double, charges);
        const DepositCase& c = kDepositCases[member];
        const QHash<QString, double> before = depositBalances(db());
        const QString id = c.start(db());
        QVERIFY(!id.isEmpty());
        // Taken at the start: in the M-Pesa account, owed to the payer, not earned.
        QHash<QString, double> held = depositBalances(db());
        QVERIFY(!held.contains("unbalanced"));
        QCOMPARE(held.value("2400") - before.value("2400"), c.deposit);
        QCOMPARE(held.value("1020") - before.value("1020"), c.feesPaid + c.deposit);
        QCOMPARE(held.value("4100") - before.value("4100"), c.fees);

        const double charged = charges * c.deposit;
        QString error;
        QVERIFY2(c.end(db(), id, charged, &error), qPrintable(error));
        // Settled: nothing owed to the payer; the fees and the charges earned; the money account
        // holds the fees paid and the charges, the rest of the deposit paid back.
        const QHash<QString, double> after = depositBalances(db());
        QVERIFY(!after.contains("unbalanced"));
        QCOMPARE(after.value("2400") - before.value("2400"), 0.0);
        QCOMPARE(after.value("4100") - before.value("4100"), c.fees + charged);
        QCOMPARE(after.value("1020") - before.value("1020"), c.feesPaid + charged);
        const QList<FinancialDocument> refunds = db().getDocuments("t1", "credit_note");
        const double refund = std::max(c.deposit - charged, 0.0);
        QCOMPARE(refunds.size(), refund > 0 ? 1 : 0);
        if (refund > 0) {
            QCOMPARE(refunds.front().grand_total, refund);
            QCOMPARE(refunds.front().payment_method, QStringLiteral("M-Pesa"));
        }
    }

    // A deposit no receipt holds was never on the books: the charges are receipted whole as fresh
    // money and nothing is paid back.
    void aDepositOnNoReceiptPaysNothingBack_data()
    {
        QTest::addColumn<int>("member");
        for (int i = 0; i < int(std::size(kDepositCases)); ++i)
            QTest::addRow("%s", kDepositCases[i].name) << i;
    }
    void aDepositOnNoReceiptPaysNothingBack()
    {
        QFETCH(int, member);
        const DepositCase& c = kDepositCases[member];
        const QString id = c.start(db());
        QVERIFY(!id.isEmpty());
        const QString key = QString::fromUtf8(c.family.prefix) + QStringLiteral("t1");
        QJsonArray records = QJsonDocument::fromJson(db().getSecret(key).toUtf8()).array();
        QJsonObject record = records.at(0).toObject();
        record.insert(QString::fromUtf8(c.heldOn), QString());
        records.replace(0, record);
        QVERIFY(db().setSecret(key, QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact))));
        const qsizetype receipts = db().getDocuments("t1", "receipt").size();
        QString error;
        QVERIFY2(c.end(db(), id, 0.4 * c.deposit, &error), qPrintable(error));
        const QList<FinancialDocument> made = db().getDocuments("t1", "receipt");
        QCOMPARE(made.size(), receipts + 1);
        double newest = 0;
        for (const FinancialDocument& d : made)
            if (d.notes.contains(QLatin1String("Damage")))
                newest = d.grand_total;
        QCOMPARE(newest, 0.4 * c.deposit);
        QVERIFY(db().getDocuments("t1", "credit_note").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDepositsHeld)
#include "tst_depositsheld.moc"
