// The wallets, memberships, credit notes and academy fee registers as a user sees them, each with
// a few records, at the size it opens at and on a 1366 x 768 screen: nothing cut short, no button
// outside the window. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "CustomerRegisters.h"
#include "PageShots.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "RecordBuilders.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A hardware shop with a gym corner and a driving school: deposits and a drawdown, passes in
// every state, credit notes both ways and trainees at every stage of their fees.
void fillCustomerRegisters(CustomersFixture& f)
{
    VaultCore& db = f.store();
    // The three customers are shared by the wallets, passes and credit notes below. Otieno is left
    // without a phone and has the longest name, which presses on the column widths.
    const Customer kamau = f.customer("Kamau Contractors Ltd", [](Customer& c) { c.phone = "0722 118 400"; });
    const Customer amina = f.customer("Amina Wanjiru", [](Customer& c) { c.phone = "0711 300 210"; });
    const Customer otieno = f.customer("Otieno & Sons Hardware and Building Supplies");
    // The deposit comes before the drawdown so there is money to take from: 150,000 less 48,250.50
    // leaves Kamau 101,749.50.
    db.topUpCustomerWallet("", kamau.id, 150000, "Bank Transfer", "Westlands site, phase 2 roofing", nullptr);
    db.topUpCustomerWallet("", amina.id, 2500, "M-Pesa", "", nullptr);
    db.deductCustomerWalletForSale("", kamau.id, 48250.5, "RCT-2026-0311", nullptr);
    db.topUpCustomerWallet("", otieno.id, 12000, "Cash", "School canteen account, Term 1", nullptr);

    // Enrols a customer and hands the pass back after the store call, because the check-ins below
    // need its id.
    const auto pass = [&](const Customer& c, const QString& plan, const QString& cycle, double fee) {
        CustomerMembershipPass p;
        p.customer_id = c.id;
        p.customer_name = c.name;
        p.plan_name = plan;
        p.billing_cycle = cycle;
        p.fee_amount = fee;
        db.enrollOrRenewMembership("", p, "M-Pesa", nullptr);
        return p;
    };
    pass(kamau, "Gold Monthly Membership Pass", "monthly", 4500);
    // Kept, unlike the other two passes, so that three of its ten visits can be used up.
    const CustomerMembershipPass pack = pass(amina, "Swimming 10-Visit Punch Pack", "10_visit_pack", 6000);
    for (int i = 0; i < 3; ++i)
        db.checkInMembershipVisit("", pack.id, nullptr);
    // An annual pass with a fee of nothing, the zero case of the fee column.
    pass(otieno, "Co-working Hot Desk (Annual)", "annual", 0);

    // Stored ahead of the credit notes, since the first of them names this item by its id and asks
    // for it to be restocked.
    db.upsertInventoryItem(makeItem(CustomersFixture::kTenant, "cem", "Cement (50kg)", 40, 850), false);
    // The item id decides the kind of note. With an id the goods go back to stock and the name is
    // left blank here; without one it is a plain adjustment with a fixed name and no restocking.
    const auto note = [&](const Customer& c, const QString& item, double qty, double price, const QString& mode,
                          const QString& reason) {
        CustomerCreditNoteRecord n;
        n.customer_id = c.id;
        n.customer_name = c.name;
        n.item_id = item;
        n.item_name = item.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : QString();
        n.qty_returned = qty;
        n.unit_price = price;
        // Cement gives 12 * 850 = 10,200 and the rebate 1 * 1,500 = 1,500.
        n.total_credit_amount = qty * price;
        n.restock_inventory = !item.isEmpty();
        n.settlement_mode = mode;
        n.reason = reason;
        db.issueCustomerCreditNote("", n, nullptr);
    };
    note(kamau, "cem", 12, 850, "offset_deni_invoice", "Returned excess cement after the slab pour");
    note(amina, QString(), 1, 1500, "credit_wallet", "B2B volume rebate for February");

    // What a trainee still owes is the gross fee less the bursary less the amount paid.
    const auto trainee = [&](const QString& name, const QString& code, const QString& course, double gross,
                             double bursary, double paid) {
        AcademyFeeEnrollment e;
        e.student_name = name;
        e.trainee_code = code;
        e.course_or_cohort_name = course;
        e.gross_tuition_fee = gross;
        e.bursary_scholarship_amount = bursary;
        e.amount_paid = paid;
        db.enrollAcademyStudentTermFee("", e, "M-Pesa", nullptr, nullptr);
    };
    // 45,000 less 5,000 less 15,000 leaves 25,000 to pay.
    trainee("Brian Otieno", "ADM-2026-041", "Class B Driving", 45000, 5000, 15000);
    // No trainee code and no bursary; 24,000 of the fee is still open.
    trainee("Faith Chebet", "", "Software Bootcamp", 120000, 0, 96000);
    // The bursary covers the whole fee, so nothing is due although nothing was paid.
    trainee("Wanjiku Kamau", "ADM-2026-007", "Hair & Beauty", 38000, 38000, 0);
}

} // namespace

// Every data row gets a freshly filled store and a single register window, so a change made by one
// window cannot reach the next.
class TstCustomerRegisterShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void registersShowWhole_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        // The titles, the file names and the cases of the switch below share one index, so a
        // register added to one must be added to all three at the same place. Each title is handed
        // to withCrmRegister along with the call that opens its window.
        const QString titles[] = {
            QStringLiteral("Customer Prepayment Wallets, Hardware Project Deposits & Store Credit (WAL-XXXX)"),
            QStringLiteral("Recurring Customer Memberships, Subscriptions & Access Passes (SUB-XXXX)"),
            QStringLiteral("Customer Tax Credit Notes & Goods-Return Store Credit Register (CRN)"),
            QStringLiteral("Academy, Driving School & Training Institute Term Fees & Bursaries (EDU-FEE)"),
        };
        const char* const names[] = {"wallets", "memberships", "creditnotes", "academy"};
        // Four registers at two sizes make eight rows. A default QSize is invalid and stands for
        // the size the window opens at, so the wallets give customers_wallets.png and
        // customers_wallets_1366.png.
        for (int i = 0; i < 4; ++i)
            for (const QSize& size : {QSize(), QSize(1366, 768)})
                QTest::addRow("%s %s", names[i], size.isValid() ? "1366" : "default")
                    << i << titles[i] << size
                    << QStringLiteral("customers_%1%2.png").arg(names[i], size.isValid() ? "_1366" : "");
    }
    void registersShowWhole()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        CustomersFixture f;
        QVERIFY(f.open());
        // The records go in before the page is asked for, so the registers have rows when they
        // open.
        fillCustomerRegisters(f);
        CustomersPage& page = f.page();
        // The page keeps this size in every row; the size under test belongs to the register
        // window.
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Replaced when the shot is taken; left as it is, it fails the last comparison.
        QString cut = QStringLiteral("not shown");
        // Takes the call that opens the window and the handler that works on it, and reports
        // whether the handler's window came.
        const bool shown = withCrmRegister(
            f, title,
            [&] {
                // The data gives 0 to 3, so the default case is the academy register.
                switch (which) {
                case 0:
                    page.openCustomerWalletDialog();
                    break;
                case 1:
                    page.openMembershipsDialog();
                    break;
                case 2:
                    page.openCustomerCreditNotesDialog();
                    break;
                default:
                    page.openAcademyFeeEnrollmentsDialog();
                    break;
                }
            },
            [&](QDialog* d) { cut = registerShot(d, size, file); });
        // Checked first, so a window that did not come is reported as such and not as something
        // cut short.
        QVERIFY(shown);
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerRegisterShots)
#include "tst_customerregistershots.moc"
