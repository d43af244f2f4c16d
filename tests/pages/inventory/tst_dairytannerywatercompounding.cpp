// The dairy chilling, tannery, bottled-water and compounding registers on the real inventory page
// and store: the action attests the check the form has no input for, the readings are typed, what
// each intake reckons and shows, and the refusals that change nothing.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/DairyChillingMilkIntake.h"
#include "store/families/industry/TanneryHideCuringLot.h"

#include <QSpinBox>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Marks a number box to be left at its initial value. NaN compares unequal even to itself, so it
// has to be recognised with std::isnan and not with ==.
constexpr double kDtwcKeep = std::numeric_limits<double>::quiet_NaN();
// Passed on to measure(), unlike kDtwcKeep, which skips the box altogether.
constexpr double kDtwcUnset = -1;
// What a measured box shows as long as no reading was entered. It is also expected after a
// successful intake, since a reading must not carry over to the next batch.
const QString kDtwcNotMeasured = QStringLiteral("\u2014 not measured \u2014");

// The four registers: code, title, the stored list's key and the page's opener.
struct DtwcRegister
{
    const char* code;
    const char* title;
    const char* key;
    // Called on the fixture's page as (f.page().*open)(), so one test body can serve all four
    // registers.
    void (InventoryPage::*open)();
};

// The keys end in an underscore because the tenant is appended to them when the stored list is
// read.
const DtwcRegister kDtwcRegisters[] = {
    {"DYR-CLG", "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)",
     "dairy_chilling_intakes_", &InventoryPage::openDairyChillingPlantDialog},
    {"TNR-HID", "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)",
     "tannery_hide_lots_", &InventoryPage::openTanneryHideCuringDialog},
    {"BTL-WTR", "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)",
     "bottled_water_microplant_batches_", &InventoryPage::openBottledWaterPlantDialog},
    {"PHR-GMP", "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)",
     "compounding_gmp_batches_", &InventoryPage::openCompoundingGmpBatchesDialog}};

// The code has to be one of the four in the table, as there is no result for an unknown one. The
// returned reference points into the constant table and stays valid, so inDtwcRegister may capture
// it by reference.
const DtwcRegister& dtwcRegister(const QString& code)
{
    return *std::find_if(std::begin(kDtwcRegisters), std::end(kDtwcRegisters),
                         [&code](const DtwcRegister& r) { return code == QLatin1String(r.code); });
}

void inDtwcRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DtwcRegister& reg = dtwcRegister(code);
    inDeskDialog(QString::fromUtf8(reg.title), act, [&f, &reg] { (f.page().*reg.open)(); });
}

// The raw text of the stored list, used to show that a refusal has left it unchanged.
QString dtwcStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(dtwcRegister(code).key) + InventoryFixture::kTenant);
}

// Types the texts into the line edits, the counts into the whole-number boxes and the values into
// the number boxes, left to right; a null text or a NaN leaves its input as it is, a negative
// value leaves a measured box unset.
void dtwcType(QDialog* d, const QStringList& texts, const QList<int>& counts, const QList<double>& numbers)
{
    // Each loop stops at the shorter of the two lists, so a row needs to name only the first
    // inputs it cares about. An empty list leaves all inputs of that kind at their initial values.
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QSpinBox*> wholes = inputs<QSpinBox>(d);
    // Counts use a negative number as their mark for "leave as it is", because an int has no NaN.
    // Zero is a real entry: {1, 0} types one hide and none rejected.
    for (int i = 0; i < counts.size() && i < wholes.size(); ++i)
        if (counts[i] >= 0)
            wholes[i]->setValue(counts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            measure(boxes[i], numbers[i]);
}

// Every input as the form shows it, left to right by kind.
QStringList dtwcInputs(QDialog* d)
{
    // The order is by kind first: line edits, then whole numbers, then number boxes. The expected
    // lists in the data rows follow it.
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    // text() includes the box's prefix and suffix, so "2500 preforms" is compared and not the bare
    // number.
    for (QSpinBox* box : inputs<QSpinBox>(d))
        out << box->text();
    // For the number boxes this matters most: an unset reading shows its "not measured" text here,
    // while value() would return a number.
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << box->text();
    return out;
}

QStringList dtwcCells(QTableView* t)
{
    // Column 0 holds the record number and is compared on its own, so the cells start at column 1.
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, 0, c);
    return out;
}

