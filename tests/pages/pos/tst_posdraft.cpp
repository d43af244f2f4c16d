// The open sale survives the page: a new page on the same store puts back the lines (variants and
// serials too), the customer fields and the chosen chip without writing the draft again, and drops
// a line whose item is gone; clearing leaves an audit event only when there was something to clear.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "RawSqlite.h"

#include "store/items/ProductVariant.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kDraftKey = QStringLiteral("pos_cart_draft");

QList<SecurityAuditEvent> cartClears(PosFixture& f)
{
    QList<SecurityAuditEvent> out;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 50))
        if (e.event_type == QLatin1String("cart_clear"))
            out << e;
    return out;
}

} // namespace

class TstPosDraft : public QObject
{
    Q_OBJECT

private slots:
    void newPageRestoresTheSale()
    {
        PosFixture f;
        QVERIFY(f.open());
        ProductVariant large;
        large.id = "v-large";
        large.name = "Large";
        large.unit_price = 900;
        const InventoryItem shirt = f.item("Shirt", 700, [&](InventoryItem& i) { i.variants = {large}; });
        const InventoryItem phone = f.item("Phone", 15000, [](InventoryItem& i) { i.track_serials = true; });
        const InventoryItem gone = f.item("Gone", 10);
        QCOMPARE(f.store().registerSerialUnits(PosFixture::kTenant, phone.id, QString(), {"IMEI-1", "IMEI-2"}, 12, true),
                 2);
        {
            PosPage& page = f.page();
            QVERIFY(page.addProductToCart(shirt, &large, QString()));
            QVERIFY(page.addProductToCart(phone, nullptr, "IMEI-1"));
            QVERIFY(page.addProductToCart(phone, nullptr, "IMEI-2"));
            QVERIFY(page.addProductToCart(gone, nullptr, QString()));
            QTest::keyClicks(f.a().customerNameEdit(), "Amina");
            QTest::keyClicks(f.a().customerPhoneEdit(), "0712 345 678");
            f.a().paymentChips().value("Card")->click();
            QCOMPARE(f.cart(), (QStringList{"Shirt (Large) x1", "Phone x2 [IMEI-1,IMEI-2]", "Gone x1"}));
        }
        f.dropPage();
        QVERIFY(RawSqlite(f.dbPath()).exec(QStringLiteral("DELETE FROM inventory_items WHERE id = '%1'").arg(gone.id)));

        // A mark in the stored draft that only a new save would lose.
        QJsonObject stored = QJsonDocument::fromJson(f.store().getSecret(kDraftKey).toUtf8()).object();
        stored.insert("untouched", true);
        QVERIFY(f.store().setSecret(kDraftKey, QString::fromUtf8(QJsonDocument(stored).toJson())));

        PosPage& page = f.page();
        QCOMPARE(f.cart(), (QStringList{"Shirt (Large) x1", "Phone x2 [IMEI-1,IMEI-2]"}));
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Amina"));
        QCOMPARE(f.a().customerPhoneEdit()->text(), QStringLiteral("0712 345 678"));
        QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Card"));
        QCOMPARE(page.currentCartGrandTotal(), 1.16 * (900 + 2 * 15000));
        QVERIFY(QJsonDocument::fromJson(f.store().getSecret(kDraftKey).toUtf8()).object().value("untouched").toBool());
    }

    // Two lines (3 pieces and 1.5 kg) of gross 1,234.50: the event names 2 line items and the
    // amount without group separators; an empty cart writes none. Both reset the sale's fields and
    // remove the draft.
    void clearingTheCart_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::newRow("two lines") << true;
        QTest::newRow("empty cart") << false;
    }
    void clearingTheCart()
    {
        QFETCH(bool, withLines);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item("Soap", 250, [](InventoryItem& i) { i.is_taxable = false; });
        const InventoryItem rice = f.item("Rice", 323, [](InventoryItem& i) {
            i.is_taxable = false;
            i.unit = "kg";
        });
        PosPage& page = f.page();
        if (withLines) {
            QVERIFY(page.addProductToCart(soap, nullptr, QString()));
            QVERIFY(page.addProductToCart(rice, nullptr, QString()));
            f.a().cartLines()[0].qty = 3;
            f.a().cartLines()[1].qty = 1.5;
            page.rebuildCartTable();
        }
        f.a().customerNameEdit()->setText("Amina");
        f.a().customerPhoneEdit()->setText("0712345678");
        f.a().appliedVoucherCode() = "SAVE10";
        f.a().cashTenderedEdit()->setText("2000");
        page.persistCartDraftNow();
        QVERIFY(!f.store().getSecret(kDraftKey).isEmpty());

        page.clearCart();
        const QList<SecurityAuditEvent> events = cartClears(f);
        QCOMPARE(events.size(), withLines ? 1 : 0);
        if (withLines) {
            QCOMPARE(events[0].summary, QStringLiteral("Cleared active POS cart containing 2 line item(s) (KES 1234.50)"));
            QCOMPARE(events[0].severity, QStringLiteral("warning"));
        }
        QVERIFY(f.cart().isEmpty());
        QVERIFY(f.a().customerNameEdit()->text().isEmpty());
        QVERIFY(f.a().customerPhoneEdit()->text().isEmpty());
        QVERIFY(f.a().cashTenderedEdit()->text().isEmpty());
        QVERIFY(f.a().appliedVoucherCode().isEmpty());
        QVERIFY(f.store().getSecret(kDraftKey).isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstPosDraft)
#include "tst_posdraft.moc"
