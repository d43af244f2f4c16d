// Veterinary vaccination cards: the booster six calendar months on, the safe milk and meat date
// from the treatment's day, the fee receipted with the card, and a card whose receipt cannot be
// saved not kept at all.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Records vaccination cards through AgroVault against a fresh store and checks the card, its
// receipt, the stored JSON, the logged events and the change signal. The store's clock is fixed,
// so dates counted from today have exact expected values. Tests start from the same complete card
// and change only what they examine. Refusals and failed writes are checked by what is absent
// afterwards as well as by the message.
class TstVaccinationCards : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Usable only between init and cleanup, since it dereferences the fixture pointer.
    VaultCore& db() { return t->store(); }

    // Fills what a card needs to be accepted, and leaves the card number, booster date and
    // creation date unset so that a test can see them filled in or set its own.
    static VeterinaryVaccinationCard card(int withdrawal)
    {
        VeterinaryVaccinationCard c;
        c.owner_name = QStringLiteral("Kiprono Farm");
        c.owner_phone = QStringLiteral("0722000111");
        c.animal_or_herd_id = QStringLiteral("Herd B-12");
        c.vaccine_or_treatment_name = QStringLiteral("Lumpy Skin Vaccine");
        c.meat_milk_withdrawal_days = withdrawal;
        c.consultation_and_dose_fee = 2500;
        return c;
    }