// What the newest stored record holds (nothing stored: the default).
template <typename R, typename T>
T dtwcNewest(const std::vector<R>& list, T R::*member)
{
    // With an empty list this yields false or an empty text, so a failed intake shows up as a
    // failed comparison and not as an access to a missing record.
    return list.empty() ? T() : list.front().*member;
}

// The payout voucher of the newest intake, for the registers that pay their supplier.
QString dtwcVoucher(InventoryFixture& f, const QString& code)
{
    // The dairy and the tannery registers pay their supplier and keep a voucher reference. The
    // other two give an empty text, by which the caller knows that the toast has no reference to
    // fill in.
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("DYR-CLG"))
        return dtwcNewest(f.store().getDairyChillingIntakes(tenant), &DairyChillingMilkIntake::payout_voucher_ref);
    if (code == QLatin1String("TNR-HID"))
        return dtwcNewest(f.store().getTanneryHideLots(tenant), &TanneryHideCuringLot::payout_voucher_ref);
    return QString();
}

// The check the register's action attests, as stored on the newest record.
bool dtwcAttested(InventoryFixture& f, const QString& code)
{
    // Each register stores its check under a field of its own. The last return serves PHR-GMP, the
    // one code left after the three tests.
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("DYR-CLG"))
        return dtwcNewest(f.store().getDairyChillingIntakes(tenant), &DairyChillingMilkIntake::alcohol_clot_test_passed);
    if (code == QLatin1String("TNR-HID"))
        return dtwcNewest(f.store().getTanneryHideLots(tenant), &TanneryHideCuringLot::salt_curing_brine_verified);
    if (code == QLatin1String("BTL-WTR"))
        return dtwcNewest(f.store().getBottledWaterBatches(tenant), &BottledWaterMicroPlantBatch::ozone_micro_lab_passed);
    return dtwcNewest(f.store().getCompoundingGmpBatches(tenant), &CompoundingGmpFormulationBatch::gmp_stability_passed);
}

} // namespace

