// The sale screen's desk "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../ClaimAndFillDeskCases.h.
#include "NamedBox.h"
#include "TestRegistry.h"
#include "../ClaimAndFillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::claim_fill_cases {

class TstInsuranceSplitClaims : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The amounts come from the bill on the counter once, as the desk opens: the sample bill while
    // the cart is empty, the cart's total after its discounts (never below nothing) otherwise, a
    // fifth of it as the co-pay; the member is the sale's customer and stays after a bill, and the
    // cart is left as it was.
    void theClaimStartsFromTheSale_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("voucher");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("copay");
        QTest::newRow("empty cart") << 0.0 << 0.0 << "" << 8500.0 << 1700.0;
        QTest::newRow("a cart of 1,000") << 1000.0 << 0.0 << "Otieno Baraka" << 1000.0 << 200.0;
        QTest::newRow("rounded half away") << 12.5 << 0.0 << "" << 12.5 << 3.0;
        QTest::newRow("discounts above the bill") << 50.0 << 100.0 << "" << 1.0 << 0.0;
    }
    void theClaimStartsFromTheSale()
    {
        QFETCH(double, price);
        QFETCH(double, voucher);
        QFETCH(QString, customer);
        QFETCH(double, gross);
        QFETCH(double, copay);
        PosFixture f;
        QVERIFY(f.open());
        if (price > 0) {
            const InventoryItem line = f.item(QStringLiteral("Consultation"), price,
                                              [](InventoryItem& i) { i.is_taxable = false; });
            QVERIFY(f.page().addProductToCart(line, nullptr, QString()));
        }
        if (voucher > 0) {
            PromoVoucherRule off;
            off.code = QStringLiteral("panel100");
            off.rule_type = QStringLiteral("fixed_code");
            off.value = voucher;
            QVERIFY(f.store().upsertPromoVoucherRule(QString(), off));
            f.a().appliedVoucherCode() = off.code;
        }
        f.a().customerNameEdit()->setText(customer);
        const QStringList cart = f.cart();
        inClaims(f, [&](QDialog* d) {
            QCOMPARE(amount(d, "Gross ")->value(), gross);
            QCOMPARE(amount(d, "Co-Pay ")->value(), copay);
            QCOMPARE(zuvenika::test::nameAndPrefix(amount(d, "Gross ")), QStringLiteral("Gross: KES "));
            QLineEdit* member = inputShowing(d, "Patient / Member / Client Name *");
            QCOMPARE(member->text(), customer);
            member->setText(QStringLiteral("Otieno Baraka"));
            QCOMPARE(press(d).value(0), QStringLiteral("Split Claim Billed \u2014 CLM-INS-0001"));
            QCOMPARE(member->text(), QStringLiteral("Otieno Baraka"));
        });
        QCOMPARE(f.cart(), cart);
    }

    // One bill in two documents: the co-pay receipted, the rest invoiced to the insurer, the two
    // numbers named; a co-pay of nothing gives no receipt; a co-pay above the bill is refused with
    // everything typed kept and nothing stored.
    void aClaimIsBilledInTwo_data()
    {
        QTest::addColumn<double>("copay");
        QTest::addColumn<bool>("receipted");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("co-pay and claim") << 1700.0 << true << "";
        QTest::newRow("no co-pay") << 0.0 << false << "";
        QTest::newRow("co-pay a cent over") << 8500.02 << false
                                            << "Gross bill must be positive and client co-pay cannot exceed gross bill.";
    }
    void aClaimIsBilledInTwo()
    {
        QFETCH(double, copay);
        QFETCH(bool, receipted);
        QFETCH(QString, refusal);
        PosFixture f;
        QVERIFY(f.open());
        inClaims(f, [&](QDialog* d) {
            typeClaim(d, 8500, copay);
            const QStringList toast = press(d);
            QTableView* t = registerTable(d);
            if (!refusal.isEmpty()) {
                QCOMPARE(toast, (QStringList{"Split Claim Blocked", refusal}));
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(inputShowing(d, "Policy / SHA / Member #")->text(), QStringLiteral("SHA-77120"));
                QCOMPARE(rowCount(t), 0);
                return;
            }
            const InsuranceSplitClaimRecord c = f.store().getInsuranceSplitClaims(PosFixture::kTenant).at(0);
            QCOMPARE(c.patient_or_client_name, QStringLiteral("Wanjiru Kamau"));
            QCOMPARE(c.insurer_panel_name, QStringLiteral("SHA (Social Health Authority)"));
            QCOMPARE(c.copay_payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(c.copay_receipt_number.isEmpty(), !receipted);
            QVERIFY(c.panel_invoice_number.startsWith(QStringLiteral("INV-")));
            QCOMPARE(toast, (QStringList{"Split Claim Billed \u2014 CLM-INS-0001",
                                         QStringLiteral("Co-Pay %1 \u00B7 Panel Invoice %2")
                                             .arg(c.copay_receipt_number, c.panel_invoice_number)}));
            // The policy and the service are emptied for the next claim; the member stays.
            QCOMPARE(inputShowing(d, "Policy / SHA / Member #")->text(), QString());
            QCOMPARE(inputShowing(d, "Covered Procedure / Optical Frames / Prescription / Auto-Body Repair")->text(), QString());
            QCOMPARE(inputShowing(d, "Patient / Member / Client Name *")->text(), QStringLiteral("  Wanjiru Kamau "));
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("CLM-INS-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Wanjiru Kamau \u00B7 SHA (Social Health Authority) [SHA-77120]"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 8,500.00"));
            QCOMPARE(cellText(t, 0, 3), receipted ? QStringLiteral("KES 1,700.00\n") + c.copay_receipt_number
                                                  : QStringLiteral("KES 0.00"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES %1\n%2")
                                            .arg(receipted ? QStringLiteral("6,800.00") : QStringLiteral("8,500.00"),
                                                 c.panel_invoice_number));
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#0284C7")));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Settle Panel EFT"});
        });
    }

    // Settling asks for the remittance first, named after the claim and what the insurer owes:
    // taken as offered, emptied (the store keeps the claim's number) or cancelled (nothing at all);
    // a claim settled since the table was filled is refused.
    void aClaimIsSettledOnItsRemittance_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("settledElsewhere");
        QTest::addColumn<QString>("reference");
        QTest::newRow("as offered") << "EFT-CLM-INS-0001" << false << "EFT-CLM-INS-0001";
        QTest::newRow("typed") << "  NHIF-RMT-88 " << false << "NHIF-RMT-88";
        QTest::newRow("emptied") << kEmptiedAnswer << false << "CLM-INS-0001";
        QTest::newRow("cancelled") << "" << false << "";
        QTest::newRow("settled elsewhere") << "EFT-CLM-INS-0001" << true << "SHA-DIRECT";
    }
    void aClaimIsSettledOnItsRemittance()
    {
        QFETCH(QString, answer);
        QFETCH(bool, settledElsewhere);
        QFETCH(QString, reference);
        PosFixture f;
        QVERIFY(f.open());
        inClaims(f, [&](QDialog* d) {
            typeClaim(d, 8500, 1700);
            press(d);
            QTableView* t = registerTable(d);
            const QString claimId = f.store().getInsuranceSplitClaims(PosFixture::kTenant).at(0).id;
            if (settledElsewhere)
                QVERIFY(f.store().settleInsurancePanelClaim(PosFixture::kTenant, claimId, QString(),
                                                            QStringLiteral("SHA-DIRECT")));
            const QString before = claimsValue(f);
            QStringList seen;
            // The reference, then the way the remittance came in.
            answerPrompts(answer.isEmpty() ? QStringList{answer} : QStringList{answer, QStringLiteral("Bank Transfer")},
                          &seen);
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, 5, QStringLiteral("Settle Panel EFT"), false));
            QCoreApplication::processEvents();
            // A claim settled since the fill asks nothing.
            QStringList asked{"Settle Insurer Remittance \u2014 CLM-INS-0001",
                              "Enter EFT / Remittance Reference from SHA (Social Health Authority) (KES 6,800.00):",
                              "EFT-CLM-INS-0001"};
            if (!answer.isEmpty())
                asked << "Settle Insurer Remittance \u2014 CLM-INS-0001" << "Paid by:" << "Bank Transfer";
            QCOMPARE(seen, settledElsewhere ? QStringList() : asked);
            const InsuranceSplitClaimRecord c = f.store().getInsuranceSplitClaims(PosFixture::kTenant).at(0);
            if (answer.isEmpty()) {
                QCOMPARE(toastTextsOn(d->window()), QStringList());
                QCOMPARE(claimsValue(f), before);
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Settle Panel EFT"});
                return;
            }
            if (settledElsewhere) {
                QCOMPARE(toastTextsOn(d->window()), recordChangedToast());
                QCOMPARE(claimsValue(f), before);
                // The table is filled again: the claim settled elsewhere, with no button.
                QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Settled (SHA-DIRECT)"));
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
                return;
            }
            QCOMPARE(toastTextsOn(d->window()), (QStringList{"Panel Claim Settled \u2014 CLM-INS-0001",
                                                             "Closed Receivable Invoice " + c.panel_invoice_number}));
            QCOMPARE(c.status, QStringLiteral("settled"));
            QCOMPARE(c.settlement_ref, reference);
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Settled (%1)").arg(reference));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#059669")));
        });
    }
};

} // namespace zuvenika::test::claim_fill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::claim_fill_cases::TstInsuranceSplitClaims)
#include "tst_insurancesplitclaims.moc"
