/*
 * Drives five register dialogs through a fixture's documents page and compares toasts, table
 * cells, form fields, stored records and invoices with data rows. Register numbers from one enum
 * index the tables of titles, openers and prompts, and also key the rows a member runs. Both
 * stored-form tests go through sbrOpen, which cuts the page off from the store's change signal.
 * Each then stores a marker document before acting, so the marker appears on the page only if the
 * register itself asked for a refresh. Invoice numbers are read back from the store and swapped
 * for a placeholder before cells are compared.
 */
#pragma once
// The borehole, fumigation, cash-in-transit, spot campaign and maintenance contract registers on the
// real documents page: what the form's defaults store and show, the refusals that keep the form,
// the evidence each row action asks for and stores as entered, and which actions refresh the page.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace service_billing_cases {
// The values are array indexes: kSbrRegisters here, and kButtons and kLabels in the row action
// test, follow this order. A new or moved register has to change in all of them together.
enum SbrRegister { SbrBorehole, SbrFumigation, SbrCit, SbrSpots, SbrAmc };

struct SbrInfo
{
    // Both the key by which the open dialog is found and UTF-8 text, so it must match the window
    // title exactly.
    const char* title;
    void (DocumentsPage::*open)();
    // Joined with the tenant to form the key the register's records are stored under, hence the
    // trailing underscore.
    const char* prefix;
};

const SbrInfo kSbrRegisters[] = {
    {"Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)",
     &DocumentsPage::openBoreholeDrillingJobsDialog, "borehole_drilling_jobs_"},
    {"Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)",
     &DocumentsPage::openFumigationComplianceDialog, "fumigation_compliance_schedules_"},
    {"Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)",
     &DocumentsPage::openCashInTransitManifestsDialog, "cit_bag_manifests_"},
    {"Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)",
     &DocumentsPage::openAdvertisingSpotCampaignsDialog, "advertising_spot_campaigns_"},
    {"Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
     &DocumentsPage::openEquipmentAmcSlaDialog, "equipment_amc_sla_contracts_"},
};
// The data cells are columns 0 to 4. The action column is checked separately, because it can hold
// either a button or plain text.
constexpr int kSbrActionColumn = 5;
const QString kSbrBehind = QStringLiteral("INV-BEHIND-1");

// Opens the register over the page, which hears of a change only from the register itself.
inline void sbrOpen(DocumentsFixture& f, int which, const std::function<void(QDialog*, QTableView*)>& act)
{
    f.a();
    // A null slot drops every connection from this signal to the page. With them in place, any
    // store write could refresh the page and hide a register that forgot to ask for it.
    QObject::disconnect(&f.whole(), &VaultCore::dataChanged, &f.page(), nullptr);
    const SbrInfo& r = kSbrRegisters[which];
    inDeskDialog(QString::fromUtf8(r.title), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { (f.page().*r.open)(); });
}

// Returns the register's raw stored text, so a comparison before and after catches a change in any
// field, shown in the table or not. It is empty where nothing has been stored.
inline QString sbrStored(DocumentsFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(kSbrRegisters[which].prefix) + DocumentsFixture::kTenant);
}

// The invoice of the newest record, none where it has not been billed.
inline QString sbrNewestInvoice(DocumentsFixture& f, int which)
{
    const QString& t = DocumentsFixture::kTenant;
    VaultDatabase& db = f.whole();
    // Each case reads the first record, so at least one must exist: call this only after a form
    // has been accepted. Fumigation keeps its number in last_invoice_doc_number, and the default
    // case serves SbrAmc.
    switch (which) {
    case SbrBorehole:
        return faceOf<EnergyVault>(db).getBoreholeDrillingJobs(t).at(0).invoice_doc_number;
    case SbrFumigation:
        return faceOf<WarehouseVault>(db).getFumigationComplianceSchedules(t).at(0).last_invoice_doc_number;
    case SbrCit:
        return faceOf<TransportVault>(db).getCashInTransitBagManifests(t).at(0).invoice_doc_number;
    case SbrSpots:
        return faceOf<ServicesVault>(db).getAdvertisingSpotCampaigns(t).at(0).invoice_doc_number;
    default:
        return faceOf<EnergyVault>(db).getEquipmentAmcSlaContracts(t).at(0).invoice_doc_number;
    }
}

