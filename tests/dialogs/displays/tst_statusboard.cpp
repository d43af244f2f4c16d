// The workshop status board: which job cards stay on it, their texts and colours, and the order.
#include "DisplayFixture.h"
#include "TestRegistry.h"

#include "dialogs/displays/StatusBoardWindow.h"

#include <QHeaderView>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstStatusBoard : public QObject
{
    Q_OBJECT

private slots:
    void jobCardRow_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("technician");
        QTest::addColumn<QString>("row"); // empty: not on the board
        QTest::addColumn<QString>("colour");
        QTest::newRow("received") << "received"
                                  << "KDA 482P"
                                  << "Otieno"
                                  << "JOB-0001 | KDA 482P · Toyota Vitz | Otieno | RECEIVED"
                                  << "#60A5FA";
        QTest::newRow("ready") << "ready"
                               << "KDA 482P"
                               << "Otieno"
                               << "JOB-0001 | KDA 482P · Toyota Vitz | Otieno | READY"
                               << "#34D399";
        QTest::newRow("collected leaves") << "collected"
                                          << "KDA 482P"
                                          << "Otieno"
                                          << ""
                                          << "";
        QTest::newRow("Collected with a capital C stays") << "Collected"
                                                          << "KDA 482P"
                                                          << "Otieno"
                                                          << "JOB-0001 | KDA 482P · Toyota Vitz | Otieno | COLLECTED"
                                                          << "#60A5FA";
        QTest::newRow("no plate, no technician") << "in_progress"
                                                 << ""
                                                 << ""
                                                 << "JOB-0001 | Toyota Vitz | — | IN_PROGRESS"
                                                 << "#60A5FA";
        QTest::newRow("texts as typed") << "received"
                                        << "<b>KDA</b>"
                                        << "<i>Ann</i>"
                                        << "JOB-0001 | <b>KDA</b> · Toyota Vitz | <i>Ann</i> | RECEIVED"
                                        << "#60A5FA";
    }
    void jobCardRow()
    {
        QFETCH(QString, status);
        QFETCH(QString, plate);
        QFETCH(QString, technician);
        QFETCH(QString, row);
        QFETCH(QString, colour);
        DisplayFixture f;
        QVERIFY(f.open());
        f.jobCard("JOB-0001", plate, "Toyota Vitz", technician, status);
        StatusBoardWindow board(&f.whole(), QString());
        const QStringList rows = f.rows(&board, "BoardJobCardTable");
        QCOMPARE(rows, row.isEmpty() ? QStringList() : QStringList{row});
        if (!row.isEmpty()) {
            const auto* table = board.findChild<QTableWidget*>("BoardJobCardTable");
            QCOMPARE(table->item(0, 3)->foreground().color(), QColor(colour));
            QCOMPARE(table->verticalHeader()->minimumSectionSize(), 44);
        }
    }

    void newestFirstAndCollectedLeavesAtTheNextRefresh()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        f.jobCard("JOB-0001", "KDA 482P", "Toyota Vitz", "Otieno", "received");
        ServiceJobCard second = f.jobCard("JOB-0002", "", "Samsung TV", "Achieng", "ready");
        f.jobCard("JOB-0003", "KCB 100A", "Honda Fit", "", "diagnosing");
        StatusBoardWindow board(&f.whole(), QString());
        f.stopTimers(&board);
        QCOMPARE(
            f.rows(&board, "BoardJobCardTable"),
            (QStringList{"JOB-0003 | KCB 100A · Honda Fit | — | DIAGNOSING", "JOB-0002 | Samsung TV | Achieng | READY",
                         "JOB-0001 | KDA 482P · Toyota Vitz | Otieno | RECEIVED"}));
        second.status = QStringLiteral("collected");
        QVERIFY(f.store().upsertServiceJobCard(DisplayFixture::kTenant, second, false));
        board.refreshBoard();
        QCOMPARE(f.rows(&board, "BoardJobCardTable"),
                 (QStringList{"JOB-0003 | KCB 100A · Honda Fit | — | DIAGNOSING",
                              "JOB-0001 | KDA 482P · Toyota Vitz | Otieno | RECEIVED"}));
    }

    void carWashTickets()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        CarWashBayQueueTicket typed = DisplayFixture::wash("CAR-WSH-0004", "<b>KDD</b>", "<i>Bay 4</i>", "queued");
        typed.package_title = QStringLiteral("<u>Engine Wash</u>");
        QVERIFY(f.carWash({typed, DisplayFixture::wash("CAR-WSH-0003", "KCZ 900A", "Bay 2", "in_bay"),
                           DisplayFixture::wash("CAR-WSH-0002", "KDA 482P", "Bay 3", "Completed"),
                           DisplayFixture::wash("CAR-WSH-0001", "KDB 777C", "Bay 1", "completed")}));
        StatusBoardWindow board(&f.whole(), QString());
        QCOMPARE(f.rows(&board, "BoardCarWashTable"),
                 (QStringList{"<i>Bay 4</i> | <b>KDD</b> | <u>Engine Wash</u> | QUEUED",
                              "Bay 2 | KCZ 900A | Executive Full Wash & Vacuum | IN_BAY",
                              "Bay 3 | KDA 482P | Executive Full Wash & Vacuum | COMPLETED",
                              "Bay 1 | KDB 777C | Executive Full Wash & Vacuum | COMPLETED"}));
        const auto* table = board.findChild<QTableWidget*>("BoardCarWashTable");
        const QStringList colours = {"#FBBF24", "#FBBF24", "#FBBF24", "#34D399"};
        for (int r = 0; r < 4; ++r)
            QCOMPARE(table->item(r, 3)->foreground().color(), QColor(colours[r]));
    }

    void texts()
    {
        StatusBoardWindow board(nullptr, QString());
        QCOMPARE(board.windowTitle(), QStringLiteral("Zuvenika Rovez — Workshop & Bay Status Board"));
        QCOMPARE(DisplayFixture::text(&board, "DisplaySubtitle"),
                 QStringLiteral("Live Workshop Job Cards & Car Wash Bays Status Board"));
        QCOMPARE(board.findChild<QTimer*>("DisplayRefreshTimer")->interval(), 2500);
        QCOMPARE(DisplayFixture::rows(&board, "BoardJobCardTable"), QStringList());
        QCOMPARE(DisplayFixture::rows(&board, "BoardCarWashTable"), QStringList());
        StatusBoardWindow named(nullptr, QStringLiteral("Garage Board"));
        QCOMPARE(named.windowTitle(), QStringLiteral("Garage Board"));
        QCOMPARE(DisplayFixture::text(&named, "DisplaySubtitle"), QStringLiteral("Garage Board"));
    }
};

ZUVENIKA_TEST_MAIN(TstStatusBoard)
#include "tst_statusboard.moc"
