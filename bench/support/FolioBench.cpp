/*
 * Times hotel folio operations on seeded stores, so that the cost of a longer list shows as a
 * ratio. Seeding notes each store's size, and the checkout counts back from that note to find its
 * folio, so its store has to be one seeded here. Preparation stays outside the clock, and the
 * comparison runs a short and a long list in turn and prints medians.
 */
#include "FolioBench.h"
#include "BenchStore.h"

#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultDatabase.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QHash>

#include <cstdio>

namespace zuvenika::bench {

namespace {

// The list's key with its tenant on the end; the bare write and the cold read both take the list's
// text from under it.
const QString kFolioKey = QStringLiteral("hotel_room_folios_bench-tenant");

HotelGuestRoomFolio folio(int i)
{
    HotelGuestRoomFolio f;
    f.id = VaultCore::newUuid();
    f.tenant_id = QStringLiteral("bench-tenant");
    // Padded fields keep the records about equal in size, so only their count sets two stores
    // apart. Rooms come round again: folios 0 and 400 are both in R000.
    f.folio_number = QStringLiteral("HTL-FOL-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    f.room_number = QStringLiteral("R%1").arg(i % 400, 3, 10, QLatin1Char('0'));
    f.guest_full_name = QStringLiteral("Guest Number %1 Otieno").arg(i, 6, 10, QLatin1Char('0'));
    f.guest_id_or_passport = QStringLiteral("PASSPORT-%1").arg(i, 8, 10, QLatin1Char('0'));
    f.nights_stayed = 2;
    f.room_service_charges = 1200;
    f.deposit_paid = 0;
    f.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return f;
}

// Per store, how many of its oldest folios were checked out.
QHash<VaultDatabase*, int> checkedOut;
QHash<VaultDatabase*, int> folioCount;

} // namespace

BenchStore FolioBench::storeWithFolios(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("folios_%1").arg(n));
    if (!store)
        return nullptr;
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<HotelGuestRoomFolio> folios(*store, kHotelRoomFolios, QString());
        for (int i = 0; i < n; ++i)
            folios.insertFront(folio(i)); // the first made ends up last: the oldest
        return folios.save(*store);
    });
    folioCount[store.get()] = n;
    faceOf<HospitalityVault>(*store).getHotelRoomFolios(QString());
    return store;
}

double FolioBench::checkInOnce(VaultDatabase& store)
{
    HotelGuestRoomFolio f = folio(0);
    // folio(0) bears the number of the oldest seeded folio, HTL-FOL-00001, so id and number are
    // emptied for the guest to go in as new.
    f.id.clear();
    f.folio_number.clear();
    return msOf([&] { store.checkInHotelGuestFolio(QString(), f, nullptr); });
}

double FolioBench::checkoutOldestOnce(VaultDatabase& store)
{
    // On 100 folios the first call takes position 99, the next 98, and the 25th 75. This holds
    // only while the list keeps its seeded length and order; folios checked in later are not
    // counted.
    const int at = folioCount[&store] - 1 - checkedOut[&store]++;
    const QString id = store.getHotelRoomFolios(QString()).at(std::size_t(at)).id;
    return msOf([&] { store.checkoutHotelGuestFolio(QString(), id, QString(), nullptr, nullptr); });
}

double FolioBench::bareSetSecretOnce(VaultDatabase& store)
{
    static QHash<VaultDatabase*, QString> values;
    // Read once per store and kept, so later rounds write the same text even when the operation
    // beside them has changed the list.
    QString& value = values[&store];
    if (value.isEmpty())
        value = store.getSecret(kFolioKey);
    return msOf([&] { store.setSecret(QStringLiteral("bench_copy_of_folios"), value); });
}

double FolioBench::coldGetterOnce(VaultDatabase& store)
{
    static QHash<VaultDatabase*, QString> values;
    QString& value = values[&store];
    if (value.isEmpty())
        value = store.getSecret(kFolioKey);
    store.setSecret(kFolioKey, value); // drops the cached records
    return msOf([&] { store.getHotelRoomFolios(QString()); });
}

int FolioBench::compare(const char* what, const char* ratioName, double (*op)(VaultDatabase&), bool againstBareWrite,
                        double target)
{
    auto small = storeWithFolios(100);
    auto large = storeWithFolios(10000);
    if (!small || !large)
        return 1;
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(op(*small));
        opLarge.push_back(op(*large));
        bareSmall.push_back(bareSetSecretOnce(*small));
        bareLarge.push_back(bareSetSecretOnce(*large));
    }
    const double os = medianOf(opSmall), ol = medianOf(opLarge), bs = medianOf(bareSmall), bl = medianOf(bareLarge);
    std::printf("%s: %.3f ms on 100 folios; %.3f ms on 10,000 folios (10,000 vs 100: %.2f)\n", what, os, ol, ol / os);
    std::printf("bare setSecret of the value: %.3f ms for 100 folios; %.3f ms for 10,000 (10,000 vs 100: %.2f)\n", bs,
                bl, bl / bs);
    // With medians of 2 ms on 100 folios, 6 ms on 10,000 and 4 ms for the large bare write, this
    // is 1.50 against the bare write and 3.00 otherwise. A missed target is only printed; the
    // answer is still 0.
    const double ratio = againstBareWrite ? ol / bl : ol / os;
    if (againstBareWrite)
        std::printf("on 100 folios against the bare write: %.2f\n", os / bs);
    std::printf("ratio %s = %.2f (target <= %g)\n", ratioName, ratio, target);
    return 0;
}

} // namespace zuvenika::bench
