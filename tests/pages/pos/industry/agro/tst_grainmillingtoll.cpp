// The sale screen's desk "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-
// TOL)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../LiveLineDeskCases.h.
#include "../LiveLineDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::live_line_cases {

// Covers the milling desk in two ways: shared steps for the opening size, the live yield line and
// refusals, and its own tests for logging a run and for showing a stored one. The form's worked
// run is 90 kg of grain giving 76 kg of flour and 12 kg of bran.
class TstGrainMillingToll : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, so answers set up for one row cannot leak into the next.
    void cleanup() { dropDeskAnswers(); }

    void theDesksOpenOverAnyStoreAtTheirStartingSize_data()
    {
        live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize_columns();
        live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize_rowsOf1(MillingDesk);
    }
    // The qualifier reaches the shared function of the same name; the bare name would be this slot
    // again.
    void theDesksOpenOverAnyStoreAtTheirStartingSize() { live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize(); }

    void theLiveLineFollowsItsBoxes_data()
    {
        live_line_cases::theLiveLineFollowsItsBoxes_columns();
        // Yield is flour plus bran over grain. From the starting (76 + 12) / 90 = 97.8%, each row
        // changes one box and gives the line before and after.
        const QString yield = QStringLiteral("Calculated Total Extraction Yield: ");
        // 88 / 100 = 88.0%. The enum values are cast because QtTest checks a streamed value's type
        // against its column's.
        QTest::newRow("more grain in") << int(MillingDesk) << "KES" << int(MillingRaw) << 100.0 << yield + "97.8%"
                                       << yield + "88.0%";
        // (80 + 12) / 90 = 102.2%. The live line reports a yield above 100% as it stands; the
        // refusal comes only when the run is pressed.
        QTest::newRow("more flour out") << int(MillingDesk) << "KES" << int(MillingFlour) << 80.0 << yield + "97.8%"
                                        << yield + "102.2%";
        // (76 + 20) / 90 = 106.7%.
        QTest::newRow("more bran out") << int(MillingDesk) << "KES" << int(MillingBran) << 20.0 << yield + "97.8%"
                                       << yield + "106.7%";
        // The fee must stay out of the yield, so the line is the same before and after.
        QTest::newRow("the fee is no weight")
            << int(MillingDesk) << "KES" << int(MillingFee) << 900.0 << yield + "97.8%" << yield + "97.8%";
    }
    void theLiveLineFollowsItsBoxes() { live_line_cases::theLiveLineFollowsItsBoxes(); }

    // A toll run receipts its fee the way the pay mode says at the click; an own-grain run takes its
    // flour and bran into stock, on the sale screen's catalogue before anything else runs. Only the
    // customer is emptied for the next run.
    void aMillingRunIsLogged_data()
    {
        // The mode is the combo box index: 0 is customer toll milling, 1 is own-grain production.
        // The toll flag repeats that choice as the outcome expected.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("payMode");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("toll");
        QTest::newRow("toll paid in cash") << 0 << "Cash"
                                           << "Wanjiru Posho" << true;
        QTest::newRow("toll by bank transfer") << 0 << "Bank Transfer"
                                               << "Wanjiru Posho" << true;
        QTest::newRow("own grain into stock") << 1 << "Cash"
                                              << "BATCH-07" << false;
    }
    // Presses one run through the real dialog, then checks each place it should show: catalogue,
    // stored run, toast, receipt, register row and the form left behind.
    void aMillingRunIsLogged()
    {
        QFETCH(int, mode);
        QFETCH(QString, payMode);
        QFETCH(QString, customer);
        QFETCH(bool, toll);
        PosFixture f;
        QVERIFY(f.open());
        // The stock names carry the trimmed customer or batch name, so they also show that the
        // padding typed below was removed.
        const QString flour = QStringLiteral("Milled Flour / Cold-Pressed Oil (%1)").arg(customer);
        const QString bran = QStringLiteral("Milling Bran / Seed-Cake By-Product (%1)").arg(customer);
        // Checks the starting state, so that finding the flour later can only be due to this run.
        QVERIFY(!f.a().catalogNames().contains(flour));
        // QVERIFY and QCOMPARE return from the function they stand in, so a failure in here leaves
        // only the lambda.
        inMillingOptical(f, MillingDesk, [&](QDialog* d) {
            inputs<QComboBox>(d)[0]->setCurrentIndex(mode);
            inputs<QComboBox>(d)[1]->setCurrentText(payMode);
            typeMillingRun(d, QStringLiteral("  %1 ").arg(customer));
            // Taken after typing and before the press, as the measure of what the form must keep.
            const QStringList before = millingOpticalForm(d);
            const QStringList toast = press(d);
            // Before the event loop turns again: the page's own reload on the store's change is
            // not what shows it.
            const QStringList catalogue = f.a().catalogNames();
            // Both products appear for own grain and neither for a toll run, where the output is
            // the customer's.
            QCOMPARE(catalogue.contains(flour), !toll);
            QCOMPARE(catalogue.contains(bran), !toll);
            // Read back from the vault rather than the dialog, since the receipt number expected
            // below is only known from the stored run.
            const GrainMillingTollAndBranRun run =
                faceOf<AgroVault>(f.whole()).getGrainMillingRuns(PosFixture::kTenant).at(0);
            QCOMPARE(run.run_mode,
                     toll ? QStringLiteral("customer_toll_milling") : QStringLiteral("own_grain_production"));
            // A toll run reports its receipt, followed by the shared not-printed text; an
            // own-grain run has no receipt to name and reports the stock instead.
            QCOMPARE(toast,
                     (QStringList{"Milling Run Logged \u2014 MIL-TOL-0001",
                                  toll ? "Receipt " + run.receipt_doc_number + receiptNotPrinted()
                                       : QStringLiteral("Flour & Bran added to stock")}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // The receipt carries the milling fee, 350, and the pay mode that was chosen when the
            // button was pressed.
            if (toll) {
                const FinancialDocument receipt = millingOpticalReceipt(f, run.receipt_doc_number);
                QCOMPARE(receipt.payment_method, payMode);
                QCOMPARE(receipt.grand_total, 350.0);
            }
            // An own-grain run must leave no receipt at all, whatever pay mode was selected.
            QCOMPARE(millingOpticalReceipts(f), toll ? 1 : 0);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("MIL-TOL-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), (toll ? QStringLiteral("[TOLL] ") : QStringLiteral("[OWN] ")) + customer);
            // The weights are printed to one decimal, and the yield beside them is (76 + 12) / 90
            // = 97.8%.
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("90.0 -> 76.0 + 12.0 kg"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("97.8%"));
            QCOMPARE(cellText(t, 0, 4),
                     toll ? QStringLiteral("\u2713 %1 (KES 350)").arg(run.receipt_doc_number)
                          : QStringLiteral("\u2713 Flour + Bran Taken Into Stock"));
            // Entry 0 is the customer. Everything else, from the mode to the weights, must equal
            // the snapshot, so the next run can start from the same settings.
            QStringList kept = before;
            kept[0] = QString();
            QCOMPARE(millingOpticalForm(d), kept);
        });
    }

    // A stored run reads as the mill weighed it, without grouping, and one of next to no grain
    // yields nothing rather than a division by it.
    void aStoredRunShowsItsWeights_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("flourOut");
        QTest::addColumn<double>("branOut");
        QTest::addColumn<double>("storedRaw"); // set in the stored list afterwards (negative: kept)
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("yield");
        // (1200 + 250) / 1500 = 96.7%, with no thousands separator in the weights.
        QTest::newRow("a heavy run ungrouped") << 1500.0 << 1200.0 << 250.0 << -1.0 << "1500.0 -> 1200.0 + 250.0 kg"
                                               << "96.7%";
        // Stored as a valid 90 kg run and then cut to 0.0005 kg. Dividing 88 by that would give a
        // yield in the millions of percent, so the register must show 0.0%.
        QTest::newRow("no grain at all") << 90.0 << 76.0 << 12.0 << 0.0005 << "0.0 -> 76.0 + 12.0 kg"
                                         << "0.0%";
    }
    // Records a run straight through the vault, alters its stored grain weight where the row asks
    // for it, and then opens the desk to read the register. The dialog's form is not involved.
    void aStoredRunShowsItsWeights()
    {
        QFETCH(double, raw);
        QFETCH(double, flourOut);
        QFETCH(double, branOut);
        QFETCH(double, storedRaw);
        QFETCH(QString, weights);
        QFETCH(QString, yield);
        PosFixture f;
        QVERIFY(f.open());
        GrainMillingTollAndBranRun run;
        run.customer_or_batch_name = QStringLiteral("Kipchoge Farm");
        run.raw_grain_input_kg = raw;
        run.main_flour_or_oil_output_kg = flourOut;
        run.bran_or_cake_byproduct_kg = branOut;
        // The recording has to succeed with the row's first weights, which is why the output never
        // exceeds the grain here.
        QVERIFY(faceOf<AgroVault>(f.whole()).recordGrainMillingTollOrBranRun(PosFixture::kTenant, run,
                                                                             QStringLiteral("Cash")));
        // Written into the stored JSON directly, since a run whose output outweighs its grain is
        // refused on the normal path.
        if (storedRaw >= 0) {
            QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(kMillingKey).toUtf8()).array();
            QJsonObject first = list.at(0).toObject();
            first.insert(QStringLiteral("raw_grain_input_kg"), storedRaw);
            // toObject() returned a copy, so the changed object must be put back into the array
            // before it is saved.
            list.replace(0, first);
            QVERIFY(f.store().setSecret(kMillingKey, QString::fromUtf8(QJsonDocument(list).toJson())));
        }
        // Opened only after the stored list is final, so the register is built from the altered
        // weight.
        inMillingOptical(f, MillingDesk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), weights);
            QCOMPARE(cellText(t, 0, 3), yield);
        });
    }

    void refusalsChangeNothing_data()
    {
        live_line_cases::refusalsChangeNothing_columns();
        // The second number selects which fault the shared step puts into the form. All three
        // share a title, so the detail text is what tells the refusals apart.
        QTest::newRow("bran above the grain")
            << int(MillingDesk) << 0
            << QStringList{"Milling Run Blocked",
                           "Combined flour/oil + bran by-product output cannot exceed raw grain input weight."};
        // The fee is demanded of toll runs, where it is what the receipt bills.
        QTest::newRow("toll without a fee")
            << int(MillingDesk) << 1
            << QStringList{"Milling Run Blocked", "Walk-in toll milling requires a positive milling service fee."};
        QTest::newRow("run without a customer")
            << int(MillingDesk) << 2
            << QStringList{"Milling Run Blocked",
                           "Enter customer/batch name, raw grain input (kg), and main flour/oil output (kg)."};
    }
    void refusalsChangeNothing() { live_line_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::live_line_cases

// The class is outside the reach of the using lines above, so it is named in full. The moc include
// stays last because it needs the finished class.
ZUVENIKA_TEST_MAIN(zuvenika::test::live_line_cases::TstGrainMillingToll)
#include "tst_grainmillingtoll.moc"
