#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The fibre, IVF, transformer, hearing-aid, satellite, PCR, crane, SOC and wind-turbine desks of the
// sale screen on the real page and store: each row opens with its evidence unset (the sign-off on
// its blocking choice, the reference empty under the sample it stands for, the reading
// "— not measured —"), bills its worked amount once the evidence is given, leaves each record with
// the evidence the clerk chose or typed, refuses what the store refuses without changing anything,
// and marks every stored record as it stands.
#include "../PosFixture.h"
#include "../../industry/IndustryDialogDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::measured_gate_cases {

// A desk by its code: how it opens, its stored list, its texts and the members its row fills.
struct FttDesk
{
    const char* code;
    const char* title;
    void (PosPage::*open)();
    const char* key;
    const char* doneTitle;
    const char* refusedTitle;
    const char* gate;
    const char* clientMessage;
    const char* sample; // the reference the row shows before one is typed
    const char* method;
    const char* referenceKey;
    const char* evidenceKey; // the sign-off flag, or the measured value
    const char* quantityKey;
    const char* measuredLabel = nullptr; // none: a sign-off selector
    double measuredStart = 0;            // the reading the worked example types
};

// clang-format off
inline const FttDesk kFttDesks[] = {
    {"FBR-OSP", "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)",
     &PosPage::openFiberOpticOspDialog, "fiber_optic_osp_link_jobs_", "Fiber Link Accepted \u2014 ",
     "Fiber OTDR Attenuation Gate Blocked",
     "Fiber OTDR Attenuation Gate Blocked: Optical loss (<= 0.35 dB/km) and CAK right-of-way handover reference are "
     "required before acceptance.",
     "Enter telco/ISP client and valid per-meter fiber trenching rate.", "CAK-OSP-OTDR-2026-519", "Bank Transfer",
     "cak_row_handover_ref", "otdr_attenuation_db_per_km", "trenched_meters", "OTDR Attenuation", 0.22},
    {"IVF-CLN", "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)",
     &PosPage::openIvfFertilityLabDialog, "ivf_fertility_cycle_cases_", "IVF Cycle Settled \u2014 ",
     "IVF Embryology Double-Witness Gate Blocked",
     "IVF Embryology Double-Witness Gate Blocked: Signed patient consent and dual-embryologist chain-of-witness log "
     "reference are required.",
     "Enter patient couple/panel and valid IVF cycle rate.", "KMPDC-IVF-WIT-2026-208", "M-Pesa",
     "kmpdc_witness_log_ref", "double_witness_and_consent_signed", "cycles_billed"},
    {"TRF-HVT", "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)",
     &PosPage::openHvTransformerOilDialog, "hv_transformer_service_jobs_", "Transformer Energized \u2014 ",
     "HV Transformer Dielectric BDV Gate Blocked",
     "HV Transformer Dielectric BDV Gate Blocked: Oil breakdown voltage (>= 60.0 kV) and EPRA engineer sign-off "
     "reference are required before re-energizing.",
     "Enter utility/substation client and valid transformer oil filtration rate.", "EPRA-HV-BDV-2026-441",
     "Bank Transfer", "epra_substation_sign_off_ref", "dielectric_breakdown_kv", "oil_liters_filtered",
     "Breakdown Voltage", 68.5},
    {"AUD-HRG", "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)",
     &PosPage::openAudiologyHearingAidDialog, "audiology_hearing_aid_orders_", "Hearing Aids Dispensed \u2014 ",
     "Audiology Calibration Gate Blocked",
     "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist sign-off are "
     "required before dispensing.",
     "Enter patient/ENT clinic name and valid hearing-aid dispensing rate.", "KMPDC-AUD-CLIN-2026-418", "M-Pesa",
     "audiologist_reg_ref", "calibrated_audiogram_signed", "devices_dispensed"},
    {"SAT-LNK", "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)",
     &PosPage::openVsatSatelliteLinkDialog, "vsat_satellite_backhaul_jobs_", "VSAT Link Commissioned \u2014 ",
     "VSAT RF Link-Margin Gate Blocked",
     "VSAT RF Link-Margin Gate Blocked: Minimum 6.0 dB RF link margin and CAK frequency license reference are "
     "required before site handover.",
     "Enter enterprise/site client and valid VSAT terminal installation rate.", "CAK-VSAT-RF-2026-774",
     "Bank Transfer", "cak_frequency_license_ref", "rf_link_margin_db", "terminals_installed", "RF Link Margin", 8.4},
    {"PCR-LAB", "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)",
     &PosPage::openPathologyPcrLabDialog, "pathology_pcr_lab_batches_", "PCR Batch Released \u2014 ",
     "ISO-15189 Pathologist Release Gate Blocked",
     "ISO-15189 Pathologist Release Gate Blocked: Passed ISO-15189 QC run control and consultant pathologist "
     "sign-off are required before report release.",
     "Enter referring hospital/clinic and valid molecular PCR batch fee.", "KMPDC-PATH-ISO15189-2026-311", "M-Pesa",
     "consultant_pathologist_ref", "iso15189_control_and_path_signed", "specimens_tested"},
    {"CRN-LFT", "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)", &PosPage::openHeavyCraneHireDialog,
     "heavy_crane_rigging_jobs_", "Heavy Crane Dispatched \u2014 ", "DOSH Heavy-Lift Gate Blocked",
     "DOSH Heavy-Lift Gate Blocked: Signed DOSH lifting-gear inspection certificate and certified lift plan are "
     "required before rigging.",
     "Enter contractor/port client and valid heavy-crane hire rate.", "DOSH-LFT-100T-2026-502", "Bank Transfer",
     "dosh_lifting_gear_cert_ref", "dosh_load_cert_and_lift_plan_signed", "boom_hours_hired"},
    {"CYB-SOC", "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)",
     &PosPage::openCyberSocPentestDialog, "cyber_soc_pentest_retainers_", "Cyber SOC Cleared \u2014 ",
     "Cyber SOC & Red-Team Gate Blocked",
     "Cyber SOC & Red-Team Gate Blocked: Signed Rules-of-Engagement (RoE), zero-critical-finding clearance, and lead "
     "pentester cert ref are required before sign-off.",
     "Enter enterprise/bank client and valid SOC retainer rate.", "OSCP-CREST-SOC-2026-409", "Bank Transfer",
     "lead_pentester_cert_ref", "roe_and_zero_critical_cleared", "endpoints_monitored"},
    {"WND-TRB", "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)",
     &PosPage::openWindTurbineMaintenanceDialog, "wind_turbine_maintenance_jobs_", "Wind Turbine Energized \u2014 ",
     "Wind Turbine GWO Torque Gate Blocked",
     "Wind Turbine GWO Torque Gate Blocked: GWO rope-access safety sign-off, calibrated nacelle bolt-torque log, and "
     "lead tech cert ref are required before re-energizing.",
     "Enter wind farm operator client and valid turbine service fee.", "GWO-TRQ-LTW-2026-582", "Bank Transfer",
     "gwo_lead_technician_cert_ref", "gwo_safety_and_torque_cal_signed", "turbines_serviced"},
};

