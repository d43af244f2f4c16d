// The business module catalogue: its packs and modules, the tenant's active packs as stored, the
// industry-module switch and the shortcuts and summary they give.
#include "TestRegistry.h"
#include "services/BusinessModuleCatalog.h"

#include "TempStore.h"
#include "store/VaultDatabase.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Every case drives the catalogue through these setting keys, reading and writing the raw text
// directly, so the tests pin the stored format as well as the API.
const QString kActive = QStringLiteral("active_business_modules");
const QString kVerticals = QStringLiteral("enterprise_verticals_enabled");
// Does two jobs: store() takes it as "remove the key", and getSecret() gets it as the fallback
// value. A missing setting therefore reads back as the same text that a data row uses for
// "absent", and one comparison covers both cases.
const QString kAbsent = QStringLiteral("<absent>");

// Keeps the order of the list, so comparing the result with an expected list checks the order as
// well as the content.
QStringList shortcutKeys(const QList<BusinessModuleShortcut>& list)
{
    QStringList keys;
    for (const BusinessModuleShortcut& s : list)
        keys.append(s.key);
    return keys;
}

// The id must be one the catalogue knows, because the pointer from findPack() is used unchecked.
// Expected shortcut lists built with this come from the catalogue itself; the literal keys are
// pinned only in packs_data().
QStringList modulesOf(const QString& packId) { return shortcutKeys(BusinessModuleCatalog::findPack(packId)->modules); }

} // namespace

// Data-driven Qt tests: each *_data() slot fills a table and the slot of the same name runs once
// per row, with init() before every run. The cases share one store, so a case may rely only on
// what init() resets, the two settings. unusableStore() also closes the shared store and has to
// reopen it.
class TstBusinessModuleCatalog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Writes the raw setting (kAbsent leaves it unset).
    void store(const QString& key, const QString& raw)
    {
        // A failed QVERIFY here records the failure but returns only from this helper, so the
        // calling test function carries on. Removing has to succeed for a key that is not there
        // too, since init() does so before every case.
        if (raw == kAbsent)
            QVERIFY(t->store().removeSecret(key));
        else
            QVERIFY(t->store().setSecret(key, raw));
    }

