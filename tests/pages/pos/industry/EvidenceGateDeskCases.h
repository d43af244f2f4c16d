#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The paediatric therapy, signage, commissioning and lift maintenance desks of the sale screen on
// the real page and store: a therapy plan's price split into the co-pay receipt and the insurer's
// claim, each session logged from its row under the note typed at the desk; a sign, a handover
// and a lift month receipted only on the sign-off chosen and the reference typed for that record.
// A refusal changes nothing.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "ui/registers/RegisterDialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::evidence_gate_cases {

enum TherapySignageHvacLiftDesk { ThrIepDesk, SgnLedDesk, HvcCmsDesk, LftAmcDesk };

inline const char* const kTherapySignageHvacLiftTitles[] = {
    "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)",
    "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)",
    "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)",
    "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)"};

inline const char* const kTherapySignageHvacLiftKeys[] = {"pediatric_therapy_iep_plans_", "signage_led_fab_orders_",
                                                   "hvac_pump_commissionings_", "elevator_lift_amc_contracts_"};

// The client field of each desk and the evidence field after it, by their hints.
inline const char* const kTherapySignageHvacLiftClients[] = {"Child Name & Therapy Track (e.g. Speech & OT)",
                                                      "Brand / Retail Mall Client", "Site Client / Commercial Building",
                                                      "Building / Commercial Tower Name"};

inline const char* const kTherapySignageHvacLiftEvidence[] = {"2-word phrase articulation achieved",
                                                       "Eng. J. Doe \u00B7 Wind-Load OK", "Eng. J. Doe \u00B7 EBK-A1842",
                                                       "DOSH-LIFT-2026-4410"};

inline const char* const kTherapySignageHvacLiftGates[] = {
    "IEP Clinical Gate Blocked: Documented IEP therapy goal milestone note is required per session.",
    "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required before turnkey "
    "handover.",
    "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off are required.",
    "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are required."};

inline const char* const kTherapySignageHvacLiftGateTitles[] = {"IEP Clinical Gate Blocked",
                                                         "Signage Structural Safety Gate Blocked",
                                                         "Commissioning Load-Test Gate Blocked",
                                                         "DOSH Lift Safety Gate Blocked"};

inline const QString kIepLogged = QStringLiteral("Log +1 IEP");

constexpr int kIepAction = 4;

inline QString therapySignageHvacLiftKey(int desk)
{
    return QString::fromUtf8(kTherapySignageHvacLiftKeys[desk]) + PosFixture::kTenant;
}

inline void inTherapySignageHvacLift(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]), act, [&f, desk] {
        if (desk == ThrIepDesk)
            f.page().openPediatricTherapyIepDialog();
        else if (desk == SgnLedDesk)
            f.page().openSignageLedFabDialog();
        else if (desk == HvcCmsDesk)
            f.page().openHvacPumpCommissioningDialog();
        else
            f.page().openElevatorLiftAmcDialog();
    });
}

inline QLineEdit* therapySignageHvacLiftClient(QDialog* d, int desk)
{
    return inputShowing(d, kTherapySignageHvacLiftClients[desk]);
}

inline QLineEdit* therapySignageHvacLiftEvidence(QDialog* d, int desk)
{
    return inputShowing(d, kTherapySignageHvacLiftEvidence[desk]);
}

// The one number box of a gated desk (area, labour, lifts); the therapy desk's two (sessions, cover).
inline QDoubleSpinBox* therapySignageHvacLiftBox(QDialog* d, int at = 0)
{
    return inputs<QDoubleSpinBox>(d).value(at);
}

inline QComboBox* therapySignageHvacLiftSignOff(QDialog* d)
{
    return inputs<QComboBox>(d).value(0);
}

// Everything the form holds as shown: each line edit's text, each box's and list's text.
inline QStringList therapySignageHvacLiftForm(QDialog* d)
{
    QStringList held;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        held << e->text();
    for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d))
        held << b->text();
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

inline QStringList therapySignageHvacLiftRows(QTableView* t)
{
    QStringList shown;
    for (int r = 0; r < rowCount(t); ++r)
        for (int c = 0; c < columnCount(t); ++c)
            shown << cellText(t, r, c) + QStringLiteral("|") + rowButtonTexts(t, r, c, false).join(u',');
    return shown;
}

