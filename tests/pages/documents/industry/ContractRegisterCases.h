#pragma once
// The contractor certificate, quarry dispatch, colocation and site dosing registers on the real
// documents page: what the form's defaults store and show, the refusals that keep the form and
// store nothing, the uptime credit at its target, and the retention released on the completion
// certificate entered at the row.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace contract_register_cases {
enum CqcdRegister { CqcdIpc, CqcdQuarry, CqcdColo, CqcdDosing };

struct CqcdInfo
{
    const char* title;
    void (DocumentsPage::*open)();
    const char* prefix;
};

const CqcdInfo kCqcdRegisters[] = {
    {"Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
     &DocumentsPage::openBuildingContractorIpcDialog, "building_contractor_ipcs_"},
    {"Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)",
     &DocumentsPage::openQuarryAggregateDispatchDialog, "quarry_aggregate_dispatches_"},
    {"Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
     &DocumentsPage::openColocationDataCenterDialog, "colocation_datacenter_leases_"},
    {"Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
     &DocumentsPage::openSiteMaintenanceDosingDialog, "site_maintenance_dosing_logs_"},
};
constexpr int kCqcdReleaseColumn = 5;
const QString kCqcdRelease = QStringLiteral("Release DLP Ret");
const QString kCqcdBehind = QStringLiteral("INV-BEHIND-9");

// Opens the register over the page, which hears of a change only from the register itself.
inline void cqcdOpen(DocumentsFixture& f, int which, const std::function<void(QDialog*, QTableView*)>& act)
{
    f.a();
    QObject::disconnect(&f.whole(), &VaultCore::dataChanged, &f.page(), nullptr);
    const CqcdInfo& r = kCqcdRegisters[which];
    inDeskDialog(QString::fromUtf8(r.title), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { (f.page().*r.open)(); });
}

inline QString cqcdStored(DocumentsFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(kCqcdRegisters[which].prefix) + DocumentsFixture::kTenant);
}

// The newest record's invoice, and the evidence it keeps (the reference its gate read).
inline QStringList cqcdNewest(DocumentsFixture& f, int which)
{
    const QString& t = DocumentsFixture::kTenant;
    VaultDatabase& db = f.whole();
    switch (which) {
    case CqcdIpc: {
        const BuildingContractorIpcCert r = faceOf<ConstructionVault>(db).getBuildingContractorIpcs(t).at(0);
        return {r.ipc_invoice_doc, r.qs_certifier_name_and_reg};
    }
    case CqcdQuarry: {
        const QuarryAggregateDispatchTicket r = faceOf<ConstructionVault>(db).getQuarryDispatchTickets(t).at(0);
        return {r.invoice_doc_number, r.weighbridge_cert_ref};
    }
    case CqcdColo:
        return {faceOf<EnergyVault>(db).getColocationDataCenterLeases(t).at(0).invoice_doc_number, QString()};
    default: {
        const SiteMaintenanceDosingContract r = faceOf<WarehouseVault>(db).getSiteMaintenanceDosingLogs(t).at(0);
        return {r.invoice_doc_number, r.supervisor_site_sign_off};
    }
    }
}

// Types into the form's line edits by place; a null text leaves that one as it is.
inline void cqcdType(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isNull())
            edits.value(i)->setText(texts[i]);
}

inline QComboBox* cqcdSignOff(QDialog* d)
{
    return inputs<QComboBox>(d).value(0);
}

inline QStringList cqcdRow(QTableView* t, int row, const QString& invoice)
{
    QStringList cells;
    for (int c = 0; c < qMin(columnCount(t), kCqcdReleaseColumn); ++c)
        cells << cellText(t, row, c);
    return cells.replaceInStrings(invoice.isEmpty() ? QStringLiteral("\u0001") : invoice, QStringLiteral("%inv"));
}

// A document stored behind the page's back, which the page lists only once it refreshes.
inline void cqcdStoreBehind(DocumentsFixture& f)
{
    f.doc(kCqcdBehind, QStringLiteral("invoice"), QStringLiteral("unpaid"), 10, 1);
}

inline bool cqcdPageRefreshed(DocumentsFixture& f)
{
    f.a().settle();
    return f.a().numbers().contains(kCqcdBehind);
}

