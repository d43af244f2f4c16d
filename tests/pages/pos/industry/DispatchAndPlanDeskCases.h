#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The tow recovery, physiotherapy care plan and donor ledger desks of the sale screen on the real
// page and store: a recovery billed to the insurer or receipted, a plan's bill split between the
// patient and the insurer with its sessions signed off from the row against the note typed, a gift
// receipted tax-exempt against its pledge with the balance shown as it is typed; each refusal the
// store's text under the desk's own title, nothing changed.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "NamedBox.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::dispatch_plan_cases {

enum TowPhysioDonorDesk { Tow, Physio, Donor };

struct TowPhysioDonorShape
{
    const char* title;
    void (PosPage::*open)();
    const char* key; // the stored list's key, before the tenant
};

inline const TowPhysioDonorShape kTowPhysioDonorShapes[] = {
    {"Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", &PosPage::openRoadsideTowRecoveryDialog,
     "roadside_tow_dispatches_"},
    {"Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     &PosPage::openPhysioRehabCarePlansDialog, "physio_rehab_care_plans_"},
    {"Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     &PosPage::openChurchNgoDonorLedgerDialog, "church_ngo_donor_entries_"},
};

constexpr int kPhysioActionColumn = 4;

inline const QString kLogSession = QStringLiteral("Log +1 ROM");

inline const QString kRomGate =
    QStringLiteral("Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note is required to sign off session.");

inline void inTowPhysioDonorDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    const TowPhysioDonorShape& s = kTowPhysioDonorShapes[desk];
    inDeskDialog(QString::fromUtf8(s.title), act, [&f, &s] { (f.page().*s.open)(); });
}

inline QString towPhysioDonorStored(PosFixture& f, int desk)
{
    return f.store().getSecret(QString::fromUtf8(kTowPhysioDonorShapes[desk].key) + PosFixture::kTenant);
}

inline int towPhysioDonorDocuments(PosFixture& f)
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
inline QString towPhysioDonorDocument(const FinancialDocument& doc)
{
    return QStringLiteral("%1|%2|%3|%4").arg(doc.doc_type, doc.status, doc.payment_method).arg(doc.grand_total, 0, 'f', 2);
}

// The donor ledger's live line: the one label of the card with a look of its own.
inline QLabel* donorBalanceLabel(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Remaining Pledge Balance")))
            return l;
    return nullptr;
}

// A care plan enrolled through the desk for `patient`, booked for `sessions`.
inline void enrolPhysioPlan(QDialog* d, const QString& patient, double sessions)
{
    inputs<QLineEdit>(d)[0]->setText(patient);
    inputs<QDoubleSpinBox>(d)[0]->setValue(sessions);
    press(d);
}

inline void eachDeskOpensOnItsForm_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("boxes"); // each as "prefix|suffix|decimals|minimum|maximum|value"
    QTest::addColumn<QString>("button");
}

inline void eachDeskOpensOnItsForm()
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
            shownBoxes << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(zuvenika::test::nameAndPrefix(b), b->suffix()).arg(b->decimals())
                              .arg(b->minimum(), 0, 'g', 10).arg(b->maximum(), 0, 'g', 10).arg(b->value(), 0, 'g', 10);
        QCOMPARE(shownBoxes, boxes);
        QCOMPARE(inputs<QSpinBox>(d).size(), 0);
        QCOMPARE(primaryButton(d)->text(), button);
    });
}
inline void eachDeskStoresItsWorkedValues_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<TowPhysioDonorForm>("form");
    QTest::addColumn<QStringList>("cells"); // columns 1 on; "%1" the first document's number
    QTest::addColumn<QString>("toastTitle");
    QTest::addColumn<QString>("toastDetail"); // "%1" and "%2" the documents' numbers
    QTest::addColumn<QStringList>("documents"); // the receipt first, as towPhysioDonorDocument writes them
}

inline void eachDeskStoresItsWorkedValues()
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
        // A receipt beside a claim's invoice is said of on paper as one alone is.
        QCOMPARE(toast, withNamedReceiptNotice({toastTitle, detail}));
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
        QCOMPARE(faceOf<TransportVault>(f.whole()).getRoadsideTowDispatches(PosFixture::kTenant).at(0).currency,
                 currency);
    } else if (desk == Physio) {
        const PhysioRehabCarePlan p = faceOf<HealthVault>(f.whole()).getPhysioRehabCarePlans(PosFixture::kTenant).at(0);
        QCOMPARE(p.currency, currency);
        QCOMPARE(p.latest_rom_progress_notes, QString());
    } else {
        const ChurchNgoDonorLedgerEntry e =
            faceOf<ConstructionVault>(f.whole()).getChurchNgoDonorEntries(PosFixture::kTenant).at(0);
        QCOMPARE(e.currency, currency);
        QCOMPARE(e.restricted_fund, form.choices[1] == 0);
        QCOMPARE(e.tax_exempt_cert_ref, QString());
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<TowPhysioDonorForm>("form"); // none: pressed again as the success left it
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothing()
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
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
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
} // namespace zuvenika::test::dispatch_plan_cases
