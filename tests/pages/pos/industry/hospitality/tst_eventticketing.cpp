// The sale screen's desk "Concert, Conference & Festival Tiered Event Ticketing & Promoter
// Settlement (EVT-TKT)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../FinishedRowDeskCases.h.
#include "../FinishedRowDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::finished_row_cases {

class TstEventTicketing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        finished_row_cases::theRegisterReckonsFromTheStoredRecord_columns();
        QTest::newRow("event, open")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, 10, false); }}
            << QStringList{"0 / 500 (QR 0)", "KES 0", "Selling Open", ""} << "Sell +10 & Settle";
        QTest::newRow("event, commission above the ceiling")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, 60, true); }}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 14,500", "\u2713 <doc>"} << "";
        QTest::newRow("event, negative commission")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, -5, true); }}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 29,000", "\u2713 ZERO-SALES-CLOSED"} << "";
    }
    void theRegisterReckonsFromTheStoredRecord() { finished_row_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        finished_row_cases::theFormsWorkedValuesAreStored_columns();
        QTest::newRow("event, the defaults")
            << "EVT-TKT" << QStringList{" Sauti Live \u00B7 Uhuru Gardens", "Sauti Promotions "} << QList<double>{}
            << QStringList{"Event Opened \u2014 EVT-TKT-0001", "Capacity ceiling 500 seats"}
            << "Sauti Live \u00B7 Uhuru Gardens \u00B7 Sauti Promotions"
            << QStringList{"0 / 500 (QR 0)", "KES 0", "Selling Open", ""} << QStringList{"", ""};
        QTest::newRow("event, the lowest ceiling")
            << "EVT-TKT" << QStringList{"Book Launch", "Kwani Trust"} << QList<double>{10, 2500, 800}
            << QStringList{"Event Opened \u2014 EVT-TKT-0001", "Capacity ceiling 10 seats"}
            << "Book Launch \u00B7 Kwani Trust" << QStringList{"0 / 10 (QR 0)", "KES 0", "Selling Open", ""}
            << QStringList{"", ""};
    }
    void theFormsWorkedValuesAreStored() { finished_row_cases::theFormsWorkedValuesAreStored(); }

    void aRefusalChangesNothing_data()
    {
        finished_row_cases::aRefusalChangesNothing_columns();
        QTest::newRow("event, no promoter")
            << "EVT-TKT" << QStringList{"Sauti Live", " "}
            << QStringList{"Event Blocked", "Enter event title/venue, promoter name, and positive capacity ceiling."};
    }
    void aRefusalChangesNothing() { finished_row_cases::aRefusalChangesNothing(); }

    void aRowButtonFinishesItsOwnRecord_data()
    {
        finished_row_cases::aRowButtonFinishesItsOwnRecord_columns();
        QTest::newRow("event, sold and settled")
            << "EVT-TKT" << QList<double>{} << "Sell +10 & Settle"
            << QStringList{"Event Settled & Closed", "Commission Receipt <doc>"}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 26,100", "\u2713 <doc>"};
        QTest::newRow("event, a ceiling of ten")
            << "EVT-TKT" << QList<double>{10} << "Sell +10 & Settle"
            << QStringList{"Event Settled & Closed", "Commission Receipt <doc>"}
            << QStringList{"10 / 10 (QR 10)", "KES 29,000", "\u2713 Net 26,100", "\u2713 <doc>"};
    }
    void aRowButtonFinishesItsOwnRecord() { finished_row_cases::aRowButtonFinishesItsOwnRecord(); }

    void aRowFinishedElsewhereIsRefused_data()
    {
        finished_row_cases::aRowFinishedElsewhereIsRefused_columns();
        QTest::newRow("event") << "EVT-TKT" << "Sell +10 & Settle";
    }
    void aRowFinishedElsewhereIsRefused() { finished_row_cases::aRowFinishedElsewhereIsRefused(); }
};

} // namespace zuvenika::test::finished_row_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::finished_row_cases::TstEventTicketing)
#include "tst_eventticketing.moc"
