// Typed phone numbers to international digits, per business country, and the form of an M-Pesa
// transaction code.
#include "TestRegistry.h"

#include "services/integrations/IntegrationGateway.h"

#include <QTest>

using namespace zuvenika;

// Pins two pairs of text rules in IntegrationGateway through calls that need no gateway object,
// store or server. Each slot ending in _data fills a table, and Qt Test runs the slot of the same
// name once per row, fetching the columns by name. The phone rows fix which typed forms gain a
// country code and which come back as bare digits. The M-Pesa rows fix cleaning and validity as
// two separate answers about the same typed text.
class TstGatewayNumbers : public QObject
{
    Q_OBJECT

private slots:
    void phoneToInternationalDigits_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("digits");

        // Spaces go, then the leading 0 gives way to the country's code: 0712345678 becomes 254
        // followed by 712345678.
        QTest::newRow("local with spaces, Kenya") << " 0712 345 678 " << "KE" << "254712345678";
        QTest::newRow("local, Tanzania") << "0712345678" << "TZ" << "255712345678";
        QTest::newRow("local, Uganda, lower case") << "0712-345-678" << "ug" << "256712345678";
        QTest::newRow("local, Rwanda") << "(0712) 345.678" << "RW" << "250712345678";
        // A country outside the four above, or none at all, falls back to 254.
        QTest::newRow("local, other country") << "0712345678" << "NG" << "254712345678";
        QTest::newRow("local, no country") << "0712345678" << "" << "254712345678";
        QTest::newRow("nine digits from 7") << "712345678" << "TZ" << "255712345678";
        QTest::newRow("nine digits from 1") << "112345678" << "KE" << "254112345678";
        // Nine digits gain a code when they start with 7 or 1, so length alone does not decide.
        QTest::newRow("nine digits from 8 unchanged") << "812345678" << "KE" << "812345678";
        QTest::newRow("plus and country code") << "+254 712 345 678" << "KE" << "254712345678";
        // A number that brings its own code keeps it: the business country TZ does not turn 254
        // into 255.
        QTest::newRow("plus and country code, other business country") << "+254712345678" << "TZ" << "254712345678";
        QTest::newRow("call prefix 00") << "00254712345678" << "KE" << "254712345678";
        QTest::newRow("call prefix 00, foreign number") << "00 44 20 7946 0000" << "KE" << "442079460000";
        // The local rule wants a 0 and exactly nine more digits; one fewer or one more comes back
        // as typed, with its 0.
        QTest::newRow("0 and 8 more digits unchanged") << "071234567" << "TZ" << "071234567";
        QTest::newRow("0 and 10 more digits unchanged") << "07123456789" << "KE" << "07123456789";
        QTest::newRow("short") << "12345" << "KE" << "12345";
        QTest::newRow("letters only") << "call me" << "KE" << "";
        QTest::newRow("empty") << "" << "KE" << "";
        // These characters are digits in Unicode, so a filter built on QChar::isDigit would keep
        // them; the empty result holds it to ASCII.
        QTest::newRow("non-ASCII digits dropped") << "٠٧١٢" << "KE" << "";
    }
    void phoneToInternationalDigits()
    {
        QFETCH(QString, phone);
        QFETCH(QString, country);
        QFETCH(QString, digits);
        QCOMPARE(IntegrationGateway::normalizePhoneDigits(phone, country), digits);
    }

    void mpesaCodeForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("normalised");

        QTest::newRow("receipt code") << "QK12ABCD3E" << true << "QK12ABCD3E";
        QTest::newRow("lower case with spaces and dashes") << "  qk12 ab-cd--3e " << true << "QK12ABCD3E";
        QTest::newRow("tab inside") << "QK12\tABCD3E" << true << "QK12ABCD3E";
        QTest::newRow("six characters") << "ABC12D" << true << "ABC12D";
        // Six and twenty-four are the inclusive limits, counted after cleaning.
        QTest::newRow("twenty-four characters") << "ABCDEFGHIJKLMNOPQRSTUVW1" << true << "ABCDEFGHIJKLMNOPQRSTUVW1";
        // The length fits, but a code needs a digit too.
        QTest::newRow("letters only") << "QKABCDEFGH" << false << "QKABCDEFGH";
        QTest::newRow("five characters") << "AB12C" << false << "AB12C";
        QTest::newRow("five after removing dashes") << "AB-1-2C" << false << "AB12C";
        QTest::newRow("twenty-five characters") << "ABCDEFGHIJKLMNOPQRSTUVWX1" << false << "ABCDEFGHIJKLMNOPQRSTUVWX1";
        // Cleaning leaves other punctuation in place, and that makes the code invalid.
        QTest::newRow("dot") << "QK12.ABCD3E" << false << "QK12.ABCD3E";
        QTest::newRow("slash") << "QK12/ABCD3E" << false << "QK12/ABCD3E";
        QTest::newRow("letter outside A to Z") << "QK12ÄBCD3E" << false << "QK12ÄBCD3E";
        QTest::newRow("empty") << "" << false << "";
    }
    void mpesaCodeForm()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QFETCH(QString, normalised);
        // The raw text goes in here, so the validity check has to do its own cleaning.
        QCOMPARE(IntegrationGateway::isValidMpesaTransactionCode(code), valid);
        QCOMPARE(IntegrationGateway::normalizeMpesaTransactionCode(code), normalised);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayNumbers)
#include "tst_gatewaynumbers.moc"