// The tests are driven by tables: a row names the register's code, what is typed and what is
// expected, and one body runs it through the real dialog and store.
class TstDairyTanneryWaterCompounding : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // An intake with its readings typed: the check its button attests stored true, the reckoning
    // in the toast and the row, the form as it is left (readings unset again) and the page shown
    // the new stock at once.
    void anIntakeAttestsItsCheckAndReckons_data()
    {
        // The toast may contain "%1" for the voucher reference, which is unknown until the intake
        // is stored.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("after"); // every input after the write
        const QString tank = QStringLiteral(" \u00B7 Tank B \u00B7 Kinangop Morning Route");
        // 400 litres raw become 390.0 chilled, a loss of 2.5 percent. The farmer is paid for the
        // raw litres: 400 at 52 makes 20,800.
        QTest::newRow("DYR-CLG 400 L at SG 1.030")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, 1.03}
            << QStringList{"Chilled Milk Taken In \u2014 DYR-CLG-0001", "390.0 L \u00B7 Paid %1"}
            << QStringList{"Kinangop Dairy Co-op" + tank, "SG 1.030 \u2713", "KES 20,800", "390.0 L chilled"}
            << QStringList{"", "400.00 L raw", kDtwcNotMeasured, "Buy/L: 52.00"};
        // 1.028 is accepted, so the limit itself passes. 1250.5 litres less 2.5 percent are
        // 1219.24, shown as 1219.2, and 1250.5 at 60 gives 75,030.
        QTest::newRow("DYR-CLG at the minimum density, 1,250.5 L at 60")
            << "DYR-CLG" << QStringList{"  Ol Kalou Farmers  "} << QList<int>() << QList<double>{1250.5, 1.028, 60}
            << QStringList{"Chilled Milk Taken In \u2014 DYR-CLG-0001", "1219.2 L \u00B7 Paid %1"}
            << QStringList{"Ol Kalou Farmers" + tank, "SG 1.028 \u2713", "KES 75,030", "1219.2 L chilled"}
            << QStringList{"", "1250.50 L raw", kDtwcNotMeasured, "Buy/L: 60.00"};
        // 100 hides less 6 leave 94, and only these are paid: 94 at 900 makes 84,600.
        QTest::newRow("TNR-HID 6 rejected of 100")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>() << QList<double>()
            << QStringList{"Wet-Blue Lot Taken In \u2014 TNR-HID-0001", "94 hides \u00B7 Paid %1"}
            << QStringList{"Dagoretti Abattoir \u00B7 Bovine Ox Hide \u00B7 Grade I", "94 / 100 (6.0% rej)",
                           "KES 84,600", "94 hides \u2713"}
            << QStringList{"", "100 hides", "6 rej", "Buy/hd: 900.00"};
        // The smallest lot. With none rejected, the zero must be typed, since the form starts with
        // 6.
        QTest::newRow("TNR-HID none rejected of 1")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>{1, 0} << QList<double>{50}
            << QStringList{"Wet-Blue Lot Taken In \u2014 TNR-HID-0001", "1 hides \u00B7 Paid %1"}
            << QStringList{"Dagoretti Abattoir \u00B7 Bovine Ox Hide \u00B7 Grade I", "1 / 1 (0.0% rej)", "KES 50",
                           "1 hides \u2713"}
            << QStringList{"", "1 hides", "0 rej", "Buy/hd: 50.00"};
        const QString brand = QStringLiteral("House Brand Still \u00B7 500ml x 24 Case");
        // 2,500 less 100 leaves 2,400 good bottles, which fill 100 cases of 24. The loss is 100 of
        // 2,500, or 4.0 percent.
        QTest::newRow("BTL-WTR 2,500 preforms less 100 at 110 ppm")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{110}
            << QStringList{"Water Batch Stocked \u2014 BTL-WTR-0001", "100 cases added"}
            << QStringList{brand, "4.0% loss", "110 ppm \u2713", "100 cases"}
            << QStringList{brand, "2500 preforms", "100 rej", kDtwcNotMeasured};
        // 2,500 less 77 leaves 2,423 bottles, and 2,423 over 24 is 100.96, so the part case is
        // dropped. The loss of 3.08 percent is shown as 3.1, and a reading of exactly 250 ppm
        // still passes.
        QTest::newRow("BTL-WTR at the limit, 2,423 good bottles")
            << "BTL-WTR" << QStringList{"Spring Fresh \u00B7 1L x 12"} << QList<int>{2500, 77} << QList<double>{250}
            << QStringList{"Water Batch Stocked \u2014 BTL-WTR-0001", "100 cases added"}
            << QStringList{"Spring Fresh \u00B7 1L x 12", "3.1% loss", "250 ppm \u2713", "100 cases"}
            << QStringList{"Spring Fresh \u00B7 1L x 12", "2500 preforms", "77 rej", kDtwcNotMeasured};
        const QString serum = QStringLiteral("Vitamin C + Niacinamide Serum \u00B7 30ml");
        // 6,000 ml less 300 leaves 5,700, which fills 190 units of 30 ml. The null first text
        // keeps the formula name the form starts with.
        QTest::newRow("PHR-GMP 6,000 ml less 300 at 30 ml")
            << "PHR-GMP" << QStringList{QString(), "Pharm. A. Otieno (PPB 5521)"} << QList<int>() << QList<double>()
            << QStringList{"GMP Batch Released \u2014 PHR-GMP-0001", "190 units stocked"}
            << QStringList{serum, "5700 ml", "Pharm. A. Otieno (PPB 5521) \u2713", "190 bottles"}
            << QStringList{serum, "Pharm. A. Otieno (PPB 5521)", "6000.00 ml bulk", "30.00 ml/unit"};
        // 359 ml less 300 leaves 59, which fills two units of 29.5 ml; a unit size rounded up to
        // 30 would give just one. The row shows the sign-off trimmed, while the form keeps it as
        // typed.
        QTest::newRow("PHR-GMP a part bottle is not stocked")
            << "PHR-GMP" << QStringList{QString(), "  QA J. Kamau  "} << QList<int>() << QList<double>{359, 29.5}
            << QStringList{"GMP Batch Released \u2014 PHR-GMP-0001", "2 units stocked"}
            << QStringList{serum, "59 ml", "QA J. Kamau \u2713", "2 bottles"}
            << QStringList{serum, "  QA J. Kamau  ", "359.00 ml bulk", "29.50 ml/unit"};
    }
    void anIntakeAttestsItsCheckAndReckons()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, counts);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, after);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inDtwcRegister(f, code, [&](QDialog* d) {
            dtwcType(d, texts, counts, numbers);
            // Read after the typing and right before the press, so a higher count below is due to
            // the intake.
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            // The reference is issued by the store, so it is read back from the newest record and
            // then expected in the toast.
            const QString voucher = dtwcVoucher(f, code);
            // If a paying register stored no voucher, the "%1" would stay in the expected text and
            // the comparison would fail, so a missing reference cannot slip through.
            QCOMPARE(shown, (QStringList{toast[0], voucher.isEmpty() ? toast[1] : toast[1].arg(voucher)}));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
            QCOMPARE(dtwcCells(t), cells);
            QCOMPARE(dtwcInputs(d), after);
            // Asks for at least one refresh, not for an exact number, so the page may refresh more
            // than once for an intake.
            QVERIFY(f.a().refreshes() > refreshes);
        });
        // The form has no input for this check, so a stored true can only stem from the action
        // itself.
        QVERIFY(dtwcAttested(f, code));
    }

    // The density is read to the third decimal, as a lactometer is.
    void theDensityReadsToThreeDecimals()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inDtwcRegister(f, QStringLiteral("DYR-CLG"), [&](QDialog* d) {
            // value(1) gives a null pointer when there is no second box, which the next line turns
            // into a plain failure.
            QDoubleSpinBox* density = inputs<QDoubleSpinBox>(d).value(1);
            QVERIFY(density);
            QCOMPARE(density->text(), kDtwcNotMeasured);
            // The limit lies at 1.028. With two decimals both 1.027 and 1.028 would round to 1.03,
            // and milk below the limit could not be told from milk at it.
            QCOMPARE(density->decimals(), 3);
            QCOMPARE(density->singleStep(), 0.001);
            QCOMPARE(density->maximum(), 1.06);
            // Set to a known reading first, so that the single step is counted from 1.000 and not
            // from the unset state.
            density->setValue(1.0);
            density->stepBy(1);
            QCOMPARE(density->text(), QStringLiteral("SG 1.001"));
        });
    }

    // The pharmacist's sign-off is typed for each batch: it opens empty, a sample name only as its hint.
    void theSignOffStartsEmpty()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inDtwcRegister(f, QStringLiteral("PHR-GMP"), [&](QDialog* d) {
            const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
            // Confirms that the two line edits are the formula name and the sign-off before they
            // are used by position.
            QCOMPARE(edits.size(), 2);
            QCOMPARE(edits[0]->text(), QStringLiteral("Vitamin C + Niacinamide Serum \u00B7 30ml"));
            QCOMPARE(edits[1]->text(), QString());
            // A placeholder is not part of text(), so a name shown as a hint cannot be stored as a
            // signature.
            QVERIFY(!edits[1]->placeholderText().isEmpty());
        });
    }

    // A refusal: a warning under the register's failure title with the store's (or the form's)
    // text, the stored list byte for byte as before, no row, no page refresh and every input as typed.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        // This refusal has its own title, "Not Measured", unlike the quality refusals below: a
        // missing reading is reported as missing and not as a bad value.
        QTest::newRow("DYR-CLG density not measured")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, kDtwcUnset}
            << QStringList{"Not Measured", "Enter the measured Lactometer SG; nothing was saved."};
        // One step below the accepted 1.028. The message quotes the reading with its third
        // decimal, so the clerk sees how close it was.
        QTest::newRow("DYR-CLG density 1.027")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, 1.027}
            << QStringList{"Dairy QC Blocked", "Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                               "density 1.027 below minimum 1.028."};
        // The density is good here, so the blank supplier alone causes the refusal. Blanks count
        // as no name.
        QTest::newRow("DYR-CLG no supplier")
            << "DYR-CLG" << QStringList{"   "} << QList<int>() << QList<double>{kDtwcKeep, 1.03}
            << QStringList{"Dairy QC Blocked", "Enter dairy farmer/co-op supplier, raw milk liters, and farm-gate buy rate."};
        // 100 less 100 leaves no accepted hide, hence nothing to stock or to pay for.
        QTest::newRow("TNR-HID every hide rejected")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>{100, 100} << QList<double>()
            << QStringList{"Tannery QC Blocked",
                           "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide."};
        // The empty text is not null, so it is really put into the input, in contrast to a null
        // one, which would keep what is there.
        QTest::newRow("TNR-HID no supplier")
            << "TNR-HID" << QStringList{""} << QList<int>() << QList<double>()
            << QStringList{"Tannery QC Blocked",
                           "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide."};
        QTest::newRow("BTL-WTR TDS not measured")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{kDtwcUnset}
            << QStringList{"Not Measured", "Enter the measured TDS Reading; nothing was saved."};
        // One above the limit that the intake test accepts, so the two rows together fix the
        // boundary between 250 and 251.
        QTest::newRow("BTL-WTR TDS 251 ppm")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{251}
            << QStringList{"Water Lab QC Blocked", "Water Lab QC Blocked: Batch failed ozone microbiological check or "
                                                   "TDS reading 251 ppm exceeds safe KEBS limit 250 ppm."};
        // 24 less 1 leaves 23 bottles, one short of a case. The reading of 110 ppm is within the
        // limit, so the count alone is refused.
        QTest::newRow("BTL-WTR fewer good bottles than a case")
            << "BTL-WTR" << QStringList() << QList<int>{24, 1} << QList<double>{110}
            << QStringList{"Water Lab QC Blocked",
                           "Enter water brand/pack size and valid PET preform blow count yielding >= 1 case."};
        const QString gmpGate = QStringLiteral("GMP Stability Gate Blocked: Passed stability test and licensed "
                                               "Pharmacist/QA sign-off are mandatory before releasing compounded units.");
        // Nothing is typed, so this row also shows that the initial form cannot release a batch
        // without a name.
        QTest::newRow("PHR-GMP pharmacist left empty")
            << "PHR-GMP" << QStringList() << QList<int>() << QList<double>() << QStringList{"GMP QA Blocked", gmpGate};
        QTest::newRow("PHR-GMP pharmacist of blanks")
            << "PHR-GMP" << QStringList{QString(), "   "} << QList<int>() << QList<double>()
            << QStringList{"GMP QA Blocked", gmpGate};
        // 300 ml less the loss of 300 leaves nothing to bottle. The sign-off is given and the unit
        // size kept, so the gate passes and the volume is what is refused.
        QTest::newRow("PHR-GMP loss takes the whole bulk")
            << "PHR-GMP" << QStringList{QString(), "Pharm. A. Otieno"} << QList<int>() << QList<double>{300, kDtwcKeep}
            << QStringList{"GMP QA Blocked", "Enter formula name/strength and valid compounded bulk ml yielding >= 1 unit."};
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, counts);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        // Read before the register opens, so that opening it is covered by the final comparison as
        // well.
        const QString before = dtwcStored(f, code);
        inDtwcRegister(f, code, [&](QDialog* d) {
            dtwcType(d, texts, counts, numbers);
            // Taken after the typing, so blanks and unset readings are part of what has to survive
            // the refusal.
            const QStringList typed = dtwcInputs(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            // The text alone would not show how the toast was raised, so its kind is checked
            // separately.
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(registerTable(d)), 0);
            QCOMPARE(dtwcInputs(d), typed);
            // Here the count must be equal: with nothing stored there is no new stock for the page
            // to show.
            QCOMPARE(f.a().refreshes(), refreshes);
        });
        QCOMPARE(dtwcStored(f, code), before);
    }
};

// As the class with its Q_OBJECT is declared in this source file, the moc output is included after
// it to supply the generated members.
ZUVENIKA_TEST_MAIN(TstDairyTanneryWaterCompounding)
#include "tst_dairytannerywatercompounding.moc"
