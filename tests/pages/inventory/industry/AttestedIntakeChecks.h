#pragma once
// The dairy chilling, tannery, bottled water and compounding registers' shared fixture and checks on
// the real inventory page: an intake attesting its check and what it reckons, and the refusals that
// change nothing; each register's rows in its own file.
#include "PayoutAnswers.h"
#include "NamedBox.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthVault.h"
#include <QSpinBox>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika::test::dtwc {

constexpr double kDtwcKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kDtwcUnset = -1;
const QString kDtwcNotMeasured = QStringLiteral("\u2014 not measured \u2014");

// The four registers: code, title, the stored list's key and the page's opener.
struct DtwcRegister
{
    const char* code;
    const char* title;
    const char* key;
    void (InventoryPage::*open)();
};

const DtwcRegister kDtwcRegisters[] = {
    {"DYR-CLG", "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)",
     "dairy_chilling_intakes_", &InventoryPage::openDairyChillingPlantDialog},
    {"TNR-HID", "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)",
     "tannery_hide_lots_", &InventoryPage::openTanneryHideCuringDialog},
    {"BTL-WTR", "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)",
     "bottled_water_microplant_batches_", &InventoryPage::openBottledWaterPlantDialog},
    {"PHR-GMP", "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)",
     "compounding_gmp_batches_", &InventoryPage::openCompoundingGmpBatchesDialog}};

inline const DtwcRegister& dtwcRegister(const QString& code)
{
    return *std::find_if(std::begin(kDtwcRegisters), std::end(kDtwcRegisters),
                         [&code](const DtwcRegister& r) { return code == QLatin1String(r.code); });
}

inline void inDtwcRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DtwcRegister& reg = dtwcRegister(code);
    inDeskDialog(QString::fromUtf8(reg.title), act, [&f, &reg] { (f.page().*reg.open)(); });
}

inline QString dtwcStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(dtwcRegister(code).key) + InventoryFixture::kTenant);
}

// Types the texts into the line edits, the counts into the whole-number boxes and the values into
// the number boxes, left to right; a null text or a NaN leaves its input as it is, a negative
// value leaves a measured box unset.
inline void dtwcType(QDialog* d, const QStringList& texts, const QList<int>& counts, const QList<double>& numbers)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QSpinBox*> wholes = inputs<QSpinBox>(d);
    for (int i = 0; i < counts.size() && i < wholes.size(); ++i)
        if (counts[i] >= 0)
            wholes[i]->setValue(counts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            measure(boxes[i], numbers[i]);
}

// Every input as the form shows it, left to right by kind.
inline QStringList dtwcInputs(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    for (QSpinBox* box : inputs<QSpinBox>(d))
        out << zuvenika::test::nameAndText(box);
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << zuvenika::test::nameAndText(box);
    return out;
}

inline QStringList dtwcCells(QTableView* t)
{
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, 0, c);
    return out;
}

// What the newest stored record holds (nothing stored: the default).
template <typename R, typename T>
inline T dtwcNewest(const std::vector<R>& list, T R::*member)
{
    return list.empty() ? T() : list.front().*member;
}

// The payout voucher of the newest intake, for the registers that pay their supplier.
inline QString dtwcVoucher(InventoryFixture& f, const QString& code)
{
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("DYR-CLG"))
        return dtwcNewest(faceOf<AgroVault>(f.whole()).getDairyChillingIntakes(tenant),
                          &DairyChillingMilkIntake::payout_voucher_ref);
    if (code == QLatin1String("TNR-HID"))
        return dtwcNewest(faceOf<AgroVault>(f.whole()).getTanneryHideLots(tenant),
                          &TanneryHideCuringLot::payout_voucher_ref);
    return QString();
}

// The check the register's action attests, as stored on the newest record.
inline bool dtwcAttested(InventoryFixture& f, const QString& code)
{
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("DYR-CLG"))
        return dtwcNewest(faceOf<AgroVault>(f.whole()).getDairyChillingIntakes(tenant),
                          &DairyChillingMilkIntake::alcohol_clot_test_passed);
    if (code == QLatin1String("TNR-HID"))
        return dtwcNewest(faceOf<AgroVault>(f.whole()).getTanneryHideLots(tenant),
                          &TanneryHideCuringLot::salt_curing_brine_verified);
    if (code == QLatin1String("BTL-WTR"))
        return dtwcNewest(faceOf<HealthVault>(f.whole()).getBottledWaterBatches(tenant),
                          &BottledWaterMicroPlantBatch::ozone_micro_lab_passed);
    return dtwcNewest(faceOf<HealthVault>(f.whole()).getCompoundingGmpBatches(tenant),
                      &CompoundingGmpFormulationBatch::gmp_stability_passed);
}

// An intake with its readings typed: the check its button attests stored true, the reckoning
// in the toast and the row, the form as it is left (readings unset again) and the page shown
// the new stock at once.
inline void anIntakeAttestsItsCheckAndReckonsColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("after"); // every input after the write
}

inline void anIntakeAttestsItsCheckAndReckonsCheck()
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
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        const QString voucher = dtwcVoucher(f, code);
        QCOMPARE(shown, (QStringList{toast[0], (voucher.isEmpty() ? toast[1] : toast[1].arg(voucher))
                                                   + PayoutAnswers::belowZeroNow(f.store(), InventoryFixture::kTenant)}));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
        QCOMPARE(dtwcCells(t), cells);
        QCOMPARE(dtwcInputs(d), after);
        QVERIFY(f.a().refreshes() > refreshes);
    });
    QVERIFY(dtwcAttested(f, code));
}

// A refusal: a warning under the register's failure title with the store's (or the form's)
// text, the stored list byte for byte as before, no row, no page refresh and every input as typed.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, counts);
    QFETCH(QList<double>, numbers);
    QFETCH(QStringList, toast);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString before = dtwcStored(f, code);
    inDtwcRegister(f, code, [&](QDialog* d) {
        dtwcType(d, texts, counts, numbers);
        const QStringList typed = dtwcInputs(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(registerTable(d)), 0);
        QCOMPARE(dtwcInputs(d), typed);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
    QCOMPARE(dtwcStored(f, code), before);
}

} // namespace zuvenika::test::dtwc