// clang-format on

inline const FttDesk& fttDesk(const QString& code)
{
    for (const FttDesk& d : kFttDesks)
        if (code == QLatin1String(d.code))
            return d;
    qFatal("no desk %s", qPrintable(code));
}

inline bool fttMeasured(const FttDesk& desk)
{
    return desk.measuredLabel != nullptr;
}

inline void inFttDesk(PosFixture& f, const FttDesk& desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(desk.title), act, [&f, &desk] { (f.page().*desk.open)(); });
}

inline const QString kFttUnmeasured = QStringLiteral("\u2014 not measured \u2014");

// The row as the worked examples fill it: the client and the sample reference typed (with blanks
// about them), the cleared choice, the reading typed at `reading` (below 0: left unset).
inline void fttFillPassing(QDialog* d, const FttDesk& desk, double reading, const QString& reference = QString())
{
    inputs<QLineEdit>(d)[0]->setText(QStringLiteral("  Rift Valley Client Ltd  "));
    inputs<QLineEdit>(d)[1]->setText(
        QStringLiteral(" %1 ").arg(reference.isEmpty() ? QString::fromUtf8(desk.sample) : reference));
    if (fttMeasured(desk))
        measure(readingBox(d), reading);
    else
        inputs<QComboBox>(d)[0]->setCurrentIndex(0);
}

