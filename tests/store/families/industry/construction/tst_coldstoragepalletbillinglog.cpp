// ColdStoragePalletBillingLog (CLD-PLT): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstColdStoragePalletBillingLog : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("cold store: 12 pallets for 14 days")
            << "CLD-PLT" << JobValues{} << 85100.0 << 1.0 << 85100.0
            << QString::fromUtf8("Blast-Freezer Storage CLD-PLT-0001 (Frozen Tilapia Fillets · Chamber B-2 · 12 "
                                 "pallets × 14 days · Core -20.5°C)")
            << QString::fromUtf8("CLD-PLT-0001 — Cold-Storage Pallet-Days & Blast Freeze (Frozen Tilapia Fillets · "
                                 "Chamber B-2)")
            << QString::fromUtf8("Verified CLD-PLT-0001 (Savannah Holdings · Core -20.5°C · KES 85100)");
        QTest::newRow("cold store: no pallets, no days")
            << "CLD-PLT" << JobValues{{"pallets_stored_count", 0}, {"days_in_cold_storage", 0}} << 9950.0 << 1.0
            << 9950.0 << QString::fromUtf8("0 pallets × 0 days") << "Blast Freeze"
            << "KES 9950)";
        QTest::newRow("cold store: the fee alone")
            << "CLD-PLT" << JobValues{{"rate_per_pallet_day", 0}} << 9500.0 << 1.0 << 9500.0 << "12 pallets"
            << "Blast Freeze"
            << "KES 9500)";
        QTest::newRow("cold store: -18.0 passes")
            << "CLD-PLT" << JobValues{{"core_temp_celsius", -18.0}} << 85100.0 << 1.0 << 85100.0
            << QString::fromUtf8("Core -18.0°C)") << "Blast Freeze" << QString::fromUtf8("Core -18.0°C");
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("cold store: -17.9") << "CLD-PLT" << JobValues{{"core_temp_celsius", -17.9}} << true;
        QTest::newRow("cold store: +4.0") << "CLD-PLT" << JobValues{{"core_temp_celsius", 4.0}} << true;
        QTest::newRow("cold store: negative rate, no fee")
            << "CLD-PLT" << JobValues{{"rate_per_pallet_day", -450}, {"blast_freeze_cycle_fee", 0}} << false;
        QTest::newRow("cold store: a client of blanks")
            << "CLD-PLT" << JobValues{{"exporter_or_food_client", "  "}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("cold store: 0 pallets read 1") << "CLD-PLT"
                                                      << "pallets_stored_count" << QVariant(0) << 1.0;
        QTest::newRow("cold store: -3 pallets read 1") << "CLD-PLT"
                                                       << "pallets_stored_count" << QVariant(-3) << 1.0;
        QTest::newRow("cold store: 0 days read 1") << "CLD-PLT"
                                                   << "days_in_cold_storage" << QVariant(0) << 1.0;
        QTest::newRow("cold store: no core temperature") << "CLD-PLT"
                                                         << "core_temp_celsius" << QVariant() << -20.5;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("cold store") << "CLD-PLT"
                                    << "Failed to issue cold-storage pallet invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstColdStoragePalletBillingLog)
#include "tst_coldstoragepalletbillinglog.moc"
