// ChurchNgoDonorLedgerEntry (CHR-DNR): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstChurchNgoDonorLedgerEntry : public CounterJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesAreReceiptedRows() override
    {
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("donor: a gift towards a pledge") << "CHR-DNR" << CounterValues{} << true << ""
                                               << "M-Pesa" << 40000.0 << "1@40000"
                                               << "pledge_active"
                                               << QString::fromUtf8("Tax-Exempt Donor Receipt CHR-DNR-0001 (Building "
                                                                    "Fund Pledge · Restricted Fund)")
                                               << QString::fromUtf8("CHR-DNR-0001 — Building Fund Pledge Contribution "
                                                                    "(Tax-Exempt)")
                                               << QString::fromUtf8("Logged CHR-DNR-0001 (Building Fund Pledge · Given "
                                                                    "40000 · Bal 60000)");
        *row("donor: the certificate set")
            << "CHR-DNR" << CounterValues{{"tax_exempt_cert_ref", "KRA-X1"}} << true << "Cheque"
            << "Cheque" << 40000.0 << "1@40000"
            << "pledge_active" << QString::fromUtf8("(Building Fund Pledge · Restricted Fund · Cert KRA-X1)")
            << "Contribution"
            << "Bal 60000)";
        *row("donor: half a cent short fulfils")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 1000}, {"amount_given_to_date", 999.995}} << true << ""
            << "M-Pesa" << 999.995 << "1@999.995"
            << "pledge_fulfilled"
            << "Restricted Fund"
            << "Contribution"
            << "Bal 0)";
        *row("donor: a gift with no pledge")
            << "CHR-DNR"
            << CounterValues{{"pledged_amount", 0}, {"amount_given_to_date", 5000}, {"restricted_fund", false}} << true
            << ""
            << "M-Pesa" << 5000.0 << "1@5000"
            << "pledge_fulfilled"
            << "(Building Fund Pledge · Unrestricted Fund)"
            << "Contribution"
            << "Given 5000 · Bal 0)";
        return true;
    }
    bool aRecordWithNothingReceivedIsKeptWithoutAReceiptRows() override
    {
        QTest::newRow("donor: a pledge alone")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 50000}, {"amount_given_to_date", 0}} << "pledge_active"
            << "Given 0 · Bal 50000)";
        QTest::newRow("donor: a negative gift")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 1000}, {"amount_given_to_date", -100}} << "pledge_active"
            << "Given 0 · Bal 1000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("donor: a cent with no pledge")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 0}, {"amount_given_to_date", 0.01}} << false
            << "Enter donor/member name and valid contribution or pledge amount.";
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        QTest::newRow("donor: restricted unless stored") << "CHR-DNR"
                                                         << "restricted_fund" << QVariant() << 1.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("donor") << "CHR-DNR"
                               << "Failed to issue tax-exempt donor receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstChurchNgoDonorLedgerEntry)
#include "tst_churchngodonorledgerentry.moc"
