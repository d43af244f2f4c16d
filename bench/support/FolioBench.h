#pragma once

#include "BenchStore.h"

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// A store whose current tenant keeps n open hotel folios (about 400 bytes of JSON each, the oldest
// last), written in one go through the family frame's own writer, with its cache warm.
class FolioBench
{
public:
    // Each of these answers the milliseconds its call took.
    static BenchStore storeWithFolios(int n);
    // checkInHotelGuestFolio of a new guest.
    static double checkInOnce(VaultDatabase& store);
    // checkoutHotelGuestFolio of the oldest folio still open, its receipt saved.
    static double checkoutOldestOnce(VaultDatabase& store);
    // A bare setSecret of the stored folios' text under another key.
    static double bareSetSecretOnce(VaultDatabase& store);
    // getHotelRoomFolios right after a setSecret of its key from outside dropped the cache.
    static double coldGetterOnce(VaultDatabase& store);
    // Times op on 100 and 10,000 folios in turn in every round, with the bare write beside them;
    // prints the medians and "ratio <name> = <x> (target <= <target>)", the ratio 10,000 vs 100
    // or, with againstBareWrite, op on 10,000 against the bare write of the same value.
    static int compare(const char* what, const char* ratioName, double (*op)(VaultDatabase&), bool againstBareWrite,
                       double target);
};

} // namespace zuvenika::bench
