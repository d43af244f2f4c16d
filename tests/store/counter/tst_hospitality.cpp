// Hospitality tabs: the built-in spaces, status always following the lines, clearing a paid tab,
// deleting only an empty space, merges that add up equal lines (same item, ticket flag, notes and
// a price within half a cent), merges refused for a bill a held cart or the cart is settling,
// kitchen tickets per station, and writers that report a failed save and then stay silent.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the store's hospitality calls on a fixture opened for each test, and checks their
// results, the stored text and the dataChanged signal. A tenant's spaces are kept together as one
// JSON array under a single key, which lets tests plant raw JSON, compare the text before and
// after a refused call, or block saving with triggers. order() loads a space, changes it and saves
// it, while space() reads it afresh, so checks see what was stored and not a local copy.
const QString kTenant = QStringLiteral("t1");
// The key ends in the tenant's id, so it must change together with kTenant. The triggers in
// failSaves() spell it out once more.
const QString kKey = QStringLiteral("hospitality_tabs_t1");

// Builds an order line. A blank item id makes an open item; otherwise the name is the id in
// capitals, so "tea" is named "TEA".
HospitalityTabItem line(const QString& itemId, double qty, double price, const QString& station = "kitchen",
                        bool printed = false, const QString& notes = QString())
{
    HospitalityTabItem l;
    l.item_id = itemId;
    l.name = itemId.isEmpty() ? QStringLiteral("Open item") : itemId.toUpper();
    l.qty = qty;
    l.unit_price = price;
    l.tax_rate = 16;
    l.station = station;
    l.kot_printed = printed;
    l.notes = notes;
    return l;
}

// Keeps the order of the list, so comparing the result also checks how the spaces are sorted.
QStringList ids(const QList<HospitalityTab>& spaces)
{
    QStringList out;
    for (const HospitalityTab& s : spaces)
        out << s.id;
    return out;
}

} // namespace

// Lets test data columns and QFETCH carry whole lines. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(zuvenika::HospitalityTabItem)

