// Opening the credit notes register over 10,000 stored notes and 5,000 items against its two reads
// (the notes and the active items) on the same warm store, the two in turn in every round. Its item
// list holds every active item; its table describes only the rows a screen shows.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "RegisterOpening.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/customers/registers/CreditNotesDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"

#include <QApplication>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kCreditNotes = 10000;
constexpr int kCreditItems = 5000;
// The address of this counter goes into each opening and its value is checked at the end, so a
// register that never appeared fails the run instead of passing as a very short time.
int creditRegistersShown = 0;

// Builds note i from its index alone, so each run stores the same data. The list of items must not
// be empty, because its size is the divisor of a remainder below. For i = 7 the note is CRN-0008
// for Customer 8 on INV-00008, with 2 units at 450 and a total of 900.
CustomerCreditNoteRecord benchCreditNote(int i, const QStringList& items)
{
    CustomerCreditNoteRecord n;
    n.id = QStringLiteral("crn-%1").arg(i);
    // The width of 4 is a minimum: i = 0 gives CRN-0001 and i = 9999 gives CRN-10000, uncut.
    n.credit_note_number = QStringLiteral("CRN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    n.customer_name = QStringLiteral("Customer %1").arg(i % 800 + 1);
    n.linked_invoice_number = i % 4 ? QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0')) : QString();
    // Every fifth note has no item and takes the adjustment name on the next line. With 5,000 ids,
    // notes i and i + 5000 share an item.
    n.item_id = i % 5 ? items.value(i % items.size()) : QString();
    n.item_name = n.item_id.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : QStringLiteral("Item %1").arg(i);
    n.qty_returned = 1 + i % 6;
    n.unit_price = 450;
    n.total_credit_amount = n.qty_returned * n.unit_price;
    n.settlement_mode = i % 3 ? QStringLiteral("offset_deni_invoice") : QStringLiteral("credit_wallet");
    n.reason = i % 2 ? QStringLiteral("Returned excess tiles") : QString();
    n.created_at = QStringLiteral("2026-02-01T10:00:00.000Z");
    return n;
}

} // namespace

int zuvenika_bench_credit_note_register_main(int argc, char** argv)
{
    using bench::BenchData;
    QApplication app(argc, argv);
    QString tenant;
    QStringList items;
    // The callback fills the item ids while the shop is being opened, so the notes built further
    // down can refer to stored items.
    const bench::BenchStore shop = bench::RegisterOpening::openShop(
        QStringLiteral("credit_note_register"),
        [&](const QString& dbPath, const QString& t, QString* error) {
            return BenchData::fillItemsRaw(dbPath, t, kCreditItems, &items, error);
        },
        &tenant);
    if (!shop)
        return 1;
    VaultDatabase& store = *shop;
    const FamilyCodec<CustomerCreditNoteRecord> codec{customerCreditNoteRecordFromJson, customerCreditNoteRecordToJson,
                                                      &CustomerCreditNoteRecord::id,
                                                      &CustomerCreditNoteRecord::credit_note_number};
    // All the notes are collected in one list and saved once, inside one transaction, rather than
    // written one by one.
    VaultDatabaseTestAccess::writeTransaction(store, [&] {
        FamilyList<CustomerCreditNoteRecord> notes(store, FamilyRegistry::customerCreditNotes, codec, QString());
        for (int i = 0; i < kCreditNotes; ++i)
            notes.insertFront(benchCreditNote(i, items));
        return notes.save(store);
    });
    // Reads both families back before any timing, since a store that was only partly filled would
    // make the figures meaningless.
    if (store.getCustomerCreditNotes(tenant).size() != std::size_t(kCreditNotes)
        || store.getInventoryItems(tenant, true).size() < kCreditItems) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    const auto openRegister = [&] {
        return bench::RegisterOpening::openUs(
            page, [&] { runRecordRegister(kCreditNotesRegister, &store, &page); }, &creditRegistersShown);
    };
    // This opening's time is dropped, but it still counts towards the number of openings checked
    // below.
    openRegister(); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, readsUs;
    for (int round = 0; round < 7; ++round) {
        registerUs.push_back(openRegister());
        readsUs.push_back(bench::medianUsPerCall(1, 1, [&] {
            seen +=
                store.getCustomerCreditNotes(tenant).size() + std::size_t(store.getInventoryItems(tenant, true).size());
        }));
    }
    // One warm opening plus seven rounds makes 8, so this number must change together with the
    // round count.
    if (creditRegistersShown != 8) {
        std::printf("the register opened %d times of 8\n", creditRegistersShown);
        return 1;
    }
    // Microseconds become milliseconds on both sides, which leaves the ratio unchanged: 6 ms
    // against 2.5 ms gives 2.40.
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(readsUs) / 1000.0;
    std::printf("credit note register opened over %d notes and %d items: %.2f ms (median); the two reads: %.3f ms "
                "(%zu read)\n",
                kCreditNotes, kCreditItems, r, g, seen);
    std::printf("ratio credit_note_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
