// Pay-as-you-go accounts: the days a payment buys at the daily rate, the unlock date extended from
// where it stands or from today after a lapse, the kit owned once paid in full, and the tokens keyed
// with the tenant's code key, which no text ever shows.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Enrols pay-as-you-go kits and tops them up through the AgroVault face, then compares four
// results of each call: the account, the receipt, the stored list and the audit summary. Every row
// gets a new store whose date is 2 March 2026, and the expected unlock dates are counted from that
// day unless a test moves the clock. Expected tokens are minted again with the tenant's key read
// back from the store, so the key can only be read after an enrolment has succeeded. One test
// works the token out by hand from the digest, because the others would not notice a change inside
// the minting function itself.
class TstPaygoAccounts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(), while the fixture exists.
    VaultCore& db() { return t->store(); }

    // Everything not set here keeps the account's own defaults, which the expected figures rely
    // on: a contract price of 36,000 and a rate of 100 a day.
    static PaygoAssetTokenAccount kit(double deposit)
    {
        PaygoAssetTokenAccount a;
        a.customer_name = QStringLiteral("Achieng Odhiambo");
        a.customer_phone = QStringLiteral("0733444555");
        // Lower case with spaces around it on purpose: enrolment has to trim and upper-case it,
        // and the tokens and texts below are all built on AB12.
        a.device_serial_number = QStringLiteral(" ab12 ");
        a.amount_paid_to_date = deposit;
        return a;
    }
    // The characters of the stored secret are the key bytes as they stand, with no decoding.
    // Before the first accepted enrolment the secret is empty, so read it after the call under
    // test.
    QByteArray key() { return db().getSecret(QStringLiteral("industry_code_key_t1")).toUtf8(); }
    // Reads the list again on each call, so a check sees what was saved and not the caller's copy.
    // At least one account must exist, since front() has nothing to return from an empty list.
    PaygoAssetTokenAccount stored() { return faceOf<AgroVault>(t->whole()).getPaygoAssetAccounts("t1").front(); }

