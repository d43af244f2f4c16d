// The customers page as a user sees it, in the room the main window gives a page beside its
// sidebar at its default size (1360 x 860) and on a 1366 x 768 screen: the empty directory, the
// directory of twenty customers, the other two tabs, then the editor, the repayment form and the
// statement; nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "CustomersFixture.h"
#include "PageShots.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/customers/CampaignRecord.h"
#include "store/customers/CustomerFeedback.h"
#include "store/documents/FinancialDocument.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Twenty customers of a hardware shop, some owing, some with points, limits and tiers.
void fillDirectory(CustomersFixture& f)
{
    static const char* const names[] = {
        "Amina Wanjiru",        "Baraka Hardware & Building Supplies", "Chebet Stores", "Daudi Otieno",
        "Esther Njeri",         "Fundi Joseph Mwangi",                 "Grace Achieng", "Hassan Omar Traders",
        "Imani Wholesalers",    "Juma Kiprono",                        "Kamau Contractors Ltd", "Lilian Moraa",
        "Mama Mboga Kiosk",     "Nairobi Pipe Fitters",                "Otieno & Sons Ltd", "Peter Karanja",
        "Quality Paints Depot", "Rehema Salim",                        "Samuel Kibet", "Tumaini Self Help Group"};
    for (int i = 0; i < 20; ++i) {
        const Customer c = f.customer(QString::fromLatin1(names[i]), [&](Customer& x) {
            x.phone = i % 5 == 3 ? QString() : QStringLiteral("07%1 %2 %3").arg(10 + i).arg(100 + i * 7).arg(300 + i);
            x.email = i % 3 == 0 ? QStringLiteral("accounts%1@example.co.ke").arg(i) : QString();
            x.tax_id = i % 4 == 1 ? QStringLiteral("P05%1234%2X").arg(i).arg(i % 7) : QString();
            x.opening_debt = i % 3 == 1 ? 1250.0 * (i + 1) : 0.0;
            x.credit_limit = i % 4 == 1 ? 50000 : 0;
            x.loyalty_points = (i * 37) % 260;
            x.price_tier = i % 6 == 1 ? QStringLiteral("trade") : (i % 7 == 2 ? QStringLiteral("vip") : QStringLiteral("retail"));
        });
        if (i == 1) {
            FinancialDocument d;
            d.id = VaultCore::newUuid();
            d.tenant_id = CustomersFixture::kTenant;
            d.doc_type = QStringLiteral("invoice");
            d.doc_number = QStringLiteral("INV-2026-0042");
            d.status = QStringLiteral("partial");
            d.grand_total = 18400;
            d.customer_name = c.name;
            d.created_at = QStringLiteral("2026-03-04T10:15:00.000Z");
            d.metadata = QStringLiteral(R"({"customer_id":"%1","amount_paid":6000})").arg(c.id);
            f.store().saveDocument(d, false);
        }
    }
    CampaignRecord c;
    c.tenant_id = CustomersFixture::kTenant;
    c.title = QStringLiteral("March cement offer: 5% off 50 bags and above");
    c.total_recipients = 18;
    c.delivered_count = 17;
    c.failed_count = 1;
    c.status = QStringLiteral("partial");
    c.created_at = QStringLiteral("2026-03-08T09:30:00Z");
    f.store().upsertCampaign(c);
    CustomerFeedback e;
    e.tenant_id = CustomersFixture::kTenant;
    e.customer_name = QStringLiteral("Grace Achieng");
    e.customer_phone = QStringLiteral("0716 142 306");
    e.message = QStringLiteral("The roofing nails arrived a day late, but the fundi was happy with them.");
    f.store().upsertCustomerFeedback(e);
}

} // namespace

class TstCustomersShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void tabsShowWhole_data() { addPageRoomRows(); }
    void tabsShowWhole()
    {
        QFETCH(bool, records);
        QFETCH(QSize, size);
        CustomersFixture f;
        QVERIFY(f.open());
        if (records)
            fillDirectory(f);
        CustomersPage& page = f.page();
        QVERIFY(showInRoom(page, size));
        static const char* const names[] = {"directory", "promotions", "feedback"};
        for (int tab = 0; tab < 3; ++tab) {
            f.a().tabs()->setCurrentIndex(tab);

            QCOMPARE(shotOf(&page,
                            QStringLiteral("customers_%1_%2_%3x%4.png")
                                .arg(records ? "records" : "empty", names[tab])
                                .arg(size.width())
                                .arg(size.height()),
                            350),
                     QString());
        }
        QCOMPARE(page.size(), size); // nothing holds the page wider than that room
    }

    void dialogsShowWhole()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        fillDirectory(f);
        CustomersPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // As it opens and, with atMinimum, at its minimum too: the size a narrower screen opens it at
        // (Qt holds a first size to two thirds of the screen's width) and the least a user can drag
        // it to.
        const auto shoot = [&](const std::function<void()>& open, const QString& name, bool atMinimum = false) {
            QString cut = QStringLiteral("not shown");
            QString cutAtMinimum = atMinimum ? cut : QString();
            f.driveForm(open,
                        [&](QDialog* d) {
                            cut = shotOf(d, name, 120);
                            if (atMinimum) {
                                d->resize(d->minimumSize());
                                cutAtMinimum = shotOf(d, QString(name).replace(QStringLiteral(".png"), QStringLiteral("_minimum.png")), 120);
                            }
                            d->reject();
                        },
                        QString());
            QCOMPARE(cut, QString());
            QCOMPARE(cutAtMinimum, QString());
        };
        shoot([&] { page.openCustomerDialog(); }, QStringLiteral("customers_editor_add.png"));
        shoot([&] { f.a().clickDirectoryButton(1, CustomerTableModel::EditButton); },
              QStringLiteral("customers_editor_edit.png"));
        shoot([&] { f.a().clickDirectoryButton(1, CustomerTableModel::PayDebtButton); },
              QStringLiteral("customers_payment.png"));
        shoot([&] { f.a().clickDirectoryButton(1, CustomerTableModel::StatementButton); },
              QStringLiteral("customers_statement.png"), true);
        shoot([&] { f.a().clickDirectoryButton(0, CustomerTableModel::StatementButton); },
              QStringLiteral("customers_statement_empty.png"), true);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomersShots)
#include "tst_customersshots.moc"