private slots:
    // One store for every case (opening one is not free); each case starts without the settings.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        // If this fails, Qt Test runs none of the cases, so they can use the store without
        // checking it first.
        QVERIFY(t->open());
    }
    void init()
    {
        // A case that stops on a failed check between close() and reopen(), as unusableStore()
        // could, leaves the shared store closed. Reopening here keeps that failure from spreading
        // to later runs, and it must come before the removals below, which need an open store.
        if (!t->store().isOpen())
            QVERIFY(t->reopen());
        store(kActive, kAbsent);
        store(kVerticals, kAbsent);
    }
    void cleanupTestCase() { t.reset(); }

    // The row tag is the pack id itself, which packs() reads back as the lookup key; renaming a
    // tag changes what is looked up.
    void packs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shortTitle");
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QString>("accent");
        // The cells need the explicit uint(...) because a hex literal such as 0xF54E is an int,
        // and Qt Test insists that the type streamed in matches the column type.
        QTest::addColumn<uint>("glyph");
        QTest::addColumn<bool>("isCore");
        // Module keys in the order the pack lists them. The core pack has none, so with only
        // "general" active there are no shortcuts.
        QTest::addColumn<QStringList>("modules");
        // clang-format off
        QTest::newRow("general") << "General Business (Everyday Shop)" << "General Business" << "Recommended if Unsure" << "#2563EB" << uint(0xF54E) << true << QStringList{};
        QTest::newRow("retail_shop") << "Retail Shop, Supermarket & Wholesale" << "Retail & Wholesale" << "Shops & Mini-Marts" << "#059669" << uint(0xF07A) << false << QStringList{"layaway", "promos", "delivery", "cargo_waybills", "stock_take"};
        QTest::newRow("restaurant_hotel") << "Restaurant, Café, Bar & Hotel" << "Restaurant & Hotel" << "Food & Hospitality" << "#D97706" << uint(0xF2E7) << false << QStringList{"tables_kot", "hotel_folios", "banquet_catering"};
        QTest::newRow("pharmacy_clinic") << "Pharmacy, Chemist, Clinic & Optical" << "Pharmacy & Clinic" << "Health & Medical" << "#DC2626" << uint(0xF21E) << false << QStringList{"prescriptions", "insurance_claims", "optical_lab", "dental_chart", "lab_specimens", "cold_chain"};
        QTest::newRow("auto_garage") << "Auto Garage, Car Wash & Spares" << "Auto Garage & Wash" << "Automotive & Repair" << "#EA580C" << uint(0xF013) << false << QStringList{"job_cards", "car_wash", "service_amc", "tow_recovery"};
        QTest::newRow("salon_laundry") << "Salon, Spa, Laundry & Tailoring" << "Salon & Laundry" << "Personal Care & Apparel" << "#9333EA" << uint(0xF0C4) << false << QStringList{"appointments", "laundry_rack", "tailoring", "spa_passes"};
        QTest::newRow("hardware_construction") << "Hardware, Timber & Construction" << "Hardware & Build" << "Building & Hire" << "#0284C7" << uint(0xF1AD) << false << QStringList{"cut_to_size", "equipment_hire", "project_billing", "weighbridge"};
        QTest::newRow("property_services") << "Property, Rentals & Agencies" << "Property & Rentals" << "Real Estate & Retainers" << "#0D9488" << uint(0xF19C) << false << QStringList{"rent_roll", "sub_meters", "recurring_billing", "tenders_bonds"};
        QTest::newRow("agro_coop") << "Agrovet, Milling & Cooperatives" << "Agro & Milling" << "Farming & Mills" << "#16A34A" << uint(0xF51E) << false << QStringList{"grain_milling", "coop_weighments", "vet_cards"};
        QTest::newRow("school_church_ngo") << "School, Church & NGO" << "School, Church & NGO" << "Education & Non-Profit" << "#4F46E5" << uint(0xF559) << false << QStringList{"school_booklists", "school_bus", "church_donor"};
        // clang-format on
    }

    void packs()
    {
        QFETCH(QString, title);
        QFETCH(QString, shortTitle);
        QFETCH(QString, audience);
        QFETCH(QString, accent);
        QFETCH(uint, glyph);
        QFETCH(bool, isCore);
        QFETCH(QStringList, modules);

        // The tag of the current row doubles as the id, so no separate id column is needed.
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        const BusinessModulePack* p = BusinessModuleCatalog::findPack(id);
        // Has to come before the comparisons, which dereference p; a failure returns at once.
        QVERIFY(p);
        QCOMPARE(p->id, id);
        QCOMPARE(p->title, title);
        QCOMPARE(p->shortTitle, shortTitle);
        QCOMPARE(p->audienceTag, audience);
        QCOMPARE(p->accentColor, accent);
        QCOMPARE(uint(p->iconGlyph), glyph);
        QCOMPARE(p->isCore, isCore);
        QCOMPARE(shortcutKeys(p->modules), modules);
        // Only the opening words are fixed: one phrase for the core pack and "Adds " for the
        // others. The rest of the description can be reworded without touching this test.
        QVERIFY(p->description.startsWith(isCore ? "Clean core workspace only" : "Adds "));

        // The catalogue order is the order of the rows above; findPack is exact.
        QStringList order;
        // This check does not depend on the row and repeats for each one. It also catches a pack
        // added to the catalogue without a row above, so a new pack needs both a row and an entry
        // in the list below.
        for (const BusinessModulePack& each : BusinessModuleCatalog::allPacks())
            order.append(each.id);
        QCOMPARE(order, (QStringList{"general", "retail_shop", "restaurant_hotel", "pharmacy_clinic", "auto_garage",
                                     "salon_laundry", "hardware_construction", "property_services", "agro_coop",
                                     "school_church_ngo"}));
        // Lookup neither folds case nor trims: "GENERAL" and " general" both give null. Trimming
        // happens only where a list of ids is read or saved.
        QCOMPARE(BusinessModuleCatalog::findPack(id.toUpper()), nullptr);
        QCOMPARE(BusinessModuleCatalog::findPack(" " + id), nullptr);
    }

    // The row tag is the module key. A new module needs a row here and its key in the pack's list
    // in packs_data(), where the order counts.
    void modules_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("title");
        // Glyphs may repeat, unlike keys: 0xF0D1 serves delivery, tow_recovery and school_bus.
        QTest::addColumn<uint>("glyph");
        // The host page belongs to the module, not the pack: in retail_shop, stock_take sits on
        // "inventory" while the other four sit on "pos".
        QTest::addColumn<QString>("hostPage");
        // clang-format off
        QTest::newRow("layaway") << "retail_shop" << "Layaway (Lipa Pole Pole)" << uint(0xF555) << "pos";
        QTest::newRow("promos") << "retail_shop" << "Promo Vouchers" << uint(0xF02B) << "pos";
        QTest::newRow("delivery") << "retail_shop" << "Delivery Dispatch" << uint(0xF0D1) << "pos";
        QTest::newRow("cargo_waybills") << "retail_shop" << "Cargo & Parcel Waybills" << uint(0xF468) << "pos";
        QTest::newRow("stock_take") << "retail_shop" << "Guided Stock-Take" << uint(0xF0AE) << "inventory";
        QTest::newRow("tables_kot") << "restaurant_hotel" << "Tables & Kitchen (KOT)" << uint(0xF2E7) << "pos";
        QTest::newRow("hotel_folios") << "restaurant_hotel" << "Hotel Room Folios" << uint(0xF236) << "pos";
        QTest::newRow("banquet_catering") << "restaurant_hotel" << "Events & Catering" << uint(0xF562) << "pos";
        QTest::newRow("prescriptions") << "pharmacy_clinic" << "Prescriptions (Rx)" << uint(0xF21E) << "pos";
        QTest::newRow("insurance_claims") << "pharmacy_clinic" << "Insurance & SHIF Claims" << uint(0xE4F0) << "pos";
        QTest::newRow("optical_lab") << "pharmacy_clinic" << "Optical & Eye Lab" << uint(0xF06E) << "pos";
        QTest::newRow("dental_chart") << "pharmacy_clinic" << "Dental Tooth Chart" << uint(0xF21E) << "pos";
        QTest::newRow("lab_specimens") << "pharmacy_clinic" << "Medical Lab Specimens" << uint(0xF15C) << "pos";
        QTest::newRow("cold_chain") << "pharmacy_clinic" << "Vaccine & Cold-Chain" << uint(0xF043) << "inventory";
        QTest::newRow("job_cards") << "auto_garage" << "Repair Job Cards" << uint(0xF013) << "pos";
        QTest::newRow("car_wash") << "auto_garage" << "Car Wash Bay Queue" << uint(0xF043) << "pos";
        QTest::newRow("service_amc") << "auto_garage" << "Service / AMC Contracts" << uint(0xF56C) << "pos";
        QTest::newRow("tow_recovery") << "auto_garage" << "Roadside Tow Recovery" << uint(0xF0D1) << "pos";
        QTest::newRow("appointments") << "salon_laundry" << "Appointments & Bookings" << uint(0xF274) << "pos";
        QTest::newRow("laundry_rack") << "salon_laundry" << "Laundry Tag & Rack" << uint(0xF02B) << "pos";
        QTest::newRow("tailoring") << "salon_laundry" << "Tailoring & Fittings" << uint(0xF0C4) << "pos";
        QTest::newRow("spa_passes") << "salon_laundry" << "Gym & Spa Passes" << uint(0xF2C2) << "pos";
        QTest::newRow("cut_to_size") << "hardware_construction" << "Cut-to-Size Pricing" << uint(0xF0C4) << "inventory";
        QTest::newRow("equipment_hire") << "hardware_construction" << "Tool & Equipment Hire" << uint(0xF084) << "inventory";
        QTest::newRow("project_billing") << "hardware_construction" << "Project Progress Billing" << uint(0xF1AD) << "documents";
        QTest::newRow("weighbridge") << "hardware_construction" << "Weighbridge & Bulk" << uint(0xF24E) << "inventory";
        QTest::newRow("rent_roll") << "property_services" << "Property Rent Roll" << uint(0xF1AD) << "documents";
        QTest::newRow("sub_meters") << "property_services" << "Utility Sub-Meters" << uint(0xF0E7) << "documents";
        QTest::newRow("recurring_billing") << "property_services" << "Recurring Retainers" << uint(0xF021) << "documents";
        QTest::newRow("tenders_bonds") << "property_services" << "Tenders & Bid Bonds" << uint(0xF56C) << "documents";
        QTest::newRow("grain_milling") << "agro_coop" << "Posho & Grain Milling" << uint(0xF51E) << "pos";
        QTest::newRow("coop_weighments") << "agro_coop" << "Farmer Coop Weigh-In" << uint(0xF24E) << "inventory";
        QTest::newRow("vet_cards") << "agro_coop" << "Vet & Vaccination Cards" << uint(0xF21E) << "inventory";
        QTest::newRow("school_booklists") << "school_church_ngo" << "Booklists & Uniforms" << uint(0xF15C) << "pos";
        QTest::newRow("school_bus") << "school_church_ngo" << "School Bus Passes" << uint(0xF0D1) << "pos";
        QTest::newRow("church_donor") << "school_church_ngo" << "Tithes, Pledges & Donors" << uint(0xF19C) << "pos";
        // clang-format on
    }

    void modules()
    {
        QFETCH(QString, pack);
        QFETCH(QString, title);
        QFETCH(uint, glyph);
        QFETCH(QString, hostPage);
        const QString key = QString::fromLatin1(QTest::currentDataTag());
        // Counts matches instead of stopping at the first, so that a repeated key is noticed.
        int found = 0;
        for (const BusinessModulePack& p : BusinessModuleCatalog::allPacks()) {
            for (const BusinessModuleShortcut& m : p.modules) {
                if (m.key != key)
                    continue;
                ++found;
                // A key that also appears in another pack fails here, before the count is reached.
                // The count at the end catches the two remaining cases: a missing key (0) and a
                // key repeated within its own pack (2).
                QCOMPARE(p.id, pack);
                QCOMPARE(m.title, title);
                QCOMPARE(uint(m.iconGlyph), glyph);
                QCOMPARE(m.hostPage, hostPage);
                QVERIFY(!m.description.isEmpty());
            }
        }
        QCOMPARE(found, 1); // keys are unique across the catalogue
    }

    // What the stored value reads as: the active set, its shortcuts and the summary line.
    void storedActiveSet_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::addColumn<QString>("summary");

        // The expected summary whenever the stored value yields no usable pack, because the active
        // set then falls back to "general" and is never empty.
        const QString general = "General Business (Everyday Shop)";
        QTest::newRow("absent") << kAbsent << QStringList{"general"} << QStringList{} << general;
        QTest::newRow("only spaces") << "   " << QStringList{"general"} << QStringList{} << general;
        // A bare pack id is not a JSON array, so it is not accepted as a one-pack list, even
        // though the id itself is valid.
        QTest::newRow("not json") << "retail_shop" << QStringList{"general"} << QStringList{} << general;
        QTest::newRow("json object") << R"({"retail_shop":true})" << QStringList{"general"} << QStringList{} << general;
        QTest::newRow("empty array") << "[]" << QStringList{"general"} << QStringList{} << general;
        // Here the JSON is well formed but nothing survives the filter: "hotel" is no pack id and
        // "Retail_Shop" differs in case. An emptied list is treated like a missing one.
        QTest::newRow("unknown ids only") << R"(["hotel","Retail_Shop"])" << QStringList{"general"} << QStringList{}
                                          << general;
        // Traced: " retail_shop " is trimmed and kept, the second is a duplicate, "RETAIL_SHOP"
        // does not match by case, 7 is not a string and "nope" is unknown. One pack remains, and
        // "general" is not added because the set is not empty.
        QTest::newRow("padded, repeated, other case, number, unknown")
            << R"([" retail_shop ","retail_shop","RETAIL_SHOP",7,"nope"])" << QStringList{"retail_shop"}
            << modulesOf("retail_shop") << "Retail Shop, Supermarket & Wholesale";
        // The two orders differ on purpose: the active ids come back as stored, pharmacy first,
        // while the summary names General Business first, as the catalogue does.
        QTest::newRow("stored order kept, summary in catalogue order")
            << R"(["pharmacy_clinic","general"])" << QStringList{"pharmacy_clinic", "general"}
            << modulesOf("pharmacy_clinic") << general + ", Pharmacy, Chemist, Clinic & Optical";
        // Shortcuts follow the catalogue as well, so the retail modules precede the school ones
        // although the school pack is stored first. Titles contain commas themselves, so the
        // summary here is two titles, not four, and cannot be split back on ", ".
        QTest::newRow("shortcuts in catalogue order")
            << R"(["school_church_ngo","retail_shop"])" << QStringList{"school_church_ngo", "retail_shop"}
            << modulesOf("retail_shop") + modulesOf("school_church_ngo")
            << "Retail Shop, Supermarket & Wholesale, School, Church & NGO";
    }

    void storedActiveSet()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, active);
        QFETCH(QStringList, shortcuts);
        QFETCH(QString, summary);

        store(kActive, stored);
        // The value is written through store() and read through whole(), so both must reach the
        // same data.
        VaultDatabase* db = &t->whole();
        QCOMPARE(BusinessModuleCatalog::activePackIds(db), active);
        QCOMPARE(shortcutKeys(BusinessModuleCatalog::activeShortcuts(db)), shortcuts);
        QCOMPARE(BusinessModuleCatalog::activeSummaryText(db), summary);
        // Asks about every pack in the catalogue, so inactive packs must answer false, not just
        // active ones true.
        for (const BusinessModulePack& p : BusinessModuleCatalog::allPacks())
            QCOMPARE(BusinessModuleCatalog::isPackActive(db, p.id), active.contains(p.id));
        // Reading never repairs the stored value.
        QCOMPARE(t->store().getSecret(kActive, kAbsent), stored);
    }

    // One switch on a stored set: the value written afterwards (kAbsent: nothing written).
    void switchPack_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("on");
        // The return value expected from setPackActive(). It tells whether a write took place, not
        // whether the set changed: switching on a pack that is already on still gives true.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("after");

        // Switching off the only pack empties the set, and the fallback puts "general" straight
        // back. The call still succeeds and writes the same list.
        QTest::newRow("general off while alone") << R"(["general"])" << "general" << false << true << R"(["general"])";
        // "general" is not locked on; it can go as long as another pack stays.
        QTest::newRow("general off beside another")
            << R"(["general","agro_coop"])" << "general" << false << true << R"(["agro_coop"])";
        // The same fallback from a different start: agro_coop leaves an empty set, so "general" is
        // stored although it was not in the list before.
        QTest::newRow("last pack off") << R"(["agro_coop"])" << "agro_coop" << false << true << R"(["general"])";
        // The new id goes to the end, not to its catalogue position, where retail_shop would come
        // before salon_laundry.
        QTest::newRow("on appends at the end")
            << R"(["salon_laundry","general"])" << "retail_shop" << true << true
            << R"(["salon_laundry","general","retail_shop"])";
        // The blank after the comma in the stored text is what makes the rewrite visible: the
        // value comes back in compact form with the same ids in the same order.
        QTest::newRow("on again changes nothing but rewrites")
            << R"(["retail_shop", "general"])" << "retail_shop" << true << true << R"(["retail_shop","general"])";
        // A missing setting counts as ["general"] before the switch is applied, so the first pack
        // switched on joins "general" instead of replacing it.
        QTest::newRow("first switch on a fresh store") << kAbsent << "auto_garage" << true << true
                                                       << R"(["general","auto_garage"])";
        // The unreadable text reads as ["general"]. Switching off a pack that is not in that set
        // changes nothing in it, but the write replaces the damaged text with valid JSON.
        QTest::newRow("off repairs a damaged value") << "{oops" << "auto_garage" << false << true << R"(["general"])";
        // A refused id must leave the setting missing, not create it with the default list.
        QTest::newRow("unknown id writes nothing") << kAbsent << "hotel" << true << false << kAbsent;
        QTest::newRow("other letter case writes nothing") << R"(["general"])" << "Retail_Shop" << true << false
                                                          << R"(["general"])";
        // The id passed in is matched exactly, while ids inside a stored or saved list are trimmed
        // first. So agro_coop stays on here, though the same padded text would count in a list.
        QTest::newRow("padded id writes nothing") << R"(["agro_coop"])" << " agro_coop" << false << false
                                                  << R"(["agro_coop"])";
    }

    void switchPack()
    {
        QFETCH(QString, before);
        QFETCH(QString, id);
        QFETCH(bool, on);
        QFETCH(bool, written);
        QFETCH(QString, after);

        store(kActive, before);
        // The return value alone would not show a write made in spite of a refusal, so the raw
        // setting is checked as well.
        QCOMPARE(BusinessModuleCatalog::setPackActive(&t->whole(), id, on), written);
        QCOMPARE(t->store().getSecret(kActive, kAbsent), after);
    }

    // Saving applies the same rules as reading, so what reaches the store is already trimmed,
    // known and free of duplicates.
    void saveCleansTheList_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("stored");
        // An empty list is never stored; saving nothing means saving "general".
        QTest::newRow("empty") << QStringList{} << R"(["general"])";
        QTest::newRow("unknown only") << QStringList{"hotel", ""} << R"(["general"])";
        // Traced: " agro_coop " is trimmed and kept, "x" is unknown, the second "agro_coop" is a
        // duplicate, "general" is kept and "AGRO_COOP" fails on case. The result keeps the
        // caller's order, not the catalogue's, which would put "general" first.
        QTest::newRow("trimmed, first occurrence, given order")
            << QStringList{" agro_coop ", "x", "agro_coop", "general", "AGRO_COOP"} << R"(["agro_coop","general"])";
    }

    void saveCleansTheList()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, stored);
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&t->whole(), given));
        QCOMPARE(t->store().getSecret(kActive), stored);
    }

    // Only the exact text "true" turns the switch on. Unlike pack ids in a list, the value is not
    // trimmed, so " true " is off, as are "TRUE" and "1".
    void industrySwitch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent: off by default") << kAbsent << false;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("upper case") << "TRUE" << false;
        QTest::newRow("mixed case") << "True" << false;
        QTest::newRow("surrounding spaces") << " true " << false;
        QTest::newRow("one") << "1" << false;
    }

    void industrySwitch()
    {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        store(kVerticals, stored);
        QCOMPARE(BusinessModuleCatalog::isEnterpriseVerticalsEnabled(&t->whole()), on);
    }

    void industrySwitchIsIndependentOfThePacks()
    {
        VaultDatabase* db = &t->whole();
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(db, {"general", "salon_laundry"}));
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(db, true));
        // Pins the text that is written, since reading accepts no other spelling for on.
        QCOMPARE(db->getSecret(kVerticals), QStringLiteral("true"));
        // The switch adds its own phrase after the pack titles, although it is not a pack and is
        // not among the active ids.
        QCOMPARE(BusinessModuleCatalog::activeSummaryText(db),
                 QStringLiteral("General Business (Everyday Shop), Salon, Spa, Laundry & Tailoring, "
                                "Advanced Enterprise Verticals (200+ Packs)"));
        // The switch contributes no shortcuts; these still come from the active packs alone.
        QCOMPARE(shortcutKeys(BusinessModuleCatalog::activeShortcuts(db)), modulesOf("salon_laundry"));

        // Changes the packs while the switch is on, then the switch after the packs, to show that
        // neither write disturbs the other setting.
        QVERIFY(BusinessModuleCatalog::setPackActive(db, "salon_laundry", false));
        QVERIFY(BusinessModuleCatalog::isEnterpriseVerticalsEnabled(db));
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(db, false));
        // Switching off stores "false" instead of removing the key, so a store that was switched
        // off differs from one never touched, though both read as off.
        QCOMPARE(db->getSecret(kVerticals), QStringLiteral("false"));
        QCOMPARE(BusinessModuleCatalog::activePackIds(db), QStringList{"general"});
        QCOMPARE(BusinessModuleCatalog::activeSummaryText(db), QStringLiteral("General Business (Everyday Shop)"));
    }

    // No store, or one that is not open: the defaults, and no setter writes anything.
    void unusableStore()
    {
        VaultDatabase closed;
        // The cast is needed because the braced list must have a single element type; a plain
        // nullptr beside &closed would not deduce. "closed" is a database that was never opened,
        // unlike the shared store used further down.
        for (VaultDatabase* db : {static_cast<VaultDatabase*>(nullptr), &closed}) {
            QCOMPARE(BusinessModuleCatalog::activePackIds(db), QStringList{"general"});
            // Even without a store "general" counts as active, in line with the default list, so
            // callers need no special case for a null or closed database.
            QVERIFY(BusinessModuleCatalog::isPackActive(db, "general"));
            QVERIFY(BusinessModuleCatalog::activeShortcuts(db).isEmpty());
            QCOMPARE(BusinessModuleCatalog::activeSummaryText(db), QStringLiteral("General Business (Everyday Shop)"));
            QVERIFY(!BusinessModuleCatalog::isEnterpriseVerticalsEnabled(db));
            QVERIFY(!BusinessModuleCatalog::setPackActive(db, "retail_shop", true));
            QVERIFY(!BusinessModuleCatalog::saveActivePackIds(db, {"retail_shop"}));
            QVERIFY(!BusinessModuleCatalog::setEnterpriseVerticalsEnabled(db, true));
        }

        // A store closed after use keeps what it held.
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&t->whole(), {"agro_coop"}));
        // From here until reopen() the shared store is closed while it still holds ["agro_coop"].
        t->store().close();
        QVERIFY(!BusinessModuleCatalog::setPackActive(&t->whole(), "retail_shop", true));
        QVERIFY(!BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&t->whole(), true));
        // While closed, reads give the default and not the last known value, so nothing from the
        // earlier save is remembered outside the store.
        QCOMPARE(BusinessModuleCatalog::activePackIds(&t->whole()), QStringList{"general"});
        QVERIFY(t->reopen());
        // The saved pack returns after reopening, without retail_shop, so the refused switch was
        // neither written nor kept for later.
        QCOMPARE(BusinessModuleCatalog::activePackIds(&t->whole()), QStringList{"agro_coop"});
        // init() removed this key and the calls that tried to set it were refused, so it must
        // still be missing.
        QCOMPARE(t->store().getSecret(kVerticals, kAbsent), kAbsent);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header; without it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstBusinessModuleCatalog)
#include "tst_businessmodulecatalog.moc"
