// SafariTourItineraryBooking (TRV-SAF): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/SafariTourItineraryBooking.h"

using namespace zuvenika;
using namespace zuvenika::test;

// The class supplies rows for four inherited checks: worked bills, refusals, reading back and
// failed saves. The TRV-SAF prefix names the family in each row, and JobValues holds only the
// fields that differ from the defaults.
class TstSafariTourItineraryBooking : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // Eight travellers at 145,000 make 1,160,000, and the vehicle's 160,000 is added once,
        // giving 1,320,000. An empty payment method becomes Bank Transfer.
        QTest::newRow("safari: eight travellers and the vehicle")
            << "TRV-SAF" << JobValues{} << ""
            << "Bank Transfer" << 1320000.0
            << u8("Safari Itinerary TRV-SAF-0001 (6-Day Mara + Amboseli Luxury Camps + KWS Park Passes · 8 pax · KATO "
                  "REF-77)")
            << u8("TRV-SAF-0001 — Multi-Camp Safari Package & Park Passes (8 pax)")
            << u8("Confirmed TRV-SAF-0001 (Savannah Holdings · REF-77 · KES 1320000)") << true << false;
        // At least one traveller is billed, 145,000 + 160,000 = 305,000, but the texts keep the 0
        // that was entered.
        QTest::newRow("safari: 0 travellers bill one and show 0 pax")
            << "TRV-SAF" << JobValues{{"travelers_count", 0}} << "Cash"
            << "Cash" << 305000.0 << u8(" · 0 pax · KATO REF-77)") << "(0 pax)"
            << "KES 305000)" << true << false;
        // A negative price counts as 0, so the vehicle's 160,000 is billed in full and nothing is
        // deducted.
        QTest::newRow("safari: a negative package price bills the vehicle")
            << "TRV-SAF" << JobValues{{"package_fee_per_traveler", -145000}} << "M-Pesa"
            << "M-Pesa" << 160000.0 << " · 8 pax · "
            << "(8 pax)"
            << "KES 160000)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // Both fees have to be 0 for this refusal; the row above with only the vehicle fee left is
        // billed.
        QTest::newRow("safari: no package and no vehicle")
            << "TRV-SAF" << JobValues{{"package_fee_per_traveler", 0}, {"conservancy_and_vehicle_fee", 0}} << false;
        QTest::newRow("safari: the bond not valid")
            << "TRV-SAF" << JobValues{{"kato_bond_and_tra_license_valid", false}} << true;
        QTest::newRow("safari: no clearance") << "TRV-SAF" << JobValues{{"tra_kato_clearance_ref", ""}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // A whole number reads back as it is, even below zero; the minimum of one traveller
        // applies to the bill and not to the stored count.
        QTest::newRow("safari: -2 travellers read -2") << "TRV-SAF"
                                                       << "travelers_count" << QVariant(-2) << QVariant(-2);
        // A fraction is not rounded but replaced by the default of 8.
        QTest::newRow("safari: 2.5 travellers read 8") << "TRV-SAF"
                                                       << "travelers_count" << QVariant(2.5) << QVariant(8);
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("safari") << "TRV-SAF"
                                << "documents"
                                << "Failed to issue safari tour itinerary receipt.";
        // The failure can also strike at the audit log instead of the invoice, and then the
        // booking must not be kept either.
        QTest::newRow("TRV-SAF: the audit event") << "TRV-SAF"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSafariTourItineraryBooking)
#include "tst_safaritouritinerarybooking.moc"
