// The agricultural drone, sports academy and safety training desks of the sale screen on the real
// page and store: a spraying flight billed by the acre once the pilot's licence is typed and the
// airspace clearance chosen; an athlete enrolled once the medical and waiver are chosen as signed;
// a client's cohort certified and billed per trainee, its bill shown while the counts are typed and
// paid the way the clerk chose. Every check starts unset, so nothing is billed as verified that
// nobody verified, and the register says what each stored record holds.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/ReceiptedServiceJobs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A desk by its code: its title, its stored list's key, how the page opens it, the toast before
// the record number, the refusal title and the gate's text.
struct DaoDesk
{
    QString title;
    QString key;
    void (PosPage::*open)();
    QString doneTitle;
    QString refusedTitle;
    QString gateText;
};

DaoDesk daoDesk(const QString& code)
{
    if (code == QLatin1String("DRN-AGR"))
        return {QStringLiteral("Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)"),
                QStringLiteral("agri_drone_spray_missions_"), &PosPage::openAgriDroneSprayDialog,
                QStringLiteral("Flight Logged \u2014 "), QStringLiteral("KCAA Drone RPA Gate Blocked"),
                QStringLiteral("KCAA Drone RPA Gate Blocked: Licensed RPA pilot ref and airspace clearance are "
                               "required before flight billing.")};
    if (code == QLatin1String("SPT-ACD"))
        return {QStringLiteral("Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)"),
                QStringLiteral("sports_academy_enrollments_"), &PosPage::openSportsAcademyDialog,
                QStringLiteral("Athlete Enrolled \u2014 "), QStringLiteral("Sports Medical Clearance Gate Blocked"),
                QStringLiteral("Sports Medical Clearance Gate Blocked: Signed athlete medical fitness and guardian "
                               "waiver are required.")};
    return {QStringLiteral("Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)"),
            QStringLiteral("osh_safety_training_cohorts_"), &PosPage::openOshSafetyTrainingDialog,
            QStringLiteral("OSH Cohort Certified \u2014 "), QStringLiteral("OSH Accreditation Gate Blocked"),
            QStringLiteral("OSH Accreditation Gate Blocked: Practical exam pass and NITA/DOSH trainer accreditation "
                           "ref are required.")};
}

void inDaoDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DaoDesk desk = daoDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

QString daoStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(daoDesk(code).key + PosFixture::kTenant);
}

int daoCount(PosFixture& f, const QString& code)
{
    return int(QJsonDocument::fromJson(daoStored(f, code).toUtf8()).array().size());
}

// The verification list of the form (each desk has one; the safety desk has a payment list too):
// the list whose last choice blocks.
QComboBox* daoGate(QDialog* d)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->count() == 2 && box->itemText(1).contains(QLatin1String("Block")))
            return box;
    return nullptr;
}

// The safety desk's payment list: the one that offers a bank transfer.
QComboBox* daoPayment(QDialog* d)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->findText(QStringLiteral("Bank Transfer")) >= 0)
            return box;
    return nullptr;
}

// Types the texts into the line edits left to right; a null text leaves its edit as it is.
void daoTypeTexts(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
}

QStringList daoTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

// Types the numbers into the number boxes left to right; a NaN leaves its box as it is.
void daoTypeNumbers(QDialog* d, const QList<double>& values)
{
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < values.size() && i < boxes.size(); ++i)
        if (!std::isnan(values[i]))
            boxes[i]->setValue(values[i]);
}

QList<double> daoNumbers(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << box->value();
    return out;
}

QStringList daoLists(QDialog* d)
{
    QStringList out;
    for (QComboBox* box : inputs<QComboBox>(d))
        out << box->currentText();
    return out;
}

// The safety desk's live line: the card's one label in a look of its own.
QLabel* daoBill(QDialog* d)
{
    for (QLabel* label : d->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Calculated Total Cohort Bill: ")))
            return label;
    return nullptr;
}

// The cells of row 0 from column 1 on.
QStringList daoCells(QTableView* t)
{
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, 0, c);
    return out;
}

