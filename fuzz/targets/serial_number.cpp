// Scanned or typed serial numbers (one a line): registered as units of the serial-tracked item, then
// looked up as the sale screen looks up a scanned code, with the unit's warranty read back.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzShop.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "store/sales/SerialUnitRecord.h"

#include <QStringList>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzShop> harness;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzShop& h = harness.next();
    VaultCore& db = h.db();
    const QStringList serials =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    // The first byte picks the warranty months (0..35) and whether the units go into stock.
    const int months = size > 0 ? data[0] % 36 : 0;
    db.registerSerialUnits(FuzzStore::kTenant, QStringLiteral("item-3"), QString(), serials, months,
                           size > 0 && (data[0] & 0x80));
    for (const QString& serial : serials) {
        SerialUnitRecord unit;
        if (db.findSerialUnit(FuzzStore::kTenant, serial, &unit)) {
            unit.hasWarrantyDate();
            unit.warrantyDaysLeft();
        }
    }
    return 0;
}
