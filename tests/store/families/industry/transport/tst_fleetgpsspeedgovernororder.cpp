// FleetGpsSpeedGovernorOrder (GPS-GOV): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/TransportVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

using FleetGpsSpeedGovernorOrderJob =
    VerifiedJob<FleetGpsSpeedGovernorOrder, industry::kSpeedGovernorPolicy,
                &TransportVault::sealGovernorAndBillTelematics, &TransportVault::getFleetGpsGovernorOrders>;

// Runs the inherited checks on governor orders, with the alias above tying the record type and its
// policy to the vault method that seals and bills and the one that reads the orders back. The
// overrides only add rows.
class TstFleetGpsSpeedGovernorOrder : public VerifiedBillCasesOf<FleetGpsSpeedGovernorOrderJob>
{
    Q_OBJECT

protected:
    // The default bill is 24000 for the fitting and 12000 for the subscription, together 36000. A
    // subscription of -12000 counts as 0 and leaves 24000; added as it stands it would cut the
    // bill to 12000.
    void workedRows() override
    {
        QTest::newRow("governor: fitting and telematics")
            << "GPS-GOV" << SharedValues{} << ""
            << "M-Pesa" << 36000.0 << 1.0 << 36000.0
            << u8("GPS & Speed-Governor GPS-GOV-0001 (KDN 408G Truck · 80kph Limiter + 4G GPS · NTSA REF-77)")
            << u8("GPS-GOV-0001 — NTSA Sealed Speed-Governor & 4G GPS Telematics")
            << u8("Sealed GPS-GOV-0001 (Savannah Holdings · REF-77 · KES 36000)");
        QTest::newRow("governor: a negative subscription counts 0")
            << "GPS-GOV" << SharedValues{{"annual_sim_telematics_sub_fee", -12000}} << ""
            << "M-Pesa" << 24000.0 << 1.0 << 24000.0 << "NTSA REF-77)"
            << "Telematics"
            << "KES 24000)";
    }
    // Both fees have to be 0 for the first row, since the fitting alone still bills, as the
    // negative subscription shows. The other two keep the default fees and fail on the seal or on
    // the certificate, where two blanks count as no reference.
    void refusalRows() override
    {
        QTest::newRow("governor: no fees")
            << "GPS-GOV" << SharedValues{{"hardware_fitting_fee", 0}, {"annual_sim_telematics_sub_fee", 0}} << false;
        QTest::newRow("governor: seal not verified")
            << "GPS-GOV" << SharedValues{{"ntsa_tamper_seal_verified", false}} << true;
        QTest::newRow("governor: no calibration")
            << "GPS-GOV" << SharedValues{{"ntsa_calibration_cert_ref", "  "}} << true;
    }
    // The expected text is the one for a receipt that could not be issued.
    void failureRows() override
    {
        QTest::newRow("governor") << "GPS-GOV"
                                  << "Failed to issue GPS & speed-governor receipt.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFleetGpsSpeedGovernorOrder)
#include "tst_fleetgpsspeedgovernororder.moc"
