// The request bodies of the M-Pesa routes, field by field: the Paystack charge (minor units, the
// payer address fall-back), the Daraja STK push (password and time stamp, account reference and
// description rules, whole units rounded up) and the Daraja status query.
#include "TestRegistry.h"

#include "core/Clock.h"
#include "services/integrations/IntegrationGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace zuvenika;

namespace {

// Safaricom's published example of the Lipa na M-Pesa Online password.
const QString kSampleShortcode = QStringLiteral("174379");
const QString kSamplePasskey = QStringLiteral("bfb279f9aa9bdbcf158e97dd71a467cd2e0c893059b10f78e6b72ada1ed2c919");
const QString kSampleTimestamp = QStringLiteral("20160216165627");
// Belongs to the three samples above: a password is the Base64 text of shortcode, passkey and time
// stamp joined without separators, so a change to any of them needs a new value here.
const QString kSamplePassword = QStringLiteral(
    "MTc0Mzc5YmZiMjc5ZjlhYTliZGJjZjE1OGU5N2RkNzFhNDY3Y2QyZTBjODkzMDU5YjEwZjc4ZTZiNzJhZGExZWQyYzkxOTIwMTYwMjE2MTY1NjI3");

// The inputs of one body; each row of the table changes what it is about.
struct PayloadInput
{
    // Any word other than "stk" or "query" builds the Paystack body.
    QString builder = QStringLiteral("paystack"); // "paystack", "stk" or "query"
    // In whole currency units; the Paystack body turns it into minor units, the STK body into
    // whole units.
    double amount = 150;
    QString currency = QStringLiteral("KES");
    QString phone = QStringLiteral("0712 345 678");
    QString email = QStringLiteral("amina@duka.example");
    // Serves three purposes: the Paystack reference, the STK account reference and the checkout id
    // of the status query.
    QString reference = QStringLiteral("INV-0042");
    QString description = QStringLiteral("Till sale");
    QString shortcode = kSampleShortcode;
    QString passkey = kSamplePasskey;
    QString transactionType = QStringLiteral("CustomerPayBillOnline");
    QString callbackUrl = QStringLiteral("https://shop.example/mpesa/callback");
    QString timestamp = kSampleTimestamp;

    // Calls the gateway's static builders directly, so no store, server or network is involved.
    // The Daraja fields go through a configuration object; Paystack takes none of them, nor the
    // time stamp.
    QJsonObject build() const
    {
        DarajaMpesaConfig c;
        c.shortcode = shortcode;
        c.passkey = passkey;
        c.transactionType = transactionType;
        c.callbackUrl = callbackUrl;
        if (builder == QLatin1String("stk"))
            return IntegrationGateway::buildDarajaStkPayload(c, amount, phone, reference, description, timestamp);
        if (builder == QLatin1String("query"))
            return IntegrationGateway::buildDarajaQueryPayload(c, reference, timestamp);
        return IntegrationGateway::buildPaystackMpesaPayload(amount, currency, phone, email, reference, description);
    }
};

// A member by a path of keys and array positions: "mobile_money/phone", "metadata/custom_fields/0/value".
QJsonValue at(const QJsonObject& root, const QString& path)
{
    // Walks down one step at a time. A step that reads as a number is taken as an array position,
    // so an object key made of digits cannot be reached. For "metadata/custom_fields/0/value" it
    // opens two objects, takes element 0 and then its value. A missing key or position gives an
    // undefined value, and so do the steps after it, which then differs from every value the table
    // expects.
    QJsonValue v = root;
    for (const QString& step : path.split(u'/')) {
        bool index = false;
        const int n = step.toInt(&index);
        v = index ? v.toArray().at(n) : v.toObject().value(step);
    }
    return v;
}

} // namespace

// Lets the struct travel through addColumn and QFETCH; it has to stand outside the namespaces
// because it specialises a Qt template.
Q_DECLARE_METATYPE(PayloadInput)

