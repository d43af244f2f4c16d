// SignageLedFabOrder (SGN-LED): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/services/SignageLedFabOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstSignageLedFabOrder : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        QTest::newRow("signage: 18 sqm and the LED modules")
            << "SGN-LED" << ReceiptValues{} << ""
            << "M-Pesa" << 205000.0 << 1.0 << 205000.0
            << QString::fromUtf8("Signage & LED Turnkey SGN-LED-0001 (3D Acrylic Illuminated Pylon · Mombasa Rd · 18.0 "
                                 "sqm · Cert REF-31)")
            << QString::fromUtf8("SGN-LED-0001 — Certified LED Signage & Install (3D Acrylic Illuminated Pylon · "
                                 "Mombasa Rd)")
            << QString::fromUtf8("Certified SGN-LED-0001 (Acacia Estates · 18.0 sqm · KES 205000)");
        QTest::newRow("signage: 0.2 sqm bills half")
            << "SGN-LED" << ReceiptValues{{"sign_area_sq_meters", 0.2}, {"led_module_and_power_bom_fee", 0}} << ""
            << "M-Pesa" << 4750.0 << 1.0 << 4750.0 << QString::fromUtf8(" · 0.2 sqm · ") << "LED Signage"
            << QString::fromUtf8(" · 0.2 sqm · KES 4750)");
        QTest::newRow("signage: a rate of 0 bills the modules")
            << "SGN-LED" << ReceiptValues{{"rate_per_sq_meter", 0}} << ""
            << "M-Pesa" << 34000.0 << 1.0 << 34000.0 << "18.0 sqm"
            << "LED Signage"
            << "KES 34000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("signage: a negative rate, no modules")
            << "SGN-LED" << ReceiptValues{{"rate_per_sq_meter", -9500}, {"led_module_and_power_bom_fee", 0}} << false;
        QTest::newRow("signage: a certificate of blanks")
            << "SGN-LED" << ReceiptValues{{"engineer_cert_ref", "   "}} << true;
        QTest::newRow("signage: not signed")
            << "SGN-LED" << ReceiptValues{{"structural_wind_and_elec_signed", false}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("signage") << "SGN-LED" << 205000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("signage: area as stored") << "SGN-LED"
                                                 << "sign_area_sq_meters" << QVariant(0.2) << 0.2;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("signage") << "SGN-LED"
                                 << "Failed to issue signage turnkey receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSignageLedFabOrder)
#include "tst_signageledfaborder.moc"
