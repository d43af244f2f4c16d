// The sale screen's desk "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-
// SPC)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SplitBillDeskCases.h.
#include "../SplitBillDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::split_bill_cases {

class TstDiagnosticLabSpecimens : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aBillShowsItsWorkedCells_data()
    {
        split_bill_cases::aBillShowsItsWorkedCells_columns();
        const QString panel = QStringLiteral("Amina Otieno \u00B7 Fasting Blood Glucose (3.9\u20136.1 mmol/L)");
        const QStringList logged{"Specimen Logged \u2014 LAB-SPC-0001", "Receipt {receipt}"};
        const struct {
            const char* name;
            double result;
            const char* cell;
        } results[] = {{"below the range", 3.8, "3.8 [LOW (L)]"},
                       {"at the lower bound", 3.9, "3.9 [NORMAL]"},
                       {"inside the range", 5.4, "5.4 [NORMAL]"},
                       {"at the upper bound", 6.1, "6.1 [NORMAL]"},
                       {"above the range", 6.2, "6.2 [HIGH / CRITICAL (H)]"},
                       {"two decimals shown as one", 5.46, "5.5 [NORMAL]"},
                       {"a high reading ungrouped", 1250.0, "1250.0 [HIGH / CRITICAL (H)]"}};
        for (const auto& r : results)
            QTest::newRow(r.name) << int(LabSpecimenDesk) << r.result << 0.0 << logged
                                  << QStringList{panel, r.cell, "KES 1,800", "Pending Sign-Off"} << 1;
    }
    void aBillShowsItsWorkedCells() { split_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        split_bill_cases::refusalsChangeNothing_columns();
        QTest::newRow("a result not measured") << int(LabSpecimenDesk) << -1.0 << 0.0 << "Amina Otieno"
                                               << QStringList{"Not Measured",
                                                              "Enter the measured Result; nothing was saved."};
        QTest::newRow("a specimen without a patient")
            << int(LabSpecimenDesk) << 5.4 << 0.0 << ""
            << QStringList{"Specimen Blocked",
                           "Enter patient name, test panel, valid reference range (max > min), and panel fee."};
    }
    void refusalsChangeNothing() { split_bill_cases::refusalsChangeNothing(); }

    // The release signs the report in the name typed at the click, on the row's own specimen with
    // the result it was registered with; without a name the store refuses, the row keeps its
    // button and nothing changes. The register takes no typing.
    void aReleaseSignsInTheTypedName_data()
    {
        QTest::addColumn<int>("row"); // the row released: 0 the newer specimen, 1 the older
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QStringList>("toast");
        const QStringList released{"Lab Report Released", "Signed & Verified"};
        QTest::newRow("the newer specimen") << 0 << "Dr A. Tester \u00B7 REG-1" << released;
        QTest::newRow("the older specimen") << 1 << "  Dr A. Tester \u00B7 REG-1 " << released;
        QTest::newRow("no one named")
            << 0 << "   "
            << QStringList{"Release Blocked", "Lab Report Release Blocked: Licensed Pathologist / Lab Technologist "
                                              "sign-off is required before releasing results."};
    }
    void aReleaseSignsInTheTypedName()
    {
        QFETCH(int, row);
        QFETCH(QString, signer);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inDentalManifestLab(f, LabSpecimenDesk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
            for (double result : {3.8, 6.2}) {
                typeDentalManifestLab(d, LabSpecimenDesk, result, 0);
                QCOMPARE(press(d).value(0).left(16), QStringLiteral("Specimen Logged "));
            }
            QCOMPARE(rowCount(t), 2);
            for (int r = 0; r < 2; ++r) {
                QCOMPARE(cellText(t, r, 4), QStringLiteral("Pending Sign-Off"));
                QCOMPARE(rowButtonTexts(t, r, 5, false), QStringList{"Sign & Release"});
            }
            const std::vector<DiagnosticLabSpecimenOrder> before =
                faceOf<HealthVault>(f.whole()).getDiagnosticLabSpecimens(PosFixture::kTenant);
            const QString stored = f.store().getSecret(dentalManifestLabKey(LabSpecimenDesk));
            inputShowing(d, kLabSignerHint)->setText(signer);
            QCOMPARE(pressRowReadToast(d, row, 5, QStringLiteral("Sign & Release")), toast);
            const bool done = toast.at(0) == QLatin1String("Lab Report Released");
            QCOMPARE(newestToastIsWarningOn(d->window()), !done);
            const std::vector<DiagnosticLabSpecimenOrder> after =
                faceOf<HealthVault>(f.whole()).getDiagnosticLabSpecimens(PosFixture::kTenant);
            if (!done) {
                QCOMPARE(f.store().getSecret(dentalManifestLabKey(LabSpecimenDesk)), stored);
                QCOMPARE(rowButtonTexts(t, row, 5, false), QStringList{"Sign & Release"});
                QCOMPARE(cellText(t, row, 4), QStringLiteral("Pending Sign-Off"));
                QCOMPARE(inputShowing(d, kLabSignerHint)->text(), signer);
                return;
            }
            // Only the pressed row's specimen, its registered result kept.
            QCOMPARE(after.at(row).id, before.at(row).id);
            QCOMPARE(after.at(row).status, QStringLiteral("released_signed"));
            QCOMPARE(after.at(row).pathologist_signed_by, QStringLiteral("Dr A. Tester \u00B7 REG-1"));
            QCOMPARE(after.at(row).measured_result_value, before.at(row).measured_result_value);
            QCOMPARE(after.at(1 - row).status, QStringLiteral("collected_paid"));
            QCOMPARE(cellText(t, row, 4), QStringLiteral("\u2713 Dr A. Tester \u00B7 REG-1"));
            QCOMPARE(cellText(t, row, 5), QStringLiteral("\u2713 Released"));
            QCOMPARE(rowButtonTexts(t, row, 5, false), QStringList());
            QCOMPARE(cellText(t, 1 - row, 4), QStringLiteral("Pending Sign-Off"));
            QCOMPARE(rowButtonTexts(t, 1 - row, 5, false), QStringList{"Sign & Release"});
            // The signer stays for the next report.
            QCOMPARE(inputShowing(d, kLabSignerHint)->text(), signer);
        });
    }
};

} // namespace zuvenika::test::split_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::split_bill_cases::TstDiagnosticLabSpecimens)
#include "tst_diagnosticlabspecimens.moc"
