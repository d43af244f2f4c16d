#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The dental chart, vessel manifest and lab specimen desks of the sale screen on the real page and
// store: a procedure's fee split into the patient's co-pay receipt and the insurer's claim, a
// departure cleared against its seats with the park levy, a specimen receipted and flagged against
// its range and released under the pathologist typed at the desk. A refusal changes nothing.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::split_bill_cases {

enum DentalManifestLabKind { DentalChartDesk, VesselManifestDesk, LabSpecimenDesk };

// The number boxes by their place in each desk's form.
enum DentalChartBox { DentalGross = 3, DentalCover };

enum VesselManifestBox { VesselSeats = 2, VesselPax, VesselRate };

enum LabSpecimenBox { LabResult = 2, LabFee };

inline const char* const kDentalManifestLabTitles[] = {
    "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)",
    "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)",
    "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)"};

inline const char* const kDentalManifestLabKeys[] = {"dental_tooth_chart_procedures_", "safari_vessel_tour_manifests_",
                                              "diagnostic_lab_specimens_"};

// The client field of each desk, by its placeholder.
inline const char* const kDentalManifestLabClients[] = {"Patient Name", "Lead Guest / Tour Group Name", "Patient Name"};

inline const char kLabSignerHint[] = "Signing pathologist and registration #";

inline QString dentalManifestLabKey(int desk)
{
    return QString::fromUtf8(kDentalManifestLabKeys[desk]) + PosFixture::kTenant;
}

inline void inDentalManifestLab(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(kDentalManifestLabTitles[desk]), act, [&f, desk] {
        if (desk == DentalChartDesk)
            f.page().openDentalToothChartDialog();
        else if (desk == VesselManifestDesk)
            f.page().openSafariVesselManifestsDialog();
        else
            f.page().openDiagnosticLabSpecimensDialog();
    });
}

inline QAbstractSpinBox* dentalManifestLabBox(QDialog* d, int field)
{
    return qobject_cast<QAbstractSpinBox*>(static_cast<RegisterDialog*>(d)->fields().widget(field));
}

inline void setDentalManifestLabBox(QDialog* d, int field, double value)
{
    QAbstractSpinBox* box = dentalManifestLabBox(d, field);
    if (auto* whole = qobject_cast<QSpinBox*>(box))
        whole->setValue(int(value));
    else
        measure(qobject_cast<QDoubleSpinBox*>(box), value);
}

inline int dentalManifestLabDocuments(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size()
               + f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice")).size());
}

// A record typed and billed: the client, the boxes as given (a lab result below 0 left unmeasured).
inline void typeDentalManifestLab(QDialog* d, int desk, double first, double second)
{
    inputShowing(d, kDentalManifestLabClients[desk])->setText(QStringLiteral("  Amina Otieno "));
    if (desk == DentalChartDesk) {
        setDentalManifestLabBox(d, DentalGross, first);
        setDentalManifestLabBox(d, DentalCover, second);
    } else if (desk == VesselManifestDesk) {
        setDentalManifestLabBox(d, VesselSeats, first);
        setDentalManifestLabBox(d, VesselPax, second);
    } else {
        setDentalManifestLabBox(d, LabResult, first);
    }
}

// The stored record's document numbers in place of the markers of an expected cell.
inline QString withDentalManifestLabDocs(QString text, PosFixture& f, int desk)
{
    if (desk == DentalChartDesk) {
        const DentalToothChartProcedure p =
            faceOf<HealthVault>(f.whole()).getDentalToothChartProcedures(PosFixture::kTenant).at(0);
        return text.replace(QStringLiteral("{receipt}"), p.patient_copay_receipt_doc)
            .replace(QStringLiteral("{claim}"), p.insurer_claim_invoice_doc);
    }
    if (desk == VesselManifestDesk)
        return text.replace(QStringLiteral("{receipt}"),
                            faceOf<TransportVault>(f.whole())
                                .getSafariVesselTourManifests(PosFixture::kTenant)
                                .at(0)
                                .receipt_doc_number);
    return text.replace(
        QStringLiteral("{receipt}"),
        faceOf<HealthVault>(f.whole()).getDiagnosticLabSpecimens(PosFixture::kTenant).at(0).receipt_doc_number);
}

inline void aBillShowsItsWorkedCells_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells"); // columns 1 to 4
    QTest::addColumn<int>("documents");
}

inline void aBillShowsItsWorkedCells()
{
    QFETCH(int, desk);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(int, documents);
    PosFixture f;
    QVERIFY(f.open());
    inDentalManifestLab(f, desk, [&](QDialog* d) {
        typeDentalManifestLab(d, desk, first, second);
        if (desk == LabSpecimenDesk)
            inputShowing(d, kLabSignerHint)->setText(QStringLiteral("Dr A. Tester"));
        QStringList kept = formAsShown(d);
        const QStringList shown = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        for (QString& text : toast)
            text = withDentalManifestLabDocs(text, f, desk);
        QCOMPARE(shown, withNamedReceiptNotice(toast));
        QCOMPARE(dentalManifestLabDocuments(f), documents);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), toast.at(0).section(QStringLiteral(" \u2014 "), 1));
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(cellText(t, 0, c), withDentalManifestLabDocs(cells.at(c - 1), f, desk));
        // The client emptied (the guest is the manifest's second field), the lab's reading
        // unmeasured again; the rest kept as typed.
        kept[desk == VesselManifestDesk ? 1 : 0] = QString();
        const int lineEdits = int(inputs<QLineEdit>(d).size());
        if (desk == LabSpecimenDesk)
            kept[lineEdits] = QStringLiteral("\u2014 not measured \u2014");
        QCOMPARE(formAsShown(d), kept);
    });
}
inline void refusalsChangeNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QStringList>("toast");
}

inline void refusalsChangeNothing()
{
    QFETCH(int, desk);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(QString, client);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    inDentalManifestLab(f, desk, [&](QDialog* d) {
        // One record stored first, so that "as filled" is a row and not an empty table.
        typeDentalManifestLab(d, desk, desk == VesselManifestDesk ? 7 : 28000, 6);
        if (desk == LabSpecimenDesk)
            setDentalManifestLabBox(d, LabResult, 5.2);
        QCOMPARE(press(d).size(), 2);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        typeDentalManifestLab(d, desk, first, second);
        inputShowing(d, kDentalManifestLabClients[desk])->setText(client);
        QTableView* t = registerTable(d);
        const QString stored = f.store().getSecret(dentalManifestLabKey(desk));
        const int documents = dentalManifestLabDocuments(f);
        const QStringList form = formAsShown(d);
        const QStringList rows = cellsAsShown(t);
        QSignalSpy changes(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(dentalManifestLabKey(desk)), stored);
        QCOMPARE(dentalManifestLabDocuments(f), documents);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(formAsShown(d), form);
        QCOMPARE(cellsAsShown(t), rows);
    });
}
} // namespace zuvenika::test::split_bill_cases
