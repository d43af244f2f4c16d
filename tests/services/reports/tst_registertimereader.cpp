// The staff register's hand reader of stored times against QDateTime: every stored form, local
// midnights, month and year ends, the leap day, and the hours a zone's offset changes in, in
// zones with half- and quarter-hour offsets and summer time.
#include "TestRegistry.h"

#include "services/reports/RegisterTimeReader.h"

#include <QDateTime>
#include <QTest>

#include <ctime>

using namespace zuvenika;

namespace {

// The zone the process reads its local time in, for one test row.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray& zone)
        : before(qgetenv("TZ"))
        , hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (hadZone)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    QByteArray before;
    bool hadZone;
};

// What the log showed before the hand reader: QDateTime's reading, in local time.
void compareWithQt(const RegisterTimeReader::LocalTime& got, const QString& stored)
{
    const QDateTime qt = QDateTime::fromString(stored.trimmed(), Qt::ISODateWithMs).toLocalTime();
    QCOMPARE(got.valid, qt.isValid());
    if (!qt.isValid())
        return;
    QCOMPARE(got.utcMSecs, qt.toMSecsSinceEpoch());
    QCOMPARE(got.date, qt.date());
    QCOMPARE(QDate(got.year, got.month, got.day), qt.date());
    QCOMPARE(QTime(got.hour, got.minute, got.second, got.msec), qt.time());
}

} // namespace

class TestRegisterTimeReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQDateTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("stored");
        const struct
        {
            const char* name;
            const char* stored;
        } forms[] = {
            {"utc with fraction", "2025-06-15T09:30:15.250Z"},
            {"utc without fraction", "2025-06-15T09:30:15Z"},
            {"positive offset", "2025-06-15T09:30:15.250+03:00"},
            {"negative half-hour offset", "2025-06-15T23:45:00-05:30"},
            {"offset of fourteen hours", "2025-06-15T00:10:00+14:00"},
            {"offset of minus twelve hours", "2025-06-15T23:10:00-12:00"},
            {"no zone (local)", "2025-06-15T09:30:15"},
            {"no zone with fraction", "2025-06-15T09:30:15.999"},
            {"local midnight at +3", "2025-06-14T21:00:00.000Z"},
            {"one ms before local midnight at +3", "2025-06-14T20:59:59.999Z"},
            {"utc midnight", "2025-06-15T00:00:00.000Z"},
            {"month end into next month", "2025-04-30T22:30:00.000Z"},
            {"year end into next year", "2025-12-31T23:59:59.999Z"},
            {"leap day", "2024-02-29T12:00:00.000Z"},
            {"leap day local to 1 Mar", "2024-02-29T22:00:00.000Z"},
            {"28 Feb local to leap day", "2024-02-28T23:30:00.000Z"},
            {"Berlin summer time begins", "2025-03-30T01:00:00.000Z"},
            {"just before Berlin summer time", "2025-03-30T00:59:59.999Z"},
            {"in Berlin's missing hour, no zone", "2025-03-30T02:30:00"},
            {"in Berlin's repeated hour, no zone", "2025-10-26T02:30:00"},
            {"Berlin summer time ends", "2025-10-26T01:00:00.000Z"},
            {"Lord Howe half-hour change", "2025-04-05T15:00:00.000Z"},
            {"St Johns summer time begins", "2025-03-09T05:30:00.000Z"},
            {"before 1970", "1969-12-31T23:59:59.500Z"},
            {"leading and trailing spaces", "  2025-06-15T09:30:15.250Z \t"},
            {"lower-case z", "2025-06-15T09:30:15z"},
            {"space for T", "2025-06-15 09:30:15Z"},
            {"one fraction digit", "2025-06-15T09:30:15.5Z"},
            {"six fraction digits", "2025-06-15T09:30:15.123456Z"},
            {"offset without colon", "2025-06-15T09:30:15+0300"},
            {"hour 24", "2025-06-15T24:00:00Z"},
            {"minute 60", "2025-06-15T09:60:00Z"},
            {"second 60", "2025-06-15T09:30:60Z"},
            {"30 Feb", "2025-02-30T09:30:00Z"},
            {"29 Feb of a common year", "2025-02-29T09:30:00Z"},
            {"month 13", "2025-13-01T09:30:00Z"},
            {"year 0", "0000-01-01T00:00:00Z"},
            {"date only", "2025-06-15"},
            {"blank", ""},
            {"words", "yesterday at nine"},
            {"cut short", "2025-06-15T09:30"},
            {"a sign in the year", "+025-06-15T09:30:15Z"},
        };
        for (const char* zone :
             {"Africa/Nairobi", "Europe/Berlin", "Asia/Kathmandu", "America/St_Johns", "Australia/Lord_Howe", "UTC"}) {
            for (const auto& f : forms)
                QTest::addRow("%s, %s", zone, f.name) << QByteArray(zone) << QString::fromUtf8(f.stored);
        }
    }
    void readsAsQDateTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, stored);
        const LocalZone local(zone);
        RegisterTimeReader reader;
        compareWithQt(reader.read(stored), stored);
        // Read again, now through the offset kept for that hour.
        compareWithQt(reader.read(stored), stored);
    }

    // A log over two years, one time every 7 minutes 13 seconds, read with one reader: each hour's
    // kept offset must serve every time in it, through both of each year's changes. The store gives
    // a log newest first, so it is read both ways: each new hour then meets a kept neighbour on
    // either side.
    void longLogAsQDateTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("newestFirst");
        for (const char* zone : {"Europe/Berlin", "Australia/Lord_Howe", "America/St_Johns", "Asia/Kathmandu"}) {
            QTest::addRow("%s, oldest first", zone) << QByteArray(zone) << false;
            QTest::addRow("%s, newest first", zone) << QByteArray(zone) << true;
        }
    }
    void longLogAsQDateTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, newestFirst);
        const LocalZone local(zone);
        // The zone really is the process's: a summer and a winter time differ.
        const QDateTime june(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC);
        const QDateTime january(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
        if (zone != "Asia/Kathmandu")
            QVERIFY(june.toLocalTime().offsetFromUtc() != january.toLocalTime().offsetFromUtc());
        else
            QCOMPARE(june.toLocalTime().offsetFromUtc(), 5 * 3600 + 45 * 60);
        RegisterTimeReader reader;
        const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        constexpr qint64 kSteps = 2LL * 366 * 24 * 60 / 7;
        for (qint64 i = 0; i < kSteps; ++i) {
            const qint64 step = newestFirst ? kSteps - 1 - i : i;
            const QString stored = start.addMSecs(step * 433'007).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
            const RegisterTimeReader::LocalTime got = reader.read(stored);
            const QDateTime qt = QDateTime::fromString(stored, Qt::ISODateWithMs).toLocalTime();
            if (got.utcMSecs != qt.toMSecsSinceEpoch() || got.date != qt.date()
                || QDate(got.year, got.month, got.day) != qt.date()
                || QTime(got.hour, got.minute, got.second, got.msec) != qt.time())
                QFAIL(qPrintable(stored + QStringLiteral(" reads ") + got.date.toString(Qt::ISODate) + u' '
                                 + QTime(got.hour, got.minute, got.second, got.msec).toString(Qt::ISODateWithMs)
                                 + QStringLiteral(", not ") + qt.toString(Qt::ISODateWithMs)));
        }
    }
};

ZUVENIKA_TEST_MAIN(TestRegisterTimeReader)
#include "tst_registertimereader.moc"