inline QList<FinancialDocument> therapySignageHvacLiftDocuments(PosFixture& f)
{
    return f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt"))
        + f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice"));
}

inline FinancialDocument therapySignageHvacLiftDocument(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : therapySignageHvacLiftDocuments(f))
        if (doc.doc_number == number)
            return doc;
    return {};
}

// The stored record of a gated desk: its receipt, evidence and flag, as the store keeps them.
struct TherapySignageHvacLiftStored
{
    QString receipt;
    QString reference;
    bool flag = false;
};

inline TherapySignageHvacLiftStored therapySignageHvacLiftNewest(PosFixture& f, int desk)
{
    if (desk == SgnLedDesk) {
        const SignageLedFabOrder o = faceOf<ServicesVault>(f.whole()).getSignageLedFabOrders(PosFixture::kTenant).at(0);
        return {o.receipt_doc_number, o.engineer_cert_ref, o.structural_wind_and_elec_signed};
    }
    if (desk == HvcCmsDesk) {
        const HvacPumpCommissioningJob j =
            faceOf<EnergyVault>(f.whole()).getHvacPumpCommissionings(PosFixture::kTenant).at(0);
        return {j.receipt_doc_number, j.commissioning_engineer_ref, j.load_test_amp_pressure_passed};
    }
    const ElevatorLiftAmcContract c =
        faceOf<ConstructionVault>(f.whole()).getElevatorLiftAmcContracts(PosFixture::kTenant).at(0);
    return {c.receipt_doc_number, c.dosh_inspection_cert_ref, c.safety_brakes_and_interlock_passed};
}

// A record of a gated desk as a clerk fills it: the client, the reference, the number box and the
// sign-off (0 its cleared item, 1 its blocking one).
inline void typeTherapySignageHvacLift(QDialog* d, int desk, const QString& client, const QString& reference, double box,
                                int signOff)
{
    therapySignageHvacLiftClient(d, desk)->setText(client);
    therapySignageHvacLiftEvidence(d, desk)->setText(reference);
    therapySignageHvacLiftBox(d)->setValue(box);
    therapySignageHvacLiftSignOff(d)->setCurrentIndex(signOff);
}

// A plan enrolled at the desk: the child, the sessions and the cover.
inline void enrollTherapyPlan(QDialog* d, const QString& child, double sessions, double cover)
{
    therapySignageHvacLiftClient(d, ThrIepDesk)->setText(child);
    therapySignageHvacLiftBox(d, 0)->setValue(sessions);
    therapySignageHvacLiftBox(d, 1)->setValue(cover);
}

inline void theEvidenceStartsUnset_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("signOff"); // the items in order; none: the desk has no selector
}

inline void theEvidenceStartsUnset()
{
    QFETCH(int, desk);
    QFETCH(QStringList, signOff);
    PosFixture f;
    QVERIFY(f.open());
    if (desk == ThrIepDesk) {
        // The note is the row's: a plan stored first gives the row its button.
        PediatricTherapyIepPlan plan;
        plan.child_and_therapy_track = QStringLiteral("Baraka Mwangi \u00B7 Speech & OT");
        QVERIFY(faceOf<HealthVault>(f.whole()).enrollPediatricIepAndSplitBill(PosFixture::kTenant, plan,
                                                                              QStringLiteral("M-Pesa")));
    }
    inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
        QLineEdit* evidence = therapySignageHvacLiftEvidence(d, desk);
        QVERIFY(evidence);
        QCOMPARE(evidence->text(), QString());
        QCOMPARE(inputs<QLineEdit>(d).size(), 2);
        QCOMPARE(inputs<QLineEdit>(d).at(1), evidence);
        QTableView* t = registerTable(d);
        const QString stored = f.store().getSecret(therapySignageHvacLiftKey(desk));
        if (desk == ThrIepDesk) {
            QCOMPARE(inputs<QComboBox>(d).size(), 0);
            QCOMPARE(pressRowReadToast(d, 0, kIepAction, kIepLogged),
                     (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("0/12"));
        } else {
            QComboBox* selector = therapySignageHvacLiftSignOff(d);
            QStringList items;
            for (int i = 0; i < selector->count(); ++i)
                items << selector->itemText(i);
            QCOMPARE(items, signOff);
            QCOMPARE(selector->currentText(), signOff.last());
            therapySignageHvacLiftClient(d, desk)->setText(QStringLiteral("Naivas Westlands"));
            QCOMPARE(press(d),
                     (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
            QCOMPARE(rowCount(t), 0);
        }
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), stored);
        QCOMPARE(evidence->text(), QString());
    });
}
inline void aGatedBillShowsItsWorkedCells_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<double>("box");
    QTest::addColumn<QString>("reference"); // as typed; stored trimmed
    QTest::addColumn<QString>("spec");      // what follows the client in column 1
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("paid");
}

