// The capture parser: number plates in their normal form, identity documents (machine-readable
// zones, structured JSON, free text), receipts and bills, and the capture event it builds with the
// caller's fields laid over the parsed ones.
#include "TestRegistry.h"
#include "StoreFixture.h"

#include "services/edge/RovezCaptureParser.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QString compactJson(const QJsonObject& obj)
{
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

// The same object as JSON text with its keys in the order QJsonObject keeps them.
QString normalisedJson(const QString& json)
{
    return compactJson(QJsonDocument::fromJson(json.toUtf8()).object());
}

} // namespace

class TstCaptureParser : public QObject
{
    Q_OBJECT

private slots:
    void plate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plate");
        QTest::newRow("lower case") << "kda 482p" << "KDA 482P";
        QTest::newRow("hyphen") << "KDA-482P" << "KDA 482P";
        QTest::newRow("blank before the letter") << "KDA 482 P" << "KDA 482P";
        QTest::newRow("inside a camera's text") << "Gate 2 read KCB 123X at 10:42" << "KCB 123X";
        QTest::newRow("Uganda") << "UAB 123C" << "UAB 123C";
        QTest::newRow("Tanzania") << "T123ABC" << "T 123 ABC";
        QTest::newRow("government series") << "GK 123A" << "GK 123A";
        QTest::newRow("fourth pattern, no last letters") << "ABC 1234" << "ABC 1234";
        QTest::newRow("digits only") << "12345678" << "";
        QTest::newRow("blanks") << "   " << "";
    }
    void plate()
    {
        QFETCH(QString, text);
        QFETCH(QString, plate);
        QCOMPARE(RovezCaptureParser::extractVehiclePlate(text), plate);
    }

    void identity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields"); // JSON
        const QString passport = QStringLiteral("P<KENSURNAME<<GIVEN<NAMES<<<<");
        QTest::newRow("passport header as the last line")
            << passport
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"GIVEN NAMES SURNAME"})J";
        QTest::newRow("passport without given names")
            << "P<KENSURNAME<<<<<<<<"
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"SURNAME"})J";
        QTest::newRow("passport, born 85, female")
            << passport + "\nA123456784KEN8503152F2801017<<<<<<<<<<<<<<06\nIGNORED<<LINE"
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"GIVEN NAMES SURNAME",
                  "id_number":"A12345678","date_of_birth":"1985-03-15","gender":"Female"})J";
        QTest::newRow("born 26 is this century")
            << passport + "\nA123456784KEN2603152M"
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"GIVEN NAMES SURNAME",
                  "id_number":"A12345678","date_of_birth":"2026-03-15","gender":"Male"})J";
        QTest::newRow("born 27 is the last century")
            << passport + "\nA123456784KEN2703152<"
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"GIVEN NAMES SURNAME",
                  "id_number":"A12345678","date_of_birth":"1927-03-15"})J";
        QTest::newRow("a short second line: its number only")
            << passport + "\n12345<<<<<"
            << R"J({"document_type":"Passport (MRZ)","nationality":"KEN","full_name":"GIVEN NAMES SURNAME",
                  "id_number":"12345"})J";
        QTest::newRow("identity card zone after a title line")
            << "REPUBLIC OF KENYA\nidkenotieno<<brian<<<<\n"
            << R"J({"document_type":"National ID (MRZ)","nationality":"KEN","full_name":"BRIAN OTIENO"})J";
        QTest::newRow("P< without << is free text")
            << "P<KEN OTIENO\nID NO: 12345678"
            << R"J({"document_type":"National ID / License","id_number":"12345678"})J";
        QTest::newRow("labelled number of eight digits")
            << "ID NO: 12345678" << R"J({"document_type":"National ID / License","id_number":"12345678"})J";
        QTest::newRow("nine digits without a label")
            << "Card 123456789" << R"J({"document_type":"National ID / License","id_number":"123456789"})J";
        QTest::newRow("ten digits: no number") << "Ref 1234567890" << R"J({"document_type":"National ID / License"})J";
        QTest::newRow("phone broken by a blank") << "Tel 0712 345678" << R"J({"document_type":"National ID / License"})J";
        // The nine digits after the country code also read as a number, as the pattern has it.
        QTest::newRow("phone with the country code")
            << "Tel +254 712345678"
            << R"J({"document_type":"National ID / License","phone":"+254712345678","id_number":"712345678"})J";
        QTest::newRow("labelled name, date and sex")
            << "Name: Jane Wanjiku\nSex: F\nDOB 15.03.1985"
            << R"J({"document_type":"National ID / License","full_name":"Jane Wanjiku","gender":"Female",
                  "date_of_birth":"15.03.1985","dob":"15.03.1985"})J";
        QTest::newRow("name from the first plain line")
            << "REPUBLIC OF KENYA\nJOHN  KAMAU  MWANGI\nMALE"
            << R"J({"document_type":"National ID / License","full_name":"JOHN KAMAU MWANGI","gender":"Male"})J";
        QTest::newRow("structured, second-choice keys")
            << R"J({"name":"Jane Doe","passport":"AB123456","dob":"1990-01-02","sex":"F","phone":"0712345678"})J"
            << R"J({"full_name":"Jane Doe","id_number":"AB123456","date_of_birth":"1990-01-02","gender":"F",
                  "phone":"0712345678","document_type":"National ID"})J";
        QTest::newRow("structured, a number that is no text")
            << R"J({"full_name":"Ali Hassan","id_number":12345678,"document_type":"Alien ID","extra":"x"})J"
            << R"J({"full_name":"Ali Hassan","id_number":"","date_of_birth":"","gender":"","phone":"",
                  "document_type":"Alien ID"})J";
        QTest::newRow("JSON naming nobody is free text")
            << R"J({"serial":"ABC12345"})J"
            << R"J({"document_type":"National ID / License"})J";
        QTest::newRow("empty") << "  \n " << "{}";
    }
    void identity()
    {
        QFETCH(QString, text);
        QFETCH(QString, fields);
        QCOMPARE(compactJson(RovezCaptureParser::parseIdentityDocument(text)), normalisedJson(fields));
    }

    void receipt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields"); // JSON
        QTest::newRow("largest amount, tax PIN, date")
            << "  Savannah Mart   Ltd\nSubtotal: 1,000.00\nVAT: 160.00\nTOTAL: 1,160.00\nPIN P051234567X\n2026-03-15"
            << R"J({"vendor":"Savannah Mart Ltd","total":1160,"kra_pin":"P051234567X","date":"2026-03-15"})J";
        QTest::newRow("all amounts zero") << "Corner Shop\nTOTAL: 0.00\nKES 0"
                                          << R"J({"vendor":"Corner Shop"})J";
        QTest::newRow("M-Pesa reference with a digit")
            << "M-PESA\nqhx7abc12d Confirmed. Ksh500.00 sent on 15/03/2026"
            << R"J({"vendor":"M-PESA","mpesa_ref":"QHX7ABC12D","total":500,"date":"15/03/2026"})J";
        QTest::newRow("first ten-letter word has no digit: no reference")
            << "PAYMENTSOK QHX7ABC12D\nAmount: 75" << R"J({"vendor":"PAYMENTSOK QHX7ABC12D","total":75})J";
        const QString longLine = QString(50, u'A') + u' ' + QString(49, u'B');
        QTest::newRow("first line over 80 characters")
            << longLine + "\nTotal 20"
            << QStringLiteral(R"J({"vendor":"%1","total":20})J").arg(longLine.left(80));
        QTest::newRow("empty") << "\n\n" << "{}";
    }
    void receipt()
    {
        QFETCH(QString, text);
        QFETCH(QString, fields);
        QCOMPARE(compactJson(RovezCaptureParser::parseReceiptOrBill(text)), normalisedJson(fields));
    }

    void vendorIsCutAtEighty()
    {
        const QJsonObject fields = RovezCaptureParser::parseReceiptOrBill(QString(120, u'V'));
        QCOMPARE(fields.value("vendor").toString().size(), 80);
    }

    // Parsed by type; then the caller's non-blank texts and numbers, and nothing else, laid over.
    void event_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("callerFields"); // JSON
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("parsed"); // JSON
        QTest::newRow("type in capitals with blanks") << " PLATE " << " kda 482p " << "{}" << "plate"
                                                      << R"J({"plate":"KDA 482P"})J";
        QTest::newRow("plate capture without a plate")
            << "plate" << "gate camera 7 offline" << "{}" << "plate" << R"J({"plate":"GATE CAMERA 7 OFFLINE"})J";
        QTest::newRow("blank caller plate keeps the parsed one")
            << "plate" << "KDA 482P" << R"J({"plate":"   "})J" << "plate" << R"J({"plate":"KDA 482P"})J";
        QTest::newRow("caller plate replaces it")
            << "plate" << "KDA 482P" << R"J({"plate":"KBZ 999Z"})J" << "plate" << R"J({"plate":"KBZ 999Z"})J";
        QTest::newRow("numbers and untrimmed texts copied; the rest dropped")
            << "plate" << "KDA 482P"
            << R"J({"amount":250,"note":" gate 2 ","vip":true,"none":null,"list":[1],"obj":{"a":1},"empty":""})J"
            << "plate" << R"J({"plate":"KDA 482P","amount":250,"note":" gate 2 "})J";
        QTest::newRow("barcode") << "Barcode" << " 5012345678900 " << "{}" << "barcode"
                                 << R"J({"barcode":"5012345678900"})J";
        QTest::newRow("receipt") << "receipt" << "Duka\nTotal 99" << "{}" << "receipt"
                                 << R"J({"vendor":"Duka","total":99})J";
        QTest::newRow("identity card") << "id_card" << "ID NO: 12345678" << R"J({"phone":"0711000111"})J"
                                       << "id_card"
                                       << R"J({"document_type":"National ID / License","id_number":"12345678",
                                             "phone":"0711000111"})J";
        QTest::newRow("another type: the caller's fields only")
            << "meter" << "KDA 482P" << R"J({"reading":42.5})J" << "meter" << R"J({"reading":42.5})J";
    }
    void event()
    {
        QFETCH(QString, type);
        QFETCH(QString, raw);
        QFETCH(QString, callerFields);
        QFETCH(QString, storedType);
        QFETCH(QString, parsed);
        FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(7, 30, 5, 250), Qt::UTC));
        const CaptureEventRecord e = RovezCaptureParser::buildCaptureEvent(
            type, raw, QJsonDocument::fromJson(callerFields.toUtf8()).object(), QStringLiteral("aW1hZ2U="), QString());
        QCOMPARE(e.capture_type, storedType);
        QCOMPARE(e.raw_text, raw.trimmed());
        QCOMPARE(compactJson(e.parsed_fields), normalisedJson(parsed));
        QCOMPARE(e.image_base64, QStringLiteral("aW1hZ2U="));
        QCOMPARE(e.source_device, QStringLiteral("Phone Companion"));
        QCOMPARE(e.created_at, QStringLiteral("2026-03-15T10:30:05")); // the local clock, to the second
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(e.id).hasMatch());
    }

    void sourceDeviceAsGiven()
    {
        const CaptureEventRecord e = RovezCaptureParser::buildCaptureEvent("barcode", "123", QJsonObject(), QString(),
                                                                           "USB/Bluetooth Scanner");
        QCOMPARE(e.source_device, QStringLiteral("USB/Bluetooth Scanner"));
        QVERIFY(e.id != RovezCaptureParser::buildCaptureEvent("barcode", "123", {}, {}, {}).id);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCaptureParser)
#include "tst_captureparser.moc"
