// Every invoice an industry family issues is owed until paid: saved "unpaid", it is listed by the
// documents page's "Unpaid Invoices" filter; the families' receipts stay "paid" and are not. One
// row a family: its name and a call that issues one document on the shop's store, answering its
// number.
#include "TestRegistry.h"
#include "DocumentsFixture.h"

#include "store/families/industry/BanquetEventOrderRecord.h"
#include "store/families/industry/CargoParcelWaybill.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/LaundryGarmentTicket.h"
#include "store/families/industry/PropertyLeaseUnitRecord.h"
#include "store/families/industry/TailoringMeasurementFittingCard.h"

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using IssueDocument = std::function<QString(VaultDatabase&)>;

QString bookedBanquet(VaultDatabase& db)
{
    BanquetEventOrderRecord o;
    o.client_or_org_name = QStringLiteral("Rotary Club Nakuru");
    o.event_title = QStringLiteral("Charity Gala");
    return db.bookBanquetEventOrder("", o, "Cash", nullptr, nullptr) ? o.invoice_doc_number : QString();
}

QString billedRentRoll(VaultDatabase& db)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = QStringLiteral("Shop 7");
    u.lessee_tenant_name = QStringLiteral("Kamau Hardware");
    u.monthly_base_rent = 20000;
    u.monthly_cam_service_charge = 3500;
    int count = 0;
    return db.enrollPropertyLeaseUnit("", u, nullptr) && db.billPropertyRentRollMonth("", "2026-03", &count, nullptr)
            && count == 1
        ? db.getPropertyLeaseUnits("").front().last_invoice_doc_number
        : QString();
}

QString laundryDeposit(VaultDatabase& db)
{
    LaundryGarmentTicket g;
    g.customer_name = QStringLiteral("Wanjiru");
    g.garment_summary = QStringLiteral("2 suits");
    g.total_charge = 1500;
    g.deposit_paid = 500;
    return db.intakeLaundryGarmentTicket("", g, "Cash", nullptr, nullptr) ? g.receipt_doc_number : QString();
}

QString cargoFreight(VaultDatabase& db)
{
    CargoParcelWaybill w;
    w.sender_name = QStringLiteral("Otieno Traders");
    w.receiver_name = QStringLiteral("Amina");
    return db.dispatchCargoParcelWaybill("", w, "Cash", nullptr, nullptr) ? w.receipt_doc_number : QString();
}

QString tailoringCollection(VaultDatabase& db)
{
    TailoringMeasurementFittingCard c;
    c.client_name = QStringLiteral("Baraka");
    c.garment_description = QStringLiteral("Suit");
    c.agreed_tailoring_price = 10000;
    if (!db.createTailoringFittingCard("", c, nullptr))
        return QString();
    FinancialDocument receipt;
    return db.advanceOrCollectTailoringCard("", c.id, "collected", "Cash", &receipt, nullptr) ? receipt.doc_number
                                                                                            : QString();
}

QString fxSpread(VaultDatabase& db)
{
    FxBureauCounterDeal d;
    d.foreign_amount = 100;
    return db.executeFxBureauCounterDeal("", d, nullptr, nullptr) ? d.spread_receipt_number : QString();
}

} // namespace

Q_DECLARE_METATYPE(IssueDocument)

class TstIndustryUnpaidInvoices : public QObject
{
    Q_OBJECT

    // The document of the number, its status, and the numbers the filter lists.
    static void issueAndFilter(const IssueDocument& issue, const QString& type, const QString& status,
                               FinancialDocument* doc, QStringList* listed)
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const QString number = issue(f.store());
        QVERIFY2(!number.isEmpty(), "the family issued nothing");
        QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, type, number, doc));
        f.page().applyPresetFilter(QStringLiteral("invoice"), status);
        f.a().settle();
        *listed = f.a().numbers();
    }

private slots:
    void invoicesAreUnpaid_data()
    {
        QTest::addColumn<IssueDocument>("issue");
        QTest::newRow("banquet event order") << IssueDocument(bookedBanquet);
        QTest::newRow("rent roll month") << IssueDocument(billedRentRoll);
    }
    void invoicesAreUnpaid()
    {
        QFETCH(IssueDocument, issue);
        FinancialDocument invoice;
        QStringList listed;
        issueAndFilter(issue, QStringLiteral("invoice"), QStringLiteral("unpaid"), &invoice, &listed);
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(listed, QStringList{invoice.doc_number});
    }

    void receiptsStayPaid_data()
    {
        QTest::addColumn<IssueDocument>("issue");
        QTest::newRow("laundry deposit") << IssueDocument(laundryDeposit);
        QTest::newRow("cargo freight") << IssueDocument(cargoFreight);
        QTest::newRow("tailoring collection") << IssueDocument(tailoringCollection);
        QTest::newRow("bureau spread") << IssueDocument(fxSpread);
    }
    void receiptsStayPaid()
    {
        QFETCH(IssueDocument, issue);
        FinancialDocument receipt;
        QStringList listed;
        issueAndFilter(issue, QStringLiteral("receipt"), QStringLiteral("unpaid"), &receipt, &listed);
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QVERIFY(listed.isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryUnpaidInvoices)
#include "tst_industryunpaidinvoices.moc"
