/*
 * Writes fixed sample records into the store's current tenant, building each struct in memory and
 * handing it to the matching store call. Private helpers fill the parts that repeat: a new item, a
 * variant, a line of a table's order. Two of the seeding methods copy details from the customer
 * that seedWholesale() returns, so that one runs first. Where a method reports success over
 * several writes, every write is tried and one failure makes the result false. Texts that the
 * screenshot steps search for or scan come from the class's shared functions, so both sides agree.
 */
#include "app/InterfaceShotRecords.h"

#include "store/VaultDatabase.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/documents/DocumentLineItem.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"

#include <QDate>
#include <QImage>

namespace zuvenika {

namespace {

// Gives the item a fresh id and the store's current tenant; everything else keeps the struct's
// defaults, so a caller sets only the fields its picture needs.
InventoryItem newItem(const VaultDatabase& store, const QString& sku, const QString& name)
{
    InventoryItem item;
    item.id = VaultDatabase::newUuid();
    item.tenant_id = store.currentTenantId();
    item.sku = sku;
    item.name = name;
    return item;
}

ProductVariant variant(const char* id, const char* name, const char* sku, const char* barcode, double price,
                       double cost, double stock)
{
    // The text is read as Latin-1, so only plain letters may be passed here; a UTF-8 sign such as
    // the middle dot in the parked cart's label would turn into two wrong characters.
    ProductVariant v;
    v.id = QString::fromLatin1(id);
    v.name = QString::fromLatin1(name);
    v.sku = QString::fromLatin1(sku);
    v.barcode = QString::fromLatin1(barcode);
    v.unit_price = price;
    v.cost_price = cost;
    v.stock_qty = stock;
    return v;
}

HospitalityTabItem tabLine(const char* id, const char* name, const char* unit, double qty, double price,
                           const char* station, bool printed, const char* note)
{
    HospitalityTabItem line;
    line.item_id = QString::fromLatin1(id);
    line.name = QString::fromLatin1(name);
    line.unit = QString::fromLatin1(unit);
    line.qty = qty;
    line.unit_price = price;
    line.tax_rate = 16;
    line.station = QString::fromLatin1(station);
    line.kot_printed = printed;
    line.notes = QString::fromLatin1(note);
    return line;
}

} // namespace

QString InterfaceShotRecords::salesRepName()
{
    return QStringLiteral("Collins Odhiambo");
}

bool InterfaceShotRecords::giveFirstItemPicture(VaultDatabase& store)
{
    QList<InventoryItem> items = store.getInventoryItems(store.currentTenantId(), false);
    if (items.isEmpty())
        return false;
    // Works on a copy of the first item, so the picture reaches the store only through the upsert
    // below. It passes false there, where the methods that make a new item pass true.
    InventoryItem first = items.first();
    first.image_data = UiKit::encodeProductImage(QImage(QStringLiteral(":/icons/zuvenika-128.png")));
    return store.upsertInventoryItem(first, false);
}

Customer InterfaceShotRecords::seedWholesale(VaultDatabase& store)
{
    InventoryItem bale =
        newItem(store, QStringLiteral("WS-FLOUR-2KG"), QStringLiteral("Jogoo Maize Meal 2kg Bale (12 x 2kg)"));
    bale.barcode = wholesaleBarcode();
    bale.stock_qty = 120;
    bale.unit_price = 210;
    bale.wholesale_price = 185;
    // The counter step scans this barcode six times, just enough to reach this quantity: 6 at 185
    // come to 1,110, against 1,260 at the unit price of 210.
    bale.wholesale_min_qty = 6;
    bale.cost_price = 160;
    bale.tax_rate = 0;
    store.upsertInventoryItem(bale, true);

    Customer shop;
    shop.id = VaultDatabase::newUuid();
    shop.tenant_id = store.currentTenantId();
    shop.name = QStringLiteral("Baraka Wholesale Traders");
    shop.phone = QStringLiteral("0722418305");
    shop.tax_id = QStringLiteral("P051234567Q");
    shop.credit_limit = 25000;
    shop.loyalty_points = 180;
    shop.opening_debt = 3500;
    store.upsertCustomer(shop, true);
    // The caller gets the struct built here, with its new id, not a record read back from the
    // store; later steps take the name and phone from it.
    return shop;
}

bool InterfaceShotRecords::parkCounterCart(VaultDatabase& store)
{
    ParkedCartSummary cart;
    cart.id = VaultDatabase::newUuid();
    cart.label = QStringLiteral("Counter #1 · Walk-in Shopper");
    cart.created_at = VaultDatabase::nowIsoUtc();
    // The count and the total are plain values, not worked out from cart_json below, whose item
    // list is empty; they have to be changed by hand if the cart is ever filled.
    cart.item_count = 4;
    cart.grand_total = 1920;
    cart.cart_json = QStringLiteral("{\"customer_name\":\"\",\"items\":[]}");
    return store.parkPosCart(store.currentTenantId(), cart);
}

bool InterfaceShotRecords::seedDairyItem(VaultDatabase& store)
{
    InventoryItem milk =
        newItem(store, QStringLiteral("FEFO-MILK-500"), QStringLiteral("Fresh Dairy Milk 500ml Pouch"));
    milk.barcode = QStringLiteral("616110555222");
    milk.stock_qty = 48;
    milk.unit_price = 65;
    milk.wholesale_price = 58;
    milk.wholesale_min_qty = 12;
    milk.batch_number = QStringLiteral("B26-11A");
    // Counted from the day of the run, so the batch stays nine days from expiry: a run on the 1st
    // stores the 10th.
    milk.expiry_date = QDate::currentDate().addDays(9).toString(QStringLiteral("yyyy-MM-dd"));
    return store.upsertInventoryItem(milk, true);
}

int InterfaceShotRecords::fillHospitalityTabs(VaultDatabase& store)
{
    const QString tenant = store.currentTenantId();
    QList<HospitalityTab> tabs = store.getHospitalityTabs(tenant);
    // Index 10 is used below, so eleven tabs are the least that will do; with ten or fewer nothing
    // is changed and 0 is returned.
    if (tabs.size() <= 10)
        return 0;
    HospitalityTab& table = tabs[0];
    table.guest_name = QStringLiteral("Table 1 Walk-in Party");
    table.waiter_name = QStringLiteral("Daniel Kiprono");
    table.items = {tabLine("kot-1", "Grilled Chicken Platter", "plate", 2, 1250, "kitchen", false, "Extra salad"),
                   tabLine("kot-2", "Fresh Mango Juice", "pitcher", 1, 450, "bar", false, "Light ice")};
    HospitalityTab& suite = tabs[10];
    suite.guest_name = QStringLiteral("Suite Guest");
    suite.waiter_name = QStringLiteral("Room Service");
    suite.items = {tabLine("kot-3", "Continental Breakfast Tray", "tray", 2, 850, "kitchen", true, "Deliver 07:30")};
    int changed = 0;
    for (const HospitalityTab* tab : {&tabs.at(0), &tabs.at(10)})
        changed += store.upsertHospitalityTab(tenant, *tab) ? 1 : 0;
    return changed;
}

bool InterfaceShotRecords::seedVariantItem(VaultDatabase& store)
{
    Category apparel;
    apparel.id = VaultDatabase::newUuid();
    apparel.tenant_id = store.currentTenantId();
    apparel.name = QStringLiteral("Apparel & Footwear");
    apparel.color = QStringLiteral("#6366F1");
    Category shirts = apparel;
    // The copy brought apparel's id along, and without a new one both categories would share it;
    // the tenant is meant to stay the same.
    shirts.id = VaultDatabase::newUuid();
    shirts.name = QStringLiteral("Men's Dress Shirts");
    shirts.color = QStringLiteral("#0EA5E9");
    shirts.parent_id = apparel.id;
    bool ok = store.upsertCategory(apparel, true);
    // The call stands left of && so that it runs even when the parent category failed; the other
    // way round a false ok would skip the write.
    ok = store.upsertCategory(shirts, true) && ok;

    InventoryItem shirt = newItem(store, QStringLiteral("SHRT-OXF"), QStringLiteral("Classic Cotton Oxford Shirt"));
    shirt.category_id = shirts.id;
    shirt.unit = QStringLiteral("pcs");
    shirt.variants = {variant("v-s-sky", "Small / Sky Blue", "SHRT-S-SKY", "6161107001012", 1450, 900, 10),
                      variant("v-m-wht", "Medium / White", "SHRT-M-WHT", "6161107001029", 1450, 900, 16),
                      variant("v-xl-nvy", "XL / Navy", "SHRT-XL-NVY", "6161107001036", 1650, 1000, 8)};
    return store.upsertInventoryItem(shirt, true) && ok;
}

bool InterfaceShotRecords::seedSerialLayawayAndJobCard(VaultDatabase& store)
{
    const QString tenant = store.currentTenantId();
    InventoryItem phone = newItem(store, QStringLiteral("SAM-A55"), QStringLiteral("Samsung Galaxy A55 5G 256GB"));
    phone.unit = QStringLiteral("pcs");
    phone.unit_price = 48500;
    phone.cost_price = 41000;
    phone.track_serials = true;
    phone.warranty_months = 12;
    bool ok = store.upsertInventoryItem(phone, true);
    // Counts as done only when both serials were taken in: the call has to return exactly 2. The
    // first serial is the one the counter step scans later.
    ok = store.registerSerialUnits(tenant, phone.id, QString(), {firstSerial(), QStringLiteral("358911092234002")}, 12,
                                   true)
            == 2
        && ok;

    LayawayRecord plan;
    plan.customer_name = QStringLiteral("Mercy Chebet");
    plan.customer_phone = QStringLiteral("0733902114");
    plan.currency = QStringLiteral("KES");
    // The same 48,500 as the phone's unit price and the single line below (1 x 48,500); the three
    // are separate literals, so a new price has to be set in each.
    plan.total_amount = 48500;
    DocumentLineItem line;
    line.item_id = phone.id;
    line.name = phone.name;
    line.quantity = 1;
    line.unit_price = 48500;
    line.tax_rate = 0;
    plan.items = {line};
    ok = store.createLayawayPlan(tenant, plan, 15000, QStringLiteral("M-Pesa"), QString()) && ok;

    ServiceJobCard job;
    job.customer_name = QStringLiteral("Peter Mutua");
    job.customer_phone = QStringLiteral("0710556790");
    job.asset_description = QStringLiteral("HP EliteBook 840 G8 Laptop");
    job.serial_or_plate = QStringLiteral("5CG12944LP");
    job.reported_fault = QStringLiteral("Battery replacement & OS tune-up");
    job.labour_charge = 4500;
    return store.upsertServiceJobCard(tenant, job, false) && ok;
}

bool InterfaceShotRecords::seedRepVoucherAndDelivery(VaultDatabase& store, const Customer& wholesale)
{
    const QString tenant = store.currentTenantId();
    StaffMember rep;
    rep.id = VaultDatabase::newUuid();
    rep.tenant_id = tenant;
    // Shared with the step that looks for this name in the counter's lists; a name typed here
    // separately could drift from it and the step would find nobody.
    rep.name = salesRepName();
    rep.employee_id = QStringLiteral("EMP-108");
    rep.position = QStringLiteral("Sales Executive");
    rep.department = QStringLiteral("Sales");
    rep.basic_salary = 28000;
    rep.commission_rate = 5;
    bool ok = store.upsertStaffMember(rep, true);

    PromoVoucherRule voucher;
    voucher.code = voucherCode();
    voucher.title = QStringLiteral("VIP Holiday Gift Voucher");
    voucher.rule_type = QStringLiteral("gift_voucher");
    voucher.value = 2500;
    voucher.remaining_balance = 2500;
    voucher.is_active = true;
    ok = store.upsertPromoVoucherRule(tenant, voucher) && ok;

    DeliveryDispatchOrder delivery;
    // A customer without a name, as before seedWholesale() has run, would give a delivery without
    // one.
    delivery.customer_name = wholesale.name;
    delivery.customer_phone = wholesale.phone;
    delivery.delivery_address = QStringLiteral("Plot 14, Kangundo Road, Nairobi");
    delivery.rider_name = QStringLiteral("Kevin Mwangi");
    delivery.vehicle_or_plate = QStringLiteral("KMFD 412T");
    delivery.delivery_fee = 250;
    delivery.cod_amount = 4800;
    delivery.currency = QStringLiteral("KES");
    delivery.status = QStringLiteral("dispatched");
    return store.upsertDeliveryDispatch(tenant, delivery) && ok;
}

bool InterfaceShotRecords::seedScaleContainerAndBooking(VaultDatabase& store, const Customer& wholesale)
{
    const QString tenant = store.currentTenantId();
    // The sku 01045 also occurs in scaleLabel(), the code the counter step scans after this item
    // is stored, so the two have to be changed together.
    InventoryItem beef = newItem(store, QStringLiteral("01045"), QStringLiteral("Prime Beef Steak (Scale PLU 01045)"));
    beef.unit = QStringLiteral("kg");
    beef.stock_qty = 40;
    beef.unit_price = 800;
    beef.is_taxable = false;
    bool ok = store.upsertInventoryItem(beef, true);

    ReturnableContainerRecord cylinder;
    cylinder.customer_name = wholesale.name;
    cylinder.container_type = QStringLiteral("13kg LPG Gas Cylinder Shell");
    cylinder.mode = QStringLiteral("deposit_paid");
    cylinder.qty_issued = 2;
    cylinder.deposit_per_unit = 2500;
    cylinder.currency = QStringLiteral("KES");
    ok = store.issueReturnableContainer(tenant, cylinder) && ok;

    ServiceAppointment booking;
    booking.customer_name = QStringLiteral("Grace Achieng");
    booking.service_title = QStringLiteral("VIP Consultation & Setup");
    // Today's date, so the booking falls on the day the picture is taken.
    booking.appointment_date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    booking.start_time = QStringLiteral("14:00");
    booking.duration_minutes = 45;
    booking.service_price = 2500;
    booking.currency = QStringLiteral("KES");
    return store.upsertServiceAppointment(tenant, booking, nullptr) && ok;
}

} // namespace zuvenika