inline void aGatedBillShowsItsWorkedCells()
{
    QFETCH(int, desk);
    QFETCH(double, box);
    QFETCH(QString, reference);
    QFETCH(QString, spec);
    QFETCH(QString, total);
    QFETCH(double, paid);
    PosFixture f;
    QVERIFY(f.open());
    inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
        typeTherapySignageHvacLift(d, desk, QStringLiteral("  Naivas Westlands "), reference, box, 0);
        const QString boxShown = therapySignageHvacLiftBox(d)->text();
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const TherapySignageHvacLiftStored stored = therapySignageHvacLiftNewest(f, desk);
        const QString number = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7)
            + QStringLiteral("-0001");
        QCOMPARE(toast.value(1), QStringLiteral("Receipt ") + stored.receipt + receiptNotPrinted());
        QVERIFY2(toast.value(0).endsWith(QStringLiteral(" \u2014 ") + number), qPrintable(toast.value(0)));
        QCOMPARE(stored.reference, reference.trimmed());
        QVERIFY(stored.flag);
        const FinancialDocument receipt = therapySignageHvacLiftDocument(f, stored.receipt);
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.grand_total, paid);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), number);
        QCOMPARE(cellText(t, 0, 1), QStringLiteral("Naivas Westlands \u00B7 ") + spec);
        QCOMPARE(cellText(t, 0, 2), reference.trimmed() + QStringLiteral(" \u2713"));
        QCOMPARE(cellText(t, 0, 3), total);
        QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + stored.receipt);
        // What the next record keeps, and what it must assert again.
        QCOMPARE(therapySignageHvacLiftClient(d, desk)->text(), QString());
        QCOMPARE(therapySignageHvacLiftEvidence(d, desk)->text(), reference);
        QCOMPARE(therapySignageHvacLiftBox(d)->text(), boxShown);
        QCOMPARE(therapySignageHvacLiftSignOff(d)->currentIndex(), 1);
        therapySignageHvacLiftClient(d, desk)->setText(QStringLiteral("Quickmart Kilimani"));
        const QString before = f.store().getSecret(therapySignageHvacLiftKey(desk));
        QCOMPARE(press(d), (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
        QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), before);
        QCOMPARE(rowCount(t), 1);
    });
}
inline void refusalsChangeNothing_rowsOf1(int only)
{
    for (int desk : {SgnLedDesk, HvcCmsDesk, LftAmcDesk}) {
        if (int(desk) != only)
            continue;
        const QString code = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7);
        const QStringList gate{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]};
        QTest::newRow(qPrintable(code + " on the blocking item")) << desk << "Naivas Westlands" << "REF-2026-1" << 1
                                                                  << gate;
        QTest::newRow(qPrintable(code + " without a reference")) << desk << "Naivas Westlands" << "" << 0 << gate;
        QTest::newRow(qPrintable(code + " a reference of blanks")) << desk << "Naivas Westlands" << "   " << 0
                                                                   << gate;
    }
}
inline void refusalsChangeNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QStringList>("toast");
}