// Types into the form's line edits by place; a null text leaves that one as it is.
inline void sbrType(QDialog* d, const QStringList& texts)
{
    // Place in the list decides which field is filled, so a reordered form needs reordered test
    // data. Null and empty differ: {"Naivas", QString(), "Sgt. Otieno"} skips the second field,
    // while {"Java House", ""} clears it. The list must not be longer than the form's line edits,
    // as value(i) gives a null pointer past the end.
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isNull())
            edits.value(i)->setText(texts[i]);
}

// Reads the data cells with the generated invoice number replaced, so a billed status cell reads
// "✓ %inv" whatever number was issued.
inline QStringList sbrRow(QTableView* t, int row, const QString& invoice)
{
    QStringList cells;
    for (int c = 0; c < qMin(columnCount(t), kSbrActionColumn); ++c)
        cells << cellText(t, row, c);
    // Replacing an empty string would insert the placeholder throughout every cell. With no
    // invoice, a control character that the cells are not expected to hold is searched for
    // instead, which leaves them as they are.
    return cells.replaceInStrings(invoice.isEmpty() ? QStringLiteral("\u0001") : invoice, QStringLiteral("%inv"));
}

// A document stored behind the page's back, which the page lists only once it refreshes.
inline void sbrStoreBehind(DocumentsFixture& f)
{
    f.doc(kSbrBehind, QStringLiteral("invoice"), QStringLiteral("unpaid"), 10, 1);
}

// Settles the page first so that a pending refresh has its chance to run, then looks for the
// marker. The answer means something only if sbrStoreBehind ran before the action and no earlier
// refresh was still waiting.
inline bool sbrPageRefreshed(DocumentsFixture& f)
{
    f.a().settle();
    return f.a().numbers().contains(kSbrBehind);
}

// The invoice stored unpaid for that total, and listed by the page.
inline bool sbrOwed(DocumentsFixture& f, const QString& invoice, double total)
{
    // The total is compared with a relative tolerance, which does not work against zero, so
    // callers ask only when an amount above 0 is expected. The page's list is read without
    // settling, so sbrPageRefreshed goes first.
    FinancialDocument doc;
    return f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), invoice, &doc)
        && doc.status == QLatin1String("unpaid") && qFuzzyCompare(doc.grand_total, total)
        && f.a().numbers().contains(invoice);
}

