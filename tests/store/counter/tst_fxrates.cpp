// Exchange rates: the cache survives a reopen, a pair is replaced in place, and conversion uses
// the direct pair, then the inverse, never a zero or negative rate and never a third currency.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/counter/FxRate.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs the store's exchange-rate calls against a fixture that is built before each test row and
// dropped after it. The data-driven tests spell their rates as short text, which cache() turns
// into upserts before a conversion or lookup is compared with the row. The other two write rates
// directly as well, then check what a reopen, a blocked update or a closed store leaves to be
// read.
class TstFxRates : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    // "USD>KES=129.5;KES>USD=0.008"
    void cache(const QString& rates)
    {
        // Empty parts are skipped so that a row with no rates stores nothing. Otherwise splitting
        // "" would give one empty part, and sides.at(1) below would be out of range.
        for (const QString& pair : rates.split(u';', Qt::SkipEmptyParts)) {
            const QStringList sides = pair.split(u'=');
            const QStringList codes = sides.at(0).split(u'>');
            // A failed QVERIFY returns from this helper alone: the failure is recorded, but the
            // calling test runs on.
            QVERIFY(db().upsertFxRate(FxRate{codes.at(0), codes.at(1), sides.at(1).toDouble(), QString()}));
        }
    }
    QStringList pairs(const std::vector<FxRate>& rates)
    {
        QStringList out;
        for (const FxRate& r : rates)
            out << r.base_currency + u'>' + r.target_currency;
        return out;
    }

private slots:
    void init()
    {
        // The 250 milliseconds come back in the cached_at that ratesAreCachedAndReplacedByPair
        // expects.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 14), QTime(7, 0, 5, 250), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("rates");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        QTest::newRow("direct") << "USD>KES=129.5" << "USD" << "KES" << 10.0 << 1295.0;
        // 1295 / 129.5 = 10.
        QTest::newRow("inverse of the reverse pair") << "USD>KES=129.5" << "KES" << "USD" << 1295.0 << 10.0;
        // 1000 * 0.008 = 8, while dividing by 129.5 would give about 7.72, so the result shows
        // which pair was used.
        QTest::newRow("direct pair wins over a non-reciprocal reverse")
            << "USD>KES=129.5;KES>USD=0.008" << "KES" << "USD" << 1000.0 << 8.0;
        QTest::newRow("and the same the other way") << "USD>KES=129.5;KES>USD=0.008" << "USD" << "KES" << 10.0 << 1295.0;
        // The stored zero counts as no rate, so the reverse pair serves: 10 / 0.008 = 1250.
        QTest::newRow("zero rate skipped for the inverse") << "USD>KES=0;KES>USD=0.008" << "USD" << "KES" << 10.0 << 1250.0;
        // Without a usable rate the amount comes back unchanged, so the result alone doesn't tell
        // a missing rate from a rate of 1.
        QTest::newRow("negative rate and nothing else") << "USD>KES=-3" << "USD" << "KES" << 10.0 << 10.0;
        QTest::newRow("equal codes with nothing cached") << "" << "KES" << "KES" << 42.0 << 42.0;
        QTest::newRow("letter case makes another code") << "USD>KES=129.5" << "usd" << "KES" << 5.0 << 5.0;
        // Going through KES would give 10 * 129.5 * 0.007 = 9.065; the unchanged 10 shows that it
        // wasn't done.
        QTest::newRow("never through a third currency") << "USD>KES=129.5;KES>EUR=0.007" << "USD" << "EUR" << 10.0 << 10.0;
        QTest::newRow("blank code is no base") << "USD>KES=129.5" << "" << "KES" << 10.0 << 10.0;
    }
    void conversion()
    {
        QFETCH(QString, rates);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, amount);
        QFETCH(double, expected);
        cache(rates);
        QCOMPARE(db().convertCurrency(amount, from, to), expected);
    }

    // The factor a sale converts a foreign price with, and whether there is one at all.
    void exchangeRateFound_data()
    {
        QTest::addColumn<QString>("rates");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("factor");
        QTest::newRow("direct") << "USD>KES=129.5" << "USD" << "KES" << true << 129.5;
        // 1 / 0.008 = 125.
        QTest::newRow("inverse of the reverse pair") << "KES>USD=0.008" << "USD" << "KES" << true << 125.0;
        QTest::newRow("same code") << "" << "KES" << "KES" << true << 1.0;
        // The -1 in the rows without a rate is the test's own starting value of got, not something
        // the lookup returns.
        QTest::newRow("none stored") << "EUR>KES=140" << "USD" << "KES" << false << -1.0;
        QTest::newRow("only a zero rate") << "USD>KES=0" << "USD" << "KES" << false << -1.0;
        QTest::newRow("only a negative reverse") << "KES>USD=-0.008" << "USD" << "KES" << false << -1.0;
    }
    void exchangeRateFound()
    {
        QFETCH(QString, rates);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, factor);
        cache(rates);
        double got = -1; // left untouched without a rate
        // QTEST compares with the current row's "found" column itself, so that column needs no
        // QFETCH.
        QTEST(db().findExchangeRate(from, to, &got), "found");
        QCOMPARE(got, factor);
    }

    void ratesAreCachedAndReplacedByPair()
    {
        QVERIFY(db().upsertFxRate(FxRate{"USD", "KES", 129.5, "2026-01-02T03:04:05.006Z"}));
        cache("USD>UGX=3700;EUR>KES=140;EUR>AED=4.0");
        // Same pair with a new rate and no time: both the rate and the stamp of the first write
        // must give way.
        QVERIFY(db().upsertFxRate(FxRate{"USD", "KES", 130.25, QString()}));
        QVERIFY(t->reopen());

        const std::vector<FxRate> usd = db().getFxRates("USD");
        QCOMPARE(pairs(usd), QStringList({"USD>KES", "USD>UGX"}));
        QCOMPARE(usd.front().rate, 130.25);
        // The empty time was filled from the fixture's clock, and the January stamp is gone.
        QCOMPARE(usd.front().cached_at, QStringLiteral("2026-12-14T07:00:05.250Z"));
        // Every base, ordered by the target code (then the base).
        QCOMPARE(pairs(db().getFxRates(QString())), QStringList({"EUR>AED", "EUR>KES", "USD>KES", "USD>UGX"}));
        // 2 * 130.25 = 260.5, so conversion uses the replaced rate too.
        QCOMPARE(db().convertCurrency(2, "USD", "KES"), 260.5);
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM fx_rates WHERE base_currency = 'USD' AND target_currency = 'KES'")
                     .toInt(),
                 1);
    }

    void aRateThatCannotBeStoredKeepsThePreviousOne()
    {
        cache("USD>KES=129.5");
        {
            RawSqlite raw(t->dbPath());
            // The trigger fires on updates alone, so the pair has to be stored before it, and the
            // next write has to be for that same pair.
            QVERIFY(raw.exec("CREATE TRIGGER no_fx BEFORE UPDATE ON fx_rates BEGIN SELECT RAISE(ABORT, 'x'); END;"));
        }
        QVERIFY(!db().upsertFxRate(FxRate{"USD", "KES", 131, QString()}));
        QCOMPARE(db().getFxRates("USD").front().rate, 129.5);

        t->store().close();
        QVERIFY(!db().upsertFxRate(FxRate{"EUR", "KES", 140, QString()}));
        QVERIFY(db().getFxRates(QString()).empty());
        // USD>KES was stored, but a closed store can't read it, so the amount passes through as if
        // there were no rate.
        QCOMPARE(db().convertCurrency(10, "USD", "KES"), 10.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFxRates)
#include "tst_fxrates.moc"