inline void refusalsChangeNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(int, signOff);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
        // One record stored first, so that "as filled" is a row and not an empty table.
        if (desk == ThrIepDesk) {
            enrollTherapyPlan(d, QStringLiteral("Baraka Mwangi"), 12, 75);
        } else {
            typeTherapySignageHvacLift(d, desk, QStringLiteral("Carrefour Junction"), QStringLiteral("REF-2026-0"),
                                       therapySignageHvacLiftBox(d)->value(), 0);
        }
        QCOMPARE(press(d).size(), 2);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        therapySignageHvacLiftClient(d, desk)->setText(client);
        therapySignageHvacLiftEvidence(d, desk)->setText(reference);
        if (signOff >= 0)
            therapySignageHvacLiftSignOff(d)->setCurrentIndex(signOff);
        QTableView* t = registerTable(d);
        const QString stored = f.store().getSecret(therapySignageHvacLiftKey(desk));
        const int documents = int(therapySignageHvacLiftDocuments(f).size());
        const QStringList form = therapySignageHvacLiftForm(d);
        const QStringList rows = therapySignageHvacLiftRows(t);
        QSignalSpy changes(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), stored);
        QCOMPARE(int(therapySignageHvacLiftDocuments(f).size()), documents);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(therapySignageHvacLiftForm(d), form);
        QCOMPARE(therapySignageHvacLiftRows(t), rows);
    });
}
inline void aRecordShowsOnlyTheEvidenceItHolds_rowsOf1(int only)
{
    for (int desk : {SgnLedDesk, HvcCmsDesk, LftAmcDesk}) {
        if (int(desk) != only)
            continue;
        const QString code = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7);
        QTest::newRow(qPrintable(code + " passed")) << desk << true << false << "REF-OTHER-7 \u2713";
        QTest::newRow(qPrintable(code + " stored unchecked")) << desk << false << false
                                                              << "REF-OTHER-7 (not verified)";
        QTest::newRow(qPrintable(code + " without its flag key")) << desk << true << true
                                                                  << "REF-OTHER-7 (not verified)";
    }
}
inline void aRecordShowsOnlyTheEvidenceItHolds_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("dropKey"); // the flag's key taken out of the stored record
    QTest::addColumn<QString>("cell");
}

inline void aRecordShowsOnlyTheEvidenceItHolds()
{
    QFETCH(int, desk);
    QFETCH(bool, flag);
    QFETCH(bool, dropKey);
    QFETCH(QString, cell);
    PosFixture f;
    QVERIFY(f.open());
    const QString tenant = PosFixture::kTenant;
    const QString reference = QStringLiteral("REF-OTHER-7");
    const char* flagKey = nullptr;
    if (desk == SgnLedDesk) {
        SignageLedFabOrder o;
        o.brand_or_client_name = QStringLiteral("Another Caller Ltd");
        o.engineer_cert_ref = reference;
        o.structural_wind_and_elec_signed = flag;
        QVERIFY(faceOf<ServicesVault>(f.whole()).certifyAndBillSignageOrder(tenant, o, false, QStringLiteral("M-Pesa"),
                                                                            nullptr, nullptr));
        flagKey = "structural_wind_and_elec_signed";
    } else if (desk == HvcCmsDesk) {
        HvacPumpCommissioningJob j;
        j.site_client_name = QStringLiteral("Another Caller Ltd");
        j.commissioning_engineer_ref = reference;
        j.load_test_amp_pressure_passed = flag;
        QVERIFY(faceOf<EnergyVault>(f.whole()).verifyLoadTestAndBillCommissioning(
            tenant, j, false, QStringLiteral("M-Pesa"), nullptr, nullptr));
        flagKey = "load_test_amp_pressure_passed";
    } else {
        ElevatorLiftAmcContract c;
        c.building_or_tower_name = QStringLiteral("Another Caller Ltd");
        c.dosh_inspection_cert_ref = reference;
        c.safety_brakes_and_interlock_passed = flag;
        QVERIFY(faceOf<ConstructionVault>(f.whole()).inspectDoshAndBillLiftAmc(
            tenant, c, false, QStringLiteral("M-Pesa"), nullptr, nullptr));
        flagKey = "safety_brakes_and_interlock_passed";
    }
    const QString key = therapySignageHvacLiftKey(desk);
    if (dropKey) {
        QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(key).toUtf8()).array();
        QJsonObject record = list.at(0).toObject();
        QVERIFY(record.contains(QLatin1String(flagKey)));
        record.remove(QLatin1String(flagKey));
        list[0] = record;
        QVERIFY(f.store().setSecret(key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
    }
    inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 2), cell);
    });
}
} // namespace zuvenika::test::evidence_gate_cases
