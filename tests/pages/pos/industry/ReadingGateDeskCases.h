/*
 * Runs data-driven Qt Test cases against eight desks of the sale page, all described by one table
 * of titles, store keys, toast texts and function pointers. A case looks its desk up by code,
 * opens the dialog on its own new PosFixture, fills the inputs, presses the primary button, and
 * compares the toast, the register table and the vault with what the row expects. The templates
 * hide the differing record types and vaults, so one body serves each desk. The functions ending
 * in _columns declare what a row holds and have to run before a row is added. Because a row starts
 * with a new fixture, the first record billed in it is expected to be numbered 0001.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The isotope, geothermal, milk powder, hydro turbine, cryogenic tank, hangar, oil refinery and
// cleanroom desks of the sale screen on the real page and store: each opens with its evidence
// unset (the sign-off selector on its blocking item, the reference empty under its sample, the
// reading "not measured"), bills its worked amount on a receipt once the evidence is given, holds
// each reading to its gate at the boundary, refuses without changing anything, and marks each
// stored record as it stands.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "core/MoneyText.h"
#include "pages/pos/industry/agro/CamelMilkSprayDryDesk.h"
#include "pages/pos/industry/agro/EdibleOilRefineryDesk.h"
#include "pages/pos/industry/agro/GeothermalWellheadDesk.h"
#include "pages/pos/industry/energy/CryogenicGasTankDesk.h"
#include "pages/pos/industry/energy/SmallHydroTurbineDesk.h"
#include "pages/pos/industry/health/CleanroomHepaValidationDesk.h"
#include "pages/pos/industry/health/NuclearMedicinePetDesk.h"
#include "pages/pos/industry/transport/AircraftMroCcheckDesk.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QTest>
#include <type_traits>

namespace zuvenika::test::reading_gate_cases {

// The newest stored record of a desk, as the tests read it: its number, its reference, its
// evidence (the sign-off flag as "true"/"false", or the reading) and its receipt number.
struct NtcNewest
{
    QString number;
    QString reference;
    // Text for both kinds of evidence, so that one QCOMPARE serves selector desks and measured
    // desks alike.
    QString evidence;
    QString receipt;
};

// A desk by its code: its title, its stored list's key, how the page opens it, its sample
// reference, whether its evidence is a reading, its gate's refusal and its success title.
struct NtcDesk
{
    // Identifies the desk in the test rows and also begins its record numbers: HYD-TUR gives
    // HYD-TUR-0001.
    const char* code;
    // Must equal the dialog's title, since inNtcDesk passes it on to reach the dialog.
    const char* title;
    // Only the first part of the store key; the tenant is appended, which is why each key ends in
    // an underscore.
    const char* key;
    // A pointer to a PosPage member, so it needs a page to be called on; inNtcDesk supplies the
    // fixture's.
    void (PosPage::*open)();
    // Serves twice: as the placeholder expected in the empty reference input, and as the reference
    // the cases type.
    const char* sample;
    // True for a number box that takes a reading, false for a selector whose item 0 clears and
    // whose item 1 blocks. Most cases branch on this.
    bool measured;
    const char* refusedTitle;
    // The second line of the refusal toast, compared in full, so a change of wording at the desk
    // has to be made here as well.
    const char* gate;
    // Ends with a dash and a space because the record number is appended straight to it.
    const char* doneTitle;
    // These two pointers are template instances that take any vault through VaultDatabase, so the
    // table needs no record type in its own fields.
    int (*count)(VaultDatabase&);
    NtcNewest (*newest)(VaultDatabase&);
};

// The getter is a template argument rather than a parameter, which makes each instance a plain
// function with the signature the desk table stores.
template <typename R, auto get>
int ntcCount(VaultDatabase& db)
{
    return int((db.*get)(PosFixture::kTenant).size());
}

// The member pointers say which fields of R play the number, reference and evidence roles, since
// the record types name them differently. Only receipt_doc_number is read by the same name on each
// type.
template <typename R, auto get, QString R::*number,
          QString R::*reference, auto evidence>
NtcNewest ntcNewest(VaultDatabase& db)
{
    // Takes the first element as the newest, so a record must exist; the cases check the count or
    // the success toast before they call this.
    const R r = (db.*get)(PosFixture::kTenant).at(0);
    QString shown;
    // Chosen at compile time by the field's type. Without the bool branch a signed flag would come
    // out as "1" instead of "true". A double is printed with up to six significant digits and no
    // trailing zeros, so 12.0 becomes "12" and 0.05 stays "0.05".
    if constexpr (std::is_same_v<decltype(evidence), bool R::*>)
        shown = r.*evidence ? QStringLiteral("true") : QStringLiteral("false");
    else
        shown = QString::number(r.*evidence);
    return {r.*number, r.*reference, shown, r.receipt_doc_number};
}

// clang-format off
inline const NtcDesk kNtcDesks[] = {
    {"NUC-MED", "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", "nuclear_medicine_dose_orders_",
     &PosPage::openNuclearMedicinePetDialog, "KNRA-RAD-PET-2026-119", false, "KNRA Radiation Safety Gate Blocked",
     "KNRA Radiation Safety Gate Blocked: Calibrated MBq dose-calibrator assay and KNRA medical radiation physicist "
     "sign-off are required before isotope administration.", "Isotope Order Cleared \u2014 ",
     &ntcCount<NuclearMedicineDoseOrder, &HealthVault::getNuclearMedicineDoseOrders>,
     &ntcNewest<NuclearMedicineDoseOrder, &HealthVault::getNuclearMedicineDoseOrders,
                &NuclearMedicineDoseOrder::isotope_order_number, &NuclearMedicineDoseOrder::knra_radiation_physicist_ref,
                &NuclearMedicineDoseOrder::knra_assay_and_physicist_signed>},
    {"GEO-STM", "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)",
     "geothermal_wellhead_service_jobs_", &PosPage::openGeothermalWellheadDialog, "EPRA-GEO-STM-2026-812", true,
     "Geothermal Wellhead Pressure Gate Blocked",
     "Geothermal Wellhead Pressure Gate Blocked: Stabilized wellhead steam pressure >= 12.0 bar and EPRA geothermal "
     "engineer ref are required before steam handover.", "Wellhead Steam Cleared \u2014 ",
     &ntcCount<GeothermalWellheadServiceJob, &AgroVault::getGeothermalWellheadJobs>,
     &ntcNewest<GeothermalWellheadServiceJob, &AgroVault::getGeothermalWellheadJobs,
                &GeothermalWellheadServiceJob::wellhead_job_number,
                &GeothermalWellheadServiceJob::epra_geothermal_engineer_ref,
                &GeothermalWellheadServiceJob::wellhead_steam_pressure_bar>},
    {"CML-DTR", "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)",
     "camel_milk_spray_dry_lots_", &PosPage::openCamelMilkSprayDryDialog, "KDB-CML-AFM1-2026-607", true,
     "Dairy Aflatoxin M1 Lab Gate Blocked",
     "Dairy Aflatoxin M1 Lab Gate Blocked: Aflatoxin M1 assay <= 0.05 ppb and KDB dairy export clearance ref are "
     "required before tin release.", "Milk Powder Cleared \u2014 ",
     &ntcCount<CamelMilkSprayDryLot, &AgroVault::getCamelMilkSprayDryLots>,
     &ntcNewest<CamelMilkSprayDryLot, &AgroVault::getCamelMilkSprayDryLots, &CamelMilkSprayDryLot::powder_lot_number,
                &CamelMilkSprayDryLot::kdb_dairy_export_cert_ref, &CamelMilkSprayDryLot::aflatoxin_m1_ppb>},
    {"HYD-TUR", "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)", "small_hydro_turbine_jobs_",
     &PosPage::openSmallHydroTurbineDialog, "EPRA-HYD-SYNC-2026-391", false, "Small-Hydro EPRA Grid-Sync Gate Blocked",
     "Small-Hydro EPRA Grid-Sync Gate Blocked: Passed penstock hydrostatic pressure test and EPRA grid-sync "
     "commissioning ref are required before synchronizing.", "Hydro Plant Grid-Synced \u2014 ",
     &ntcCount<SmallHydroTurbineJob, &EnergyVault::getSmallHydroTurbineJobs>,
     &ntcNewest<SmallHydroTurbineJob, &EnergyVault::getSmallHydroTurbineJobs, &SmallHydroTurbineJob::hydro_job_number,
                &SmallHydroTurbineJob::epra_hydro_commission_cert_ref, &SmallHydroTurbineJob::penstock_and_grid_sync_signed>},
    {"LNG-CRY", "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)", "cryogenic_gas_isotank_orders_",
     &PosPage::openCryogenicGasTankDialog, "EPRA-CRYO-PRV-2026-530", false, "Cryogenic EPRA PRV Safety Gate Blocked",
     "Cryogenic EPRA PRV Safety Gate Blocked: Calibrated pressure-relief valve (PRV) test and EPRA cryogenic gas "
     "safety ref are required before tank dispatch.", "Cryo ISO-Tank Dispatched \u2014 ",
     &ntcCount<CryogenicGasIsoTankOrder, &EnergyVault::getCryogenicGasIsoTankOrders>,
     &ntcNewest<CryogenicGasIsoTankOrder, &EnergyVault::getCryogenicGasIsoTankOrders,
                &CryogenicGasIsoTankOrder::cryo_fill_order_number, &CryogenicGasIsoTankOrder::epra_cryo_safety_cert_ref,
                &CryogenicGasIsoTankOrder::prv_relief_valve_and_epra_signed>},
    {"AIR-MRO", "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)", "aircraft_mro_ccheck_orders_",
     &PosPage::openAircraftMroCcheckDialog, "KCAA-LAE-CRS-2026-884", false, "KCAA AMO/MRO Release Gate Blocked",
     "KCAA AMO/MRO Release Gate Blocked: Dual-inspection logbook closure and KCAA Licensed Aircraft Engineer (LAE) CRS "
     "sign-off are required before flight release.", "Aircraft CRS Released \u2014 ",
     &ntcCount<AircraftMroCcheckOrder, &TransportVault::getAircraftMroCcheckOrders>,
     &ntcNewest<AircraftMroCcheckOrder, &TransportVault::getAircraftMroCcheckOrders,
                &AircraftMroCcheckOrder::mro_work_order_number, &AircraftMroCcheckOrder::kcaa_lae_license_cert_ref,
                &AircraftMroCcheckOrder::kcaa_lae_crs_release_signed>},
    {"PLM-OLR", "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)", "edible_oil_refinery_batches_",
     &PosPage::openEdibleOilRefineryDialog, "KEBS-OIL-FFA-2026-622", true, "Edible-Oil Refinery FFA Gate Blocked",
     "Edible-Oil Refinery FFA Gate Blocked: Free Fatty Acid (FFA) titration <= 0.15% and KEBS Vitamin-A fortification "
     "ref are required before tanker dispatch.", "Refined Oil Dispatched \u2014 ",
     &ntcCount<EdibleOilRefineryBatch, &AgroVault::getEdibleOilRefineryBatches>,
     &ntcNewest<EdibleOilRefineryBatch, &AgroVault::getEdibleOilRefineryBatches,
                &EdibleOilRefineryBatch::refinery_batch_number, &EdibleOilRefineryBatch::kebs_fortification_cert_ref,
                &EdibleOilRefineryBatch::free_fatty_acid_percent>},
    {"CLN-RMT", "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)",
     "cleanroom_hepa_validation_jobs_", &PosPage::openCleanroomHepaValidationDialog, "ISO14644-CL7-HEPA-2026-294", true,
     "ISO-14644 Cleanroom Particle Gate Blocked",
     "ISO-14644 Cleanroom Particle Gate Blocked: Airborne 0.5um particle count <= 352,000/m3 and certified cleanroom "
     "validator ref are required before handover.", "Cleanroom Certified \u2014 ",
     &ntcCount<CleanroomHepaValidationJob, &HealthVault::getCleanroomHepaValidationJobs>,
     &ntcNewest<CleanroomHepaValidationJob, &HealthVault::getCleanroomHepaValidationJobs,
                &CleanroomHepaValidationJob::cleanroom_cert_number, &CleanroomHepaValidationJob::iso14644_validator_cert_ref,
                &CleanroomHepaValidationJob::particle_count_per_cubic_meter>},
};

// clang-format on

inline const NtcDesk& ntcDesk(const QString& code)
{
    // The code must match exactly, case included. The reference returned points into the static
    // table, so it stays valid for the whole run.
    for (const NtcDesk& d : kNtcDesks)
        if (code == QLatin1String(d.code))
            return d;
    // qFatal ends the program, so a mistyped code in a row stops the run here and no return value
    // is needed after it.
    qFatal("no desk %s", qPrintable(code));
}

// Runs act on the open dialog. By default a failing QVERIFY or QCOMPARE inside act returns from
// that lambda only, not from the test function around it.
inline void inNtcDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const NtcDesk& desk = ntcDesk(code);
    // The opener is handed over as a function instead of being called here, so that inDeskDialog
    // controls when the dialog opens relative to act.
    inDeskDialog(QString::fromUtf8(desk.title), act, [&f, &desk] { (f.page().*desk.open)(); });
}

// The raw stored text of the desk's list, not its parsed records, so a comparison before and after
// also notices a rewrite that leaves the count alone. It is expected to be empty while nothing has
// been stored.
inline QString ntcStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(ntcDesk(code).key) + PosFixture::kTenant);
}

// The reading box of a measured desk: the last number box of its row.
inline QDoubleSpinBox* ntcReading(QDialog* d)
{
    // A desk with a decimal quantity has two such boxes and the reading is the second; with a
    // whole quantity the reading is the only one. With no box at all the index is -1 and value()
    // yields null.
    return inputs<QDoubleSpinBox>(d).value(inputs<QDoubleSpinBox>(d).size() - 1);
}

// The count or quantity box: a whole box where the desk has one, else its first number box.
inline QAbstractSpinBox* ntcQuantity(QDialog* d)
{
    // The whole box has to be looked for first: on a measured desk with a whole quantity, the
    // first QDoubleSpinBox is the reading, not the quantity.
    if (QSpinBox* whole = inputs<QSpinBox>(d).value(0))
        return whole;
    return inputs<QDoubleSpinBox>(d).value(0);
}

// Casts back to the concrete box because QAbstractSpinBox has no setValue. For a whole box the
// value is cut, not rounded: 2.9 would set 2.
inline void ntcSetQuantity(QDialog* d, double value)
{
    if (auto* whole = qobject_cast<QSpinBox*>(ntcQuantity(d)))
        whole->setValue(int(value));
    else
        qobject_cast<QDoubleSpinBox*>(ntcQuantity(d))->setValue(value);
}

// The evidence given: the cleared sign-off chosen, or the reading typed (below 0: left unset).
inline void ntcGiveEvidence(QDialog* d, const NtcDesk& desk, double reading)
{
    // On a selector desk the reading is ignored, so callers can pass any number there.
    if (desk.measured)
        measure(ntcReading(d), reading);
    else
        inputs<QComboBox>(d)[0]->setCurrentIndex(0);
}

// What the form holds, left to right: each line edit's text, each box's text, each list's choice.
inline QStringList ntcForm(QDialog* d)
{
    // Meant for comparing two snapshots of the same dialog. The entries are grouped by kind of
    // input: line edits, then number boxes, then selectors.
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    // The text is taken rather than the value because only the text tells an unset reading from a
    // typed number.
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d))
        out << box->text();
    for (QComboBox* list : inputs<QComboBox>(d))
        out << list->currentText();
    return out;
}

// The five cells of a row.
inline QStringList ntcRow(QTableView* t, int row = 0)
{
    QStringList out;
    // Goes by the table's own column count, so comparing the result with a fixed list also checks
    // how many columns there are.
    for (int c = 0; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

// The reading a measured desk's worked example types: its family's sample reading.
inline double ntcStartingReading(const NtcDesk& desk)
{
    const QString code = QString::fromUtf8(desk.code);
    // Each value passes its desk's gate: 16.4 against at least 12.0 bar, 0.02 against at most 0.05
    // ppb, 0.08 against at most 0.15%, and 124000 against at most 352,000. The last one is also
    // what selector desks get, where ntcGiveEvidence ignores it.
    return code == QLatin1String("GEO-STM")   ? 16.4
           : code == QLatin1String("CML-DTR") ? 0.02
           : code == QLatin1String("PLM-OLR") ? 0.08
                                              : 124000;
}

// Compared with the box's text(), since a QDoubleSpinBox has a number as its value even while it
// shows this.
inline const QString kNtcNotMeasured = QStringLiteral("\u2014 not measured \u2014");

inline void eachDeskOpensWithItsEvidenceUnset_columns()
{
    // Rows stream their values in the order the columns are added, while QFETCH finds them by name
    // and type. Moving a column therefore means reordering the values in each row.
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("quantity");      // its text as it opens
    QTest::addColumn<QList<double>>("range");   // the quantity's minimum, maximum
    QTest::addColumn<QStringList>("evidence");  // the selector's items, or the reading's label and suffix
    QTest::addColumn<QList<double>>("reading"); // maximum, decimals, step (none: a selector)
    QTest::addColumn<QString>("action");
}

// Checks the untouched dialog, with nothing typed or pressed. The part after the selector block is
// reached by measured desks only.
inline void eachDeskOpensWithItsEvidenceUnset()
{
    QFETCH(QString, desk);
    QFETCH(QString, client);
    QFETCH(QString, quantity);
    QFETCH(QList<double>, range);
    QFETCH(QStringList, evidence);
    QFETCH(QList<double>, reading);
    QFETCH(QString, action);
    PosFixture f;
    QVERIFY(f.open());
    const NtcDesk& desk0 = ntcDesk(desk);
    inNtcDesk(f, desk, [&](QDialog* d) {
        const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
        // Exactly two line edits, client first and reference second; the other cases rely on this
        // order when they index into them.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->text(), QString());
        QCOMPARE(texts[0]->placeholderText(), client);
        QCOMPARE(texts[1]->text(), QString());
        QCOMPARE(texts[1]->placeholderText(), QString::fromUtf8(desk0.sample));
        QAbstractSpinBox* count = ntcQuantity(d);
        // text() includes a spin box's prefix and suffix, so the row's quantity must carry them
        // too.
        QCOMPARE(count->text(), quantity);
        // Minimum and maximum exist only on the concrete box types, hence the two branches. The
        // outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        if (auto* whole = qobject_cast<QSpinBox*>(count))
            QCOMPARE((QList<double>{double(whole->minimum()), double(whole->maximum())}), range);
        else
            QCOMPARE((QList<double>{qobject_cast<QDoubleSpinBox*>(count)->minimum(),
                                    qobject_cast<QDoubleSpinBox*>(count)->maximum()}),
                     range);
        QCOMPARE(primaryButton(d)->text(), action);
        if (!desk0.measured) {
            QComboBox* selector = inputs<QComboBox>(d).value(0);
            QVERIFY(selector);
            QStringList items;
            for (int i = 0; i < selector->count(); ++i)
                items << selector->itemText(i);
            QCOMPARE(items, evidence);
            // Item 1 is the blocking one, so a clerk who leaves the selector alone is refused.
            QCOMPARE(selector->currentIndex(), 1);
            return;
        }
        // A measured desk shows no selector, so the reading is its only evidence.
        QVERIFY(inputs<QComboBox>(d).isEmpty());
        QDoubleSpinBox* box = ntcReading(d);
        QCOMPARE(box->text(), kNtcNotMeasured);
        // The unset text just compared carries no suffix, so the unit has to be checked
        // separately.
        QCOMPARE(box->suffix(), evidence[1]);
        QCOMPARE((QList<double>{box->maximum(), double(box->decimals()), box->singleStep()}), reading);
        // The label is searched among all labels of the dialog and matched by its beginning, so
        // text that follows the name does not matter.
        bool labelled = false;
        for (QLabel* label : d->findChildren<QLabel*>())
            labelled = labelled || label->text().startsWith(evidence[0]);
        QVERIFY2(labelled, qPrintable(evidence[0]));
    });
}
// The amount must be written as "KES " followed by moneyText without decimals, because it is
// compared both with the register cell and with the receipt's total.
inline void eachDeskBillsItsWorkedAmount_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<double>("quantity"); // below 0: as it opens
    QTest::addColumn<double>("reading");  // measured desks: typed
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("evidenceCell");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("stored"); // the evidence as the record holds it
}

// Follows one sale from the typed form to the toast, the register row, the stored record and the
// receipt document, and then checks what the form keeps.
inline void eachDeskBillsItsWorkedAmount()
{
    QFETCH(QString, desk);
    QFETCH(double, quantity);
    QFETCH(double, reading);
    QFETCH(QString, described);
    QFETCH(QString, evidenceCell);
    QFETCH(QString, amount);
    QFETCH(QString, method);
    QFETCH(QString, stored);
    PosFixture f;
    QVERIFY(f.open());
    const NtcDesk& desk0 = ntcDesk(desk);
    // Padded on both sides on purpose: the record must hold the bare sample, while the input must
    // keep the spaces after billing.
    const QString typed = QStringLiteral("  ") + QString::fromUtf8(desk0.sample) + QStringLiteral(" ");
    inNtcDesk(f, desk, [&](QDialog* d) {
        const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
        texts[0]->setText(QStringLiteral("  Kenyatta National Hospital "));
        texts[1]->setText(typed);
        if (quantity >= 0)
            ntcSetQuantity(d, quantity);
        ntcGiveEvidence(d, desk0, reading);
        // Read before the press, as the quantity has to survive billing unchanged.
        const QString quantityShown = ntcQuantity(d)->text();
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        // Comes before newest(), which needs at least one record to read.
        QCOMPARE(desk0.count(f.whole()), 1);
        const NtcNewest r = desk0.newest(f.whole());
        const QString number = QString::fromUtf8(desk0.code) + QStringLiteral("-0001");
        QCOMPARE(r.number, number);
        QVERIFY(r.receipt.startsWith(QStringLiteral("RCP-")));
        QCOMPARE(toast, (QStringList{QString::fromUtf8(desk0.doneTitle) + number, "Receipt " + r.receipt + receiptNotPrinted()}));
        // The five cells are the number, client with description, evidence, amount, and a tick
        // with the receipt number. The client's surrounding spaces must be gone.
        QCOMPARE(ntcRow(registerTable(d)),
                 (QStringList{number, QStringLiteral("Kenyatta National Hospital \u00B7 ") + described,
                              evidenceCell, amount, "\u2713 " + r.receipt}));
        QCOMPARE(r.reference, QString::fromUtf8(desk0.sample));
        QCOMPARE(r.evidence, stored);
        FinancialDocument receipt;
        // Looks the receipt up by the number held in the record, which proves that the two are
        // linked and not merely both present.
        QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), r.receipt, &receipt));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, method);
        QCOMPARE(QStringLiteral("KES ") + moneyText(receipt.grand_total, {.decimals = 0}), amount);
        // Only the client emptied; the evidence unset again for the next record.
        QCOMPARE(texts[0]->text(), QString());
        QCOMPARE(texts[1]->text(), typed);
        QCOMPARE(ntcQuantity(d)->text(), quantityShown);
        if (desk0.measured)
            QCOMPARE(ntcReading(d)->text(), kNtcNotMeasured);
        else
            QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), 1);
    });
}
// One column serves both outcomes: a filled cell is the evidence text expected in the register, an
// empty one means the reading must be refused.
inline void aReadingPassesAtItsBound_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<double>("reading");
    QTest::addColumn<QString>("cell"); // empty: refused with the gate's text
}

// For measured desks only, because it types into the reading box. At GEO-STM, whose gate asks for
// at least 12.0, a reading of 12.0 belongs to the passing side and 11.9 to the refused side.
inline void aReadingPassesAtItsBound()
{
    QFETCH(QString, desk);
    QFETCH(double, reading);
    QFETCH(QString, cell);
    PosFixture f;
    QVERIFY(f.open());
    const NtcDesk& desk0 = ntcDesk(desk);
    inNtcDesk(f, desk, [&](QDialog* d) {
        // A reference of the clerk's own, not the sample the input shows.
        const QString reference = QString::fromUtf8(desk0.code) + QStringLiteral("-ENG-0042");
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Olkaria Power"));
        inputs<QLineEdit>(d)[1]->setText(reference);
        measure(ntcReading(d), reading);
        const QStringList toast = press(d);
        if (cell.isEmpty()) {
            QCOMPARE(toast, (QStringList{desk0.refusedTitle, desk0.gate}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(desk0.count(f.whole()), 0);
            QCOMPARE(rowCount(registerTable(d)), 0);
            // A refused reading stays in its box, unlike a billed one, which is unset.
            // QDoubleSpinBox rounds to its decimals, so a row's reading must not have more
            // decimals than the box.
            QCOMPARE(ntcReading(d)->value(), reading);
            return;
        }
        QCOMPARE(toast.value(0), QString::fromUtf8(desk0.doneTitle) + QString::fromUtf8(desk0.code) + "-0001");
        // Formatted as in ntcNewest, so both sides print alike: a reading of 12.0 is expected as
        // "12".
        QCOMPARE(desk0.newest(f.whole()).evidence, QString::number(reading));
        QCOMPARE(desk0.newest(f.whole()).reference, reference);
        QCOMPARE(cellText(registerTable(d), 0, 2), cell);
    });
}
inline void aReadingLeftUnsetIsRefused_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<double>("reading"); // the desk's starting reading, typed
    QTest::addColumn<QString>("label");
}

// Presses three times: refused while unset, billed once the reading is typed, refused again
// because billing unset it. This shows that one measurement cannot serve two records.
inline void aReadingLeftUnsetIsRefused()
{
    QFETCH(QString, desk);
    QFETCH(double, reading);
    QFETCH(QString, label);
    PosFixture f;
    QVERIFY(f.open());
    const NtcDesk& desk0 = ntcDesk(desk);
    // An unset reading has its own toast, different from the gate's refusal; the label from the
    // row completes its sentence.
    const QStringList unset{"Not Measured", "Enter the measured " + label + "; nothing was saved."};
    inNtcDesk(f, desk, [&](QDialog* d) {
        QDoubleSpinBox* box = ntcReading(d);
        QCOMPARE(box->text(), kNtcNotMeasured);
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Kapa Oil Refineries"));
        inputs<QLineEdit>(d)[1]->setText(QString::fromUtf8(desk0.sample));
        // Taken after the client and reference are typed and before the press, so the later
        // comparison shows that the refusal cleared nothing.
        const QStringList form = ntcForm(d);
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QCOMPARE(press(d), unset);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(changed.count(), 0);
        // Nothing was billed before in this fixture, so even an empty list written to the store
        // would show here.
        QCOMPARE(ntcStored(f, desk), QString());
        QCOMPARE(ntcForm(d), form);

        // Only the reading is added to the same form, so the success that follows shows it was the
        // one thing missing.
        measure(box, reading);
        QCOMPARE(press(d).value(0), QString::fromUtf8(desk0.doneTitle) + QString::fromUtf8(desk0.code) + "-0001");
        QCOMPARE(box->text(), kNtcNotMeasured);
        // Billing empties the client, so it is typed again; with the reference still in place, the
        // missing reading is what causes the refusal.
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Bidco Africa"));
        QCOMPARE(press(d), unset);
        QCOMPARE(desk0.count(f.whole()), 1);
    });
}
// Adds the rows of a single desk, given by its position in kNtcDesks: 0 is NUC-MED and gets two
// rows, 1 is GEO-STM and gets one. Reordering the table changes which desk an index means, and an
// index outside it adds no rows.
inline void aRefusalChangesNothing_rowsOf1(int only)
{
    for (const NtcDesk& desk : kNtcDesks) {
        // The position comes from the element's address, so the loop has to go by reference; a
        // copy would not lie inside the array.
        if (&desk - kNtcDesks != only)
            continue;
        const QString code = QString::fromUtf8(desk.code);
        // The reference is three spaces, not an empty string, so the desk has to trim it before
        // judging it. The evidence is given, which leaves the reference as the sole reason to
        // refuse.
        QTest::newRow(qPrintable(code + ", the reference emptied"))
            << code << "Kenya Power" << "   " << true << QString();
        // Selector desks only: a measured desk without its reading answers with the "Not Measured"
        // toast, not with the gate text expected here.
        if (!desk.measured)
            QTest::newRow(qPrintable(code + ", the blocking item"))
                << code << "Kenya Power" << QString::fromUtf8(desk.sample) << false << QString();
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("evidence"); // the cleared item chosen, or the starting reading typed
    QTest::addColumn<QString>("text");  // empty: the desk's gate text
}

// Bills one valid record, then presses a form that must be refused, and compares the store,
// signals, register and inputs from just before and just after that second press.
inline void aRefusalChangesNothing()
{
    QFETCH(QString, desk);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(bool, evidence);
    QFETCH(QString, text);
    PosFixture f;
    QVERIFY(f.open());
    const NtcDesk& desk0 = ntcDesk(desk);
    const QString tenant = PosFixture::kTenant;
    // One record billed first, so that a refill would show.
    inNtcDesk(f, desk, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Aga Khan Hospital"));
        inputs<QLineEdit>(d)[1]->setText(QString::fromUtf8(desk0.sample));
        ntcGiveEvidence(d, desk0, ntcStartingReading(desk0));
        QVERIFY(!press(d).value(0).contains(QStringLiteral("Blocked")));

        // The first sale has unset the evidence, so a row with evidence false needs no further
        // step to be at the blocking item.
        inputs<QLineEdit>(d)[0]->setText(client);
        inputs<QLineEdit>(d)[1]->setText(reference);
        if (evidence)
            ntcGiveEvidence(d, desk0, ntcStartingReading(desk0));
        // The snapshots and spies start here, after the first sale and the second filling, so that
        // they record the refused press alone.
        const QStringList form = ntcForm(d);
        QTableView* t = registerTable(d);
        const QString before = ntcStored(f, desk);
        const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
        const int audited = int(f.store().getSecurityAuditLog(tenant, 100).size());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        // A refill from the same single record would leave the row count at 1; only the model's
        // reset signal gives it away.
        QSignalSpy reset(t->model(), &QAbstractItemModel::modelReset);
        QCOMPARE(press(d), (QStringList{desk0.refusedTitle, text.isEmpty() ? QString::fromUtf8(desk0.gate) : text}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(ntcStored(f, desk), before);
        QCOMPARE(changed.count(), 0);
        // Together with the audit count below, this shows that a refusal leaves neither a receipt
        // nor a log entry behind.
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
        QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 100).size()), audited);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(ntcForm(d), form);
    });
}
// The stored column is one record as a JSON object, without the list around it; the test adds
// that.
inline void theRegisterMarksTheStoredRecord_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("cells"); // columns 2 to 4
}

// Writes the record straight into the store, past the form and its gate, so that the register can
// also be checked on records the form would refuse.
inline void theRegisterMarksTheStoredRecord()
{
    QFETCH(QString, desk);
    QFETCH(QString, stored);
    QFETCH(QStringList, cells);
    PosFixture f;
    QVERIFY(f.open());
    QJsonParseError parsed;
    // Malformed text would give an empty object here without any failure, hence the check of the
    // parse error before anything is stored.
    const QJsonObject record = QJsonDocument::fromJson(stored.toUtf8(), &parsed).object();
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    // The store holds a list, so the object is wrapped in an array: {"a":1} is saved as [{"a":1}].
    // This must happen before the dialog opens, as nothing tells an open register to reload.
    QVERIFY(f.store().setSecret(QString::fromUtf8(ntcDesk(desk).key) + PosFixture::kTenant,
                                QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact))));
    inNtcDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        // Drops the number and client cells, leaving the evidence, amount and receipt cells in
        // that order.
        QCOMPARE(ntcRow(t).mid(2), cells);
    });
}
} // namespace zuvenika::test::reading_gate_cases
