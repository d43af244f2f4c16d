// The tow recovery, physiotherapy care plan and donor ledger desks of the sale screen on the real
// page and store: a recovery billed to the insurer or receipted, a plan's bill split between the
// patient and the insurer with its sessions signed off from the row against the note typed, a gift
// receipted tax-exempt against its pledge with the balance shown as it is typed; each refusal the
// store's text under the desk's own title, nothing changed.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/ReceiptedCounterJobs.h"
#include "store/families/industry/SplitBilledPlans.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum TowPhysioDonorDesk { Tow, Physio, Donor };

struct TowPhysioDonorShape
{
    const char* title;
    void (PosPage::*open)();
    const char* key; // the stored list's key, before the tenant
};

const TowPhysioDonorShape kTowPhysioDonorShapes[] = {
    {"Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", &PosPage::openRoadsideTowRecoveryDialog,
     "roadside_tow_dispatches_"},
    {"Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     &PosPage::openPhysioRehabCarePlansDialog, "physio_rehab_care_plans_"},
    {"Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     &PosPage::openChurchNgoDonorLedgerDialog, "church_ngo_donor_entries_"},
};

constexpr int kPhysioActionColumn = 4;
const QString kLogSession = QStringLiteral("Log +1 ROM");
const QString kRomGate =
    QStringLiteral("Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note is required to sign off session.");

void inTowPhysioDonorDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    const TowPhysioDonorShape& s = kTowPhysioDonorShapes[desk];
    inDeskDialog(QString::fromUtf8(s.title), act, [&f, &s] { (f.page().*s.open)(); });
}

QString towPhysioDonorStored(PosFixture& f, int desk)
{
    return f.store().getSecret(QString::fromUtf8(kTowPhysioDonorShapes[desk].key) + PosFixture::kTenant);
}

int towPhysioDonorDocuments(PosFixture& f)
{
    return int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
}

// The form as typed: the line edits, the lists' choices and the number boxes, each left to right.
struct TowPhysioDonorForm
{
    QStringList texts;
    QList<int> choices;
    QList<double> numbers;

    static TowPhysioDonorForm of(QDialog* d)
    {
        TowPhysioDonorForm out;
        for (QLineEdit* e : inputs<QLineEdit>(d))
            out.texts << e->text();
        for (QComboBox* c : inputs<QComboBox>(d))
            out.choices << c->currentIndex();
        for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
            out.numbers << b->value();
        return out;
    }
    void into(QDialog* d) const
    {
        const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
        for (int i = 0; i < texts.size(); ++i)
            edits[i]->setText(texts[i]);
        const QList<QComboBox*> lists = inputs<QComboBox>(d);
        for (int i = 0; i < choices.size(); ++i)
            lists[i]->setCurrentIndex(choices[i]);
        const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
        for (int i = 0; i < numbers.size(); ++i)
            boxes[i]->setValue(numbers[i]);
    }
    bool operator==(const TowPhysioDonorForm&) const = default;
};

// What a document issued by a desk was, as "type|status|payment method|total".
QString towPhysioDonorDocument(const FinancialDocument& doc)
{
    return QStringLiteral("%1|%2|%3|%4").arg(doc.doc_type, doc.status, doc.payment_method).arg(doc.grand_total, 0, 'f', 2);
}

// The donor ledger's live line: the one label of the card with a look of its own.
QLabel* donorBalanceLabel(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Remaining Pledge Balance")))
            return l;
    return nullptr;
}

// A care plan enrolled through the desk for `patient`, booked for `sessions`.
void enrolPhysioPlan(QDialog* d, const QString& patient, double sessions)
{
    inputs<QLineEdit>(d)[0]->setText(patient);
    inputs<QDoubleSpinBox>(d)[0]->setValue(sessions);
    press(d);
}

} // namespace

Q_DECLARE_METATYPE(TowPhysioDonorForm)

class TstPosTowPhysioDonorDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // What each desk opens with: the inputs left to right with their hints, starting texts, lists
    // and number boxes, and the action. The ROM note the clinical gate reads starts empty, its
    // sample only a hint; the plate, location and fund are no evidence and keep their samples.
    void eachDeskOpensOnItsForm_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("boxes"); // each as "prefix|suffix|decimals|minimum|maximum|value"
        QTest::addColumn<QString>("button");
        QTest::newRow("TOW-RCV") << int(Tow) << QStringList{"Vehicle Owner / Rescue Insurer", ""}
                                 << QStringList{"", "KDL 712M \u00B7 Mai Mahiu Escarpment"}
                                 << QStringList{"Insurer Claim Invoice=insurer_claim_invoice",
                                                "Cash / M-Pesa Receipt=cash_receipt"}
                                 << QStringList{"| km tow|2|1|2000|55"} << "  Dispatch && Bill Recovery";
        QTest::newRow("PHY-RHB") << int(Physio)
                                 << QStringList{"Patient Name & Clinical Diagnosis (e.g. Post-ACL Knee Rehab)",
                                                "Knee flexion improved to 115 deg \u00B7 Gait steady"}
                                 << QStringList{"", ""} << QStringList{}
                                 << QStringList{"| sess|0|1|60|10", "|% ins|0|0|100|80"} << "  Enroll && Split Bill";
        QTest::newRow("CHR-DNR") << int(Donor)
                                 << QStringList{"Member / Institutional Donor Name",
                                                "e.g. Monthly Tithe / Building Fund / Scholarship"}
                                 << QStringList{"", "Building Fund Pledge"}
                                 << QStringList{"M-Pesa=", "Bank Transfer=", "Cash=", "Cheque=",
                                                "Restricted Project Fund=true", "Unrestricted / General Tithe=false"}
                                 << QStringList{"KES ||0|0|50000000|100000", "KES ||0|100|50000000|40000"}
                                 << "  Record && Issue Donor Receipt";
    }
    void eachDeskOpensOnItsForm()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, placeholders);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, boxes);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, desk, [&](QDialog* d) {
            QCOMPARE(lineEditTexts(d, true), placeholders);
            QCOMPARE(lineEditTexts(d, false), texts);
            for (QComboBox* c : inputs<QComboBox>(d))
                QCOMPARE(c->currentIndex(), 0);
            QCOMPARE(listEntries(d), choices);
            QStringList shownBoxes;
            for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
                shownBoxes << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(b->prefix(), b->suffix()).arg(b->decimals())
                                  .arg(b->minimum(), 0, 'g', 10).arg(b->maximum(), 0, 'g', 10).arg(b->value(), 0, 'g', 10);
            QCOMPARE(shownBoxes, boxes);
            QCOMPARE(inputs<QSpinBox>(d).size(), 0);
            QCOMPARE(primaryButton(d)->text(), button);
        });
    }

    // The worked values of each desk stored and shown, with the document each issues: a recovery
    // of the hook-up, the winch and the loaded kilometres invoiced to the insurer or receipted; a
    // plan's bill split into the co-pay receipt and the insurer's invoice, each only where its
    // share is above nothing; a gift receipted tax-exempt by the mode chosen, its fulfilment held
    // to 100 %. Only the first name is emptied for the next record, and the record keeps no
    // sample of a note or certificate nobody typed.
    void eachDeskStoresItsWorkedValues_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<TowPhysioDonorForm>("form");
        QTest::addColumn<QStringList>("cells"); // columns 1 on; "%1" the first document's number
        QTest::addColumn<QString>("toastTitle");
        QTest::addColumn<QString>("toastDetail"); // "%1" and "%2" the documents' numbers
        QTest::addColumn<QStringList>("documents"); // the receipt first, as towPhysioDonorDocument writes them
        const QString tow = QStringLiteral("Tow Dispatched \u2014 TOW-RCV-0001");
        const QString plan = QStringLiteral("Care Plan Enrolled \u2014 PHY-RHB-0001");
        const QString gift = QStringLiteral("Donor Receipt \u2014 CHR-DNR-0001");
        const QString site = QStringLiteral("KDL 712M \u00B7 Mai Mahiu Escarpment");
        QTest::newRow("55 km invoiced to the insurer") << int(Tow) << "KES"
            << TowPhysioDonorForm{{" Jubilee Insurance ", site}, {0}, {55}}
            << QStringList{"Jubilee Insurance \u00B7 " + site, "55.0 km", "KES 22,000", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"invoice|unpaid|Insurer Rescue Claim|22000.00"};
        QTest::newRow("1 km receipted") << int(Tow) << "KES"
            << TowPhysioDonorForm{{"Wanjiru Kamau", "KCB 101A \u00B7 Thika Road"}, {1}, {1}}
            << QStringList{"Wanjiru Kamau \u00B7 KCB 101A \u00B7 Thika Road", "1.0 km", "KES 11,200", "\u2713 %1"}
            << tow << "Billed %1" << QStringList{"receipt|paid|M-Pesa|11200.00"};
        QTest::newRow("2,000 km receipted") << int(Tow) << "UGX"
            << TowPhysioDonorForm{{"Wanjiru Kamau", site}, {1}, {2000}}
            << QStringList{"Wanjiru Kamau \u00B7 " + site, "2000.0 km", "UGX 411,000", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"receipt|paid|M-Pesa|411000.00"};
        QTest::newRow("80.5 km invoiced") << int(Tow) << "KES"
            << TowPhysioDonorForm{{"Jubilee Insurance", site}, {0}, {80.5}}
            << QStringList{"Jubilee Insurance \u00B7 " + site, "80.5 km", "KES 27,100", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"invoice|unpaid|Insurer Rescue Claim|27100.00"};
        QTest::newRow("10 sessions, 80 % cover") << int(Physio) << "KES"
            << TowPhysioDonorForm{{" Achieng Otieno \u00B7 Post-ACL Knee Rehab ", ""}, {}, {10, 80}}
            << QStringList{"Achieng Otieno \u00B7 Post-ACL Knee Rehab", "0/10 (active_rehab)",
                           "Co-Pay KES 7,000 \u00B7 Ins 28,000", "Log +1 ROM"}
            << plan << "Co-Pay %1 \u00B7 Insurer %2"
            << QStringList{"receipt|paid|M-Pesa|7000.00", "invoice|unpaid|Cash|28000.00"};
        QTest::newRow("no cover: the receipt alone") << int(Physio) << "KES"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {10, 0}}
            << QStringList{"Achieng Otieno", "0/10 (active_rehab)", "Co-Pay KES 35,000 \u00B7 Ins 0", "Log +1 ROM"}
            << plan << "Co-Pay %1" << QStringList{"receipt|paid|M-Pesa|35000.00"};
        QTest::newRow("whole cover: the invoice alone") << int(Physio) << "TZS"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {10, 100}}
            << QStringList{"Achieng Otieno", "0/10 (active_rehab)", "Co-Pay TZS 0 \u00B7 Ins 35,000", "Log +1 ROM"}
            << plan << "Co-Pay  \u00B7 Insurer %1" << QStringList{"invoice|unpaid|Cash|35000.00"};
        QTest::newRow("one session, half covered") << int(Physio) << "KES"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {1, 50}}
            << QStringList{"Achieng Otieno", "0/1 (active_rehab)", "Co-Pay KES 1,750 \u00B7 Ins 1,750", "Log +1 ROM"}
            << plan << "Co-Pay %1 \u00B7 Insurer %2"
            << QStringList{"receipt|paid|M-Pesa|1750.00", "invoice|unpaid|Cash|1750.00"};
        QTest::newRow("a gift toward the building pledge") << int(Donor) << "KES"
            << TowPhysioDonorForm{{" Mzee Juma Hamisi ", "Building Fund Pledge"}, {0, 0}, {100000, 40000}}
            << QStringList{"Mzee Juma Hamisi \u00B7 Building Fund Pledge [Restricted]", "40% \u00B7 Bal 60,000",
                           "KES 40,000", "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|M-Pesa|40000.00"};
        QTest::newRow("nothing pledged, a general tithe by cheque") << int(Donor) << "KES"
            << TowPhysioDonorForm{{"Mzee Juma Hamisi", "Monthly Tithe"}, {3, 1}, {0, 5000}}
            << QStringList{"Mzee Juma Hamisi \u00B7 Monthly Tithe [General]", "100% \u00B7 Bal 0", "KES 5,000",
                           "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Cheque|5000.00"};
        QTest::newRow("a gift above its pledge, in cash") << int(Donor) << "UGX"
            << TowPhysioDonorForm{{"St. Paul's Parish", "Scholarship"}, {2, 0}, {20000, 25000}}
            << QStringList{"St. Paul's Parish \u00B7 Scholarship [Restricted]", "100% \u00B7 Bal 0", "UGX 25,000",
                           "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Cash|25000.00"};
        QTest::newRow("a part of a large pledge by bank") << int(Donor) << "KES"
            << TowPhysioDonorForm{{"Amani Foundation", "Borehole Project"}, {1, 0}, {50000000, 1234567}}
            << QStringList{"Amani Foundation \u00B7 Borehole Project [Restricted]", "2% \u00B7 Bal 48,765,433",
                           "KES 1,234,567", "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Bank Transfer|1234567.00"};
    }
    void eachDeskStoresItsWorkedValues()
    {
        QFETCH(int, desk);
        QFETCH(QString, currency);
        QFETCH(TowPhysioDonorForm, form);
        QFETCH(QStringList, cells);
        QFETCH(QString, toastTitle);
        QFETCH(QString, toastDetail);
        QFETCH(QStringList, documents);
        PosFixture f;
        QVERIFY(f.open(currency));
        inTowPhysioDonorDesk(f, desk, [&](QDialog* d) {
            form.into(d);
            const QStringList toast = press(d);
            QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(toast.join(u'|')));
            // The receipt first, then the invoice: both are issued in the same instant.
            QList<FinancialDocument> docs = f.store().getNewestDocuments(PosFixture::kTenant, 10);
            std::stable_sort(docs.begin(), docs.end(), [](const FinancialDocument& a, const FinancialDocument& b) {
                return a.doc_type == QLatin1String("receipt") && b.doc_type != QLatin1String("receipt");
            });
            QStringList issued, numbers;
            for (const FinancialDocument& doc : docs) {
                issued << towPhysioDonorDocument(doc);
                numbers << doc.doc_number;
                QCOMPARE(doc.currency, currency);
            }
            QCOMPARE(issued, documents);
            QString detail = toastDetail;
            for (int i = 0; i < numbers.size(); ++i)
                detail.replace(QStringLiteral("%") + QString::number(i + 1), numbers[i]);
            QCOMPARE(toast, (QStringList{toastTitle, detail}));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), toastTitle.mid(toastTitle.indexOf(u'\u2014') + 2));
            for (int c = 0; c < cells.size(); ++c) {
                const QString expected = QString(cells[c]).replace(QStringLiteral("%1"), numbers.value(0));
                if (desk == Physio && c + 1 == kPhysioActionColumn)
                    QCOMPARE(rowButtonTexts(t, 0, c + 1, false), QStringList{expected});
                else
                    QCOMPARE(cellText(t, 0, c + 1), expected);
            }
            TowPhysioDonorForm kept = form;
            kept.texts[0].clear();
            QCOMPARE(TowPhysioDonorForm::of(d), kept);
        });
        if (desk == Tow) {
            QCOMPARE(f.store().getRoadsideTowDispatches(PosFixture::kTenant).at(0).currency, currency);
        } else if (desk == Physio) {
            const PhysioRehabCarePlan p = f.store().getPhysioRehabCarePlans(PosFixture::kTenant).at(0);
            QCOMPARE(p.currency, currency);
            QCOMPARE(p.latest_rom_progress_notes, QString());
        } else {
            const ChurchNgoDonorLedgerEntry e = f.store().getChurchNgoDonorEntries(PosFixture::kTenant).at(0);
            QCOMPARE(e.currency, currency);
            QCOMPARE(e.restricted_fund, form.choices[1] == 0);
            QCOMPARE(e.tax_exempt_cert_ref, QString());
        }
    }

    // A refusal is the store's text under the desk's title: nothing stored, issued, audited or
    // told, the list as it was and every input keeping what was typed. Right after a success the
    // emptied name is such a refusal too.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<TowPhysioDonorForm>("form"); // none: pressed again as the success left it
        QTest::addColumn<QStringList>("toast");
        const QStringList recovery{"Recovery Blocked", "Enter vehicle owner/insurer and valid hook-up / tow distance tariff."};
        const QStringList plan{"Care Plan Blocked", "Enter patient name/diagnosis and valid rehab session tariff."};
        const QStringList gift{"Donor Entry Blocked", "Enter donor/member name and valid contribution or pledge amount."};
        QTest::newRow("no owner or insurer") << int(Tow) << TowPhysioDonorForm{{"", "KCB 101A"}, {1}, {12}} << recovery;
        QTest::newRow("blanks for an owner") << int(Tow) << TowPhysioDonorForm{{"   ", "KCB 101A"}, {0}, {300}} << recovery;
        QTest::newRow("tow pressed again") << int(Tow) << TowPhysioDonorForm{} << recovery;
        QTest::newRow("no patient") << int(Physio) << TowPhysioDonorForm{{"", "Gait steady"}, {}, {6, 40}} << plan;
        QTest::newRow("blanks for a patient") << int(Physio) << TowPhysioDonorForm{{" \t ", ""}, {}, {60, 100}} << plan;
        QTest::newRow("plan pressed again") << int(Physio) << TowPhysioDonorForm{} << plan;
        QTest::newRow("no donor") << int(Donor) << TowPhysioDonorForm{{"", "Monthly Tithe"}, {2, 1}, {0, 900}} << gift;
        QTest::newRow("blanks for a donor") << int(Donor) << TowPhysioDonorForm{{"  ", "Scholarship"}, {3, 0}, {5000, 100}}
                                            << gift;
        QTest::newRow("gift pressed again") << int(Donor) << TowPhysioDonorForm{} << gift;
    }
    void aRefusalChangesNothing()
    {
        QFETCH(int, desk);
        QFETCH(TowPhysioDonorForm, form);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, desk, [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("First Record Ltd"));
            press(d); // one record stored first, with the defaults
            const QString before = towPhysioDonorStored(f, desk);
            QVERIFY(!before.isEmpty());
            const int documents = towPhysioDonorDocuments(f);
            const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
            const QString firstRow = cellText(registerTable(d), 0, 1);
            if (!form.texts.isEmpty())
                form.into(d);
            const TowPhysioDonorForm typed = TowPhysioDonorForm::of(d);
            const QString balance = desk == Donor ? donorBalanceLabel(d)->text() : QString();
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(towPhysioDonorStored(f, desk), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(towPhysioDonorDocuments(f), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(cellText(registerTable(d), 0, 1), firstRow);
            QCOMPARE(TowPhysioDonorForm::of(d), typed);
            if (desk == Donor)
                QCOMPARE(donorBalanceLabel(d)->text(), balance);
        });
    }

    // "Log +1 ROM" signs one session of its own plan, not the newest, with the note as the form
    // holds it (trimmed), and the note stays for the next session: a plan's last session
    // discharges it, its button replaced by the final text; a plan with sessions left keeps its
    // button, and the other plan is left as it was.
    void aSessionIsSignedFromItsRow_data()
    {
        QTest::addColumn<double>("booked");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("patientCell");
        QTest::addColumn<QString>("sessionsCell");
        QTest::addColumn<bool>("discharged");
        const QString older = QStringLiteral("Older Patient \u00B7 Post-ACL Knee Rehab");
        QTest::newRow("a one-session plan discharged") << 1.0 << 1 << "Flexion improved to 120 deg"
            << older + " \u00B7 ROM: Flexion improved to 120 deg" << "1/1 (completed_discharged)" << true;
        QTest::newRow("one of ten signed") << 10.0 << 1 << "  Gait steady, no effusion  "
            << older + " \u00B7 ROM: Gait steady, no effusion" << "1/10 (active_rehab)" << false;
        QTest::newRow("one note, both sessions of two") << 2.0 << 2 << "Full extension"
            << older + " \u00B7 ROM: Full extension" << "2/2 (completed_discharged)" << true;
    }
    void aSessionIsSignedFromItsRow()
    {
        QFETCH(double, booked);
        QFETCH(int, presses);
        QFETCH(QString, note);
        QFETCH(QString, patientCell);
        QFETCH(QString, sessionsCell);
        QFETCH(bool, discharged);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Physio, [&](QDialog* d) {
            enrolPhysioPlan(d, QStringLiteral("Older Patient \u00B7 Post-ACL Knee Rehab"), booked);
            enrolPhysioPlan(d, QStringLiteral("Newer Patient \u00B7 Frozen Shoulder"), 10);
            QLineEdit* romNote = inputs<QLineEdit>(d)[1];
            romNote->setText(note);
            QTableView* t = registerTable(d);
            const QString newerSessions = cellText(t, 0, 2);
            const int documents = towPhysioDonorDocuments(f);
            for (int i = 0; i < presses; ++i) {
                QCOMPARE(pressRowReadToast(d, 1, kPhysioActionColumn, kLogSession),
                         (QStringList{"ROM Session Logged", "Session progress signed & recorded."}));
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 1, 1), patientCell);
            QCOMPARE(cellText(t, 1, 2), sessionsCell);
            QCOMPARE(rowButtonTexts(t, 1, kPhysioActionColumn, false),
                     discharged ? QStringList() : QStringList{kLogSession});
            QCOMPARE(cellText(t, 1, kPhysioActionColumn), discharged ? QStringLiteral("\u2713 Discharged") : QString());
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Newer Patient \u00B7 Frozen Shoulder"));
            QCOMPARE(cellText(t, 0, 2), newerSessions);
            QCOMPARE(rowButtonTexts(t, 0, kPhysioActionColumn, false), QStringList{kLogSession});
            QCOMPARE(romNote->text(), note);
            QCOMPARE(towPhysioDonorDocuments(f), documents); // a session issues nothing
        });
        const PhysioRehabCarePlan signedPlan = f.store().getPhysioRehabCarePlans(PosFixture::kTenant).at(1);
        QCOMPARE(signedPlan.sessions_completed_count, presses);
        QCOMPARE(signedPlan.latest_rom_progress_notes, note.trimmed());
    }

    // A session refused is the store's text under the clinical gate's title when no note is typed
    // (as the desk opens) or blanks stand for one; a plan whose sessions another desk signed
    // meanwhile says the record changed. Nothing is signed or told, the note keeps its text.
    void aSessionRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("signedElsewhere");
        QTest::addColumn<QString>("text");
        QTest::newRow("the note as the desk opens") << QString() << false << kRomGate;
        QTest::newRow("blanks for a note") << "   " << false << kRomGate;
        QTest::newRow("the last session signed elsewhere") << "Flexion 110 deg" << true << QString();
    }
    void aSessionRefusalChangesNothing()
    {
        QFETCH(QString, note);
        QFETCH(bool, signedElsewhere);
        QFETCH(QString, text);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Physio, [&](QDialog* d) {
            enrolPhysioPlan(d, QStringLiteral("Achieng Otieno"), 1);
            QLineEdit* romNote = inputs<QLineEdit>(d)[1];
            QCOMPARE(romNote->text(), QString());
            if (!note.isNull())
                romNote->setText(note);
            if (signedElsewhere)
                inTowPhysioDonorDesk(f, Physio, [&](QDialog* other) {
                    inputs<QLineEdit>(other)[1]->setText(QStringLiteral("Signed at the other desk"));
                    QVERIFY(!pressRowReadToast(other, 0, kPhysioActionColumn, kLogSession).isEmpty());
                    QVERIFY(!newestToastIsWarningOn(other->window()));
                });
            const QString before = towPhysioDonorStored(f, Physio);
            const QString sessions = cellText(registerTable(d), 0, 2);
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            // A plan signed off elsewhere since the fill: the record changed, its row as stored.
            QCOMPARE(pressRowReadToast(d, 0, kPhysioActionColumn, kLogSession),
                     signedElsewhere ? recordChangedToast() : (QStringList{"Physio Clinical Gate Blocked", text}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(towPhysioDonorStored(f, Physio), before);
            QCOMPARE(changed.count(), 0);
            if (signedElsewhere) {
                QVERIFY(cellText(registerTable(d), 0, 2) != sessions);
            } else {
                QCOMPARE(cellText(registerTable(d), 0, 2), sessions);
                QCOMPARE(rowButtonTexts(registerTable(d), 0, kPhysioActionColumn, false), QStringList{kLogSession});
            }
            QCOMPARE(romNote->text(), note);
        });
    }

    // The donor ledger's live line: the pledge less the gift as both boxes show, never below
    // nothing, in the tenant's currency; read at opening, and after a record from what the card
    // still holds.
    void theBalanceFollowsTheAmounts_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QList<double>>("amounts"); // pledged, given; none: as the desk opens
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("label");
        QTest::newRow("at opening") << "KES" << QList<double>{} << false << "Remaining Pledge Balance: KES 60,000";
        QTest::newRow("at opening, the tenant's currency") << "UGX" << QList<double>{} << false
                                                           << "Remaining Pledge Balance: UGX 60,000";
        QTest::newRow("no pledge") << "KES" << QList<double>{0, 40000} << false << "Remaining Pledge Balance: KES 0";
        QTest::newRow("a gift above the pledge") << "KES" << QList<double>{20000, 25000} << false
                                                 << "Remaining Pledge Balance: KES 0";
        QTest::newRow("the smallest gift of the largest pledge") << "KES" << QList<double>{50000000, 100} << false
                                                                 << "Remaining Pledge Balance: KES 49,999,900";
        QTest::newRow("after a record") << "KES" << QList<double>{250000, 100000} << true
                                        << "Remaining Pledge Balance: KES 150,000";
    }
    void theBalanceFollowsTheAmounts()
    {
        QFETCH(QString, currency);
        QFETCH(QList<double>, amounts);
        QFETCH(bool, recorded);
        QFETCH(QString, label);
        PosFixture f;
        QVERIFY(f.open(currency));
        inTowPhysioDonorDesk(f, Donor, [&](QDialog* d) {
            QLabel* balance = donorBalanceLabel(d);
            QVERIFY(balance);
            QCOMPARE(balance->styleSheet(),
                     QStringLiteral("font-size: 12px; font-weight: 800; color: #4F46E5; background: transparent;"));
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            for (int i = 0; i < amounts.size(); ++i)
                boxes[i]->setValue(amounts[i]);
            if (recorded) {
                inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mzee Juma Hamisi"));
                press(d);
                QCOMPARE(rowCount(registerTable(d)), 1);
            }
            QCOMPARE(balance->text(), label);
        });
    }

    // Every gift is an entry of its own, also the same donor's to the same fund again: the
    // earlier one is not topped up, and each is receipted.
    void eachGiftIsAnEntryOfItsOwn()
    {
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Donor, [&](QDialog* d) {
            for (int i = 0; i < 3; ++i) {
                inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mzee Juma Hamisi"));
                press(d);
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 3);
            for (int r = 0; r < 3; ++r) {
                QCOMPARE(cellText(t, r, 0), QStringLiteral("CHR-DNR-%1").arg(3 - r, 4, 10, QLatin1Char('0')));
                QCOMPARE(cellText(t, r, 2), QStringLiteral("40% \u00B7 Bal 60,000"));
            }
        });
        QCOMPARE(towPhysioDonorDocuments(f), 3);
    }
};

ZUVENIKA_TEST_MAIN(TstPosTowPhysioDonorDesks)
#include "tst_postowphysiodonordesks.moc"