inline QJsonArray fttStored(PosFixture& f, const FttDesk& desk)
{
    return QJsonDocument::fromJson(f.store().getSecret(QString::fromUtf8(desk.key) + PosFixture::kTenant).toUtf8())
        .array();
}

inline QString fttStoredText(PosFixture& f, const FttDesk& desk)
{
    return f.store().getSecret(QString::fromUtf8(desk.key) + PosFixture::kTenant);
}

inline FinancialDocument fttReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument doc;
    f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &doc);
    return doc;
}

inline QStringList fttCodes()
{
    QStringList out;
    for (const FttDesk& d : kFttDesks)
        out << QString::fromUtf8(d.code);
    return out;
}

inline void theRowOpensWithItsEvidenceUnset_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("clientHint");
    QTest::addColumn<QStringList>("choices"); // empty: a measured desk
    QTest::addColumn<QStringList>("quantityBox"); // minimum, maximum, decimals, as shown
}

inline void theRowOpensWithItsEvidenceUnset()
{
    QFETCH(QString, code);
    QFETCH(QString, clientHint);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, quantityBox);
    const FttDesk& desk = fttDesk(code);
    PosFixture f;
    QVERIFY(f.open());
    inFttDesk(f, desk, [&](QDialog* d) {
        const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->text(), QString());
        QCOMPARE(texts[0]->placeholderText(), clientHint);
        QCOMPARE(texts[1]->text(), QString());
        QCOMPARE(texts[1]->placeholderText(), QString::fromUtf8(desk.sample));
        // The ways of paying under the row, the desk's own method first and chosen; the
        // sign-off selector, when there is one, in the row.
        const QList<QComboBox*> lists = inputs<QComboBox>(d);
        QComboBox* pay = payList(d);
        QVERIFY(pay);
        QCOMPARE(pay->itemText(0), QString::fromUtf8(desk.method));
        QCOMPARE(pay->currentIndex(), 0);
        QCOMPARE(pay->count(), 4);
        QStringList shown;
        for (int i = 0; lists.size() == 1 && i < lists[0]->count(); ++i)
            shown << lists[0]->itemText(i);
        QCOMPARE(shown, choices);
        if (!choices.isEmpty())
            QCOMPARE(lists[0]->currentIndex(), 1);
        const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
        QCOMPARE(boxes.size(), choices.isEmpty() ? 2 : 1);
        QStringList quantity;
        if (auto* whole = qobject_cast<QSpinBox*>(boxes[0]))
            quantity << QString::number(whole->minimum()) << QString::number(whole->maximum()) << "0";
        else if (auto* number = qobject_cast<QDoubleSpinBox*>(boxes[0]))
            quantity << QString::number(number->minimum()) << QString::number(number->maximum())
                     << QString::number(number->decimals());
        quantity << boxes[0]->text();
        QCOMPARE(quantity, quantityBox);
        QCOMPARE(primaryButton(d)->objectName(), QStringLiteral("PrimaryBtn"));
    });
}
inline void eachReadingIsEnteredByTheClerk_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("range"); // lowest, highest, step, as typed at the worked value
}

inline void eachReadingIsEnteredByTheClerk()
{
    QFETCH(QString, code);
    QFETCH(QStringList, range);
    const FttDesk& desk = fttDesk(code);
    PosFixture f;
    QVERIFY(f.open());
    inFttDesk(f, desk, [&](QDialog* d) {
        QDoubleSpinBox* reading = readingBox(d);
        QVERIFY(reading);
        QCOMPARE(reading->text(), kFttUnmeasured);
        // Its label, as the row shows it beside the box.
        QStringList labels;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisibleTo(d) && !registerTable(d)->isAncestorOf(l) && !l->text().isEmpty())
                labels << l->text();
        QVERIFY2(labels.contains(QString::fromUtf8(desk.measuredLabel)), qPrintable(labels.join(u'|')));
        fttFillPassing(d, desk, -1);
        const QStringList form = rowAsShown(d);
        QCOMPARE(press(d), (QStringList{"Not Measured", QStringLiteral("Enter the measured %1; nothing was saved.")
                                                            .arg(QString::fromUtf8(desk.measuredLabel))}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(fttStoredText(f, desk), QString());
        QCOMPARE(rowAsShown(d), form);

        reading->setValue(reading->maximum() + 1);
        QCOMPARE(reading->value(), range[1].toDouble());
        reading->setValue(desk.measuredStart);
        QCOMPARE(QStringList({QString::number(reading->minimum() + reading->singleStep()),
                              QString::number(reading->maximum()), QString::number(reading->singleStep()),
                              reading->text()}),
                 range);
        const QStringList done = press(d);
        QVERIFY2(done.value(0).startsWith(QString::fromUtf8(desk.doneTitle)), qPrintable(done.join(u'|')));
        QCOMPARE(fttStored(f, desk).size(), 1);
        QCOMPARE(fttStored(f, desk)[0].toObject().value(QString::fromUtf8(desk.evidenceKey)).toDouble(),
                 desk.measuredStart);
        QCOMPARE(reading->text(), kFttUnmeasured);
    });
}
inline void theWorkedExamplesBill_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("quantity"); // below 0: as the row opens
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("storedQuantity");
    QTest::addColumn<QString>("reference"); // empty: the sample typed
}

