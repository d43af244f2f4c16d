// Prepaid sub-meter vends: the kWh the tender buys after the standing charge, the receipt's lines,
// and the token: keyed by the tenant's code key, drawn without bias, the same for the same sale.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QByteArray bytes(std::initializer_list<int> values, int repeat = 1)
{
    QByteArray out;
    for (int r = 0; r < repeat; ++r)
        for (int v : values)
            out.append(char(v));
    return out;
}

} // namespace

class TstMeterVends : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    PrepaidSubMeterTokenVend unit(const QString& number = QString())
    {
        PrepaidSubMeterTokenVend v;
        v.tenant_or_unit_name = QStringLiteral("Block C · Unit 4");
        v.vend_number = number;
        return v;
    }
    // The token as the tenant's key gives it for the sale's text, its blocks made here.
    QString expectedToken(const QString& text)
    {
        const QByteArray key = db().getSecret(QStringLiteral("industry_code_key_t1")).toUtf8();
        const QString digits = meterTokenDigits([&](int i) {
            const QByteArray block = i == 0 ? text.toUtf8() : (text + QStringLiteral("|%1").arg(i)).toUtf8();
            return QMessageAuthenticationCode::hash(block, key, QCryptographicHash::Sha256);
        });
        return QStringList{digits.mid(0, 4), digits.mid(4, 4), digits.mid(8, 4), digits.mid(12, 4), digits.mid(16, 4)}
            .join(u'-');
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aVendBuysTheTenderLessTheStandingCharge_data()
    {
        QTest::addColumn<double>("tendered");
        QTest::addColumn<double>("standing");
        QTest::addColumn<double>("kwh");
        QTest::addColumn<QString>("kwhText");
        QTest::addColumn<QString>("summary");
        QTest::newRow("the defaults") << 1500.0 << 150.0 << 54.0 << "54.00" << "Vended KWH-VND-0001 (54.0 kWh -> STS-3728-9901)";
        QTest::newRow("a standing charge of 0.01 gets no line")
            << 1500.0 << 0.01 << 59.9996 << "60.00" << "Vended KWH-VND-0001 (60.0 kWh -> STS-3728-9901)";
        QTest::newRow("a negative standing charge counts as 0")
            << 1000.0 << -200.0 << 40.0 << "40.00" << "Vended KWH-VND-0001 (40.0 kWh -> STS-3728-9901)";
    }
    void aVendBuysTheTenderLessTheStandingCharge()
    {
        QFETCH(double, tendered);
        QFETCH(double, standing);
        QFETCH(double, kwh);
        QFETCH(QString, kwhText);
        QFETCH(QString, summary);
        PrepaidSubMeterTokenVend v = unit();
        v.amount_tendered = tendered;
        v.standing_charge_deducted = standing;
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", v, "", &receipt, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(v.vend_number, QStringLiteral("KWH-VND-0001"));
        QCOMPARE(v.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Block C · Unit 4"));
        QCOMPARE(receipt.grand_total, tendered);
        QCOMPARE(receipt.notes, QStringLiteral("Prepaid Token KWH-VND-0001 | Meter STS-3728-9901 | %1 kWh | STS: %2")
                                    .arg(kwhText, v.token_code_20_digit));
        QCOMPARE(receipt.line_items.size(), standing > 0.01 ? 2 : 1);
        const DocumentLineItem& energy = receipt.line_items.front();
        QCOMPARE(energy.name, QStringLiteral("KWH-VND-0001 — Prepaid Energy (%1 kWh · Domestic Stepped)").arg(kwhText));
        QCOMPARE(energy.unit, QStringLiteral("kWh"));
        QVERIFY(std::abs(energy.quantity - kwh) < 1e-9);
        QCOMPARE(energy.unit_price, 25.0);
        for (const DocumentLineItem& line : receipt.line_items)
            QCOMPARE(line.tax_rate, 0.0);
        if (standing > 0.01) {
            const DocumentLineItem& charge = receipt.line_items.at(1);
            QCOMPARE(charge.name, QStringLiteral("KWH-VND-0001 — Mini-Grid / Meter Standing Charge"));
            QCOMPARE(charge.unit, QStringLiteral("fee"));
            QCOMPARE(charge.quantity, 1.0);
            QCOMPARE(charge.unit_price, standing);
        }
        QCOMPARE(summariesOf(db(), "prepaid_kwh_token_vended"), QStringList{summary});
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getPrepaidSubMeterTokenVends("").front().token_code_20_digit,
                 v.token_code_20_digit);
    }

    void aTenderNotAboveTheChargeIsRefused_data()
    {
        QTest::addColumn<QString>("meter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("tendered");
        QTest::addColumn<double>("rate");
        QTest::newRow("exactly the standing charge + 0.01") << "STS-1" << "Unit 4" << 150.01 << 25.0;
        QTest::newRow("a rate of exactly 0.01") << "STS-1" << "Unit 4" << 1500.0 << 0.01;
        QTest::newRow("a blank meter") << "  " << "Unit 4" << 1500.0 << 25.0;
        QTest::newRow("a blank unit") << "STS-1" << " " << 1500.0 << 25.0;
    }
    void aTenderNotAboveTheChargeIsRefused()
    {
        QFETCH(QString, meter);
        QFETCH(QString, name);
        QFETCH(double, tendered);
        QFETCH(double, rate);
        PrepaidSubMeterTokenVend v;
        v.meter_serial_number = meter;
        v.tenant_or_unit_name = name;
        v.amount_tendered = tendered;
        v.rate_per_kwh = rate;
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", v, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > "
                                       "standing charge."));
        QVERIFY(v.token_code_20_digit.isEmpty());
        QVERIFY(faceOf<EnergyVault>(t->whole()).getPrepaidSubMeterTokenVends("").empty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        // A refused vend draws no code key.
        QVERIFY(db().getSecret(QStringLiteral("industry_code_key_t1")).isEmpty());
    }

    // The token is the tenant key's HMAC of the sale drawn into five groups of four; the same sale
    // gives it again, another key another, and the bare hash of the sale is not it.
    void theTokenIsKeyedAndRepeatable()
    {
        PrepaidSubMeterTokenVend first = unit(QStringLiteral("KWH-VND-0042"));
        QVERIFY(faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", first, "Cash", nullptr, nullptr));
        const QString token = first.token_code_20_digit;
        QCOMPARE(token.size(), 24);
        for (int i = 0; i < 24; ++i)
            QVERIFY2((i % 5 == 4) == (token.at(i) == u'-') && (i % 5 == 4 || token.at(i).isDigit()), qPrintable(token));
        const QString text = QStringLiteral("t1|STS-3728-9901|KWH-VND-0042|54.00");
        QCOMPARE(token, expectedToken(text));
        QByteArray bare = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
        QString plain;
        for (int i = 0; i < 20; ++i)
            plain += QChar(u'0' + static_cast<unsigned char>(bare.at(i)) % 10);
        QVERIFY(QString(token).remove(u'-') != plain);

        PrepaidSubMeterTokenVend again = unit(QStringLiteral("KWH-VND-0042"));
        QVERIFY(faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", again, "Cash", nullptr, nullptr));
        QCOMPARE(again.token_code_20_digit, first.token_code_20_digit);
        PrepaidSubMeterTokenVend more = unit(QStringLiteral("KWH-VND-0042"));
        more.amount_tendered = 1525;
        QVERIFY(faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", more, "Cash", nullptr, nullptr));
        QVERIFY(more.token_code_20_digit != first.token_code_20_digit);

        QVERIFY(db().setSecret(QStringLiteral("industry_code_key_t1"), QString(64, u'7')));
        PrepaidSubMeterTokenVend rekeyed = unit(QStringLiteral("KWH-VND-0042"));
        QVERIFY(faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", rekeyed, "Cash", nullptr, nullptr));
        QVERIFY(rekeyed.token_code_20_digit != first.token_code_20_digit);
        QCOMPARE(rekeyed.token_code_20_digit, expectedToken(text));
    }

    // Each byte below 250 gives one digit, 250 to 255 none (so each digit has 25 of the 250), and a
    // block short of twenty digits is followed by the next.
    void digitsAreDrawnWithoutBias_data()
    {
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("used");
        QTest::newRow("249 gives 9, 250 and 255 are skipped")
            << QByteArrayList{bytes({249, 250, 255}) + bytes({1}, 19)} << "9" + QString(19, u'1') << 1;
        QTest::newRow("0, 10 and 240 give 0, 5 and 245 give 5")
            << QByteArrayList{bytes({0, 10, 240, 5, 245}, 4)} << QString("00055").repeated(4) << 1;
        QTest::newRow("a block short of twenty digits goes on with the next")
            << QByteArrayList{bytes({7}, 10) + bytes({252, 253}), bytes({3}, 12)}
            << QString(10, u'7') + QString(10, u'3') << 2;
        QTest::newRow("a block of skipped bytes only")
            << QByteArrayList{bytes({250, 251, 252, 253, 254, 255}, 5), bytes({200}, 32)} << QString(20, u'0') << 2;
        QTest::newRow("an empty block draws nothing") << QByteArrayList{bytes({4}, 8), QByteArray()} << QString() << 2;
    }
    void digitsAreDrawnWithoutBias()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(QString, digits);
        QFETCH(int, used);
        int asked = 0;
        QCOMPARE(meterTokenDigits([&](int i) {
                     asked = std::max(asked, i + 1);
                     return i < blocks.size() ? blocks.at(i) : QByteArray();
                 }),
                 digits);
        QCOMPARE(asked, used);
    }

    // A receipt that cannot be saved stores nothing: no vend, no event and no code key.
    void aFailedReceiptStoresNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "documents"));
        PrepaidSubMeterTokenVend v = unit();
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).vendPrepaidElectricityToken("", v, "Cash", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue prepaid kWh token receipt."));
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(faceOf<EnergyVault>(t->whole()).getPrepaidSubMeterTokenVends("").empty());
        QCOMPARE(eventsOf(db(), "prepaid_kwh_token_vended"), 0);
        QVERIFY(db().getSecret(QStringLiteral("industry_code_key_t1")).isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMeterVends)
#include "tst_metervends.moc"