private slots:
    void init()
    {
        // Runs before every data row, so each one starts without accounts, documents or a key, and
        // the first account is always PAYG-SOL-0001.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theDepositBuysDays_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("receipted"); // 0: no receipt
        // Nothing paid still unlocks one day: 2 March plus 1 is 3 March.
        QTest::newRow("no deposit: until tomorrow") << 0.0 << 100.0 << "2026-03-03" << "active_unlocked" << 0.0;
        // 3000 / 100 = 30 days, and 2 March plus 30 is 1 April, as March has 31 days.
        QTest::newRow("3,000 at 100 a day") << 3000.0 << 100.0 << "2026-04-01" << "active_unlocked" << 3000.0;
        // 150 / 100 = 1.5, cut down to 1 whole day; rounding up would give 4 March.
        QTest::newRow("150 buys one day") << 150.0 << 100.0 << "2026-03-03" << "active_unlocked" << 150.0;
        // 50 / 100 = 0.5 would be no day at all when cut down, so the minimum of one day applies.
        QTest::newRow("50 buys one day too") << 50.0 << 100.0 << "2026-03-03" << "active_unlocked" << 50.0;
        // Dividing by the rate needs one above zero: 30 / 1 = 30 days, again 1 April.
        QTest::newRow("a rate of 0 counts as 1") << 30.0 << 0.0 << "2026-04-01" << "active_unlocked" << 30.0;
        // A deposit that reaches the price leaves the daily rate out of it: the kit is owned and
        // the date is the far end of the calendar, not 360 days on.
        QTest::newRow("the price in full") << 36000.0 << 100.0 << "9999-12-31" << "fully_unlocked_owned" << 36000.0;
        // Enrolment takes a deposit above the price and receipts all 40,000 of it, unlike a later
        // instalment, which may not exceed the balance.
        QTest::newRow("above the price") << 40000.0 << 100.0 << "9999-12-31" << "fully_unlocked_owned" << 40000.0;
    }
    // Enrols one kit per row and checks the fields the call writes back into the account, the
    // token, the receipt and the audit line.
    void theDepositBuysDays()
    {
        QFETCH(double, deposit);
        QFETCH(double, rate);
        QFETCH(QString, status);
        QFETCH(double, receipted);
        PaygoAssetTokenAccount a = kit(deposit);
        a.daily_rate_for_unlock = rate;
        // A wrong status to start from: the unowned rows pass only if enrolment works the status
        // out from the money and ignores what the caller set.
        a.status = QStringLiteral("fully_unlocked_owned");
        FinancialDocument receipt;
        QString error;
        QVERIFY2(faceOf<AgroVault>(t->whole()).enrollPaygoAssetAccount("", a, "", &receipt, &error), qPrintable(error));
        QCOMPARE(a.device_serial_number, QStringLiteral("AB12"));
        // QTEST fetches the expected value by its column name, which is why "until" has no QFETCH
        // above.
        QTEST(a.unlocked_until_date, "until");
        QTEST(a.status, "status");
        const bool owned = status == "fully_unlocked_owned";
        // The token covers the deposit and whether the kit is owned. key() is read here, after the
        // enrolment, because the secret does not exist before it.
        QCOMPARE(a.last_generated_unlock_token, mintPaygoToken("t1", "AB12", owned, deposit, key()));
        // The comparison above has the same function on both sides and would accept any layout, so
        // the prefix and the three groups of four digits are checked on their own.
        QVERIFY(QRegularExpression(owned ? "^PERM-\\d{4}-\\d{4}-\\d{4}$" : "^TOK-\\d{4}-\\d{4}-\\d{4}$")
                    .match(a.last_generated_unlock_token)
                    .hasMatch());
        // An enrolment without a deposit saves no document, and the receipt passed in keeps its
        // total of 0.
        QCOMPARE(db().getDocuments("t1", QString()).size(), receipted > 0 ? 1 : 0);
        QCOMPARE(receipt.grand_total, receipted);
        // Guards front() as well: without a deposit the receipt has no line to look at.
        if (receipted > 0) {
            QCOMPARE(receipt.notes, "PAYGO Downpayment PAYG-SOL-0001 (AB12 · Token " + a.last_generated_unlock_token + ")");
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("PAYG-SOL-0001 — 200W Solar Home + TV Kit (Initial Deposit)"));
            QCOMPARE(receipt.line_items.front().unit, QStringLiteral("paygo"));
            QCOMPARE(receipt.customer_phone, QStringLiteral("0733444555"));
        }
        // Written with or without a deposit, so this check stands outside the branch.
        QCOMPARE(summariesOf(db(), "paygo_account_enrolled"),
                 QStringList{"Enrolled PAYG-SOL-0001 (AB12 · Token " + a.last_generated_unlock_token + ")"});
    }

    // The token is the keyed digest of the account's text, folded to digits: the same data give the
    // same token, another key another, and the text the token comes from is not enough.
    void theTokenIsKeyed()
    {
        // A key made up for the test, so the result does not depend on the one a store holds.
        const QByteArray k = QByteArray(64, '3');
        const QString token = mintPaygoToken("t1", "AB12", false, 3000, k);
        // The signed text is tenant, serial, amount with two decimals and TEMP or PERM, joined by
        // bars. A change to the order, the decimals or the separator changes every token.
        const QByteArray hex = QMessageAuthenticationCode::hash("t1|AB12|3000.00|TEMP", k, QCryptographicHash::Sha256)
                                   .toHex()
                                   .toUpper();
        QString digits;
        // Takes the first twelve hex characters and folds each to one digit by its value modulo
        // 10: 7 stays 7, A (10) becomes 0 and F (15) becomes 5.
        for (int i = 0; i < 12; ++i)
            digits += QString::number(QString(QChar(hex.at(i))).toInt(nullptr, 16) % 10);
        QCOMPARE(token, "TOK-" + digits.mid(0, 4) + "-" + digits.mid(4, 4) + "-" + digits.mid(8, 4));
        QCOMPARE(mintPaygoToken("t1", "AB12", false, 3000, k), token);
        // From here one input changes at a time: the key, the amount by a single cent, then the
        // tenant. Each has to give another token, which proves that it is part of the digest.
        QVERIFY(mintPaygoToken("t1", "AB12", false, 3000, QByteArray(64, '4')) != token);
        QVERIFY(mintPaygoToken("t1", "AB12", false, 3000.01, k) != token);
        QVERIFY(mintPaygoToken("t2", "AB12", false, 3000, k) != token);
        QVERIFY(mintPaygoToken("t1", "AB12", true, 3000, k).startsWith("PERM-"));
        // mid(5) drops "PERM-", leaving the digits to be compared with a digest worked out here.
        QCOMPARE(mintPaygoToken("t1", "AB12", true, 3000, k).mid(5),
                 [&] {
                     // PERM is part of the signed text and not just a prefix, so changing the
                     // first letters of a temporary token does not make a permanent one.
                     const QByteArray h = QMessageAuthenticationCode::hash("t1|AB12|3000.00|PERM", k,
                                                                           QCryptographicHash::Sha256)
                                              .toHex()
                                              .toUpper();
                     QString d;
                     // The dash follows the fourth and the eighth digit, at i = 3 and i = 7, which
                     // gives the 4-4-4 grouping.
                     for (int i = 0; i < 12; ++i)
                         d += QString::number(QString(QChar(h.at(i))).toInt(nullptr, 16) % 10) + (i == 3 || i == 7 ? "-" : "");
                     return d;
                 }());
    }

    // An instalment extends from the stored date while the kit runs, from today after it lapsed.
    void anInstalmentExtendsTheUnlock_data()
    {
        QTest::addColumn<QDate>("paidOn");
        QTest::addColumn<QString>("until");
        // The days still left are kept: 1 April plus 10 is 11 April, where counting from the day
        // of payment would give 20 March.
        QTest::newRow("while unlocked: from 1 April") << QDate(2026, 3, 10) << "2026-04-11";
        // Stored date and today are the same day here, so both bases lead to 11 April; the row
        // pins the edge between the two cases.
        QTest::newRow("on the last day: from it") << QDate(2026, 4, 1) << "2026-04-11";
        // From the stored 1 April the ten days would end on 11 April, already past, so the count
        // starts on 1 May.
        QTest::newRow("after the lapse: from today") << QDate(2026, 5, 1) << "2026-05-11";
    }
    // Pays 1000 on the row's date, 10 days at 100 a day, and checks the stored account, the token
    // handed out and the receipt.
    void anInstalmentExtendsTheUnlock()
    {
        QFETCH(QDate, paidOn);
        PaygoAssetTokenAccount a = kit(3000); // until 2026-04-01
        QVERIFY(faceOf<AgroVault>(t->whole()).enrollPaygoAssetAccount("", a, "", nullptr, nullptr));
        // Moved only after the enrolment, which has to be dated 2 March for the stored date to be
        // 1 April.
        Clock::setFixedNow(QDateTime(paidOn, QTime(9, 0), Qt::UTC));
        QString token, error;
        FinancialDocument receipt;
        QVERIFY2(
            faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id, 1000, "", &token, &receipt, &error),
            qPrintable(error));
        QTEST(stored().unlocked_until_date, "until");
        QCOMPARE(stored().amount_paid_to_date, 4000.0);
        QCOMPARE(token, stored().last_generated_unlock_token);
        // The token is minted over the total paid so far, 3000 + 1000 = 4000, and not over the
        // instalment; the receipt below carries the 1000 alone.
        QCOMPARE(token, mintPaygoToken("t1", "AB12", false, 4000, key()));
        QCOMPARE(receipt.grand_total, 1000.0);
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.notes, "PAYGO Installment PAYG-SOL-0001 (AB12 · Token " + token + ")");
        QCOMPARE(receipt.line_items.front().name, "PAYG-SOL-0001 — PAYGO Unlock Extension (" + token + ")");
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("token"));
        QCOMPARE(summariesOf(db(), "paygo_token_minted"),
                 QStringList{"Minted " + token + " for PAYG-SOL-0001 (Achieng Odhiambo)"});
    }

    // Paid beyond the balance: refused, nothing taken; the balance receipted owns the kit, later
    // ones refused.
    void theLastInstalmentOwnsTheKit()
    {
        // 35,000 of the 36,000 leaves 1,000 owing, the limit the next calls are measured against.
        PaygoAssetTokenAccount a = kit(35000);
        QVERIFY(faceOf<AgroVault>(t->whole()).enrollPaygoAssetAccount("", a, "", nullptr, nullptr));
        QString token, error;
        FinancialDocument receipt;
        // The stored text as it is, so the comparison after the refusal covers every field of the
        // account.
        const QString before = db().getSecret("paygo_asset_accounts_t1");
        QVERIFY(!faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id, 5000, "Cash", &token, &receipt,
                                                                           &error));
        QCOMPARE(error, QStringLiteral("The payment of KES 5000.00 is more than the KES 1000.00 still owed: take no "
                                       "more than the balance."));
        QCOMPARE(db().getSecret("paygo_asset_accounts_t1"), before);
        // A refusal does not fill in the caller's receipt.
        QVERIFY(receipt.id.isEmpty());
        // Exactly the balance is accepted: the limit refuses only what goes beyond it.
        QVERIFY2(
            faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id, 1000, "Cash", &token, &receipt, &error),
            qPrintable(error));
        QCOMPARE(receipt.grand_total, 1000.0);
        QCOMPARE(stored().amount_paid_to_date, 36000.0);
        QCOMPARE(stored().status, QStringLiteral("fully_unlocked_owned"));
        QCOMPARE(stored().unlocked_until_date, QStringLiteral("9999-12-31"));
        QVERIFY(token.startsWith("PERM-"));
        // Reaching the price switches the token to the permanent kind, minted over the full
        // 36,000.
        QCOMPARE(token, mintPaygoToken("t1", "AB12", true, 36000, key()));
        QVERIFY(!faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id, 100, "", &token, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This PAYGO solar/irrigation kit is already 100% paid and permanently unlocked."));
        // The kit is already owned, yet the answer is about the amount: the amount is checked
        // before the account's state, and 0.01 does not count as positive.
        QVERIFY(
            !faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id, 0.01, "", nullptr, nullptr, &error));
        QCOMPARE(error, QStringLiteral("PAYGO installment amount must be positive."));
        // The id is compared with its case, and an unknown id is reported before the kit's state
        // is looked at.
        QVERIFY(!faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", a.id.toUpper(), 100, "", nullptr,
                                                                           nullptr, &error));
        QCOMPARE(error, QStringLiteral("PAYGO asset account not found."));
        // The key is in no text: not the stored list, a receipt or an audit summary.
        const QString k = QString::fromUtf8(key());
        // The length comes first, so that the searches below look for a real key and not for an
        // empty text.
        QCOMPARE(k.size(), 64);
        QVERIFY(!db().getSecret("paygo_asset_accounts_t1").contains(k));
        // Both receipts are covered, the deposit's and the last instalment's; each has at least
        // one line, so front() is valid.
        for (const FinancialDocument& d : db().getDocuments("t1", QString()))
            QVERIFY(!d.notes.contains(k) && !d.line_items.front().name.contains(k));
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 100))
            QVERIFY(!e.summary.contains(k));
    }

    // One part is unusable in each row; the other two are good, so the refusal can only come from
    // that one.
    void anEnrolmentNeedsItsParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<double>("price");
        QTest::newRow("no customer") << " " << "AB12" << 36000.0;
        QTest::newRow("no serial") << "Achieng" << "  " << 36000.0;
        // The price needs to be more than zero by a margin: 0.005 is positive and still refused.
        QTest::newRow("a price of half a cent") << "Achieng" << "AB12" << 0.005;
    }
    // Expects one common message for all three parts and a store left as it was.
    void anEnrolmentNeedsItsParts()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(double, price);
        PaygoAssetTokenAccount a = kit(0);
        a.customer_name = name;
        a.device_serial_number = serial;
        a.total_contract_price = price;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).enrollPaygoAssetAccount("", a, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter customer name, solar/PAYGO device serial, and contract price."));
        QVERIFY(db().getSecret("paygo_asset_accounts_t1").isEmpty());
        // The key is made only for an enrolment that goes through; a refused one leaves no secret
        // behind.
        QVERIFY(key().isEmpty());
    }

    // A stored rate of 0 reads as 1; a receipt that cannot be saved changes nothing.
    void aStoredRateAndAFailedReceipt()
    {
        // Written past the vault, with a rate of 0 and few fields, to see what the reader makes of
        // such a record. The unlock date is the day before today, so the kit has lapsed.
        const QJsonObject account{{"id", "pg-1"}, {"tenant_id", "t1"}, {"account_number", "PAYG-SOL-0001"},
                                  {"customer_name", "Achieng"}, {"device_serial_number", "AB12"},
                                  {"daily_rate_for_unlock", 0}, {"unlocked_until_date", "2026-03-01"}};
        QVERIFY(db().setSecret("paygo_asset_accounts_t1",
                               QString::fromUtf8(QJsonDocument(QJsonArray{account}).toJson(QJsonDocument::Compact))));
        QCOMPARE(stored().daily_rate_for_unlock, 1.0);
        const QString before = db().getSecret("paygo_asset_accounts_t1");
        // Makes every insert into documents fail inside SQLite, so the top-up breaks at its
        // receipt while the rest of the store still works.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        // A value no minting could produce: if it is still there after the failure, no token was
        // handed out for a payment that was not saved.
        QString token = QStringLiteral("untouched"), error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", "pg-1", 5, "", &token, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QCOMPARE(token, QStringLiteral("untouched"));
        QCOMPARE(db().getSecret("paygo_asset_accounts_t1"), before);
        QCOMPARE(eventsOf(db(), "paygo_token_minted"), 0);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The very same payment goes through once the fault is gone, so the failure left nothing
        // behind that blocks a second try.
        QVERIFY(faceOf<AgroVault>(t->whole()).topUpPaygoInstallmentAndMintToken("", "pg-1", 5, "", &token, nullptr, &error));
        QCOMPARE(stored().unlocked_until_date, QStringLiteral("2026-03-07")); // 5 days at 1 a day, from today
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPaygoAccounts)
#include "tst_paygoaccounts.moc"
