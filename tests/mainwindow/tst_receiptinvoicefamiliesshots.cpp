// The documents the laundry, cargo, banquet, bureau, rent roll and tailoring families issue, as a
// user sees them on the documents page and opened, at the window's own size and at 1366 x 768: the
// whole list, the Unpaid Invoices filter, a laundry balance receipt, a banquet invoice and a rent
// roll month's invoice, each with lines that add up to its total and no tax charged.
// ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "IndustryDocumentShot.h"
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/BanquetEventOrderRecord.h"
#include "store/families/industry/CargoParcelWaybill.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/LaundryGarmentTicket.h"
#include "store/families/industry/PropertyLeaseUnitRecord.h"
#include "store/families/industry/TailoringMeasurementFittingCard.h"
#include "ui/theme/Theme.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Passes the store's own yes or no straight back, so the caller can chain it with || among the
// other steps and stop at the first refusal.
bool enrol(VaultDatabase& db, const QString& label, const QString& lessee, double rent, double cam)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = label;
    u.lessee_tenant_name = lessee;
    u.monthly_base_rent = rent;
    u.monthly_cam_service_charge = cam;
    return db.enrollPropertyLeaseUnit("", u, nullptr);
}

// A day of the six families; the numbers of the laundry balance receipt, the banquet invoice and
// the first rent roll invoice.
QStringList issueFamilyDocuments(VaultDatabase& db)
{
    // The sums can be worked by hand: the laundry ticket leaves 1500 - 500 = 1000 to pay on
    // collection, and the banquet comes to 120 x 1500 + 25000 = 205000, of which 50000 is put
    // down.
    LaundryGarmentTicket tag;
    tag.customer_name = QStringLiteral("Wanjiru Kamau");
    tag.garment_summary = QStringLiteral("2 suits, 1 wedding dress");
    tag.piece_count = 3;
    tag.conveyor_rack_slot = QStringLiteral("B-12");
    tag.total_charge = 1500;
    tag.deposit_paid = 500;
    FinancialDocument balance;
    CargoParcelWaybill parcel;
    parcel.sender_name = QStringLiteral("Otieno Traders");
    parcel.receiver_name = QStringLiteral("Amina Hassan");
    parcel.actual_weight_kg = 0.5;
    parcel.length_cm = 50, parcel.width_cm = 40, parcel.height_cm = 30;
    BanquetEventOrderRecord gala;
    gala.client_or_org_name = QStringLiteral("Rotary Nakuru");
    gala.event_title = QStringLiteral("Charity Gala Dinner");
    gala.pax_headcount = 120;
    gala.rate_per_plate_or_pax = 1500;
    gala.venue_av_decor_addons = 25000;
    gala.deposit_paid = 50000;
    FxBureauCounterDeal deal;
    deal.customer_name = QStringLiteral("Walk-in");
    deal.foreign_amount = 500;
    TailoringMeasurementFittingCard card;
    card.client_name = QStringLiteral("Baraka Mwangi");
    card.garment_description = QStringLiteral("3-piece wool suit");
    card.agreed_tailoring_price = 10000;
    card.deposit_paid = 4000;
    int billed = 0;
    // The chain stops at the first step that fails, and its order matters: tag.id and card.id are
    // read only after the calls that take the ticket and the card in. The two units enrolled just
    // before the billing are why billed must be 2. A failure gives an empty list, which the test's
    // check for 3 numbers catches.
    if (!db.intakeLaundryGarmentTicket("", tag, "Cash", nullptr, nullptr)
        || !db.advanceLaundryTicketStatus("", tag.id, "collected", "", "M-Pesa", &balance, nullptr)
        || !db.dispatchCargoParcelWaybill("", parcel, "M-Pesa", nullptr, nullptr)
        || !db.bookBanquetEventOrder("", gala, "M-Pesa", nullptr, nullptr)
        || !db.executeFxBureauCounterDeal("", deal, nullptr, nullptr)
        || !db.createTailoringFittingCard("", card, nullptr)
        || !db.advanceOrCollectTailoringCard("", card.id, "collected", "Cash", nullptr, nullptr)
        || !enrol(db, QStringLiteral("Shop 4"), QStringLiteral("Njeri Boutique"), 20000, 3500)
        || !enrol(db, QStringLiteral("Office 2"), QStringLiteral("Kamau & Co"), 45000, 0)
        || !db.billPropertyRentRollMonth("", "", &billed, nullptr) || billed != 2)
        return {};
    // The banquet's number is read from gala, which the booking filled in. back() needs a list
    // that is not empty, and the two enrolments above see to that. The order here is the order of
    // the names in documentsAsShown.
    return {balance.doc_number, gala.invoice_doc_number, db.getPropertyLeaseUnits("").back().last_invoice_doc_number};
}

} // namespace

class TstReceiptInvoiceFamiliesShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void documentsAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window's own size") << QSize(1360, 860);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void documentsAsShown()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // Issued before the window is built, so the documents page finds them in the store when it
        // first opens. Each row makes its own store and window, and neither size sees the other's
        // documents.
        const QStringList numbers = issueFamilyDocuments(f.store());
        QCOMPARE(numbers.size(), 3);
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showWindowPage(w, size, QStringLiteral("documents")));
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(saveShotIfAsked(grabAsShown(&w), "family-documents-" + suffix));
        // An empty string means nothing was cut; comparing with it, instead of testing a flag,
        // makes a failure print the control at fault.
        QCOMPARE(firstCutControl(a.documentsPage()), QString());
        a.documentsPage()->applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
        // Lets the event loop run, so the filtered list is laid out and painted before the picture
        // is taken.
        QTest::qWait(250);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), "family-unpaid-invoices-" + suffix));
        QCOMPARE(firstCutControl(a.documentsPage()), QString());
        // Matched by position with the numbers from issueFamilyDocuments, so a document added
        // there needs its name here in the same place, and the size check above raised.
        const QStringList names{"laundry-balance-receipt", "banquet-invoice", "rent-roll-invoice"};
        QCOMPARE(industryDocumentShots(a.documentsPage(), &f.store(), numbers, names, suffix), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstReceiptInvoiceFamiliesShots)
#include "tst_receiptinvoicefamiliesshots.moc"
