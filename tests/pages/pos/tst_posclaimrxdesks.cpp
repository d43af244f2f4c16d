// The split-claim and prescription desks of the sale screen on the real page and store: the claim
// starts from the bill on the counter and leaves the cart alone, bills the co-pay and the insurer
// apart and settles on the insurer's remittance; a prescription counts its fills down to the last.
// Refusals keep what was typed and the table as it was.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/industry/RegulatedPrescriptionRecord.h"
#include "store/families/counter/PromoVoucherRule.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kClaims = QStringLiteral("Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)");
const QString kRx = QStringLiteral("Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)");

QDoubleSpinBox* amount(QDialog* d, const char* prefix)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (box->prefix().startsWith(QString::fromUtf8(prefix)))
            return box;
    return nullptr;
}

void inClaims(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kClaims, act, [&f] { f.page().openInsuranceSplitClaimsDialog(); });
}

void inRx(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kRx, act, [&f] { f.page().openRegulatedPrescriptionsDialog(); });
}

// A member's claim typed as a cashier would: the member, the insurer, the policy and the service.
void typeClaim(QDialog* d, double gross, double copay)
{
    inputShowing(d, "Patient / Member / Client Name *")->setText(QStringLiteral("  Wanjiru Kamau "));
    inputShowing(d, "Policy / SHA / Member #")->setText(QStringLiteral("SHA-77120"));
    inputShowing(d, "Covered Procedure / Optical Frames / Prescription / Auto-Body Repair")
        ->setText(QStringLiteral("Outpatient consultation"));
    amount(d, "Gross ")->setValue(gross);
    amount(d, "Co-Pay ")->setValue(copay);
}

void typeRx(QDialog* d, const QString& patient, const QString& prescriber, int fills)
{
    inputShowing(d, "Patient / Buyer Full Name")->setText(patient);
    inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->setText(prescriber);
    inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->setText(QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days"));
    inputs<QSpinBox>(d).value(0)->setValue(fills);
}

QString claimsValue(PosFixture& f)
{
    return f.store().getSecret(QStringLiteral("insurance_split_claims_") + PosFixture::kTenant);
}

QString rxValue(PosFixture& f)
{
    return f.store().getSecret(QStringLiteral("regulated_prescriptions_") + PosFixture::kTenant);
}

} // namespace

class TstPosClaimRxDesks : public QObject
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
            QCOMPARE(amount(d, "Gross ")->prefix(), QStringLiteral("Gross KES "));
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
            answerPrompts({answer}, &seen);
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, 5, QStringLiteral("Settle Panel EFT"), false));
            QCoreApplication::processEvents();
            // A claim settled since the fill asks nothing.
            const QStringList asked{"Settle Insurer Remittance \u2014 CLM-INS-0001",
                                    "Enter EFT / Remittance Reference from SHA (Social Health Authority) (KES 6,800.00):",
                                    "EFT-CLM-INS-0001"};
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

    // A prescription's first fill counts as it is logged; each refill takes one more until the
    // authorised fills are used, when the row names what is needed instead of a button.
    void fillsCountDownToANewPrescription_data()
    {
        QTest::addColumn<int>("fills");
        QTest::addColumn<QStringList>("shown"); // after logging, then after each refill
        QTest::newRow("three fills") << 3 << QStringList{"2 left (1/3)", "1 left (2/3)", "0 left (3/3)"};
        QTest::newRow("one fill") << 1 << QStringList{"0 left (1/1)"};
    }
    void fillsCountDownToANewPrescription()
    {
        QFETCH(int, fills);
        QFETCH(QStringList, shown);
        PosFixture f;
        QVERIFY(f.open());
        inRx(f, [&](QDialog* d) {
            typeRx(d, QStringLiteral(" Achieng Odhiambo "), QStringLiteral("Dr. KMPDC-4421"), fills);
            inputs<QComboBox>(d).value(0)->setCurrentIndex(1);
            QCOMPARE(press(d), (QStringList{"Dispense Logged \u2014 RX-DISP-0001", "Achieng Odhiambo"}));
            // The patient and the dosage are emptied; the prescriber and the fills stay.
            QCOMPARE(inputShowing(d, "Patient / Buyer Full Name")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->text(), QStringLiteral("Dr. KMPDC-4421"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Achieng Odhiambo\nDr. KMPDC-4421"));
            for (int i = 0; i < shown.size(); ++i) {
                QCOMPARE(cellText(t, 0, 3), shown[i]);
                if (i + 1 == shown.size())
                    break;
                clearToastsOn(d->window());
                QVERIFY(pressRowButton(t, 0, 4, QStringLiteral("Dispense Refill"), false));
                QCoreApplication::processEvents();
                QCOMPARE(toastTextsOn(d->window()),
                         (QStringList{"Refill Dispensed \u2014 RX-DISP-0001", "Achieng Odhiambo"}));
            }
            QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList());
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Exhausted \u2014 New Rx Req"));
        });
        const RegulatedPrescriptionRecord r = f.store().getRegulatedPrescriptions(PosFixture::kTenant).at(0);
        QCOMPARE(r.category_type, QStringLiteral("optical_diopter"));
        QCOMPARE(r.dispenses_completed, fills);
    }

    // The store's checks are the desk's: each refusal under its title with the store's text, what
    // was typed kept, the table and the stored list as they were.
    void prescriptionRefusals_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("prescriber");
        QTest::addColumn<bool>("refill");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("no patient") << "" << "Dr. KMPDC-4421" << false
                                    << QStringList{"Rx Compliance Blocked",
                                                   "Enter patient/buyer name and prescription dosage, diopter spec, or "
                                                   "agro-permit details."};
        QTest::newRow("no prescriber") << "Achieng Odhiambo" << "" << false
                                       << QStringList{"Rx Compliance Blocked",
                                                      "Enter licensed prescriber registration # or agro-chemical permit #."};
        // Refilled since the fill: the record changed, the row shows it as stored.
        QTest::newRow("refilled out elsewhere") << "Achieng Odhiambo" << "Dr. KMPDC-4421" << true
                                                << recordChangedToast();
    }
    void prescriptionRefusals()
    {
        QFETCH(QString, patient);
        QFETCH(QString, prescriber);
        QFETCH(bool, refill);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inRx(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            if (refill) {
                typeRx(d, patient, prescriber, 2);
                press(d);
                const QString id = f.store().getRegulatedPrescriptions(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().dispensePrescriptionRefill(PosFixture::kTenant, id));
                const QString before = rxValue(f);
                clearToastsOn(d->window());
                QVERIFY(pressRowButton(t, 0, 4, QStringLiteral("Dispense Refill"), false));
                QCoreApplication::processEvents();
                QCOMPARE(toastTextsOn(d->window()), toast);
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(rxValue(f), before);
                QCOMPARE(cellText(t, 0, 3), QStringLiteral("0 left (2/2)")); // with the refill elsewhere
                return;
            }
            typeRx(d, patient, prescriber, 3);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(inputShowing(d, "Patient / Buyer Full Name")->text(), patient);
            QCOMPARE(inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->text(),
                     QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days"));
            QCOMPARE(rowCount(t), 0);
        });
        if (!refill)
            QCOMPARE(rxValue(f), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstPosClaimRxDesks)
#include "tst_posclaimrxdesks.moc"
