// The serialised cylinder fleet: vessels registered by serial with their hydrostatic test date, and
// custody moves between the depot and customers. A dispatch is refused when the test has passed or
// its date cannot be read; a re-certification names its test certificate. Nothing is posted.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"

namespace zuvenika {

using Vessel = SerializedCylinderAssetRecord;

ZUVENIKA_RECORD_DEFINE(SerializedCylinderAssetRecord, ZUVENIKA_SERIALIZED_CYLINDER_ASSET_RECORD);

namespace {

const QLatin1String kDepotFloor("Depot Refill Floor");

// Reads just the form yyyy-MM-dd. Empty text or another layout gives an invalid date, which
// callers must test for before they rely on a comparison.
QDate hydroTestDate(const Vessel& v)
{
    return QDate::fromString(v.next_hydro_test_date, QStringLiteral("yyyy-MM-dd"));
}

// Expired only by a date that reads and lies before today: an unreadable one quarantines nothing
// here, while a dispatch refuses it.
bool hydroExpired(const Vessel& v)
{
    const QDate due = hydroTestDate(v);
    // The comparison is strict, so a vessel whose test falls due today is not yet expired.
    return due.isValid() && due < Clock::today();
}

// Puts the vessel back in the depot's custody and derives its status from the test date. A caller
// that changes the date must do so first, or the status reflects the old one.
void atDepot(Vessel& v)
{
    v.current_custody_holder = kDepotFloor;
    v.status = hydroExpired(v) ? QString::fromLatin1(kSerializedCylinderAssetRecordHydroQuarantine)
                               : QString::fromLatin1(kSerializedCylinderAssetRecordAtDepotFull);
}

// Counts from today, not from an earlier due date. From 29 February it lands on 28 February, as
// the fifth year after a leap year is not one.
QString fiveYearsOn()
{
    return Clock::today().addYears(5).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

const FamilySpec<Vessel> kSerializedCylinderFleet{
    .family = FamilyRegistry::serializedCylinderFleet, .notFound = "Serialized cylinder vessel not found.",
    .require = {{.texts = {&Vessel::stamped_serial_number},
                 .message = "Enter the stamped cylinder / keg / IBC serial number."}},
    .audit = {.type = "serialized_cylinder_registered", .summary = [](const Vessel& v) {
                  return QStringLiteral("Registered %1 (%2 · Hydro Due %3)")
                      .arg(v.cylinder_code, v.stamped_serial_number, v.next_hydro_test_date);
              }}};
// Holds just the spec and the party field: with no amount, lines or document there is nothing here
// to bill from.
const Policy<Vessel> industry::kCylinderFleetPolicy{.spec = kSerializedCylinderFleet,
                                                    .party = &Vessel::stamped_serial_number};
ZUVENIKA_FAMILY_GETTERS(EnergyVault::getSerializedCylinderFleet, EnergyVault::sharedSerializedCylinderFleet,
                        kSerializedCylinderFleet);

// Completes the vessel in the create step: default date first, then the cleaned serial, then the
// status. The status must come last because it depends on the date.
bool EnergyVault::registerSerializedCylinderVessel(const QString& tenantId, Vessel& vessel, QString* error)
{
    const auto intake = [](FamilyList<Vessel>&, Vessel& v) {
        // Fills in an empty date but leaves an unreadable one as entered. Such a vessel is
        // registered as full at the depot and is stopped later, at dispatch.
        if (v.next_hydro_test_date.isEmpty())
            v.next_hydro_test_date = fiveYearsOn();
        // A serial entered as " ab-12 " is kept as "AB-12", so spacing and letter case do not make
        // one stamp look like two.
        v.stamped_serial_number = v.stamped_serial_number.trimmed().toUpper();
        // Sets the status without calling atDepot, so the custody holder given by the caller is
        // left as it is.
        v.status = hydroExpired(v) ? QString::fromLatin1(kSerializedCylinderAssetRecordHydroQuarantine)
                                   : QString::fromLatin1(kSerializedCylinderAssetRecordAtDepotFull);
        return true;
    };
    return FamilyList<Vessel>::create(core(), kSerializedCylinderFleet, tenantId, vessel, error, {.step = intake});
}

// Moves a vessel according to the action text. The holder argument changes meaning with it: the
// customer for a dispatch, the test certificate for a re-certification, and unused for a return.
bool EnergyVault::dispatchOrReturnCylinderVessel(const QString& tenantId, const QString& vesselId,
                                                 const QString& action, const QString& holder, QString* error)
{
    const auto move = [&](FamilyList<Vessel>&, Vessel& v) {
        if (action == QLatin1String("dispatch_customer")) {
            // Has to be tested apart from expiry, because hydroExpired answers false for a date it
            // cannot read and would let the vessel through.
            if (!hydroTestDate(v).isValid())
                return failWith(error, QStringLiteral("Safety Block: Hydrostatic test date unreadable (%1) — re-certify "
                                                      "before dispatch!")
                                           .arg(v.next_hydro_test_date.isEmpty() ? QStringLiteral("empty")
                                                                                 : v.next_hydro_test_date));
            if (hydroExpired(v))
                return failWith(error, QStringLiteral("Safety Block: Hydrostatic pressure test expired on %1 — "
                                                      "quarantine for re-certification before dispatch!")
                                           .arg(v.next_hydro_test_date));
            // A blank holder does not stop the dispatch; a general customer name is recorded
            // instead.
            const QString customer = holder.trimmed();
            v.current_custody_holder = customer.isEmpty() ? QStringLiteral("Commercial Account Client") : customer;
            v.status = QString::fromLatin1(kSerializedCylinderAssetRecordWithCustomer);
        } else if (action == QLatin1String("recertify_hydro")) {
            // Checked before the vessel is changed, so a missing reference leaves both the old
            // certificate and the old date in place.
            if (holder.trimmed().isEmpty())
                return failWith(error, QStringLiteral("Enter the hydrostatic test certificate reference."));
            v.last_hydro_cert_ref = holder.trimmed();
            v.next_hydro_test_date = fiveYearsOn();
            // Runs after the new date is set, so the status comes out as full at the depot and a
            // quarantine ends. Custody returns to the depot too, even if a customer held the
            // vessel.
            atDepot(v);
        } else {
            // Every action text other than the two above counts as a return. A vessel whose test
            // expired while it was away goes to quarantine here.
            atDepot(v);
        }
        return true;
    };
    // Given to the update so that a move is logged as a custody change, not under the registration
    // entry of the spec. The summary reads status and holder, the two fields that a move sets.
    const FamilyAudit<Vessel> moved{.type = "serialized_cylinder_custody", .summary = [](const Vessel& v) {
                                        return QStringLiteral("Updated %1 (%2) -> %3 (%4)")
                                            .arg(v.cylinder_code, v.stamped_serial_number, v.status,
                                                 v.current_custody_holder);
                                    }};
    return FamilyList<Vessel>::update(core(), kSerializedCylinderFleet, tenantId, vesselId, nullptr, error,
                                      {.step = move, .audit = moved});
}

} // namespace zuvenika