// The invoice stored unpaid for that total, and listed by the page's unpaid invoices.
inline bool cqcdOwed(DocumentsFixture& f, const QString& invoice, double total, FinancialDocument* doc = nullptr)
{
    FinancialDocument found;
    if (!f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), invoice, &found))
        return false;
    if (doc)
        *doc = found;
    f.page().applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
    f.a().settle();
    return found.status == QLatin1String("unpaid") && qFuzzyCompare(found.grand_total, total)
        && f.a().numbers().contains(invoice);
}

// The evidence prompt's fields in the order they were made (a number box's own line edit none of
// them), and its labels.
inline QList<QLineEdit*> cqcdPromptEdits(RegisterFormDialog* prompt)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* e : prompt->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            fields << e;
    return fields;
}

inline QStringList cqcdPromptLabels(RegisterFormDialog* prompt)
{
    QStringList labels;
    for (QLabel* l : prompt->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            labels << l->text();
    return labels;
}

// One certificate certified from the form with a surveyor signed in, as the row action finds it.
inline void cqcdCertify(QDialog* d, const QString& employer)
{
    cqcdType(d, {employer, QStringLiteral("QS Jane Mwangi \u00B7 BORAQS-2210")});
    press(d);
}

} // namespace contract_register_cases

using namespace contract_register_cases;

