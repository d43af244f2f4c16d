// The point-of-sale cart draft and the document draft.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "store/sales/CartLine.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QJsonArray>
#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

// Saves the two kinds of draft in a temporary store and reads them back, checking what is
// restored, what is taken fresh from the item records and what is dropped. Every test function,
// and every table row, gets its own store: it is opened before the test and released after it, so
// no draft or item carries over. The tests reach the store through one shared pointer, and some go
// past the draft functions, writing the stored text or deleting a row directly to create states
// those functions would not produce.
class TstDrafts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    InventoryItem item(const QString& name, double price)
    {
        InventoryItem it = makeItem(t->store().currentTenantId(), QString(), name, 0, price);
        // QVERIFY returns without a value when it fails, which does not compile in a function that
        // returns an item. The lambda gives it a void function to return from.
        [&] { QVERIFY(t->store().upsertInventoryItem(it, false)); }();
        return it;
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void cartRestoresWithCurrentItems()
    {
        VaultCore& db = t->store();
        InventoryItem shirt = item("Shirt", 500);
        const InventoryItem gone = item("Gone", 10);
        InventoryItem cap = item("Cap", 100);
        // The values are, in order, item, quantity, discount percent, variant id, variant name and
        // serial numbers. The quantity of 2 agrees with the two serials.
        PosCartItem a{shirt, 2, 10, "v-s", "Small", {"SN-1", "SN-2"}};
        PosCartItem b{gone, 1, 0, {}, {}, {}};
        PosCartItem c{shirt, 1, 0, "v-l", "Large", {}};
        PosCartItem d{cap, 1, 0, {}, {}, {}};
        QVERIFY(db.savePosCartDraft({a, b, c, d}, "Amina Draft Confidential", "0700", "M-Pesa"));
        // The customer's name must not be readable in the files on disk. It is unusual enough that
        // a match could only come from the draft.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Amina Draft Confidential"));

        // The price changes, one item is removed for good, one is deactivated.
        shirt.unit_price = 650;
        QVERIFY(db.upsertInventoryItem(shirt, false));
        // Deleting through the store keeps the row and marks it inactive, which is why the cap
        // still comes back below.
        QVERIFY(db.deleteInventoryItem(db.currentTenantId(), cap.id));
        // The row is removed with plain SQL because the store's own delete would leave it in
        // place. Only a row that is really missing makes the draft drop its line.
        QVERIFY(RawSqlite(t->dbPath()).exec(QStringLiteral("DELETE FROM inventory_items WHERE id = '%1'").arg(gone.id)));

        QString name, phone, method;
        const QList<PosCartItem> lines = db.loadPosCartDraft(&name, &phone, &method);
        QCOMPARE(name, QStringLiteral("Amina Draft Confidential"));
        QCOMPARE(phone, QStringLiteral("0700"));
        QCOMPARE(method, QStringLiteral("M-Pesa"));
        // Four lines were saved and the one for the missing item is left out. The others keep
        // their order: Small shirt, Large shirt, cap.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].qty, 2.0);
        QCOMPARE(lines[0].discount_percent, 10.0);
        // The price comes from the item as it is now, 650, while quantity, discount, variant and
        // serials come from the draft.
        QCOMPARE(lines[0].item.unit_price, 650.0);
        QCOMPARE(lines[0].variant_name, QStringLiteral("Small"));
        QCOMPARE(lines[0].serial_numbers, (QStringList{"SN-1", "SN-2"}));
        QCOMPARE(lines[1].variant_id, QStringLiteral("v-l"));
        QCOMPARE(lines[2].item.id, cap.id);
        QVERIFY(!lines[2].item.is_active);
    }

    // A line priced by a scale label comes back charging the label's amount, even after the item's
    // price changed; a weighed line is priced by the item as it stands now.
    void cartKeepsScaleLabelPrices()
    {
        VaultCore& db = t->store();
        InventoryItem sugar = item("Sugar", 300);
        PosCartItem label{sugar, 1.293, 0, {}, {}, {}};
        label.label_price = 450;
        label.label_qty = 1.293;
        PosCartItem weighed{sugar, 0.755, 0, {}, {}, {}};
        QVERIFY(db.savePosCartDraft({label, weighed}, "", "", "Cash"));
        sugar.unit_price = 320;
        QVERIFY(db.upsertInventoryItem(sugar, false));

        // The caller may pass null for the values it does not want.
        const QList<PosCartItem> lines = db.loadPosCartDraft(nullptr, nullptr, nullptr);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].label_price, 450.0);
        QCOMPARE(lines[0].label_qty, 1.293);
        // At the new price of 320 this weight would cost 1.293 x 320 x 1.16 = 479.96. The label's
        // 450 must survive the price change.
        QVERIFY(std::fabs(cartLineUnitPrice(lines[0]) * 1.293 * 1.16 - 450) < 1e-9);
        QCOMPARE(lines[1].label_price, 0.0);
        QCOMPARE(cartLineUnitPrice(lines[1]), 320.0);
    }

    void cartDraftEdgeForms_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("qty");
        // Each stored text has %1 where the test puts the item's id. With no payment method in the
        // draft, Cash is assumed.
        QTest::newRow("no payment method") << R"({"items":[{"item_id":"%1","qty":3}]})" << "Cash" << 3.0;
        // An empty payment method that is present is kept as it is. The missing quantity counts as
        // 1.
        QTest::newRow("empty payment method") << R"({"items":[{"item_id":"%1"}],"payment_method":""})" << "" << 1.0;
        // A quantity written as text is not read as a number, so it falls back to 1, not 2.
        QTest::newRow("qty as text") << R"({"items":[{"item_id":"%1","qty":"2"}],"payment_method":"Card"})" << "Card"
                                     << 1.0;
        // Valid JSON of the wrong shape restores no lines, which the table marks with a quantity
        // of -1.
        QTest::newRow("not an object") << "[1,2]" << "Cash" << -1.0;
        // One unit per serial, whatever quantity was written; blanks and non-texts are no serials.
        QTest::newRow("serials give the quantity")
            << R"({"items":[{"item_id":"%1","qty":5,"serial_numbers":["A1"," ",7,"B2"]}],"payment_method":"Cash"})"
            << "Cash" << 2.0;
        QTest::newRow("serials not a list")
            << R"({"items":[{"item_id":"%1","qty":3,"serial_numbers":"A1"}],"payment_method":"Cash"})" << "Cash" << 3.0;
    }
    void cartDraftEdgeForms()
    {
        QFETCH(QString, stored);
        const InventoryItem soap = item("Soap", 50);
        // The cart draft is kept as a secret under this key, so writing the key directly puts any
        // text in front of the loader.
        QVERIFY(t->store().setSecret("pos_cart_draft", stored.arg(soap.id)));
        // The starting value differs from all expected ones, so a method that was never written
        // would show.
        QString method = "before";
        const auto lines = t->store().loadPosCartDraft(nullptr, nullptr, &method);
        QTEST(method, "method");
        QFETCH(double, qty);
        QCOMPARE(lines.size(), qty < 0 ? 0 : 1);
        if (qty > 0)
            QCOMPARE(lines[0].qty, qty);
    }

    void noDraftLeavesTheCallersValues()
    {
        QString name = "keep", phone = "keep", method = "keep";
        // With nothing stored, the loader does not touch the caller's variables. A draft that is
        // stored but unusable does set the payment method to Cash.
        QVERIFY(t->store().loadPosCartDraft(&name, &phone, &method).isEmpty());
        QCOMPARE(name + phone + method, QStringLiteral("keepkeepkeep"));
        QVERIFY(t->store().savePosCartDraft({}, "", "", "Cash"));
        QVERIFY(t->store().clearPosCartDraft());
        // Clearing must remove the stored text itself, since even an empty cart leaves a draft
        // behind when it is saved.
        QVERIFY(t->store().getSecret("pos_cart_draft").isEmpty());
    }

    void documentDraftRoundTrip()
    {
        VaultCore& db = t->store();
        // With no draft saved, the loader gives an empty object, and it must do so again after the
        // clear at the end.
        QVERIFY(db.loadDocumentDraft().isEmpty());
        const QJsonObject draft{{"customer", "Draft Customer Confidential"}, {"lines", QJsonArray{1, 2}}};
        QVERIFY(db.saveDocumentDraft(draft));
        QCOMPARE(db.loadDocumentDraft(), draft);
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Draft Customer Confidential"));
        QVERIFY(db.clearDocumentDraft());
        QVERIFY(db.loadDocumentDraft().isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDrafts)
#include "tst_drafts.moc"
