// CarDealershipSalesDeal (CAR-DLR): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/TransportVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

using CarDealershipSalesDealJob =
    VerifiedJob<CarDealershipSalesDeal, industry::kCarDealPolicy, &TransportVault::verifyNtsaAndReleaseVehicleDeal,
                &TransportVault::getCarDealershipDeals>;

class TstCarDealershipSalesDeal : public VerifiedBillCasesOf<CarDealershipSalesDealJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        QTest::newRow("vehicle: net of the trade-in")
            << "CAR-DLR" << SharedValues{} << ""
            << "Bank Transfer" << 3000000.0 << 1.0 << 3000000.0
            << u8("Showroom Vehicle Deal CAR-DLR-0001 (2020 Hybrid SUV · CH-HYB80-1142 · Trade-In 1200000 · NTSA "
                  "REF-77)")
            << u8("CAR-DLR-0001 — Vehicle Sale Net of Trade-In (2020 Hybrid SUV · CH-HYB80-1142)")
            << u8("Released CAR-DLR-0001 (Savannah Holdings · NTSA REF-77 · Net KES 3000000)");
        QTest::newRow("vehicle: a negative trade-in is ignored but shown")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", -500000}} << "M-Pesa"
            << "M-Pesa" << 4200000.0 << 1.0 << 4200000.0 << u8(" · Trade-In -500000 · ") << "Net of Trade-In"
            << "Net KES 4200000)";
        QTest::newRow("vehicle: a net just above 0.01")
            << "CAR-DLR" << SharedValues{{"vehicle_list_price", 1000.02}, {"trade_in_allowance_credit", 1000}} << ""
            << "Bank Transfer" << 1000.02 - 1000 << 1.0 << 1000.02 - 1000 << "Trade-In 1000 "
            << "Net of Trade-In"
            << "Net KES 0)";
    }
    void refusalRows() override
    {
        QTest::newRow("vehicle: trade-in equal to the price")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", 4200000}} << false;
        QTest::newRow("vehicle: trade-in above the price")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", 5000000}} << false;
        QTest::newRow("vehicle: a net of exactly 0.01")
            << "CAR-DLR" << SharedValues{{"vehicle_list_price", 0.01}, {"trade_in_allowance_credit", 0}} << false;
        QTest::newRow("vehicle: a buyer of blanks") << "CAR-DLR" << SharedValues{{"buyer_name_and_id", "  "}} << false;
        QTest::newRow("vehicle: logbook not verified")
            << "CAR-DLR" << SharedValues{{"ntsa_tims_logbook_verified", false}} << true;
        QTest::newRow("vehicle: no chassis inspection")
            << "CAR-DLR" << SharedValues{{"chassis_inspection_cert_ref", ""}} << true;
        QTest::newRow("vehicle: no buyer and no logbook")
            << "CAR-DLR" << SharedValues{{"buyer_name_and_id", ""}, {"ntsa_tims_logbook_verified", false}} << false;
    }
    bool readerRows() override
    {
        QTest::newRow("vehicle: a negative trade-in as stored")
            << "CAR-DLR"
            << "trade_in_allowance_credit" << QVariant(-500) << -500.0;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("vehicle") << "CAR-DLR"
                                 << "Failed to issue showroom vehicle receipt.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarDealershipSalesDeal)
#include "tst_cardealershipsalesdeal.moc"
