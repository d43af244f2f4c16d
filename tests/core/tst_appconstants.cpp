// The country and currency lists behind the registration pickers.
#include "TestRegistry.h"
#include "core/AppConstants.h"

#include <QSet>
#include <QTest>

using namespace zuvenika;

// Pins the country options and the supported currency codes as the pickers receive them: sizes,
// first and last entries, a few chosen rows. The two slots share no state. They meet in one rule,
// that a country's currency must also be in the currency list, so dropping a currency can break
// the country check too.
class TstAppConstants : public QObject
{
    Q_OBJECT

private slots:
    void countries()
    {
        const auto& list = AppConstants::countries();
        QCOMPARE(list.size(), 50);
        QCOMPARE(list.first().name, QStringLiteral("Kenya"));
        QCOMPARE(list.first().code, QStringLiteral("KE"));
        QCOMPARE(list.first().currencyCode, QStringLiteral("KES"));
        QCOMPARE(list.last().name, QStringLiteral("Mexico"));
        QCOMPARE(&AppConstants::countries(), &list); // built once

        QSet<QString> codes;
        // Takes begin and end from two separate calls, so it relies on both giving the same list.
        const QSet<QString> currencies(supportedCurrencyCodes().cbegin(), supportedCurrencyCodes().cend());
        for (const auto& c : list) {
            QVERIFY2(!codes.contains(c.code), qPrintable(c.code));
            codes.insert(c.code);
            QCOMPARE(c.code.size(), 2);
            // The country picker selects its currency in the currency picker; it must be offered there.
            QVERIFY2(currencies.contains(c.currencyCode), qPrintable(c.name));
        }
        const auto find = [&](const QString& code) {
            for (const auto& c : list)
                if (c.code == code)
                    return c;
            // A miss yields a default option, so the lambda has a value to return for an absent
            // code.
            return CountryCurrencyOption{};
        };
        QCOMPARE(find("ZW").currencyCode, QStringLiteral("USD"));
        QCOMPARE(find("SN").currencyCode, QStringLiteral("XOF"));
        QCOMPARE(find("CI").name, QStringLiteral("Cote d'Ivoire"));
    }

    void currencyCodes()
    {
        const QStringList& codes = supportedCurrencyCodes();
        QCOMPARE(codes.size(), 44);
        QCOMPARE(codes.first(), QStringLiteral("KES"));
        QCOMPARE(codes.mid(0, 5), QStringList({"KES", "USD", "EUR", "GBP", "UGX"}));
        QCOMPARE(codes.last(), QStringLiteral("MXN"));
        QCOMPARE(QSet<QString>(codes.cbegin(), codes.cend()).size(), 44);
        // If both codes vanished, this would compare -1 with 0 and still fail.
        QCOMPARE(codes.indexOf("ZWG"), codes.indexOf("ZMW") + 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAppConstants)
#include "tst_appconstants.moc"