class ContractRegisterCases : public MemberCases<int>
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The form's defaults with the party and the gate's evidence entered: the toast, the new row as
    // shown, the client emptied while the evidence stays, the sign-off back on its blocking entry,
    // the record keeping only what was typed, the invoice owed and the page refreshed.
    void theFormInvoicesItsDefaults_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("textsAfter");
        QTest::addColumn<double>("invoiced");
        const QString surveyor = QStringLiteral("QS Jane Mwangi \u00B7 BORAQS-2210");
        m_rows.row(int(CqcdIpc), "BLD-IPC") << int(CqcdIpc) << QStringList{"  Kilimani Towers Ltd ", " " + surveyor + " "}
                                 << "IPC Certified \u2014 BLD-IPC-0001" << "Net Invoice %inv"
                                 << QStringList{"BLD-IPC-0001", "Kilimani Towers Ltd \u00B7 " + surveyor,
                                                "KES 2,340,000", "KES 260,000", "Held (DLP)"}
                                 << QStringList{"", " " + surveyor + " "} << 2340000.0;
        m_rows.row(int(CqcdQuarry), "QRY-BAL") << int(CqcdQuarry) << QStringList{"Mombasa Road Contractors", "WM-CAL-2027-015"}
                                 << "Quarry Tipper Dispatched \u2014 QRY-BAL-0001" << "Invoice %inv"
                                 << QStringList{"QRY-BAL-0001",
                                                "Mombasa Road Contractors \u00B7 Machine-Cut Ballast 1/2in \u00B7 KDM 330Z",
                                                "20.0 t", "KES 40,000", "\u2713 %inv"}
                                 << QStringList{"", "WM-CAL-2027-015"} << 40000.0;
        m_rows.row(int(CqcdColo), "CLD-DTA") << int(CqcdColo) << QStringList{"Savannah Cloud Ltd"}
                                 << "Rack Lease Billed \u2014 CLD-DTA-0001" << "Invoice %inv"
                                 << QStringList{"CLD-DTA-0001", "Savannah Cloud Ltd \u00B7 Tier-3 Hall A \u00B7 Rack R14 (42U)",
                                                "99.98% (SLA OK)", "KES 266,000", "\u2713 %inv"}
                                 << QStringList{""} << 266000.0;
        m_rows.row(int(CqcdDosing), "LND-MNT") << int(CqcdDosing) << QStringList{"Serena Beach Hotel", "Supervisor J. Kamau"}
                                 << "Site Serviced \u2014 LND-MNT-0001" << "Invoice %inv"
                                 << QStringList{"LND-MNT-0001",
                                                "Serena Beach Hotel \u00B7 Olympic Pool & 3-Acre Grounds \u00B7 Weekly",
                                                "Supervisor J. Kamau \u2713", "KES 57,000", "\u2713 %inv"}
                                 << QStringList{"", "Supervisor J. Kamau"} << 57000.0;
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theFormInvoicesItsDefaults()
    {
        QFETCH(int, which);
        QFETCH(QStringList, typed);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, textsAfter);
        QFETCH(double, invoiced);
        DocumentsFixture f;
        QVERIFY(f.open());
        QString invoice;
        cqcdOpen(f, which, [&](QDialog* d, QTableView* t) {
            cqcdType(d, typed);
            if (which == CqcdDosing) {
                QCOMPARE(cqcdSignOff(d)->currentText(), QStringLiteral("Unsafe pH/Chlorine (Block)"));
                cqcdSignOff(d)->setCurrentIndex(0);
            }
            cqcdStoreBehind(f);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QStringList newest = cqcdNewest(f, which);
            invoice = newest[0];
            QVERIFY(!invoice.isEmpty());
            QCOMPARE(toast, (QStringList{title, QString(detail).replace(QStringLiteral("%inv"), invoice)}));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cqcdRow(t, 0, invoice), cells);
            if (which == CqcdIpc)
                QCOMPARE(rowButtonTexts(t, 0, kCqcdReleaseColumn, false), QStringList{kCqcdRelease});
            QCOMPARE(lineEditTexts(d, false), textsAfter);
            // The evidence the gate read is the one typed, trimmed, never a sample of the form's.
            QCOMPARE(newest[1], typed.value(1).trimmed());
            if (which == CqcdDosing)
                QCOMPARE(cqcdSignOff(d)->currentText(), QStringLiteral("Unsafe pH/Chlorine (Block)"));
            QVERIFY(cqcdPageRefreshed(f));
        });
        QVERIFY(cqcdOwed(f, invoice, invoiced));
    }

    // A refusal warns with the store's own text under the register's one blocked title; nothing is
    // stored and the form keeps everything it holds.
    void aRefusalKeepsTheForm_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<double>("gross"); // below 0: the first number box as the form opens
        QTest::addColumn<bool>("safe");    // the dosing chosen as safe
        QTest::addColumn<QStringList>("toast");
        const QString dosing = QStringLiteral("Site Dosing Safety Gate Blocked");
        const QString dosingGate = QStringLiteral("Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and "
                                                  "supervisor sign-off are required before billing.");
        m_rows.row(int(CqcdIpc), "BLD-IPC no surveyor")
            << int(CqcdIpc) << QStringList{"Kilimani Towers Ltd"} << -1.0 << false
            << QStringList{"QS IPC Blocked", "QS IPC Gate Blocked: Registered Quantity Surveyor (BORAQS) sign-off is "
                                             "mandatory before invoicing."};
        m_rows.row(int(CqcdQuarry), "QRY-BAL no weighbridge certificate")
            << int(CqcdQuarry) << QStringList{"Mombasa Road Contractors"} << -1.0 << false
            << QStringList{"Quarry Dispatch Blocked", "Quarry Weighbridge Gate Blocked: Valid Weights & Measures "
                                                      "calibration / NEMA quarry ticket reference is mandatory."};
        m_rows.row(int(CqcdQuarry), "QRY-BAL gross at the tare")
            << int(CqcdQuarry) << QStringList{"Mombasa Road Contractors", "WM-CAL-2027-015"} << 12.0 << false
            << QStringList{"Quarry Dispatch Blocked",
                           "Enter contractor client name and valid gross/tare weighbridge tonnage."};
        m_rows.row(int(CqcdColo), "CLD-DTA no tenant")
            << int(CqcdColo) << QStringList() << -1.0 << false
            << QStringList{"Colocation Blocked", "Enter enterprise colocation tenant and valid rack/power tariff."};
        m_rows.row(int(CqcdDosing), "LND-MNT a client alone")
            << int(CqcdDosing) << QStringList{"Serena Beach Hotel"} << -1.0 << false << QStringList{dosing, dosingGate};
        m_rows.row(int(CqcdDosing), "LND-MNT signed, dosing unsafe")
            << int(CqcdDosing) << QStringList{"Serena Beach Hotel", "Supervisor J. Kamau"} << -1.0 << false
            << QStringList{dosing, dosingGate};
        m_rows.row(int(CqcdDosing), "LND-MNT safe, not signed")
            << int(CqcdDosing) << QStringList{"Serena Beach Hotel"} << -1.0 << true << QStringList{dosing, dosingGate};
        m_rows.row(int(CqcdDosing), "LND-MNT no client")
            << int(CqcdDosing) << QStringList{"", "Supervisor J. Kamau"} << -1.0 << true
            << QStringList{dosing, "Enter client estate/hotel and valid monthly retainer / chemical fee."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusalKeepsTheForm()
    {
        QFETCH(int, which);
        QFETCH(QStringList, typed);
        QFETCH(double, gross);
        QFETCH(bool, safe);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        cqcdOpen(f, which, [&](QDialog* d, QTableView* t) {
            cqcdType(d, typed);
            if (gross >= 0)
                inputs<QDoubleSpinBox>(d)[0]->setValue(gross);
            if (safe)
                cqcdSignOff(d)->setCurrentIndex(0);
            const QStringList held = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), held);
            QCOMPARE(rowCount(t), 0);
        });
        QCOMPARE(cqcdStored(f, which), QString());
    }

    // The cells are reckoned from what each stored record holds, as its invoice was: a retention
    // held within 0 to 25 %, a PUE of at least 1 and a credit of at most half the month; a sign-off
    // whose visit never passed the safety gate is marked not verified.
    void theCellsReckonWhatEachRecordHolds_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("figure"); // the retention, the PUE, the credit percentage
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("cells");
        m_rows.row(int(CqcdIpc), "BLD-IPC retention above a quarter")
            << int(CqcdIpc) << 40.0 << 2 << QStringList{"KES 1,950,000", "KES 650,000"};
        m_rows.row(int(CqcdIpc), "BLD-IPC retention below nothing")
            << int(CqcdIpc) << -5.0 << 2 << QStringList{"KES 2,600,000", "KES 0"};
        m_rows.row(int(CqcdColo), "CLD-DTA PUE below one")
            << int(CqcdColo) << 0.5 << 2 << QStringList{"99.98% (SLA OK)", "KES 230,000"};
        m_rows.row(int(CqcdColo), "CLD-DTA credit above half")
            << int(CqcdColo) << 80.0 << 2 << QStringList{"99.90% (-133,000 SLA Cr)", "KES 133,000"};
        m_rows.row(int(CqcdDosing), "LND-MNT never passed the gate")
            << int(CqcdDosing) << 0.0 << 2 << QStringList{"Sup. M. Njeri (not verified)", "KES 57,000"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theCellsReckonWhatEachRecordHolds()
    {
        QFETCH(int, which);
        QFETCH(double, figure);
        QFETCH(int, column);
        QFETCH(QStringList, cells);
        DocumentsFixture f;
        QVERIFY(f.open());
        const QString& tenant = DocumentsFixture::kTenant;
        if (which == CqcdIpc) {
            BuildingContractorIpcCert c;
            c.client_employer_name = QStringLiteral("Kilimani Towers Ltd");
            c.qs_certifier_name_and_reg = QStringLiteral("QS Jane Mwangi");
            c.retention_percent = figure;
            QVERIFY(
                faceOf<ConstructionVault>(f.whole()).certifyAndInvoiceBuildingIpc(tenant, c, true, nullptr, nullptr));
        } else if (which == CqcdColo) {
            ColocationDataCenterLease l;
            l.enterprise_tenant_name = QStringLiteral("Savannah Cloud Ltd");
            if (figure < 1) {
                l.pue_multiplier = figure;
            } else {
                l.sla_breach_credit_percent = figure;
                l.measured_uptime_percent = 99.90;
            }
            QVERIFY(faceOf<EnergyVault>(f.whole()).billColocationRackAndSlaUptime(tenant, l, nullptr, nullptr));
        } else {
            // Stored with the gate switched off, as an older import was.
            SiteMaintenanceDosingContract v;
            v.client_estate_or_hotel = QStringLiteral("Lakeview Hotel");
            v.supervisor_site_sign_off = QStringLiteral("Sup. M. Njeri");
            QVERIFY(
                faceOf<WarehouseVault>(f.whole()).logMaintenanceDosingAndInvoice(tenant, v, false, nullptr, nullptr));
        }
        cqcdOpen(f, which, [&](QDialog*, QTableView* t) {
            QCOMPARE(rowCount(t), 1);
            QCOMPARE((QStringList{cellText(t, 0, column), cellText(t, 0, column + 1)}), cells);
        });
    }

};