inline void theWorkedExamplesBill()
{
    QFETCH(QString, code);
    QFETCH(double, quantity);
    QFETCH(QString, evidence);
    QFETCH(QString, amount);
    QFETCH(double, storedQuantity);
    QFETCH(QString, reference);
    const FttDesk& desk = fttDesk(code);
    const QString typed = reference.isEmpty() ? QString::fromUtf8(desk.sample) : reference;
    PosFixture f;
    QVERIFY(f.open());
    inFttDesk(f, desk, [&](QDialog* d) {
        fttFillPassing(d, desk, desk.measuredStart, reference);
        if (quantity >= 0)
            setNumberBox(inputs<QAbstractSpinBox>(d)[0], quantity);
        const QString quantityShown = inputs<QAbstractSpinBox>(d)[0]->text();
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        const QString number = code + QStringLiteral("-0001");
        QCOMPARE(cellText(t, 0, 0), number);
        QVERIFY2(cellText(t, 0, 1).startsWith(QStringLiteral("Rift Valley Client Ltd \u00B7 ")),
                 qPrintable(cellText(t, 0, 1)));
        QCOMPARE(cellText(t, 0, 2), evidence);
        QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES ") + amount);
        const QString receipt = cellText(t, 0, 4).mid(2);
        QVERIFY2(cellText(t, 0, 4).startsWith(QStringLiteral("\u2713 RCP-")), qPrintable(cellText(t, 0, 4)));
        QCOMPARE(toast, (QStringList{QString::fromUtf8(desk.doneTitle) + number, QStringLiteral("Receipt ") + receipt + receiptNotPrinted()}));

        const FinancialDocument paid = fttReceipt(f, receipt);
        QCOMPARE(paid.doc_type, QStringLiteral("receipt"));
        QCOMPARE(paid.status, QStringLiteral("paid"));
        QCOMPARE(paid.payment_method, QString::fromUtf8(desk.method));
        QCOMPARE(paid.customer_name, QStringLiteral("Rift Valley Client Ltd"));
        QCOMPARE(QString::number(paid.grand_total, 'f', 0), QString(amount).remove(u','));

        const QJsonObject stored = fttStored(f, desk)[0].toObject();
        QCOMPARE(stored.value(QString::fromUtf8(desk.referenceKey)).toString(), typed);
        QCOMPARE(stored.value(QString::fromUtf8(desk.quantityKey)).toDouble(), storedQuantity);
        if (fttMeasured(desk))
            QCOMPARE(stored.value(QString::fromUtf8(desk.evidenceKey)).toDouble(), desk.measuredStart);
        else
            QCOMPARE(stored.value(QString::fromUtf8(desk.evidenceKey)), QJsonValue(true));

        QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
        QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral(" %1 ").arg(typed));
        QCOMPARE(inputs<QAbstractSpinBox>(d)[0]->text(), quantityShown);
        if (fttMeasured(desk))
            QCOMPARE(readingBox(d)->text(), kFttUnmeasured);
        else
            QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), 1);
    });
}
inline void readingsAtTheirBounds_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("reading");
    QTest::addColumn<QString>("cell"); // empty: refused
}