class TstHospitality : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    // Reads the list again on each call. An unknown id gives a default tab with an empty id, which
    // order() uses to notice a mistyped space.
    HospitalityTab space(const QString& id)
    {
        for (const HospitalityTab& s : db().getHospitalityTabs(kTenant))
            if (s.id == id)
                return s;
        return HospitalityTab();
    }
    // Puts lines (and a guest) on a space, as the point-of-sale page saves an order.
    void order(const QString& id, const QList<HospitalityTabItem>& items, const QString& guest = QString(),
               const QString& waiter = QString())
    {
        // Starts from the stored tab so that its name and type survive the save; a tab without a
        // name would be refused. Lines, guest and waiter are replaced outright, so a call that
        // leaves out the guest clears an earlier one.
        HospitalityTab tab = space(id);
        QVERIFY2(!tab.id.isEmpty(), qPrintable(id));
        tab.items = items;
        tab.guest_name = guest;
        tab.waiter_name = waiter;
        QVERIFY(db().upsertHospitalityTab(kTenant, tab));
    }
    // Makes saving this tenant's tabs fail while reads still work. There is a trigger for inserts
    // and one for updates, so the save is stopped whether or not the key exists yet. Other keys in
    // the table aren't affected.
    void failSaves()
    {
        RawSqlite raw(t->dbPath());
        QVERIFY(raw.exec("CREATE TRIGGER no_tabs_i BEFORE INSERT ON secure_kv WHEN NEW.k = 'hospitality_tabs_t1' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        QVERIFY(raw.exec("CREATE TRIGGER no_tabs_u BEFORE UPDATE ON secure_kv WHEN NEW.k = 'hospitality_tabs_t1' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 14), QTime(17, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void theBuiltInSpacesUntilAnythingIsStored()
    {
        const QList<HospitalityTab> spaces = db().getHospitalityTabs(kTenant);
        // Six tables, two VIP lounges, two bar counters and four rooms make the 14 that later
        // tests count on.
        QCOMPARE(ids(spaces), QStringList({"tbl-1", "tbl-2", "tbl-3", "tbl-4", "tbl-5", "tbl-6", "vip-1", "vip-2", "bar-1",
                                           "bar-2", "rm-101", "rm-102", "rm-103", "rm-104"}));
        QStringList names, types;
        for (const HospitalityTab& s : spaces) {
            names << s.space_name;
            types << s.space_type;
            QCOMPARE(s.status, QStringLiteral("available"));
            QCOMPARE(s.tenant_id, kTenant);
            QVERIFY(s.items.isEmpty() && s.guest_name.isEmpty() && s.updated_at.isEmpty());
        }
        QCOMPARE(names, QStringList({"Table 1", "Table 2", "Table 3", "Table 4", "Table 5", "Table 6", "VIP Lounge 1",
                                     "VIP Lounge 2", "Bar Counter 1", "Bar Counter 2", "Room 101", "Room 102",
                                     "Room 103", "Room 104"}));
        // The VIP lounges are of type "table"; they have no type of their own.
        QCOMPARE(types, QStringList({"table", "table", "table", "table", "table", "table", "table", "table", "bar", "bar",
                                     "room", "room", "room", "room"}));
        QVERIFY(db().getSecret(kKey).isEmpty()); // offered, not stored

        // The first change stores them, followed by the new space.
        HospitalityTab patio;
        // Id, type and time are left out on purpose, so that the checks below show what the store
        // fills in.
        patio.space_name = QStringLiteral("Patio");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(db().upsertHospitalityTab(kTenant, patio));
        QCOMPARE(changed.size(), 1);
        const QList<HospitalityTab> after = db().getHospitalityTabs(kTenant);
        QCOMPARE(after.size(), 15);
        QCOMPARE(after.last().space_name, QStringLiteral("Patio"));
        // 36 characters is the length of a UUID written without braces.
        QCOMPARE(after.last().id.size(), 36);
        QCOMPARE(after.last().space_type, QStringLiteral("table"));
        QCOMPARE(after.last().updated_at, QStringLiteral("2026-12-14T17:00:00.000Z"));
        // 14 built-in spaces and the new one: the first save writes the whole set, not just the
        // space that changed.
        QCOMPARE(QJsonDocument::fromJson(db().getSecret(kKey).toUtf8()).array().size(), 15);

        // Another tenant still gets its own built-in set.
        QCOMPARE(db().getHospitalityTabs("t2").size(), 14);
        QCOMPARE(db().getHospitalityTabs("t2").first().tenant_id, QStringLiteral("t2"));
    }

    void statusFollowsTheLines()
    {
        HospitalityTab tab = space("tbl-2");
        tab.items = {line("tea", 2, 80)};
        // The status contradicts the lines here and again below, so a right answer can't simply be
        // the caller's value handed back.
        tab.status = QStringLiteral("available");
        QVERIFY(db().upsertHospitalityTab(kTenant, tab));
        QCOMPARE(space("tbl-2").status, QStringLiteral("occupied"));
        QCOMPARE(space("tbl-2").items.first().qty, 2.0);

        tab.items.clear();
        tab.status = QStringLiteral("occupied");
        QVERIFY(db().upsertHospitalityTab(kTenant, tab));
        QCOMPARE(space("tbl-2").status, QStringLiteral("available"));
        // Second in the list, where it stood among the built-in spaces; a save that removed and
        // appended it would put it last.
        QCOMPARE(ids(db().getHospitalityTabs(kTenant)).indexOf("tbl-2"), 1); // replaced in place

        // Stored status is written from the lines; a stored one is not believed.
        QVERIFY(db().setSecret(kKey, R"([{"id":"x","space_name":"X","status":"occupied","items":[]},)"
                                     R"({"id":"y","space_name":"Y","status":"available","items":[{}]}])"));
        QCOMPARE(space("x").status, QStringLiteral("available"));
        // Even an empty object in items counts as a line, which makes the space occupied.
        QCOMPARE(space("y").status, QStringLiteral("occupied"));
    }

    void storedLinesReadWithTheirDefaults()
    {
        // Most fields have the wrong JSON type: the quantity is text, the ticket flag a number and
        // the station a number. The price alone is well formed, and the 7 isn't an object at all.
        QVERIFY(db().setSecret(kKey, R"([{"id":"a","space_name":"A","items":[{"item_id":"soda","qty":"2",)"
                                     R"("kot_printed":1,"station":5,"unit_price":120},7]},)"
                                     R"({"id":"b"},{"space_name":"no id"},"junk"])"));
        const QList<HospitalityTab> spaces = db().getHospitalityTabs(kTenant);
        QCOMPARE(ids(spaces), QStringList({"a"})); // spaces without an id or a name are not listed
        const HospitalityTab a = spaces.first();
        QCOMPARE(a.tenant_id, kTenant);
        QCOMPARE(a.space_type, QStringLiteral("table"));
        QCOMPARE(a.items.size(), 2);
        const HospitalityTabItem soda = a.items.at(0);
        // The text "2" isn't converted; a quantity that isn't a JSON number becomes 1.
        QCOMPARE(soda.qty, 1.0);
        // The number 1 isn't taken for true, so the line still counts as not sent to the kitchen.
        QCOMPARE(soda.kot_printed, false);
        QCOMPARE(soda.station, QStringLiteral("kitchen"));
        QCOMPARE(soda.unit, QStringLiteral("pcs"));
        QCOMPARE(soda.unit_price, 120.0);
        QCOMPARE(a.items.at(1).item_id, QString()); // a non-object line still is a line

        QVERIFY(db().setSecret(kKey, "[]"));
        QVERIFY(db().getHospitalityTabs(kTenant).isEmpty()); // stored empty is not "nothing stored"
        QVERIFY(db().setSecret(kKey, R"({"id":"a"})"));
        // Something stored that isn't an array also reads as no spaces, and doesn't bring back the
        // built-in set.
        QVERIFY(db().getHospitalityTabs(kTenant).isEmpty());
    }

    void aBlankSpaceNameIsRefused()
    {
        HospitalityTab tab;
        tab.id = QStringLiteral("tbl-1");
        // Spaces and a tab count as blank. The id is a real one, so the refusal comes from the
        // name.
        tab.space_name = QStringLiteral("  \t");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().upsertHospitalityTab(kTenant, tab));
        QCOMPARE(changed.size(), 0);
        // A refused change doesn't store the built-in set either, so the list is still the offered
        // one.
        QVERIFY(db().getSecret(kKey).isEmpty());
        QCOMPARE(space("tbl-1").space_name, QStringLiteral("Table 1"));
    }

    void clearingAPaidTabKeepsTheSpace()
    {
        // An unknown space is refused without a write, which the empty secret below confirms.
        QVERIFY(!db().clearHospitalityTab(kTenant, "tbl-99"));
        QVERIFY(db().getSecret(kKey).isEmpty());
        order("tbl-3", {line("pilau", 2, 450), line("soda", 2, 80, "bar")}, "Otieno", "Baraka");
        QVERIFY(db().clearHospitalityTab(kTenant, "tbl-3"));
        const HospitalityTab cleared = space("tbl-3");
        QVERIFY(cleared.items.isEmpty());
        QVERIFY(cleared.guest_name.isEmpty() && cleared.guest_phone.isEmpty() && cleared.waiter_name.isEmpty());
        QCOMPARE(cleared.status, QStringLiteral("available"));
        QCOMPARE(cleared.space_name, QStringLiteral("Table 3"));
        QCOMPARE(cleared.space_type, QStringLiteral("table"));
        // Still 14: clearing empties the tab but leaves its space in the list.
        QCOMPARE(db().getHospitalityTabs(kTenant).size(), 14);
    }

    void onlyAnEmptySpaceCanBeDeleted()
    {
        // The line is saved before the spy starts, so the signal of this save isn't counted.
        order("bar-1", {line("beer", 1, 300, "bar")});
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().deleteHospitalitySpace(kTenant, "bar-1"));
        QVERIFY(!db().deleteHospitalitySpace(kTenant, "nowhere"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(space("bar-1").items.size(), 1);

        QVERIFY(db().deleteHospitalitySpace(kTenant, "bar-2"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(!ids(db().getHospitalityTabs(kTenant)).contains("bar-2"));

        // Deleting every space leaves none, not the built-in set.
        QVERIFY(db().clearHospitalityTab(kTenant, "bar-1"));
        // ids() gives a separate list of ids, so the loop isn't disturbed by the deletions it
        // makes. bar-1 had to be cleared first, since its line would block its deletion.
        for (const QString& id : ids(db().getHospitalityTabs(kTenant)))
            QVERIFY(db().deleteHospitalitySpace(kTenant, id));
        QVERIFY(db().getHospitalityTabs(kTenant).isEmpty());
        // An empty array is stored, not an absent key; an absent key would bring back the built-in
        // spaces.
        QCOMPARE(db().getSecret(kKey), QStringLiteral("[]"));
    }

    // Each row gives the line on the target, the line on the source, how many lines the target
    // then has, and the quantity of its first. Two matching lines give 1 line with 2 + 3 = 5; two
    // different ones stay apart and the first keeps its 2.
    void mergingAddsUpEqualLines_data()
    {
        QTest::addColumn<HospitalityTabItem>("onTarget");
        QTest::addColumn<HospitalityTabItem>("fromSource");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("firstQty");
        // The prices differ by 0.004, under the half cent of 0.005; the next row's 0.01 is over
        // it.
        QTest::newRow("price within half a cent") << line("nyama", 2, 100.00) << line("nyama", 3, 100.004) << 1 << 5.0;
        QTest::newRow("price a cent apart") << line("nyama", 2, 100.00) << line("nyama", 3, 100.01) << 2 << 2.0;
        // Added together, the three unsent portions would share the flag of the two already sent,
        // and the kitchen would get no ticket for them.
        QTest::newRow("one already on a ticket")
            << line("nyama", 2, 100, "kitchen", true) << line("nyama", 3, 100, "kitchen", false) << 2 << 2.0;
        QTest::newRow("other notes") << line("nyama", 2, 100, "kitchen", false, "well done")
                                     << line("nyama", 3, 100, "kitchen", false, "rare") << 2 << 2.0;
        // Everything but the quantity is equal here, but a blank item id can't show that both are
        // the same article.
        QTest::newRow("open items never merge") << line("", 2, 100) << line("", 3, 100) << 2 << 2.0;
        // The station isn't compared, so the merged line stays with the target's "kitchen" and
        // "grill" is dropped.
        QTest::newRow("other station still the same line")
            << line("nyama", 2, 100, "kitchen") << line("nyama", 3, 100, "grill") << 1 << 5.0;
    }
    void mergingAddsUpEqualLines()
    {
        QFETCH(HospitalityTabItem, onTarget);
        QFETCH(HospitalityTabItem, fromSource);
        QFETCH(int, lines);
        QFETCH(double, firstQty);
        order("tbl-1", {onTarget}, QString(), "Baraka");
        // Gives the source line a name of its own, so the name check below can tell which line was
        // kept.
        fromSource.name = QStringLiteral("Source name");
        order("tbl-2", {fromSource}, "Otieno", "Zawadi");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The source comes first and the target second, so tbl-2 is emptied into tbl-1.
        QVERIFY(db().mergeHospitalityTabs(kTenant, "tbl-2", "tbl-1"));
        // Two spaces change but a single signal is sent.
        QCOMPARE(changed.size(), 1);

        const HospitalityTab target = space("tbl-1");
        QCOMPARE(target.items.size(), lines);
        QCOMPARE(target.items.first().qty, firstQty);
        QCOMPARE(target.items.first().name, onTarget.name); // the target line keeps its own
        QCOMPARE(target.items.first().station, onTarget.station);
        QCOMPARE(target.status, QStringLiteral("occupied"));
        // Guest and waiter are settled separately: the target had no guest, so the source's moves
        // over, but it had a waiter and keeps him.
        QCOMPARE(target.guest_name, QStringLiteral("Otieno")); // taken where the target had none
        QCOMPARE(target.waiter_name, QStringLiteral("Baraka"));
        const HospitalityTab source = space("tbl-2");
        QVERIFY(source.items.isEmpty() && source.guest_name.isEmpty() && source.waiter_name.isEmpty());
        QCOMPARE(source.status, QStringLiteral("available"));
    }

    void mergingOntoAnEmptySpaceMovesEveryLine()
    {
        // Lines moved earlier in the same merge count as target lines: the second wine adds up.
        order("vip-1", {line("wine", 1, 900, "bar"), line("cake", 1, 350), line("wine", 2, 900, "bar")}, "Achieng");
        QVERIFY(db().mergeHospitalityTabs(kTenant, "vip-1", "rm-101"));
        const HospitalityTab room = space("rm-101");
        // Three lines become two, in the order in which each item first came: wine with 1 + 2 = 3,
        // then cake.
        QCOMPARE(room.items.size(), 2);
        QCOMPARE(room.items.at(0).item_id, QStringLiteral("wine"));
        QCOMPARE(room.items.at(0).qty, 3.0);
        QCOMPARE(room.items.at(1).item_id, QStringLiteral("cake"));
        QCOMPARE(room.guest_name, QStringLiteral("Achieng"));
        QVERIFY(space("vip-1").items.isEmpty());
    }

    void mergesThatCannotHappen_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // tbl-5 gets no order in the test, so there is nothing to move.
        QTest::newRow("source without lines") << "tbl-5" << "tbl-1";
        // tbl-1 has a line, so this row is refused for naming the same space twice and not for
        // being empty.
        QTest::newRow("onto itself") << "tbl-1" << "tbl-1";
        QTest::newRow("unknown target") << "tbl-1" << "tbl-99";
        QTest::newRow("unknown source") << "tbl-99" << "tbl-1";
        QTest::newRow("blank source") << "" << "tbl-1";
        QTest::newRow("blank target") << "tbl-1" << "";
        // A bill a held cart, or the sale in the cart, is settling stays on its tab: moved, it
        // would be billed by that sale and again from the other tab.
        QTest::newRow("held in a parked cart") << "tbl-3" << "tbl-1";
        QTest::newRow("in the cart's draft") << "tbl-4" << "tbl-1";
    }
    // Each row runs against the same set-up: lines on tbl-1, tbl-3 and tbl-4, a held cart tied to
    // tbl-3 and a cart draft tied to tbl-4. The row's source and target decide which obstacle is
    // met.
    void mergesThatCannotHappen()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        order("tbl-1", {line("chai", 1, 50)});
        order("tbl-3", {line("chai", 2, 50)});
        order("tbl-4", {line("chai", 3, 50)});
        ParkedCartSummary held;
        held.id = QStringLiteral("held-1");
        held.label = QStringLiteral("Table 3 bill");
        // The held cart has no items of its own; the tab's id inside its JSON is what ties it to
        // tbl-3.
        held.cart_json = QStringLiteral(R"({"items":[],"hospitality_tab":{"id":"tbl-3","label":"Table 3"}})");
        QVERIFY(db().parkPosCart(kTenant, held));
        InventoryItem chai = makeItem(kTenant, QStringLiteral("chai"), QStringLiteral("Chai"), 10, 50);
        QVERIFY(db().upsertInventoryItem(chai, false));
        PosCartItem inCart;
        inCart.item = chai;
        inCart.qty = 3;
        // The last argument ties the draft to tbl-4, in the same id and label form as in the held
        // cart.
        QVERIFY(db().savePosCartDraft({inCart}, QString(), QString(), QStringLiteral("Cash"),
                                      QJsonObject{{"id", "tbl-4"}, {"label", "Table 4"}}));
        // Taken after the whole set-up. Comparing the stored text shows that a refusal changes
        // neither tab.
        const QString before = db().getSecret(kKey);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().mergeHospitalityTabs(kTenant, source, target));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(db().getSecret(kKey), before);
    }

    void kitchenTicketsArePerStation()
    {
        // Two kitchen lines, one of them spelt "Kitchen", and two bar lines, of which the soda is
        // already on a ticket.
        order("tbl-4", {line("pilau", 1, 450), line("beer", 2, 300, "bar"), line("chips", 1, 200, "Kitchen"),
                        line("soda", 1, 80, "bar", true)});
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The station is trimmed and compared without regard to case. The count is 1 because the
        // beer is newly marked and the soda was before.
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-4", " BAR "), 1);
        HospitalityTab tab = space("tbl-4");
        QCOMPARE(tab.items.at(1).kot_printed, true);
        QCOMPARE(tab.items.at(0).kot_printed, false);

        // Pilau and chips; the result counts lines newly marked, which is why the same call again
        // gives 0.
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-4", "kitchen"), 2); // any letter case
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-4", "kitchen"), 0);
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-4", ""), 0); // all sent already
        // Of the four calls, the two that marked something sent a signal.
        QCOMPARE(changed.size(), 2);

        order("tbl-5", {line("pilau", 1, 450), line("beer", 1, 300, "bar")});
        const QString before = db().getSecret(kKey);
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-5", "grill"), 0);
        QCOMPARE(db().getSecret(kKey), before); // nothing marked, nothing stored
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-5", "  "), 2); // blank: every station
        // An unknown space gives 0, the same as a space with nothing to send.
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "nowhere", ""), 0);
    }

    void aChangeThatCannotBeStoredIsReportedAndSilent()
    {
        // Both tabs get a line before saving is blocked, so that the clear and the merge below
        // have something to change and fail at the save.
        order("tbl-1", {line("chai", 1, 50)});
        order("tbl-2", {line("chai", 1, 50)});
        const QString before = db().getSecret(kKey);
        failSaves();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        HospitalityTab patio;
        patio.space_name = QStringLiteral("Patio");
        QVERIFY(!db().upsertHospitalityTab(kTenant, patio));
        QVERIFY(!db().clearHospitalityTab(kTenant, "tbl-1"));
        QVERIFY(!db().deleteHospitalitySpace(kTenant, "tbl-6"));
        QVERIFY(!db().mergeHospitalityTabs(kTenant, "tbl-2", "tbl-1"));
        // -1 means the save failed, which keeps it apart from 0, where there was nothing to mark.
        QCOMPARE(db().markHospitalityTabKotPrinted(kTenant, "tbl-1", ""), -1);
        QCOMPARE(changed.size(), 0);
        // The failed merge must not leave one tab changed and the other not; the stored text is
        // the same as before.
        QCOMPARE(db().getSecret(kKey), before);

        t->store().close();
        // A closed store can't read the saved tabs and offers the built-in 14, so a full list
        // doesn't prove that the store is open.
        QCOMPARE(db().getHospitalityTabs(kTenant).size(), 14);
        QVERIFY(!db().upsertHospitalityTab(kTenant, patio));
        QVERIFY(!db().deleteHospitalitySpace(kTenant, "tbl-6"));
        QCOMPARE(changed.size(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHospitality)
#include "tst_hospitality.moc"