QStringList daoWith(QStringList texts, const QString& document)
{
    for (QString& t : texts)
        t.replace(QStringLiteral("<doc>"), document);
    return texts;
}

// The newest record's receipt number as the store kept it.
QString daoNewestReceipt(PosFixture& f, const QString& code)
{
    const QJsonArray list = QJsonDocument::fromJson(daoStored(f, code).toUtf8()).array();
    return list.isEmpty() ? QString() : list.at(0).toObject().value(QStringLiteral("receipt_doc_number")).toString();
}

FinancialDocument daoDocument(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getNewestDocuments(PosFixture::kTenant, 100))
        if (doc.doc_number == number)
            return doc;
    return {};
}

// The sample reference each gated line edit shows as its hint (none: the desk has no reference).
QString daoSample(const QString& code)
{
    if (code == QLatin1String("DRN-AGR"))
        return QStringLiteral("KCAA-RPA-2026-119");
    if (code == QLatin1String("OSH-TRN"))
        return QStringLiteral("NITA-DOSH-TRN-2026-814");
    return QString();
}

// The reference line edit's place among the line edits (-1: none).
int daoReferenceAt(const QString& code)
{
    return code == QLatin1String("DRN-AGR") ? 1 : code == QLatin1String("OSH-TRN") ? 2 : -1;
}

// What a user types to pass the gate: the reference (where the desk has one) and the cleared item.
void daoPass(QDialog* d, const QString& code)
{
    if (daoReferenceAt(code) >= 0)
        inputs<QLineEdit>(d)[daoReferenceAt(code)]->setText(QStringLiteral("REF-TYPED-01"));
    daoGate(d)->setCurrentIndex(0);
}

// A record put straight into the store, the way another till or an older version left it.
struct DaoSeed
{
    void (*put)(VaultDatabase& db, const QString& tenant) = nullptr;
};

// The stored list's newest record with `key` set to `value`, or dropped (an undefined value), as
// another caller or an older version wrote it.
void daoSetKey(VaultDatabase& db, const QString& list, const QString& tenant, const char* key,
               const QJsonValue& value = QJsonValue(QJsonValue::Undefined))
{
    QJsonArray records = QJsonDocument::fromJson(db.getSecret(list + tenant).toUtf8()).array();
    QJsonObject first = records.at(0).toObject();
    if (value.isUndefined())
        first.remove(QString::fromUtf8(key));
    else
        first.insert(QString::fromUtf8(key), value);
    records.replace(0, first);
    QVERIFY(db.setSecret(list + tenant, QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact))));
}

void daoFly(VaultDatabase& db, const QString& tenant, const QString& licence, bool cleared, bool gate,
            double acres = 150)
{
    AgriDroneSprayMission m;
    m.estate_or_farm_client = QStringLiteral("Kakuzi Estate");
    m.kcaa_rpa_pilot_license_ref = licence;
    m.airspace_cleared = cleared;
    m.acres_sprayed = acres;
    QVERIFY(db.verifyRpaAndBillDroneMission(tenant, m, gate, QStringLiteral("M-Pesa"), nullptr, nullptr));
}

void daoEnrol(VaultDatabase& db, const QString& tenant, bool signed_, bool gate)
{
    SportsAcademyEnrollment e;
    e.athlete_and_guardian_name = QStringLiteral("Amina Yusuf");
    e.medical_fitness_and_waiver_signed = signed_;
    QVERIFY(db.verifyMedicalAndEnrollAthlete(tenant, e, gate, QStringLiteral("M-Pesa"), nullptr, nullptr));
}

void daoCertify(VaultDatabase& db, const QString& tenant, const QString& accreditation, bool passed, bool gate,
                int trainees = 20, double fee = 6500)
{
    OshSafetyTrainingCohort c;
    c.corporate_client_name = QStringLiteral("Bamburi Cement");
    c.nita_dosh_trainer_accred_ref = accreditation;
    c.practical_assessment_passed = passed;
    c.trainees_certified_count = trainees;
    c.fee_per_trainee = fee;
    QVERIFY(db.certifyCohortAndBillOshTraining(tenant, c, gate, QStringLiteral("Bank Transfer"), nullptr, nullptr));
}

