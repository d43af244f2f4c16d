// The pack and module tables of the business module catalogue, built once.
#include "services/BusinessModuleCatalog.h"

namespace zuvenika {

namespace {

// One pack as plain literals, which lets the table be constexpr; buildCatalog turns it into the
// QString-based BusinessModulePack. Rows are filled by position, so a field moved or inserted here
// must be moved or inserted in each row of kPacks too. Two neighbouring text columns swapped by
// mistake would still compile.
struct PackRow
{
    // Joins the pack to its modules and is also what the tenant's setting stores. Renaming an id
    // needs the same change in kModules, and choices saved under the old id are then dropped when
    // the setting is read.
    const char* id;
    // The texts are UTF-8 and some hold characters outside ASCII, such as the é in "Café", so they
    // must be decoded as UTF-8.
    const char* title;
    const char* shortTitle;
    const char* audienceTag;
    const char* description;
    const char* accentColor;
    // A number, not text: the table holds the code point itself, for example 0xF07A for
    // "retail_shop".
    char32_t iconGlyph;
    // True in the "general" row only. That row has no entries in kModules, so its module list
    // stays empty.
    bool isCore;
};

// One module as plain literals, filled by position like PackRow. The rows form one flat table and
// name their pack, so adding a module takes a single new row and no count to update.
struct ModuleRow
{
    // Must equal a PackRow id byte for byte. A row whose pack matches none is skipped without any
    // message, and its module then appears nowhere in the catalogue.
    const char* pack;
    // activeShortcuts drops a key it has already listed, so if two packs shared a key, only the
    // module of the earlier active pack would be shown.
    const char* key;
    const char* title;
    const char* description;
    char32_t iconGlyph;
    // Copied as it stands; nothing here checks it against the page names, so a misspelt page would
    // pass through to whoever reads the shortcut.
    const char* hostPage;
};

// clang-format off
constexpr PackRow kPacks[] = {
    {"general", "General Business (Everyday Shop)", "General Business", "Recommended if Unsure", "Clean core workspace only — Point of Sale, Stock, Invoices/LPOs, Accounting, Customers, Staff & Reports with zero extra clutter.", "#2563EB", 0xF54E, true},
    {"retail_shop", "Retail Shop, Supermarket & Wholesale", "Retail & Wholesale", "Shops & Mini-Marts", "Adds Lipa Pole Pole layaway deposits, promo vouchers & codes, rider delivery dispatch, cargo waybills, and guided stock-take.", "#059669", 0xF07A, false},
    {"restaurant_hotel", "Restaurant, Café, Bar & Hotel", "Restaurant & Hotel", "Food & Hospitality", "Adds table & bar tabs with Kitchen/Bar Tickets (KOT/BOT), hotel guest room folios & night audit, and banquet/catering orders.", "#D97706", 0xF2E7, false},
    {"pharmacy_clinic", "Pharmacy, Chemist, Clinic & Optical", "Pharmacy & Clinic", "Health & Medical", "Adds prescription & refill tracking (Rx), insurance/SHIF claims, optician lens orders, dental charts, lab specimens & cold-chain logs.", "#DC2626", 0xF21E, false},
    {"auto_garage", "Auto Garage, Car Wash & Spares", "Auto Garage & Wash", "Automotive & Repair", "Adds vehicle/electronics repair job cards, car wash bay queue with crew commission split, annual service contracts (AMC) & tow recovery.", "#EA580C", 0xF013, false},
    {"salon_laundry", "Salon, Spa, Laundry & Tailoring", "Salon & Laundry", "Personal Care & Apparel", "Adds client appointment bookings, dry-cleaning tag & rack tracking, bespoke tailoring measurement cards, and gym/spa passes.", "#9333EA", 0xF0C4, false},
    {"hardware_construction", "Hardware, Timber & Construction", "Hardware & Build", "Building & Hire", "Adds cut-to-size pricing (timber/glass/sheets), tool & tent rentals with security deposits, project progress billing, and weighbridge logs.", "#0284C7", 0xF1AD, false},
    {"property_services", "Property, Rentals & Agencies", "Property & Rentals", "Real Estate & Retainers", "Adds monthly commercial/residential rent roll billing, water/electricity sub-meters, recurring retainer invoices & tender bonds.", "#0D9488", 0xF19C, false},
    {"agro_coop", "Agrovet, Milling & Cooperatives", "Agro & Milling", "Farming & Mills", "Adds posho/maize toll milling & flour yield logs, farmer cooperative weigh-ins, and livestock/veterinary vaccination cards.", "#16A34A", 0xF51E, false},
    {"school_church_ngo", "School, Church & NGO", "School, Church & NGO", "Education & Non-Profit", "Adds school booklist & uniform quotes, school bus term passes, and church/mosque/NGO tithes, pledges & donor receipts.", "#4F46E5", 0xF559, false},
};

// Pack by pack, in the order each pack lists them.
constexpr ModuleRow kModules[] = {
    {"retail_shop", "layaway", "Layaway (Lipa Pole Pole)", "Track customer deposit installments and release stock upon final payment.", 0xF555, "pos"},
    {"retail_shop", "promos", "Promo Vouchers", "Create coupon codes, seasonal percentage discounts, and campaign limits.", 0xF02B, "pos"},
    {"retail_shop", "delivery", "Delivery Dispatch", "Assign orders to riders/drivers and confirm delivery with proof of receipt.", 0xF0D1, "pos"},
    {"retail_shop", "cargo_waybills", "Cargo & Parcel Waybills", "Issue volumetric parcel/cargo waybills and dispatch manifests.", 0xF468, "pos"},
    {"retail_shop", "stock_take", "Guided Stock-Take", "Count physical shelves against system stock and post approved variances.", 0xF0AE, "inventory"},
    {"restaurant_hotel", "tables_kot", "Tables & Kitchen (KOT)", "Manage dining tables, bar tabs, room orders, and kitchen/bar ticket printing.", 0xF2E7, "pos"},
    {"restaurant_hotel", "hotel_folios", "Hotel Room Folios", "Check guests in/out, post nightly room rates & room service, and settle bills.", 0xF236, "pos"},
    {"restaurant_hotel", "banquet_catering", "Events & Catering", "Book wedding/conference catering packages, deposits, and event balances.", 0xF562, "pos"},
    {"pharmacy_clinic", "prescriptions", "Prescriptions (Rx)", "Log doctor prescriptions, dosage instructions, and authorized refill counts.", 0xF21E, "pos"},
    {"pharmacy_clinic", "insurance_claims", "Insurance & SHIF Claims", "Split bills between patient co-pay and insurer/SHIF reimbursement claims.", 0xE4F0, "pos"},
    {"pharmacy_clinic", "optical_lab", "Optical & Eye Lab", "Capture SPH/CYL/PD lens specs, collect deposits, and dispense fitted eyewear.", 0xF06E, "pos"},
    {"pharmacy_clinic", "dental_chart", "Dental Tooth Chart", "Log FDI tooth treatments, procedure quotes, and co-pay/cash billing.", 0xF21E, "pos"},
    {"pharmacy_clinic", "lab_specimens", "Medical Lab Specimens", "Register diagnostic lab samples, test panels, and results billing.", 0xF15C, "pos"},
    {"pharmacy_clinic", "cold_chain", "Vaccine & Cold-Chain", "Record vaccine/medicine fridge temperatures and compliance alerts.", 0xF043, "inventory"},
    {"auto_garage", "job_cards", "Repair Job Cards", "Log vehicle/device repairs, spare parts used, mechanic labor, and handover billing.", 0xF013, "pos"},
    {"auto_garage", "car_wash", "Car Wash Bay Queue", "Queue vehicles by plate & bay, price wash packages, and split crew commissions.", 0xF043, "pos"},
    {"auto_garage", "service_amc", "Service / AMC Contracts", "Track recurring preventative maintenance contracts and scheduled service visits.", 0xF56C, "pos"},
    {"auto_garage", "tow_recovery", "Roadside Tow Recovery", "Dispatch breakdown flatbed recovery and bill mileage/recovery fees.", 0xF0D1, "pos"},
    {"salon_laundry", "appointments", "Appointments & Bookings", "Schedule salon/spa/clinic slots by stylist or room and bill on completion.", 0xF274, "pos"},
    {"salon_laundry", "laundry_rack", "Laundry Tag & Rack", "Tag drop-off garments, assign conveyor rack slots, and collect balance on pickup.", 0xF02B, "pos"},
    {"salon_laundry", "tailoring", "Tailoring & Fittings", "Save customer body measurements, fabric yardage, fitting milestones & deposits.", 0xF0C4, "pos"},
    {"salon_laundry", "spa_passes", "Gym & Spa Passes", "Sell prepaid multi-visit punch cards and track remaining client sessions.", 0xF2C2, "pos"},
    {"hardware_construction", "cut_to_size", "Cut-to-Size Pricing", "Price timber, glass, steel sheets, or cables by length/area dimensions.", 0xF0C4, "inventory"},
    {"hardware_construction", "equipment_hire", "Tool & Equipment Hire", "Rent out tools, tents, chairs, or machinery with refundable security deposits.", 0xF084, "inventory"},
    {"hardware_construction", "project_billing", "Project Progress Billing", "Track construction/contractor milestones, retention, and stage invoices.", 0xF1AD, "documents"},
    {"hardware_construction", "weighbridge", "Weighbridge & Bulk", "Log gross/tare/net truck weights for sand, ballast, timber, or bulk materials.", 0xF24E, "inventory"},
    {"property_services", "rent_roll", "Property Rent Roll", "Manage lease units, monthly rent + service charges, and annual rent escalation.", 0xF1AD, "documents"},
    {"property_services", "sub_meters", "Utility Sub-Meters", "Capture tenant water/power meter readings and bill monthly utility usage.", 0xF0E7, "documents"},
    {"property_services", "recurring_billing", "Recurring Retainers", "Automate repeating monthly agency, ISP, subscription, or retainer invoices.", 0xF021, "documents"},
    {"property_services", "tenders_bonds", "Tenders & Bid Bonds", "Track tender bid bonds, performance guarantees, and contract expiries.", 0xF56C, "documents"},
    {"agro_coop", "grain_milling", "Posho & Grain Milling", "Record walk-in toll milling receipts or own-grain flour & bran production.", 0xF51E, "pos"},
    {"agro_coop", "coop_weighments", "Farmer Coop Weigh-In", "Weigh farmer milk/tea/coffee/produce deliveries and calculate payouts.", 0xF24E, "inventory"},
    {"agro_coop", "vet_cards", "Vet & Vaccination Cards", "Track herd/pet vaccinations, dosage records, and next-due reminders.", 0xF21E, "inventory"},
    {"school_church_ngo", "school_booklists", "Booklists & Uniforms", "Quote grade-level school booklists/uniforms and convert ticked items to receipts.", 0xF15C, "pos"},
    {"school_church_ngo", "school_bus", "School Bus Passes", "Issue one-way/two-way termly school transport passes and track bus routes.", 0xF0D1, "pos"},
    {"school_church_ngo", "church_donor", "Tithes, Pledges & Donors", "Record tithes, project pledges, restricted funds, and tax-exempt donor receipts.", 0xF19C, "pos"},
};
// clang-format on

QList<BusinessModulePack> buildCatalog()
{
    // Joins the two tables into packs that own their modules. For each of the 10 pack rows the 36
    // module rows are scanned, 360 short comparisons in total, which is cheap because allPacks
    // runs this once.
    QList<BusinessModulePack> packs;
    // Pack order in the result is row order in kPacks, and activeShortcuts and activeSummaryText
    // list packs in that same order. Moving a row therefore changes what users see, but not what
    // is stored.
    for (const PackRow& r : kPacks) {
        BusinessModulePack p;
        // fromUtf8 makes an owned QString copy, so the finished catalogue no longer depends on the
        // literal tables.
        p.id = QString::fromUtf8(r.id);
        p.title = QString::fromUtf8(r.title);
        p.shortTitle = QString::fromUtf8(r.shortTitle);
        p.audienceTag = QString::fromUtf8(r.audienceTag);
        p.description = QString::fromUtf8(r.description);
        p.accentColor = QString::fromUtf8(r.accentColor);
        p.iconGlyph = r.iconGlyph;
        p.isCore = r.isCore;
        // The whole table is scanned for each pack, so a module row would be found even away from
        // its pack's other rows. The order of a pack's modules is their order in the table:
        // "retail_shop" gets layaway, promos, delivery, cargo_waybills, then stock_take.
        for (const ModuleRow& m : kModules) {
            // qstrcmp compares the characters. Comparing the pointers with == would depend on
            // whether the compiler merges equal literals.
            if (qstrcmp(m.pack, r.id) != 0)
                continue;
            // A new shortcut for each matching row, so no field can carry over from the row
            // before.
            BusinessModuleShortcut s;
            s.key = QString::fromUtf8(m.key);
            s.title = QString::fromUtf8(m.title);
            s.description = QString::fromUtf8(m.description);
            s.iconGlyph = m.iconGlyph;
            s.hostPage = QString::fromUtf8(m.hostPage);
            p.modules.append(s);
        }
        // The pack is copied into the list here, so this has to follow the module loop; appended
        // earlier, the stored copy would have no modules.
        packs.append(p);
    }
    return packs;
}

} // namespace

// Gives out the one shared list by const reference. findPack returns addresses of its elements, so
// the list must never be rebuilt, sorted or extended after the first call, or those pointers would
// dangle.
const QList<BusinessModulePack>& BusinessModuleCatalog::allPacks()
{
    // Built on the first call rather than at program start, so other static objects can use the
    // catalogue during their own initialisation without depending on the order of source files.
    static const QList<BusinessModulePack> catalog = buildCatalog(); // thread-safe one-time build
    return catalog;
}

} // namespace zuvenika