class TstGatewayMpesaPayloads : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row even when a check has failed and left the function early, so a fixed
    // time never leaks into the next one.
    void cleanup() { Clock::clearFixedNow(); }

    void fieldByField_data()
    {
        QTest::addColumn<PayloadInput>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");

        // The expected value is a QJsonValue, so one table can hold both numbers and text.
        const auto row = [](const char* tag, const PayloadInput& in, const char* path, const QJsonValue& v) {
            QTest::newRow(tag) << in << QString::fromLatin1(path) << v;
        };
        // Each row starts from fresh defaults and changes just what it is about, so rows do not
        // depend on their order.
        const auto with = [](auto change) {
            PayloadInput in;
            change(in);
            return in;
        };
        // Sets the builder before applying the row's own change, which then works on an STK input.
        const auto stk = [&](auto change) {
            return with([&](PayloadInput& in) {
                in.builder = "stk";
                change(in);
            });
        };
        // For rows that check what the defaults give.
        const auto none = [](PayloadInput&) {};

        // Paystack charge.
        row("paystack amount 150", with([](PayloadInput& in) { in.amount = 150; }), "amount", qint64(15000));
        // 12.5 times 100 gives 1250 minor units.
        row("paystack amount 12.5", with([](PayloadInput& in) { in.amount = 12.5; }), "amount", qint64(1250));
        // 0.015 times 100 is 1.5 and becomes 2; cutting off the fraction would give 1.
        row("paystack amount 0.015 goes away from zero", with([](PayloadInput& in) { in.amount = 0.015; }), "amount",
            qint64(2));
        // Zero stays zero here, while the STK body never goes below 1.
        row("paystack amount 0", with([](PayloadInput& in) { in.amount = 0; }), "amount", qint64(0));
        row("paystack currency trimmed, upper", with([](PayloadInput& in) { in.currency = " kes "; }), "currency",
            "KES");
        // A blank currency falls back to KES, after trimming.
        row("paystack currency blank", with([](PayloadInput& in) { in.currency = "   "; }), "currency", "KES");
        row("paystack currency ugx", with([](PayloadInput& in) { in.currency = "ugx"; }), "currency", "UGX");
        row("paystack e-mail trimmed", with([](PayloadInput& in) { in.email = "  amina@duka.example "; }), "email",
            "amina@duka.example");
        // Text that is no address is replaced by one made from the phone: 0712 345 678 loses its
        // spaces, its leading 0 becomes 254, and the result stands before the fixed domain.
        row("paystack e-mail missing", with([](PayloadInput& in) { in.email = "none"; }), "email",
            "254712345678@mpesa.zuvenika.app");
        row("paystack e-mail blanks only", with([](PayloadInput& in) { in.email = "   "; }), "email",
            "254712345678@mpesa.zuvenika.app");
        // With neither an address nor a digit to build one from, the local part becomes
        // "customer".
        row("paystack e-mail, phone without digits", with([](PayloadInput& in) {
                in.email = "";
                in.phone = " walk-in ";
            }),
            "email", "customer@mpesa.zuvenika.app");
        // Paystack gets the number with a leading plus; the STK body below carries the same digits
        // without it.
        row("paystack phone international", with(none), "mobile_money/phone", "+254712345678");
        row("paystack phone with +254", with([](PayloadInput& in) { in.phone = "+254 712 345 678"; }),
            "mobile_money/phone", "+254712345678");
        // A phone without digits goes out trimmed but otherwise as typed, where the STK body sends
        // an empty text.
        row("paystack phone without digits", with([](PayloadInput& in) { in.phone = " walk-in "; }),
            "mobile_money/phone", "walk-in");
        row("paystack provider", with(none), "mobile_money/provider", "mpesa");
        // The reference is passed on exactly as given, blanks included, unlike the STK account
        // reference.
        row("paystack reference untrimmed", with([](PayloadInput& in) { in.reference = " ZS-MP-1 "; }), "reference",
            " ZS-MP-1 ");
        // The description keeps its outer blanks too, and its dash outside ASCII.
        row("paystack description", with([](PayloadInput& in) { in.description = "  POS Checkout — Duka  "; }),
            "metadata/custom_fields/0/value", "  POS Checkout — Duka  ");
        row("paystack description name", with(none), "metadata/custom_fields/0/display_name", "Payment Description");
        row("paystack description variable", with(none), "metadata/custom_fields/0/variable_name", "description");

        // Daraja STK push.
        row("stk password, Safaricom's sample", stk(none), "Password", kSamplePassword);
        // The blanks have to go before the three parts are joined, otherwise they would be encoded
        // into the password and change it.
        row("stk password, padded fields trimmed", stk([](PayloadInput& in) {
                in.shortcode = " 174379 ";
                in.passkey = " " + kSamplePasskey + " ";
            }),
            "Password", kSamplePassword);
        row("stk timestamp given", stk([](PayloadInput& in) { in.timestamp = " 20160216165627 "; }), "Timestamp",
            kSampleTimestamp);
        row("stk shortcode trimmed", stk([](PayloadInput& in) { in.shortcode = " 174379 "; }), "BusinessShortCode",
            "174379");
        row("stk party B is the shortcode", stk(none), "PartyB", "174379");
        row("stk party A digits", stk(none), "PartyA", "254712345678");
        // Nine digits without the leading 0 are completed to the same number as the default phone.
        row("stk phone number digits", stk([](PayloadInput& in) { in.phone = "712345678"; }), "PhoneNumber",
            "254712345678");
        row("stk phone without digits", stk([](PayloadInput& in) { in.phone = "none"; }), "PhoneNumber", "");
        // STK amounts are whole units, rounded up: 0.4 gives 1, 1.01 gives 2 and 99.5 gives 100,
        // while an exact 100 stays as it is.
        row("stk amount 0.4", stk([](PayloadInput& in) { in.amount = 0.4; }), "Amount", qint64(1));
        row("stk amount 1.01", stk([](PayloadInput& in) { in.amount = 1.01; }), "Amount", qint64(2));
        row("stk amount 99.50", stk([](PayloadInput& in) { in.amount = 99.5; }), "Amount", qint64(100));
        row("stk amount 100", stk([](PayloadInput& in) { in.amount = 100; }), "Amount", qint64(100));
        // Rounding up leaves -20 negative, so a lower limit of 1 applies as well.
        row("stk amount negative", stk([](PayloadInput& in) { in.amount = -20; }), "Amount", qint64(1));
        row("stk pay bill", stk(none), "TransactionType", "CustomerPayBillOnline");
        row("stk buy goods, blanks around",
            stk([](PayloadInput& in) { in.transactionType = " CustomerBuyGoodsOnline "; }), "TransactionType",
            "CustomerBuyGoodsOnline");
        // After trimming, the type has to match letter for letter. Other spellings and unknown
        // words become the pay bill type instead of being passed on.
        row("stk buy goods in lower case", stk([](PayloadInput& in) { in.transactionType = "customerbuygoodsonline"; }),
            "TransactionType", "CustomerPayBillOnline");
        row("stk any other type", stk([](PayloadInput& in) { in.transactionType = "Till"; }), "TransactionType",
            "CustomerPayBillOnline");
        row("stk callback trimmed", stk([](PayloadInput& in) { in.callbackUrl = " https://shop.example/cb "; }),
            "CallBackURL", "https://shop.example/cb");
        // Compared with the gateway's own default, so the table does not repeat that address.
        row("stk callback empty", stk([](PayloadInput& in) { in.callbackUrl = "  "; }), "CallBackURL",
            IntegrationGateway::defaultDarajaCallbackUrl());
        // Slash, space and hash sign are dropped and the hyphen stays, which leaves exactly 12
        // characters, the longest reference kept.
        row("stk account reference cleaned", stk([](PayloadInput& in) { in.reference = "INV/2024-001 #7"; }),
            "AccountReference", "INV2024-0017");
        row("stk account reference blank", stk([](PayloadInput& in) { in.reference = "   "; }), "AccountReference",
            "ZuvenikaPOS");
        // The fall-back is chosen after the cleaning: this text is not blank, but nothing of it is
        // left.
        row("stk account reference punctuation", stk([](PayloadInput& in) { in.reference = "#/ ?!"; }),
            "AccountReference", "ZuvenikaPOS");
        // Longer references are cut from the end, keeping the first 12 of 16.
        row("stk account reference of 16", stk([](PayloadInput& in) { in.reference = "ABCDEFGHIJKLMNOP"; }),
            "AccountReference", "ABCDEFGHIJKL");
        // The accented letter is dropped, not replaced by a plain e.
        row("stk account reference non-ASCII letters", stk([](PayloadInput& in) { in.reference = "Café-1"; }),
            "AccountReference", "Caf-1");
        // The description is cut after 13 characters, in the middle of a word if need be.
        row("stk description of 23", stk([](PayloadInput& in) { in.description = "Payment for order 12345"; }),
            "TransactionDesc", "Payment for o");
        row("stk description blank", stk([](PayloadInput& in) { in.description = "  "; }), "TransactionDesc",
            "POS Payment");
        // Unlike the account reference, the description is only trimmed and loses no punctuation.
        row("stk description keeps punctuation", stk([](PayloadInput& in) { in.description = " #1/2 "; }),
            "TransactionDesc", "#1/2");

        // Daraja status query.
        const auto query = [&](auto change) {
            // For these rows the reference field holds the checkout id.
            return with([&](PayloadInput& in) {
                in.builder = "query";
                change(in);
            });
        };
        row("query shortcode", query([](PayloadInput& in) { in.shortcode = " 174379 "; }), "BusinessShortCode",
            "174379");
        // The same shortcode, passkey and time stamp have to give the same password as in the STK
        // body.
        row("query password", query(none), "Password", kSamplePassword);
        row("query timestamp", query(none), "Timestamp", kSampleTimestamp);
        row("query checkout id trimmed", query([](PayloadInput& in) { in.reference = " ws_CO_0103202609300012 "; }),
            "CheckoutRequestID", "ws_CO_0103202609300012");
    }
    void fieldByField()
    {
        QFETCH(PayloadInput, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        const QJsonValue actual = at(input.build(), path);
        // Compares JSON values, so the type counts too: a number sent as text would fail even if
        // it looked the same.
        QCOMPARE(actual, expected);
        // Money goes as a JSON integer, never a fraction.
        if (path == QLatin1String("amount") || path == QLatin1String("Amount"))
            QCOMPARE(actual.toDouble(), std::floor(actual.toDouble()));
    }

    void bodiesHoldTheirKeysOnly_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QStringList>("keys");
        // QJsonObject::keys() returns its keys sorted, so each list here has to be in that order
        // as well.
        QTest::newRow("paystack") << "paystack" << QStringList{"amount",   "currency",     "email",
                                                               "metadata", "mobile_money", "reference"};
        QTest::newRow("stk") << "stk"
                             << QStringList{"AccountReference", "Amount",          "BusinessShortCode", "CallBackURL",
                                            "PartyA",           "PartyB",          "Password",          "PhoneNumber",
                                            "Timestamp",        "TransactionDesc", "TransactionType"};
        QTest::newRow("query") << "query"
                               << QStringList{"BusinessShortCode", "CheckoutRequestID", "Password", "Timestamp"};
    }
    void bodiesHoldTheirKeysOnly()
    {
        QFETCH(QString, builder);
        QFETCH(QStringList, keys);
        PayloadInput in;
        in.builder = builder;
        // Comparing the whole list finds a key that was added as well as one that is gone, which
        // the rows by path cannot see.
        QCOMPARE(in.build().keys(), keys);
    }

    // Without a time stamp the bodies take the local time now, and the password is made of the same text.
    void timestampIsLocalTimeNow()
    {
        // The moment is fixed in UTC and the expected text goes through the same local conversion,
        // so the case holds in any time zone. On a machine at UTC+3 the text would be
        // 20260301093005.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 1), QTime(6, 30, 5), Qt::UTC));
        const QString expected = QDateTime(QDate(2026, 3, 1), QTime(6, 30, 5), Qt::UTC)
                                     .toLocalTime()
                                     .toString(QStringLiteral("yyyyMMddHHmmss"));
        // Makes sure that the expected text itself has the right form, before the bodies are
        // measured against it.
        QVERIFY(QRegularExpression("^\\d{14}$").match(expected).hasMatch());
        for (const char* builder : {"stk", "query"}) {
            PayloadInput in;
            in.builder = builder;
            // A time stamp of blanks counts as none given, so the clock is used.
            in.timestamp = "  ";
            const QJsonObject body = in.build();
            QCOMPARE(body.value("Timestamp").toString(), expected);
            // Decoding the password shows which time went into it; it has to be the one sent in
            // the Timestamp field.
            const QString plain =
                QString::fromUtf8(QByteArray::fromBase64(body.value("Password").toString().toLatin1()));
            QCOMPARE(plain, kSampleShortcode + kSamplePasskey + expected);
            // Two bodies within the same second carry the same password.
            QCOMPARE(in.build().value("Password"), body.value("Password"));
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayMpesaPayloads)
#include "tst_gatewaympesapayloads.moc"
