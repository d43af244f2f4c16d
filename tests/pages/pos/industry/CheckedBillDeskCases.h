#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The agricultural drone, sports academy and safety training desks of the sale screen on the real
// page and store: a spraying flight billed by the acre once the pilot's licence is typed and the
// airspace clearance chosen; an athlete enrolled once the medical and waiver are chosen as signed;
// a client's cohort certified and billed per trainee, its bill shown while the counts are typed and
// paid the way the clerk chose. Every check starts unset, so nothing is billed as verified that
// nobody verified, and the register says what each stored record holds.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <cmath>

namespace zuvenika::test::checked_bill_cases {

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

inline DaoDesk daoDesk(const QString& code)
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

inline void inDaoDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DaoDesk desk = daoDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

inline QString daoStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(daoDesk(code).key + PosFixture::kTenant);
}

inline int daoCount(PosFixture& f, const QString& code)
{
    return int(QJsonDocument::fromJson(daoStored(f, code).toUtf8()).array().size());
}

// The verification list of the form (each desk has one; the safety desk has a payment list too):
// the list whose last choice blocks.
inline QComboBox* daoGate(QDialog* d)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->count() == 2 && box->itemText(1).contains(QLatin1String("Block")))
            return box;
    return nullptr;
}

// The safety desk's payment list: the one that offers a bank transfer.
inline QComboBox* daoPayment(QDialog* d)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->findText(QStringLiteral("Bank Transfer")) >= 0)
            return box;
    return nullptr;
}

// Types the texts into the line edits left to right; a null text leaves its edit as it is.
inline void daoTypeTexts(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
}

inline QStringList daoTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

// Types the numbers into the number boxes left to right; a NaN leaves its box as it is.
inline void daoTypeNumbers(QDialog* d, const QList<double>& values)
{
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < values.size() && i < boxes.size(); ++i)
        if (!std::isnan(values[i]))
            boxes[i]->setValue(values[i]);
}

inline QList<double> daoNumbers(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << box->value();
    return out;
}

inline QStringList daoLists(QDialog* d)
{
    QStringList out;
    for (QComboBox* box : inputs<QComboBox>(d))
        out << box->currentText();
    return out;
}

// The safety desk's live line: the card's one label in a look of its own.
inline QLabel* daoBill(QDialog* d)
{
    for (QLabel* label : d->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Calculated Total Cohort Bill: ")))
            return label;
    return nullptr;
}

// The cells of row 0 from column 1 on.
inline QStringList daoCells(QTableView* t)
{
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, 0, c);
    return out;
}

inline QStringList daoWith(QStringList texts, const QString& document)
{
    for (QString& t : texts)
        t.replace(QStringLiteral("<doc>"), document);
    return texts;
}

// The newest record's receipt number as the store kept it.
inline QString daoNewestReceipt(PosFixture& f, const QString& code)
{
    const QJsonArray list = QJsonDocument::fromJson(daoStored(f, code).toUtf8()).array();
    return list.isEmpty() ? QString() : list.at(0).toObject().value(QStringLiteral("receipt_doc_number")).toString();
}

inline FinancialDocument daoDocument(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getNewestDocuments(PosFixture::kTenant, 100))
        if (doc.doc_number == number)
            return doc;
    return {};
}

// The sample reference each gated line edit shows as its hint (none: the desk has no reference).
inline QString daoSample(const QString& code)
{
    if (code == QLatin1String("DRN-AGR"))
        return QStringLiteral("KCAA-RPA-2026-119");
    if (code == QLatin1String("OSH-TRN"))
        return QStringLiteral("NITA-DOSH-TRN-2026-814");
    return QString();
}

// The reference line edit's place among the line edits (-1: none).
inline int daoReferenceAt(const QString& code)
{
    return code == QLatin1String("DRN-AGR") ? 1 : code == QLatin1String("OSH-TRN") ? 2 : -1;
}

// What a user types to pass the gate: the reference (where the desk has one) and the cleared item.
inline void daoPass(QDialog* d, const QString& code)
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
inline void daoSetKey(VaultDatabase& db, const QString& list, const QString& tenant, const char* key,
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

inline void daoFly(VaultDatabase& db, const QString& tenant, const QString& licence, bool cleared, bool gate,
            double acres = 150)
{
    AgriDroneSprayMission m;
    m.estate_or_farm_client = QStringLiteral("Kakuzi Estate");
    m.kcaa_rpa_pilot_license_ref = licence;
    m.airspace_cleared = cleared;
    m.acres_sprayed = acres;
    QVERIFY(faceOf<AgroVault>(db).verifyRpaAndBillDroneMission(tenant, m, gate, QStringLiteral("M-Pesa"), nullptr,
                                                               nullptr));
}

inline void daoEnrol(VaultDatabase& db, const QString& tenant, bool signed_, bool gate)
{
    SportsAcademyEnrollment e;
    e.athlete_and_guardian_name = QStringLiteral("Amina Yusuf");
    e.medical_fitness_and_waiver_signed = signed_;
    QVERIFY(faceOf<HealthVault>(db).verifyMedicalAndEnrollAthlete(tenant, e, gate, QStringLiteral("M-Pesa"), nullptr,
                                                                  nullptr));
}

inline void daoCertify(VaultDatabase& db, const QString& tenant, const QString& accreditation, bool passed, bool gate,
                int trainees = 20, double fee = 6500)
{
    OshSafetyTrainingCohort c;
    c.corporate_client_name = QStringLiteral("Bamburi Cement");
    c.nita_dosh_trainer_accred_ref = accreditation;
    c.practical_assessment_passed = passed;
    c.trainees_certified_count = trainees;
    c.fee_per_trainee = fee;
    QVERIFY(faceOf<ConstructionVault>(db).certifyCohortAndBillOshTraining(
        tenant, c, gate, QStringLiteral("Bank Transfer"), nullptr, nullptr));
}

// One record of the desk, verified.
inline void daoOneVerified(VaultDatabase& db, const QString& code)
{
    if (code == QLatin1String("DRN-AGR"))
        daoFly(db, PosFixture::kTenant, QStringLiteral("KCAA-RPA-1"), true, true);
    else if (code == QLatin1String("SPT-ACD"))
        daoEnrol(db, PosFixture::kTenant, true, true);
    else
        daoCertify(db, PosFixture::kTenant, QStringLiteral("NITA-1"), true, true);
}

inline void theChecksStartUnset_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("items");
}

inline void theChecksStartUnset()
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
inline void theWorkedAmountsAreBilled_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QList<double>>("typedNumbers");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("method");
}

inline void theWorkedAmountsAreBilled()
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
                                     QStringLiteral("Receipt ") + receipt + receiptNotPrinted()}));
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
inline void theTenantsCurrencyShows_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("fee");
}

inline void theTenantsCurrencyShows()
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
inline void theRegisterShowsWhatIsStored_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<DaoSeed>("seed");
    QTest::addColumn<QStringList>("cells");
}

inline void theRegisterShowsWhatIsStored()
{
    QFETCH(QString, desk);
    QFETCH(DaoSeed, seed);
    QFETCH(QStringList, cells);
    PosFixture f;
    QVERIFY(f.open());
    seed.put(f.whole(), PosFixture::kTenant);
    inDaoDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
    });
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
}

inline void aRefusalChangesNothing()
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
    daoOneVerified(f.whole(), desk);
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
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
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
} // namespace zuvenika::test::checked_bill_cases
