// Texts of labelled values as the industry notes, lines and audit summaries write them: a reference
// left empty (its gate switched off) drops its labelled segment, and a value that starts with its
// label's word is not preceded by a second copy of it.
#include "TestRegistry.h"
#include "core/LabelledText.h"

#include <QTest>

using namespace zuvenika;

class TstLabelledText : public QObject
{
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("text");
        // Every value given: as the format reads.
        QTest::newRow("all given") << "Cadastral Land Survey %1 (%2 · %3 acres · ISK %4)"
                                   << QStringList{"SRV-0001", "Kamau", "5.0", "LS/2026/88"}
                                   << "Cadastral Land Survey SRV-0001 (Kamau · 5.0 acres · ISK LS/2026/88)";
        // An empty reference at the end of the brackets, after a join.
        QTest::newRow("ISK left empty") << "Cadastral Land Survey %1 (%2 · %3 acres · ISK %4)"
                                        << QStringList{"SRV-0001", "Kamau", "5.0", ""}
                                        << "Cadastral Land Survey SRV-0001 (Kamau · 5.0 acres)";
        QTest::newRow("Sign-Off of blanks") << "Prosthetics Case %1 (%2 · Sign-Off %3)"
                                            << QStringList{"PRO-0001", "Otieno", "   "}
                                            << "Prosthetics Case PRO-0001 (Otieno)";
        QTest::newRow("PSRA left empty") << "Armored Escort %1 (%2 · %3 shifts · PSRA %4)"
                                         << QStringList{"VIP-0001", "Bank", "3", ""} << "Armored Escort VIP-0001 (Bank · 3 shifts)";
        QTest::newRow("EGMS left empty") << "Racked %1 (%2% ABV · %3 kegs · EGMS %4)" << QStringList{"BRW-0001", "5.5", "20", ""}
                                         << "Racked BRW-0001 (5.5% ABV · 20 kegs)";
        // The only segment of its brackets: the brackets go too, with the blank before them.
        QTest::newRow("Cert alone in brackets") << "DLP Retention Release %1 (Completion Cert %2)"
                                                << QStringList{"BLD-IPC-0001", ""} << "DLP Retention Release BLD-IPC-0001";
        // The first segment of its brackets: the join after it goes.
        QTest::newRow("Seal first in brackets") << "Dispatched %1 (Seal %2 · %3)" << QStringList{"CIT-0001", "", "Westlands"}
                                                << "Dispatched CIT-0001 (Westlands)";
        QTest::newRow("a join of another kind") << "Handover %1 (Seal %2 · Crew %3 -> Vault %4)"
                                                << QStringList{"CIT-0001", "S-77", "", "Officer Njeri"}
                                                << "Handover CIT-0001 (Seal S-77 -> Vault Officer Njeri)";
        // A segment of the value alone goes too; one that holds more than its label stays.
        QTest::newRow("no label, first") << "Stored %1 (%2 · %3)" << QStringList{"WHS-0001", "", "10 units"}
                                         << "Stored WHS-0001 (10 units)";
        QTest::newRow("no label, last") << "Cleared %1 (%2 · %3 · %4 %5)" << QStringList{"AVN-1", "Kamau", "", "KES", "9"}
                                        << "Cleared AVN-1 (Kamau · KES 9)";
        QTest::newRow("a unit after it") << "Lot %1 (%2 units %3)" << QStringList{"L-1", "5", ""} << "Lot L-1 (5 units )";
        // A value that starts with its label's word: the word once.
        QTest::newRow("KEBS once") << "Bottled Water Batch %1 (%2 · KEBS %3)"
                                   << QStringList{"BTW-0001", "500 cases", "KEBS-SM-WTR-2026-8812"}
                                   << "Bottled Water Batch BTW-0001 (500 cases · KEBS-SM-WTR-2026-8812)";
        QTest::newRow("Crew once") << "Handover %1 (Seal %2 · Crew %3 -> Vault %4)"
                                   << QStringList{"CIT-0001", "S-77", "Crew Commander Otieno", "V-2"}
                                   << "Handover CIT-0001 (Seal S-77 · Crew Commander Otieno -> Vault V-2)";
        // A record number whose code only spells the label otherwise keeps it.
        QTest::newRow("a code written otherwise") << "Livestock Vet %1 (%2 head)" << QStringList{"VET-EQN-0001", "180"}
                                                  << "Livestock Vet VET-EQN-0001 (180 head)";
        QTest::newRow("a word that only begins alike") << "Case %1 (Cert %2)" << QStringList{"C-1", "Certificate 9"}
                                                       << "Case C-1 (Cert Certificate 9)";
        // A value holding a marker is written as it is, and a marker past the values stays.
        QTest::newRow("a value holding %2") << "%1 and %2" << QStringList{"50%2", "x"} << "50%2 and x";
        QTest::newRow("a marker past the values") << "%1 (%3)" << QStringList{"a", "b"} << "a (%3)";
    }
    void fill()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, values);
        QFETCH(QString, text);
        QCOMPARE(LabelledText::fill(format, values), text);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLabelledText)
#include "tst_labelledtext.moc"
