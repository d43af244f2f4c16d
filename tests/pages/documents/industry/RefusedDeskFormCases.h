#pragma once
// The tender bond and rent roll desks on the real documents page: a bond registered with its
// guarantee and margin and released row by row, its days to expiry counted (or unknown); lease
// units enrolled, the month billed once per unit, rents escalated a click at a time; every refusal
// said under the desk's title with nothing changed.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace refused_desk_form_cases {
const QString kTenderBondTitle =
    QStringLiteral("Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)");
const QString kRentTitle = QStringLiteral("Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)");
constexpr int kBondRelease = 5;
constexpr int kRentAction = 5;

inline void inTenderBondDesk(DocumentsFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(kTenderBondTitle, [&](QDialog* d) { act(d, registerTable(d)); },
                 [&f] { f.page().openTenderBondGuaranteesDialog(); });
}

inline void inRentRollDesk(DocumentsFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(kRentTitle, [&](QDialog* d) { act(d, registerTable(d)); },
                 [&f] { f.page().openPropertyRentRollDialog(); });
}

inline QString rentRollMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

inline QStringList rentRollToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

// A row's buttons as shown, whether the cell paints them or holds them as widgets.
inline QStringList rentRollRowButtons(QTableView* t, int row, int column)
{
    const QStringList widgets = rowButtonTexts(t, row, column, false);
    return widgets.isEmpty() ? rowButtonTexts(t, row, column, true) : widgets;
}

inline QStringList pressRentRollRow(QDialog* d, int row, int column, const QString& text)
{
    QTableView* t = registerTable(d);
    const bool painted = rowButtonTexts(t, row, column, false).isEmpty();
    return rentRollToastsAfter(d, [&] {
        if (!pressRowButton(t, row, column, text, painted))
            qWarning("no row button %s", qPrintable(text));
    });
}

inline TenderBondGuaranteeRecord storedBond(DocumentsFixture& f, const QString& expiry)
{
    TenderBondGuaranteeRecord b;
    b.procuring_entity_name = QStringLiteral("Kenya Rural Roads Authority");
    b.tender_ref_number = QStringLiteral("KeRRA/008/2026");
    b.issuing_bank_or_insurer = QStringLiteral("Harbour Bank BG Desk");
    b.guarantee_amount = 750000;
    b.cash_margin_held = 75000;
    b.expiry_date = expiry;
    if (!faceOf<ConstructionVault>(f.whole()).registerTenderBondGuarantee(DocumentsFixture::kTenant, b, 0.0))
        qWarning("bond not registered");
    return b;
}

inline PropertyLeaseUnitRecord enrolledUnit(DocumentsFixture& f, const QString& label)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = label;
    u.lessee_tenant_name = QStringLiteral("Amani Pharmacy Ltd");
    u.monthly_base_rent = 65000;
    u.monthly_cam_service_charge = 8500;
    if (!faceOf<ConstructionVault>(f.whole()).enrollPropertyLeaseUnit(DocumentsFixture::kTenant, u))
        qWarning("unit not enrolled");
    return u;
}

inline std::vector<PropertyLeaseUnitRecord> leaseUnits(DocumentsFixture& f)
{
    return faceOf<ConstructionVault>(f.whole()).getPropertyLeaseUnits(DocumentsFixture::kTenant);
}

inline QLabel* totalLineOf(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Total Monthly Invoice")))
            return l;
    return nullptr;
}

} // namespace refused_desk_form_cases

using namespace refused_desk_form_cases;

class RefusedDeskFormCases : public MemberCases<bool>
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A form the family refuses: its text under the desk's title, nothing stored, inputs kept.
    void aRefusedFormKeepsItsInputs_data()
    {
        QTest::addColumn<bool>("rentRoll");
        QTest::addColumn<QStringList>("toast");
        m_rows.row(false, "bond without a procuring entity")
            << false << QStringList{"Bond Blocked", "Enter procuring entity name and bond/guarantee face value."};
        m_rows.row(true, "lease unit without a tenant")
            << true << QStringList{"Lease Unit Blocked", "Enter unit/shop label, lessee tenant name, and monthly base rent."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusedFormKeepsItsInputs()
    {
        QFETCH(bool, rentRoll);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        const auto check = [&](QDialog* d, QTableView* t) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            // The bond desk's first input left blank; the rent roll's unit typed without a tenant.
            texts[rentRoll ? 0 : 1]->setText(QStringLiteral("G-04"));
            const QStringList held = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), held);
            QCOMPARE(rowCount(t), 0);
        };
        if (rentRoll)
            inRentRollDesk(f, check);
        else
            inTenderBondDesk(f, check);
        QVERIFY(faceOf<ConstructionVault>(f.whole()).getTenderBondGuarantees(DocumentsFixture::kTenant).empty());
        QVERIFY(leaseUnits(f).empty());
    }

};