private slots:
    void init()
    {
        // Qt Test runs init before each test function and each data row, so numbering restarts at
        // 0001 every time. The day, 31 August 2026, is the today behind the expected booster and
        // safe dates below.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 8, 31), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Destroys the store after each test or row, so nothing carries over to the next one.
    void cleanup() { t.reset(); }

    void aCardIsReceiptedWithItsBooster()
    {
        VeterinaryVaccinationCard c = card(14);
        FinancialDocument receipt;
        QString error;
        // The card is passed by reference and comes back with its number, booster date and receipt
        // number filled in. The empty payment method is the case checked below, where the receipt
        // says M-Pesa.
        QVERIFY2(faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", c, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(c.card_number, QStringLiteral("VET-VAC-0001"));
        // Six months on would be 31 February, so the date falls back to the last day of that
        // month, the 28th in 2027.
        QCOMPARE(c.next_booster_due_date, QStringLiteral("2027-02-28")); // 31 August, six months on
        // The card holds the receipt's number, which ties the two together; the next check rules
        // out both being empty.
        QCOMPARE(c.receipt_doc_number, receipt.doc_number);
        QVERIFY(!receipt.doc_number.isEmpty());
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Kiprono Farm"));
        QCOMPARE(receipt.customer_phone, QStringLiteral("0722000111"));
        QCOMPARE(receipt.grand_total, 2500.0);
        QCOMPARE(receipt.notes, QStringLiteral("Veterinary Card VET-VAC-0001 (Herd B-12 · Lumpy Skin Vaccine · Withdrawal 14d)"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("VET-VAC-0001 — Lumpy Skin Vaccine (Herd B-12)"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("dose"));
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        // The safe date is 31 August plus 14 days, which is 14 September.
        QCOMPARE(summariesOf(db(), "veterinary_vaccination_logged"),
                 QStringList{"Logged VET-VAC-0001 (Herd B-12 · Lumpy Skin Vaccine · Safe 2026-09-14)"});
        // A booster date already present is not replaced, even when its text is no date at all.
        // This call also shows that the receipt and error pointers may be null.
        VeterinaryVaccinationCard given = card(0);
        given.next_booster_due_date = QStringLiteral("soon");
        QVERIFY(faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", given, "Cash", nullptr, nullptr));
        QCOMPARE(given.next_booster_due_date, QStringLiteral("soon")); // kept as given
    }

    // Rows with a readable date count from that date, with or without a time part: 25 March plus
    // 14 days is 8 April. Rows without one count from the fixture's day, so 31 August plus 2 days
    // is 2 September.
    void theSafeDateCountsFromTheTreatment_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<int>("withdrawal");
        QTest::addColumn<QString>("safe");
        QTest::newRow("14 days from 25 March") << "2024-03-25T10:00:00.000Z" << 14 << "2024-04-08";
        QTest::newRow("no withdrawal: its own day") << "2024-03-25T10:00:00.000Z" << 0 << "2024-03-25";
        QTest::newRow("a negative count is none") << "2024-03-25T10:00:00.000Z" << -3 << "2024-03-25";
        QTest::newRow("the date alone") << "2024-03-25" << 14 << "2024-04-08";
        QTest::newRow("no date: from today") << "not a date" << 14 << "2026-09-14";
        QTest::newRow("nothing: from today") << "" << 2 << "2026-09-02";
    }
    void theSafeDateCountsFromTheTreatment()
    {
        QFETCH(QString, createdAt);
        QFETCH(int, withdrawal);
        VeterinaryVaccinationCard c = card(withdrawal);
        c.created_at = createdAt;
        // QTEST compares the result with the safe column of the current row, so that column needs
        // no QFETCH.
        QTEST(VeterinaryVaccinationCard::safeMilkMeatDate(c), "safe");
    }

    // A negative count is kept as given, and reads back as none.
    void aNegativeWithdrawalReadsAsNone()
    {
        VeterinaryVaccinationCard c = card(-3);
        QVERIFY(faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", c, "", nullptr, nullptr));
        // The cards are kept as JSON array text under a key that ends in the tenant id. Reading
        // that text directly shows the stored -3, which fromJson would turn into 0.
        const QJsonArray raw = QJsonDocument::fromJson(db().getSecret("veterinary_vaccination_cards_t1").toUtf8()).array();
        QCOMPARE(raw.at(0).toObject().value("meat_milk_withdrawal_days").toInt(), -3);
        QCOMPARE(VeterinaryVaccinationCard::fromJson(raw.at(0).toObject()).meat_milk_withdrawal_days, 0);
        // The logged safe date treats -3 as 0 days and stays on 31 August instead of moving back
        // to the 28th.
        QCOMPARE(summariesOf(db(), "veterinary_vaccination_logged").front(),
                 QStringLiteral("Logged VET-VAC-0001 (Herd B-12 · Lumpy Skin Vaccine · Safe 2026-08-31)"));
    }

    void aCardNeedsItsTextsAndFee_data()
    {
        QTest::addColumn<QString>("blank"); // the member left blank, or none
        QTest::addColumn<double>("fee");
        QTest::newRow("no owner") << "owner" << 2500.0;
        QTest::newRow("no animal") << "animal" << 2500.0;
        QTest::newRow("no vaccine") << "vaccine" << 2500.0;
        // The fee is above zero and still refused, so a plain check for a positive fee would not
        // pass this row.
        QTest::newRow("a fee of half a cent") << "" << 0.005;
    }
    void aCardNeedsItsTextsAndFee()
    {
        QFETCH(QString, blank);
        QFETCH(double, fee);
        // The chained conditional yields a reference to one member, and the assignment puts two
        // spaces in it, so blanks must count as missing. An empty name falls through to
        // batch_number, leaving the three required texts filled in the fee row.
        VeterinaryVaccinationCard c = card(14);
        (blank == "owner"     ? c.owner_name
         : blank == "animal"  ? c.animal_or_herd_id
         : blank == "vaccine" ? c.vaccine_or_treatment_name
                              : c.batch_number) = QStringLiteral("  ");
        c.consultation_and_dose_fee = fee;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", c, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter livestock/pet owner, animal/herd ID, vaccine name, and fee."));
        // A refusal must come before any write, so neither the card list nor a document exists
        // afterwards.
        QVERIFY(db().getSecret("veterinary_vaccination_cards_t1").isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // A receipt that cannot be saved keeps nothing: no card, no number, no event, no notice.
    void aFailedReceiptKeepsNothing()
    {
        // The trigger makes SQLite abort every insert into documents, so the receipt write fails
        // while the rest of the store still works. It has to be in place before the card is
        // recorded.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        VeterinaryVaccinationCard c = card(14);
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", c, "", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // The caller's own card and receipt must also come back without numbers or an id, or they
        // would point to records that were never kept.
        QVERIFY(c.card_number.isEmpty());
        QVERIFY(c.receipt_doc_number.isEmpty());
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(db().getSecret("veterinary_vaccination_cards_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "veterinary_vaccination_logged"), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The same card succeeds once the trigger is gone and gets 0001, which shows that the
        // failed attempt used up no number.
        QVERIFY(faceOf<AgroVault>(t->whole()).recordVeterinaryVaccinationCard("", c, "", &receipt, &error));
        QCOMPARE(c.card_number, QStringLiteral("VET-VAC-0001"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstVaccinationCards)
#include "tst_vaccinationcards.moc"