inline void readingsAtTheirBounds()
{
    QFETCH(QString, code);
    QFETCH(double, reading);
    QFETCH(QString, cell);
    const FttDesk& desk = fttDesk(code);
    PosFixture f;
    QVERIFY(f.open());
    inFttDesk(f, desk, [&](QDialog* d) {
        fttFillPassing(d, desk, reading);
        const QStringList toast = press(d);
        if (cell.isEmpty()) {
            QCOMPARE(toast, (QStringList{QString::fromUtf8(desk.refusedTitle), QString::fromUtf8(desk.gate)}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(fttStoredText(f, desk), QString());
            QCOMPARE(rowCount(registerTable(d)), 0);
            return;
        }
        QVERIFY2(toast.value(0).startsWith(QString::fromUtf8(desk.doneTitle)), qPrintable(toast.join(u'|')));
        QCOMPARE(cellText(registerTable(d), 0, 2), cell);
        QCOMPARE(fttStored(f, desk)[0].toObject().value(QString::fromUtf8(desk.evidenceKey)).toDouble(), reading);
    });
}
inline void aRefusalChangesNothing_rowsOf1(const char* only)
{
    for (const QString& code : fttCodes()) {
        if (code != QLatin1String(only))
            continue;
        const bool measured = fttMeasured(fttDesk(code));
        const QString sample = QString::fromUtf8(fttDesk(code).sample);
        QTest::newRow(qPrintable(code + " a client alone"))
            << code << "Kisumu Client" << "" << false << (measured ? "unmeasured" : "gate");
        QTest::newRow(qPrintable(code + " the reference emptied"))
            << code << "Kisumu Client" << "   " << true << "gate";
        QTest::newRow(qPrintable(code + " a client of blanks")) << code << "   " << sample << true << "client";
        if (measured)
            QTest::newRow(qPrintable(code + " the reading left unset"))
                << code << "Kisumu Client" << sample << false << "unmeasured";
        else
            QTest::newRow(qPrintable(code + " the blocking choice"))
                << code << "Kisumu Client" << sample << false << "gate";
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("cleared");   // the cleared choice, or the reading typed
    QTest::addColumn<QString>("refusal"); // "gate", "client" or "unmeasured"
}

inline void aRefusalChangesNothing()
{
    QFETCH(QString, code);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(bool, cleared);
    QFETCH(QString, refusal);
    const FttDesk& desk = fttDesk(code);
    const QString tenant = PosFixture::kTenant;
    PosFixture f;
    QVERIFY(f.open());
    inFttDesk(f, desk, [&](QDialog* d) {
        fttFillPassing(d, desk, desk.measuredStart);
        QVERIFY(!press(d).isEmpty());
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);

        inputs<QLineEdit>(d)[0]->setText(client);
        inputs<QLineEdit>(d)[1]->setText(reference);
        if (cleared && fttMeasured(desk))
            readingBox(d)->setValue(desk.measuredStart);
        else if (cleared)
            inputs<QComboBox>(d)[0]->setCurrentIndex(0);
        const RefusalWitness witness(f.store(), tenant, QString::fromUtf8(desk.key), d);
        const QStringList expected =
            refusal == QLatin1String("unmeasured")
                ? QStringList{"Not Measured", QStringLiteral("Enter the measured %1; nothing was saved.")
                                                  .arg(QString::fromUtf8(desk.measuredLabel))}
                : QStringList{QString::fromUtf8(desk.refusedTitle),
                              QString::fromUtf8(refusal == QLatin1String("gate") ? desk.gate : desk.clientMessage)};
        QCOMPARE(press(d), expected);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(witness.changes(), QStringList());
    });
}
inline void theRegisterShowsTheStoredRecord_columns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("cells");
}

inline void theRegisterShowsTheStoredRecord()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    QFETCH(QStringList, cells);
    const FttDesk& desk = fttDesk(code);
    PosFixture f;
    QVERIFY(f.open());
    QJsonParseError parsed;
    const QJsonObject record = QJsonDocument::fromJson(stored.toUtf8(), &parsed).object();
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    QVERIFY(f.store().setSecret(QString::fromUtf8(desk.key) + PosFixture::kTenant,
                                QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact))));
    inFttDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), code + QStringLiteral("-0007"));
        QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
    });
}
} // namespace zuvenika::test::measured_gate_cases