// The evidence prompt's fields in the order they were made (a number box's own line edit none of
// them), and its labels.
inline QList<QWidget*> sbrPromptFields(RegisterFormDialog* prompt)
{
    QList<QWidget*> fields;
    // A spin box contains a line edit of its own. Checking the parent keeps that inner edit out,
    // otherwise a prompt with one name and one number would count three fields instead of two.
    for (QWidget* w : prompt->findChildren<QWidget*>())
        if (qobject_cast<QAbstractSpinBox*>(w)
            || (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            fields << w;
    return fields;
}

inline QStringList sbrPromptLabels(RegisterFormDialog* prompt)
{
    // Labels without text are skipped, so the result can be compared with just the captions a user
    // reads.
    QStringList labels;
    for (QLabel* l : prompt->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            labels << l->text();
    return labels;
}

// The spin box is tried first, and whatever is left is cast to a line edit unchecked. That holds
// for widgets from sbrPromptFields, which returns no other kind.
inline QString sbrFieldText(QWidget* w)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        return box->text();
    return qobject_cast<QLineEdit*>(w)->text();
}

} // namespace service_billing_cases

using namespace service_billing_cases;

class ServiceBillingCases : public MemberCases<int>
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot after each data row, passed or failed, so the next row starts with
    // the desk answers dropped.
    void cleanup() { dropDeskAnswers(); }

    // The form's defaults with the party (and, for a bag, its seal and crew lead) typed: the toast,
    // the new row as shown, the inputs a success empties, the invoice left unpaid, and the page
    // refreshed exactly when something was posted.
    void theFormStoresAndShowsItsDefaults_data()
    {
        // Values are streamed into a row in the order of these columns and must have the column's
        // exact type. That is why the rows write int(SbrCit) rather than the enum value, and 0.0
        // rather than 0.
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("rowButton");
        QTest::addColumn<QStringList>("textsAfter");
        QTest::addColumn<double>("invoiced"); // 0: nothing posted, the page left alone
        // The typed name has spaces at both ends and the cell shows it trimmed. The amount in the
        // cell and the invoice total are stated separately, 1,647,000 in both, so one drifting
        // from the other fails the row.
        m_rows.row(int(SbrBorehole), "DRL-BHL") << int(SbrBorehole) << QStringList{"  Kitengela Borehole Site  "}
                                 << "Borehole Billed \u2014 DRL-BHL-0001" << "Invoice %inv"
                                 << QStringList{"DRL-BHL-0001", "Kitengela Borehole Site (WRA-PERM-2026)",
                                                "180.0m drilled / 140.0m cased", "KES 1,647,000.00", "\u2713 %inv"}
                                 << QString() << QStringList{""} << 1647000.0;
        // The chemical batch remains in the form after a success while the client name is emptied.
        // %due stands for a date worked out when the test runs.
        m_rows.row(int(SbrFumigation), "FUM-CRT") << int(SbrFumigation) << QStringList{"Java House Kitchen"}
                                 << "Certificate Issued \u2014 FUM-CRT-0001" << "Invoice %inv"
                                 << QStringList{"FUM-CRT-0001",
                                                "Java House Kitchen (Deltamethrin 2.5% SC \u00B7 Batch DM-884)",
                                                "KES 18,500.00", "%due", "\u2713 %inv"}
                                 << QString() << QStringList{"", "Deltamethrin 2.5% SC \u00B7 Batch DM-884"}
                                 << 18500.0;
        // Dispatch posts no invoice, so the total is 0.0 and the row offers the verify button. The
        // 8,500 tariff is billed later, when the vault count agrees.
        m_rows.row(int(SbrCit), "CIT-BAG") << int(SbrCit) << QStringList{"Naivas Westlands", " SEAL-KE-10422 ", "Sgt. Otieno"}
                                 << "Sealed Bag Dispatched \u2014 CIT-BAG-0001" << "SEAL-KE-10422"
                                 << QStringList{"CIT-BAG-0001", "Naivas Westlands (SEAL-KE-10422)", "KES 2,500,000",
                                                "KES 8,500", "In transit sealed"}
                                 << "Vault Verify & Bill" << QStringList{"", "", ""} << 0.0;
        // Booking bills nothing yet: 0 of the 20 spots have aired. The 90,000 for 20 spots at
        // 4,500 is expected in the row action test.
        m_rows.row(int(SbrSpots), "ADV-SPT") << int(SbrSpots) << QStringList{"Scanad Kenya"}
                                 << "Campaign Booked \u2014 ADV-SPT-0001" << "Scanad Kenya"
                                 << QStringList{"ADV-SPT-0001", "Scanad Kenya \u00B7 Morning Drive Radio \u00B7 30s Spot",
                                                "20 @ 4,500", "0 + 0 MG", "Scheduled airing"}
                                 << "Verify & Bill" << QStringList{"", "Morning Drive Radio \u00B7 30s Spot"} << 0.0;
        // Unlike the bag and the campaign, a contract is invoiced as it is enrolled and still
        // offers a row button, so a billed row is not the same thing as a finished one.
        m_rows.row(int(SbrAmc), "AMC-SLA") << int(SbrAmc) << QStringList{"Prism Towers"}
                                 << "AMC Enrolled \u2014 AMC-SLA-0001" << "Invoice %inv"
                                 << QStringList{"AMC-SLA-0001", "Prism Towers \u00B7 Passenger Lift \u00B7 SN-4410",
                                                "KES 180,000", "0 / 4 visits", "\u2713 Within SLA"}
                                 << "+ Log Visit" << QStringList{"", "Passenger Lift \u00B7 SN-4410"} << 180000.0;
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theFormStoresAndShowsItsDefaults()
    {
        QFETCH(int, which);
        QFETCH(QStringList, typed);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QStringList, cells);
        QFETCH(QString, rowButton);
        QFETCH(QStringList, textsAfter);
        QFETCH(double, invoiced);
        // A fresh fixture for each data row is what lets the expected record numbers all end in
        // 0001.
        DocumentsFixture f;
        QVERIFY(f.open());
        // A failed check inside this lambda returns from the lambda alone, not from the test, so
        // statements placed after sbrOpen still run.
        sbrOpen(f, which, [&](QDialog* d, QTableView* t) {
            sbrType(d, typed);
            // Stored before the press, so a refresh caused by the press has the marker to pick up.
            sbrStoreBehind(f);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QString invoice = sbrNewestInvoice(f, which);
            // Exactly one of two outcomes passes: an invoice where the row expects a total, or
            // none where it expects 0. The exact comparison with 0 works because the row holds the
            // literal 0.0.
            QCOMPARE(invoice.isEmpty(), invoiced == 0);
            // The replacement runs on a copy of detail. Rows without %inv, such as the bag's seal
            // number, pass through unchanged.
            QCOMPARE(toast, (QStringList{title, QString(detail).replace(QStringLiteral("%inv"), invoice)}));
            QCOMPARE(rowCount(t), 1);
            // Treated today by the shop's clock, next due a cycle on.
            const QString due = Clock::today().addDays(90).toString(QStringLiteral("yyyy-MM-dd"));
            QCOMPARE(sbrRow(t, 0, invoice), cells.replaceInStrings(QStringLiteral("%due"), due));
            // An empty rowButton means the button column is not checked for that row.
            if (!rowButton.isEmpty())
                QCOMPARE(rowButtonTexts(t, 0, kSbrActionColumn, true), QStringList{rowButton});
            QCOMPARE(lineEditTexts(d, false), textsAfter);
            // Tested both ways: a posting must bring the marker onto the page, and a form that
            // posts nothing must leave the page without it.
            QCOMPARE(sbrPageRefreshed(f), invoiced > 0);
            if (invoiced > 0)
                QVERIFY(sbrOwed(f, invoice, invoiced));
        });
    }

    // A refusal warns with the store's own text under the register's title; nothing is stored and
    // the form keeps everything it holds.
    void aRefusalKeepsTheForm_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("typed");
        // Only the casing row sets this. The others pass -1.0, so the number box keeps its opening
        // value.
        QTest::addColumn<double>("casing"); // below 0: as the form opens
        QTest::addColumn<QStringList>("toast");
        const QString borehole = QStringLiteral("Borehole Billing Blocked");
        const QString dispatch = QStringLiteral("CIT Dispatch Blocked");
        const QString bagText = QStringLiteral(
            "Enter client branch, tamper seal #, armored crew lead, declared cash, and service tariff.");
        // The form opens with a depth of 180.0 m, so 180.5 is half a metre too deep and nothing
        // else in the form is wrong.
        m_rows.row(int(SbrBorehole), "DRL-BHL casing below the depth")
            << int(SbrBorehole) << QStringList{"Kitengela"} << 180.5
            << QStringList{borehole, "Installed casing meters cannot exceed total drilled borehole depth."};
        m_rows.row(int(SbrBorehole), "DRL-BHL no site") << int(SbrBorehole) << QStringList() << -1.0
                                         << QStringList{borehole, "Enter client site name, drilled depth (m), and "
                                                                  "drilling rate per meter."};
        // The empty second text clears the batch the form opens with. A null one would leave it
        // filled in and the form would be accepted.
        m_rows.row(int(SbrFumigation), "FUM-CRT batch emptied")
            << int(SbrFumigation) << QStringList{"Java House", ""} << -1.0
            << QStringList{"Certificate Blocked",
                           "Enter client premises name, active chemical batch ref, and treatment contract fee."};
        // The null second text leaves the seal untouched while the crew lead in third place is
        // still typed, so the seal is the one missing entry.
        m_rows.row(int(SbrCit), "CIT-BAG seal never typed") << int(SbrCit) << QStringList{"Naivas", QString(), "Sgt. Otieno"}
                                                  << -1.0 << QStringList{dispatch, bagText};
        m_rows.row(int(SbrCit), "CIT-BAG crew lead never typed")
            << int(SbrCit) << QStringList{"Naivas", "SEAL-KE-10422"} << -1.0 << QStringList{dispatch, bagText};
        m_rows.row(int(SbrSpots), "ADV-SPT no agency")
            << int(SbrSpots) << QStringList() << -1.0
            << QStringList{"Booking Blocked", "Enter advertiser/agency name, booked spot count, and rate per spot."};
        m_rows.row(int(SbrAmc), "AMC-SLA asset emptied")
            << int(SbrAmc) << QStringList{"Prism Towers", ""} << -1.0
            << QStringList{"AMC Blocked",
                           "Enter client facility name, covered equipment serial/model, and annual AMC fee."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusalKeepsTheForm()
    {
        QFETCH(int, which);
        QFETCH(QStringList, typed);
        QFETCH(double, casing);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        sbrOpen(f, which, [&](QDialog* d, QTableView* t) {
            sbrType(d, typed);
            // The casing length is the form's third decimal number box, found by position, so
            // adding or moving such a box changes which one is set.
            if (casing >= 0)
                inputs<QDoubleSpinBox>(d)[2]->setValue(casing);
            // Taken after typing and before the press, so the later comparison covers typed values
            // and defaults alike.
            const QStringList held = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), held);
            QCOMPARE(rowCount(t), 0);
        });
        // Looks at the store as well as the table, since a record could be written without the
        // table showing it.
        QCOMPARE(sbrStored(f, which), QString());
    }

    // A row's action asks for the evidence its store call checks, each field empty and OK enabled
    // only while all hold a value in range; what is entered is what the store checks and keeps.
    // A refusal the store kept part of shows on the refilled row, which still offers its button.
    void aRowActionTakesTheEvidenceEntered_data()
    {
        QTest::addColumn<int>("which");
        // One text per prompt field, typed as keystrokes in field order.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("accepted"); // OK could be pressed (else the prompt is left with Escape)
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("doneText"); // none: the button is still offered
        QTest::addColumn<double>("invoiced");  // 0: nothing posted, the page left alone
        const QStringList bagDispatched{"CIT-BAG-0001", "Naivas Westlands (SEAL-KE-10422)", "KES 2,500,000",
                                        "KES 8,500", "In transit sealed"};
        const QString dualCustody = QStringLiteral("Dual-Custody Blocked");
        m_rows.row(int(SbrCit), "CIT-BAG count agrees")
            << int(SbrCit) << QStringList{"  Vault Officer Wanjiru ", "2500000"} << true
            << QStringList{"CIT Bag Verified", "Invoice %inv"}
            << QStringList{"CIT-BAG-0001", "Naivas Westlands (SEAL-KE-10422)", "KES 2,500,000", "KES 8,500",
                           "\u2713 %inv"}
            << "\u2713 Billed" << 8500.0;
        // The officer differs from the crew lead "Sgt. Otieno" only in letter case, so the row
        // proves that the same-person gate ignores case. The bag stays in transit.
        m_rows.row(int(SbrCit), "CIT-BAG officer is the crew lead")
            << int(SbrCit) << QStringList{"SGT. otieno", "2500000"} << true
            << QStringList{dualCustody, "CIT Dual-Custody Gate Blocked: Receiving vault officer cannot be the same "
                                        "person as pickup crew lead."}
            << bagDispatched << QString() << 0.0;
        QStringList flagged = bagDispatched;
        flagged[4] = QStringLiteral("Variance flagged");
        // 2,499,000 counted less 2,500,000 declared gives the -1000.00 in the message. The action
        // is refused, yet the bag's status changes to flagged and its button stays.
        m_rows.row(int(SbrCit), "CIT-BAG count short")
            << int(SbrCit) << QStringList{"Vault Officer Wanjiru", "2499000"} << true
            << QStringList{dualCustody, "CIT Dual-Custody Alert: Vault count variance of KES -1000.00 detected on "
                                        "CIT-BAG-0001 \u2014 supervisor override required."}
            << flagged << QString() << 0.0;
        // Spaces alone do not count as an officer's name, so OK stays disabled even though the
        // count is valid.
        m_rows.row(int(SbrCit), "CIT-BAG blank officer") << int(SbrCit) << QStringList{"   ", "2500000"} << false
                                               << QStringList() << bagDispatched << QString() << 0.0;
        const QString spots = QStringLiteral("ADV-SPT-0001");
        const QString agency = QStringLiteral("Scanad Kenya \u00B7 Morning Drive Radio \u00B7 30s Spot");
        // 20 booked less 18 aired less 1 made good leaves 1 missed spot, so billing is refused.
        // The entered counts are kept all the same and the cell reads "18 + 1 MG".
        m_rows.row(int(SbrSpots), "ADV-SPT a spot missed")
            << int(SbrSpots) << QStringList{"18", "1"} << true
            << QStringList{"Make-Good Blocked", "Make-Good Airing Gate Blocked: 1 missed spot(s) on ADV-SPT-0001 "
                                                "must be aired as make-goods before agency billing."}
            << QStringList{spots, agency, "20 @ 4,500", "18 + 1 MG", "Scheduled airing"} << QString() << 0.0;
        // 18 aired and 2 made good reach the 20 booked, so the full 20 x 4,500 = 90,000 is billed.
        m_rows.row(int(SbrSpots), "ADV-SPT made good")
            << int(SbrSpots) << QStringList{"18", "2"} << true << QStringList{"Campaign Billed", "Invoice %inv"}
            << QStringList{spots, agency, "20 @ 4,500", "18 + 2 MG", "\u2713 %inv"} << "\u2713 Billed" << 90000.0;
        m_rows.row(int(SbrSpots), "ADV-SPT make-goods left out") << int(SbrSpots) << QStringList{"18", ""} << false << QStringList()
                                             << QStringList{spots, agency, "20 @ 4,500", "0 + 0 MG", "Scheduled airing"}
                                             << QString() << 0.0;
        const QString amc = QStringLiteral("AMC-SLA-0001");
        const QString facility = QStringLiteral("Prism Towers \u00B7 Passenger Lift \u00B7 SN-4410");
        // A response of 4.0 hours still counts as within the SLA, and the next row's 4.1 is the
        // first step past it. Both log a visit, and neither posts a new invoice.
        m_rows.row(int(SbrAmc), "AMC-SLA at the SLA")
            << int(SbrAmc) << QStringList{"4.0"} << true
            << QStringList{"Preventive Visit Logged", "SLA Verified (4.0h)"}
            << QStringList{amc, facility, "KES 180,000", "1 / 4 visits", "\u2713 Within SLA"} << QString() << 0.0;
        m_rows.row(int(SbrAmc), "AMC-SLA past the SLA")
            << int(SbrAmc) << QStringList{"4.1"} << true
            << QStringList{"Preventive Visit Logged", "SLA Breach Logged (4.1h)"}
            << QStringList{amc, facility, "KES 180,000", "1 / 4 visits", "\u26A0 SLA BREACH"} << QString() << 0.0;
        m_rows.row(int(SbrAmc), "AMC-SLA below the range")
            << int(SbrAmc) << QStringList{"0.0"} << false << QStringList()
            << QStringList{amc, facility, "KES 180,000", "0 / 4 visits", "\u2713 Within SLA"} << QString() << 0.0;
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRowActionTakesTheEvidenceEntered()
    {
        QFETCH(int, which);
        QFETCH(QStringList, answers);
        QFETCH(bool, accepted);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(QString, doneText);
        QFETCH(double, invoiced);
        // Indexed by register number. The first two entries are blank because boreholes and
        // fumigation have no rows in this test.
        static const QStringList kButtons{"", "", "Vault Verify & Bill", "Verify & Bill", "+ Log Visit"};
        static const QList<QStringList> kLabels{
            {}, {}, {"Receiving vault officer:", "Counted cash in bag:"},
            {"Verified aired spots:", "Make-good spots added:"}, {"Call-out response time (hours):"}};
        const QString button = kButtons[which];
        DocumentsFixture f;
        QVERIFY(f.open());
        sbrOpen(f, which, [&](QDialog* d, QTableView* t) {
            sbrType(d, which == SbrCit ? QStringList{"Naivas Westlands", "SEAL-KE-10422", "Sgt. Otieno"}
                       : which == SbrSpots ? QStringList{"Scanad Kenya"}
                                           : QStringList{"Prism Towers"});
            press(d);
            // Left pending, that refresh would run after the marker is stored and be mistaken for
            // one made by the row action.
            f.a().settle(); // the enrolment's own refresh of the page
            QCOMPARE(rowCount(t), 1);
            const QString before = sbrStored(f, which);
            const QString enrolled = sbrNewestInvoice(f, which); // a contract's, billed as it was enrolled
            // Set inside the prompt's callback. Without it, a button that opened no prompt would
            // skip the checks in there unnoticed.
            bool asked = false;
            answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                asked = true;
                QCOMPARE(prompt->windowTitle(), button + QStringLiteral(" \u2014 ") + cellText(t, 0, 0));
                QCOMPARE(sbrPromptLabels(prompt), kLabels[which]);
                const QList<QWidget*> fields = sbrPromptFields(prompt);
                QCOMPARE(fields.size(), answers.size());
                // Each field must be empty, and OK still disabled, before it is typed into. With
                // two fields this shows that filling the first alone does not enable OK.
                for (int i = 0; i < fields.size(); ++i) {
                    QCOMPARE(sbrFieldText(fields[i]), QString());
                    QVERIFY(!prompt->okButton()->isEnabled());
                    // Real key events go through the field's own input checks, which setting the
                    // value from code could bypass.
                    QTest::keyClicks(fields[i], answers[i]);
                }
                QCOMPARE(prompt->okButton()->isEnabled(), accepted);
                leavePrompt(prompt, accepted ? PromptExit::Ok : PromptExit::Escape);
            });
            sbrStoreBehind(f);
            // Removes the toast left by the enrolment, so the texts read later belong to the row
            // action.
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kSbrActionColumn, button, true));
            QCoreApplication::processEvents();
            QVERIFY(asked);
            // Only a number that differs from the enrolment's counts as new. A logged visit leaves
            // the contract's invoice as it was, so this comes out empty and matches the row's 0.0.
            const QString invoice = sbrNewestInvoice(f, which) == enrolled ? QString() : sbrNewestInvoice(f, which);
            QCOMPARE(invoice.isEmpty(), invoiced == 0);
            // After Escape the expected list is empty, so this also checks that leaving the prompt
            // shows no toast.
            QCOMPARE(toastTextsOn(d->window()), QStringList(toast).replaceInStrings(QStringLiteral("%inv"), invoice));
            // The warning style is derived from the title: those ending in "Blocked" must warn.
            // "Preventive Visit Logged" must not, even when its detail reports a breach.
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), toast[0].endsWith(QStringLiteral("Blocked")));
            QCOMPARE(sbrRow(t, 0, invoice), cells);
            if (doneText.isEmpty())
                QCOMPARE(rowButtonTexts(t, 0, kSbrActionColumn, true), QStringList{button});
            else
                QCOMPARE(cellText(t, 0, kSbrActionColumn), doneText);
            QCOMPARE(sbrPageRefreshed(f), invoiced > 0);
            // Compared only when the prompt was left with Escape, because a refused action may
            // still change the record, as the short count and the missed spot do.
            if (!accepted)
                QCOMPARE(sbrStored(f, which), before);
            if (invoiced > 0)
                QVERIFY(sbrOwed(f, invoice, invoiced));
        });
        // The bag keeps the officer and the count as the vault entered them, trimmed.
        const CashInTransitBagManifest bag = which == SbrCit
            ? faceOf<TransportVault>(f.whole()).getCashInTransitBagManifests(DocumentsFixture::kTenant).at(0)
            : CashInTransitBagManifest{};
        // A bag still in transit took no evidence, as after the same-person refusal or Escape, so
        // it is passed over. The agreed and the short count both get here, the latter with
        // 2,499,000 kept although it was refused.
        if (which == SbrCit && bag.status != QLatin1String("in_transit_sealed")) {
            QCOMPARE(bag.receiving_vault_officer, answers[0].trimmed());
            QCOMPARE(bag.verified_vault_count_amount, answers[1].toDouble());
            // The receiving officer is stored beside the crew lead and must not overwrite the name
            // given at dispatch.
            QCOMPARE(bag.custodian_crew_lead, QStringLiteral("Sgt. Otieno"));
        }
    }

};