// One record of the desk, verified.
void daoOneVerified(VaultDatabase& db, const QString& code)
{
    if (code == QLatin1String("DRN-AGR"))
        daoFly(db, PosFixture::kTenant, QStringLiteral("KCAA-RPA-1"), true, true);
    else if (code == QLatin1String("SPT-ACD"))
        daoEnrol(db, PosFixture::kTenant, true, true);
    else
        daoCertify(db, PosFixture::kTenant, QStringLiteral("NITA-1"), true, true);
}

} // namespace

Q_DECLARE_METATYPE(DaoSeed)

class TstPosDroneAcademyOshDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Every check starts unset: the list on its blocking item, the reference
    // empty under its sample. A client typed alone is the gate's refusal; the cleared item and a
    // reference typed bill; after it only the client is emptied and the list is back on its
    // blocking item, so a second record billed without choosing again is refused.
    void theChecksStartUnset_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("drone") << "DRN-AGR" << QStringList{"Airspace Cleared \u2713", "No Clearance (Block)"};
        QTest::newRow("academy") << "SPT-ACD" << QStringList{"Medical & Waiver Signed \u2713", "Unsigned (Block)"};
        QTest::newRow("safety training")
            << "OSH-TRN" << QStringList{"Practical Exam Passed \u2713", "Failed Exam (Block Cert)"};
    }
    void theChecksStartUnset()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, items);
        PosFixture f;
        QVERIFY(f.open());
        const DaoDesk d0 = daoDesk(desk);
        inDaoDesk(f, desk, [&](QDialog* d) {
            QComboBox* gate = daoGate(d);
            QStringList shown;
            for (int i = 0; i < gate->count(); ++i)
                shown << gate->itemText(i);
            QCOMPARE(shown, items);
            QCOMPARE(gate->currentIndex(), 1);
            const int ref = daoReferenceAt(desk);
            if (ref >= 0) {
                QLineEdit* reference = inputs<QLineEdit>(d)[ref];
                QCOMPARE(reference->text(), QString());
                QCOMPARE(reference->placeholderText(), daoSample(desk));
            }
            daoTypeTexts(d, {QStringLiteral("Client One")});
            QCOMPARE(press(d), (QStringList{d0.refusedTitle, d0.gateText}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(daoCount(f, desk), 0);

            daoPass(d, desk);
            const QStringList typed = daoTexts(d);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(toast.value(0), d0.doneTitle + desk + QStringLiteral("-0001"));
            QCOMPARE(daoCount(f, desk), 1);
            QStringList after = typed;
            after[0].clear();
            QCOMPARE(daoTexts(d), after);
            QCOMPARE(gate->currentIndex(), 1);

            daoTypeTexts(d, {QStringLiteral("Client Two")});
            QCOMPARE(press(d), (QStringList{d0.refusedTitle, d0.gateText}));
            QCOMPARE(daoCount(f, desk), 1);
            QCOMPARE(rowCount(registerTable(d)), 1);
        });
    }

    // The worked amounts with the gate met: the toast naming the record and its receipt, the
    // row's cells, the receipt paid for the fee the row shows, and the stored record holding the
    // evidence typed and chosen, never a sample.
    void theWorkedAmountsAreBilled_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("method");
        const double keep = std::nan("");
        QTest::newRow("drone, 150 acres")
            << "DRN-AGR" << QStringList{" Kakuzi Estate ", " KCAA-RPA-2026-442 "} << QList<double>{}
            << QStringList{"Kakuzi Estate \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-2026-442 \u2713", "KES 195,000", "\u2713 <doc>"}
            << 195000.0 << "M-Pesa";
        QTest::newRow("drone, the least acreage")
            << "DRN-AGR" << QStringList{"Mwea Co-op", "KCAA-RPA-7"} << QList<double>{1}
            << QStringList{"Mwea Co-op \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-7 \u2713", "KES 16,200", "\u2713 <doc>"}
            << 16200.0 << "M-Pesa";
        QTest::newRow("drone, part acres")
            << "DRN-AGR" << QStringList{"Timau Farm", "KCAA-RPA-8"} << QList<double>{12.75}
            << QStringList{"Timau Farm \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-8 \u2713", "KES 30,300", "\u2713 <doc>"}
            << 30300.0 << "M-Pesa";
        QTest::newRow("academy, the default term")
            << "SPT-ACD" << QStringList{"Amina Yusuf (Guardian: Yusuf Abdi)"} << QList<double>{}
            << QStringList{"Amina Yusuf (Guardian: Yusuf Abdi) \u00B7 U-14 Football & Swimming \u00B7 Term 2",
                           "Medical & Waiver \u2713", "KES 22,500", "\u2713 <doc>"}
            << 22500.0 << "M-Pesa";
        QTest::newRow("academy, the least term, no discipline")
            << "SPT-ACD" << QStringList{"Kevin Mutua", "  "} << QList<double>{1000}
            << QStringList{"Kevin Mutua", "Medical & Waiver \u2713", "KES 5,500", "\u2713 <doc>"} << 5500.0
            << "M-Pesa";
        QTest::newRow("safety training, the defaults")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-DOSH-TRN-2026-901"} << QList<double>{}
            << QStringList{"Bamburi Cement \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-DOSH-TRN-2026-901 \u2713",
                           "KES 130,000", "\u2713 <doc>"}
            << 130000.0 << "Bank Transfer";
        QTest::newRow("safety training, 21 trainees")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-9"} << QList<double>{21}
            << QStringList{"Bamburi Cement \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-9 \u2713",
                           "KES 136,500", "\u2713 <doc>"}
            << 136500.0 << "Bank Transfer";
        QTest::newRow("safety training, one trainee at the least fee, course typed")
            << "OSH-TRN" << QStringList{"Thika Mall", " Forklift Ops ", "NITA-9"} << QList<double>{1, 100}
            << QStringList{"Thika Mall \u00B7 Forklift Ops", "NITA-9 \u2713", "KES 100", "\u2713 <doc>"} << 100.0
            << "Bank Transfer";
        QTest::newRow("safety training, the fee only")
            << "OSH-TRN" << QStringList{"Thika Mall", QString(), "NITA-9"} << QList<double>{keep, 7250}
            << QStringList{"Thika Mall \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-9 \u2713", "KES 145,000",
                           "\u2713 <doc>"}
            << 145000.0 << "Bank Transfer";
    }
    void theWorkedAmountsAreBilled()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, typedTexts);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QStringList, cells);
        QFETCH(double, total);
        QFETCH(QString, method);
        PosFixture f;
        QVERIFY(f.open());
        inDaoDesk(f, desk, [&](QDialog* d) {
            daoTypeTexts(d, typedTexts);
            daoTypeNumbers(d, typedNumbers);
            daoGate(d)->setCurrentIndex(0);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QString receipt = daoNewestReceipt(f, desk);
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(toast, (QStringList{daoDesk(desk).doneTitle + desk + QStringLiteral("-0001"),
                                         QStringLiteral("Receipt ") + receipt}));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), desk + QStringLiteral("-0001"));
            QCOMPARE(daoCells(t), daoWith(cells, receipt));
        });
        const FinancialDocument doc = daoDocument(f, daoNewestReceipt(f, desk));
        QCOMPARE(doc.grand_total, total);
        QCOMPARE(doc.payment_method, method);
        // The evidence as typed and chosen (trimmed), with its pass flag set by the choice.
        const QJsonObject stored = QJsonDocument::fromJson(daoStored(f, desk).toUtf8()).array().at(0).toObject();
        if (desk == QLatin1String("DRN-AGR")) {
            QCOMPARE(stored.value(QStringLiteral("kcaa_rpa_pilot_license_ref")).toString(), typedTexts[1].trimmed());
            QCOMPARE(stored.value(QStringLiteral("airspace_cleared")), QJsonValue(true));
        } else if (desk == QLatin1String("SPT-ACD")) {
            QCOMPARE(stored.value(QStringLiteral("medical_fitness_and_waiver_signed")), QJsonValue(true));
        } else {
            QCOMPARE(stored.value(QStringLiteral("nita_dosh_trainer_accred_ref")).toString(), typedTexts[2]);
            QCOMPARE(stored.value(QStringLiteral("practical_assessment_passed")), QJsonValue(true));
        }
    }

    // The safety desk's live line follows both boxes at once, their values as they stand, in the
    // currency the desk opened with; a certification changes neither box, so the line stays.
    void theCohortBillFollowsTheBoxes_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QString>("label");
        QTest::newRow("the defaults") << "KES" << QList<double>{}
                                      << "Calculated Total Cohort Bill: KES 130,000  (20 \u00D7 KES 6,500)";
        QTest::newRow("21 trainees") << "KES" << QList<double>{21}
                                     << "Calculated Total Cohort Bill: KES 136,500  (21 \u00D7 KES 6,500)";
        QTest::newRow("the most of both") << "KES" << QList<double>{500, 500000}
                                          << "Calculated Total Cohort Bill: KES 250,000,000  (500 \u00D7 KES 500,000)";
        QTest::newRow("another currency") << "UGX" << QList<double>{3, 1250}
                                          << "Calculated Total Cohort Bill: UGX 3,750  (3 \u00D7 UGX 1,250)";
    }
    void theCohortBillFollowsTheBoxes()
    {
        QFETCH(QString, currency);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QString, label);
        PosFixture f;
        QVERIFY(f.open(currency));
        inDaoDesk(f, QStringLiteral("OSH-TRN"), [&](QDialog* d) {
            QLabel* bill = daoBill(d);
            QVERIFY(bill);
            QCOMPARE(bill->text(), QStringLiteral("Calculated Total Cohort Bill: %1 130,000  (20 \u00D7 %1 6,500)")
                                       .arg(currency));
            // Each box on its own changes the line at once.
            for (int i = 0; i < typedNumbers.size(); ++i) {
                QList<double> one(i, std::nan(""));
                one << typedNumbers[i];
                daoTypeNumbers(d, one);
                QVERIFY(bill->text() != QStringLiteral("Calculated Total Cohort Bill: %1 130,000  (20 \u00D7 %1 6,500)")
                                            .arg(currency));
            }
            QCOMPARE(bill->text(), label);
            daoTypeTexts(d, {QStringLiteral("Bamburi Cement"), QString(), QStringLiteral("NITA-1")});
            daoGate(d)->setCurrentIndex(0);
            press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(bill->text(), label);
        });
    }

    // The payment chosen is the receipt's, and stays chosen for the next cohort.
    void theChosenPaymentIsTheReceipts_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("cash") << "Cash";
        QTest::newRow("card") << "Card";
        QTest::newRow("m-pesa") << "M-Pesa";
    }
    void theChosenPaymentIsTheReceipts()
    {
        QFETCH(QString, method);
        PosFixture f;
        QVERIFY(f.open());
        const QString code = QStringLiteral("OSH-TRN");
        inDaoDesk(f, code, [&](QDialog* d) {
            QComboBox* payment = daoPayment(d);
            QVERIFY(payment);
            QCOMPARE(payment->currentText(), QStringLiteral("Bank Transfer"));
            payment->setCurrentText(method);
            for (int round = 0; round < 2; ++round) {
                daoTypeTexts(d, {QStringLiteral("Client %1").arg(round), QString(), QStringLiteral("NITA-1")});
                daoGate(d)->setCurrentIndex(0);
                press(d);
                QVERIFY(!newestToastIsWarningOn(d->window()));
                QCOMPARE(daoDocument(f, daoNewestReceipt(f, code)).payment_method, method);
                QCOMPARE(payment->currentText(), method);
            }
        });
        QCOMPARE(daoCount(f, code), 2);
    }

    // The tenant's currency, taken as the desk opens, in the money cells (and the safety desk's
    // fee box and live line); a tenant without one bills in KES.
    void theTenantsCurrencyShows_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("fee");
        QTest::newRow("drone, UGX") << "DRN-AGR" << "UGX" << "UGX 195,000";
        QTest::newRow("drone, none") << "DRN-AGR" << "" << "KES 195,000";
        QTest::newRow("academy, UGX") << "SPT-ACD" << "UGX" << "UGX 22,500";
        QTest::newRow("safety training, UGX") << "OSH-TRN" << "UGX" << "UGX 130,000";
        QTest::newRow("safety training, none") << "OSH-TRN" << "" << "KES 130,000";
    }
    void theTenantsCurrencyShows()
    {
        QFETCH(QString, desk);
        QFETCH(QString, currency);
        QFETCH(QString, fee);
        PosFixture f;
        QVERIFY(f.open(currency));
        const QString shown = currency.isEmpty() ? QStringLiteral("KES") : currency;
        inDaoDesk(f, desk, [&](QDialog* d) {
            if (desk == QLatin1String("OSH-TRN")) {
                QCOMPARE(inputs<QDoubleSpinBox>(d)[1]->prefix(), shown + u' ');
                QVERIFY(daoBill(d)->text().startsWith(QStringLiteral("Calculated Total Cohort Bill: ") + fee));
            }
            daoTypeTexts(d, {QStringLiteral("Client One")});
            daoPass(d, desk);
            press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(registerTable(d), 0, 3), fee);
        });
        const QJsonObject stored = QJsonDocument::fromJson(daoStored(f, desk).toUtf8()).array().at(0).toObject();
        QCOMPARE(stored.value(QStringLiteral("currency")).toString(), shown);
    }

    // The register says what each stored record holds: a clearance or licence marked only where
    // the record passes its gate (another till's record billed with the gate off, or one written
    // without its flag, reads as not verified), the fee reckoned from the stored values with the
    // family's floors.
    void theRegisterShowsWhatIsStored_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<DaoSeed>("seed");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("academy, signed")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoEnrol(db, t, true, true); }}
            << QStringList{"Medical & Waiver \u2713", "KES 22,500"};
        QTest::newRow("academy, unsigned with the gate off")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoEnrol(db, t, false, false); }}
            << QStringList{"Not verified", "KES 22,500"};
        QTest::newRow("academy, no flag stored")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoEnrol(db, t, true, true);
                   daoSetKey(db, QStringLiteral("sports_academy_enrollments_"), t, "medical_fitness_and_waiver_signed");
               }}
            << QStringList{"Not verified", "KES 22,500"};
        QTest::newRow("drone, no clearance with the gate off")
            << "DRN-AGR"
            << DaoSeed{[](VaultDatabase& db, const QString& t) { daoFly(db, t, QStringLiteral("KCAA-RPA-3"), false, false); }}
            << QStringList{"KCAA-RPA-3 (not verified)", "KES 195,000"};
        QTest::newRow("drone, no clearance flag stored")
            << "DRN-AGR" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoFly(db, t, QStringLiteral("KCAA-RPA-3"), true, true);
                   daoSetKey(db, QStringLiteral("agri_drone_spray_missions_"), t, "airspace_cleared");
               }}
            << QStringList{"KCAA-RPA-3 (not verified)", "KES 195,000"};
        QTest::newRow("drone, under an acre counts as one")
            << "DRN-AGR" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoFly(db, t, QStringLiteral("KCAA-RPA-3"), true, true, 0.4);
               }}
            << QStringList{"KCAA-RPA-3 \u2713", "KES 16,200"};
        QTest::newRow("safety training, no accreditation with the gate off")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoCertify(db, t, QString(), true, false); }}
            << QStringList{"(not verified)", "KES 130,000"};
        QTest::newRow("safety training, a fee beyond the form's")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true, 1, 1234567.6);
               }}
            << QStringList{"NITA-1 \u2713", "KES 1,234,568"};
        QTest::newRow("safety training, no trainees stored as such")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true);
                   daoSetKey(db, QStringLiteral("osh_safety_training_cohorts_"), t, "trainees_certified_count", 0);
               }}
            << QStringList{"NITA-1 \u2713", "KES 6,500"};
        QTest::newRow("safety training, a stored flag that is no boolean")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true);
                   daoSetKey(db, QStringLiteral("osh_safety_training_cohorts_"), t, "practical_assessment_passed", "yes");
               }}
            << QStringList{"NITA-1 (not verified)", "KES 130,000"};
    }
    void theRegisterShowsWhatIsStored()
    {
        QFETCH(QString, desk);
        QFETCH(DaoSeed, seed);
        QFETCH(QStringList, cells);
        PosFixture f;
        QVERIFY(f.open());
        seed.put(f.store(), PosFixture::kTenant);
        inDaoDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
        });
    }

    // What the store refuses is shown under the desk's title with the store's text, and changes
    // nothing: the list byte for byte, no document, audit row or change told, the row already
    // listed not refilled, every input as it was.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        const QString gate = QStringLiteral("<gate>");
        QTest::newRow("drone, no clearance") << "DRN-AGR" << QStringList{"Kakuzi Estate", "KCAA-RPA-1"} << 1 << gate;
        QTest::newRow("drone, cleared without a licence")
            << "DRN-AGR" << QStringList{"Kakuzi Estate", "   "} << 0 << gate;
        QTest::newRow("drone, no client") << "DRN-AGR" << QStringList{"  ", "KCAA-RPA-1"} << 0
                                          << "Enter farm/estate client and valid sprayed acreage & rate.";
        QTest::newRow("academy, unsigned") << "SPT-ACD" << QStringList{"Amina Yusuf"} << 1 << gate;
        QTest::newRow("academy, no athlete") << "SPT-ACD" << QStringList{" "} << 0
                                             << "Enter athlete/guardian name and valid coaching term fee.";
        QTest::newRow("safety training, failed exam")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-1"} << 1 << gate;
        QTest::newRow("safety training, passed without an accreditation")
            << "OSH-TRN" << QStringList{"Bamburi Cement"} << 0 << gate;
        QTest::newRow("safety training, no client")
            << "OSH-TRN" << QStringList{"", QString(), "NITA-1"} << 0
            << "Enter corporate client name and valid trainee count & course fee.";
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, typedTexts);
        QFETCH(int, choice);
        QFETCH(QString, text);
        PosFixture f;
        QVERIFY(f.open());
        const QString tenant = PosFixture::kTenant;
        const DaoDesk d0 = daoDesk(desk);
        // One record of the desk listed first, so that a refill would show.
        daoOneVerified(f.store(), desk);
        inDaoDesk(f, desk, [&](QDialog* d) {
            daoTypeTexts(d, typedTexts);
            daoGate(d)->setCurrentIndex(choice);
            const QStringList texts = daoTexts(d);
            const QList<double> numbers = daoNumbers(d);
            const QStringList lists = daoLists(d);
            QTableView* t = registerTable(d);
            const QString before = daoStored(f, desk);
            const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
            const int audited = int(f.store().getSecurityAuditLog(tenant, 100).size());
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QSignalSpy reset(t->model(), &QAbstractItemModel::modelReset);
            QCOMPARE(press(d), (QStringList{d0.refusedTitle, text == QLatin1String("<gate>") ? d0.gateText : text}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(daoStored(f, desk), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 100).size()), audited);
            QCOMPARE(reset.count(), 0);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(daoTexts(d), texts);
            QCOMPARE(daoNumbers(d), numbers);
            QCOMPARE(daoLists(d), lists);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosDroneAcademyOshDesks)
#include "tst_posdroneacademyoshdesks.moc"
