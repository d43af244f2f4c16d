// Where the file dialogs start: in the person's documents folder (the home folder where there is
// none), never in the program's working folder, and after a file was chosen in the folder it was
// chosen in; a proposed name is placed in that folder.
#include "ModalDriver.h"
#include "TestRegistry.h"

#include "ui/FileQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstFileQuestion : public QObject
{
    Q_OBJECT

    // What the next dialog showed: its folder and the file it proposed; it is then answered with
    // `choose` (empty: cancelled).
    struct Seen
    {
        QString folder;
        QString proposed;
    };
    static void answerNext(Seen* seen, const QString& choose)
    {
        whenModalShows<QFileDialog>([seen, choose](QFileDialog* d) {
            seen->folder = QDir(d->directory()).absolutePath();
            seen->proposed = d->selectedFiles().value(0);
            if (choose.isEmpty()) {
                d->reject();
                return;
            }
            chooseFile(d, choose);
            static_cast<QDialog*>(d)->accept(); // as the Save button does
        });
    }

private slots:
    void startFolder()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!documents.isEmpty());
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir::currentPath() != documents);
        QWidget window;

        // At first: the documents folder, the proposed name in it.
        Seen first;
        answerNext(&first, QString());
        QCOMPARE(FileQuestion::save(&window, "Export", "Statement_0001.pdf", "PDF Files (*.pdf)"), QString());
        QCOMPARE(first.folder, QDir(documents).absolutePath());
        QCOMPARE(first.proposed, QDir(documents).filePath("Statement_0001.pdf"));

        // A file chosen elsewhere: the next dialogs start there.
        QTemporaryDir elsewhere;
        const QString chosen = QDir(elsewhere.path()).filePath("Stock.csv");
        Seen second;
        answerNext(&second, chosen);
        QCOMPARE(FileQuestion::save(&window, "Export", "Stock.csv", "CSV (*.csv)"), chosen);
        Seen third;
        answerNext(&third, QString());
        QCOMPARE(FileQuestion::open(&window, "Import", "CSV (*.csv)"), QString());
        QCOMPARE(third.folder, QDir(elsewhere.path()).absolutePath());
        Seen fourth;
        answerNext(&fourth, QString());
        FileQuestion::save(&window, "Export", "Z_Report.pdf", "PDF Files (*.pdf)");
        QCOMPARE(fourth.proposed, QDir(elsewhere.path()).filePath("Z_Report.pdf"));
        // A whole path proposed is kept as it is.
        QCOMPARE(FileQuestion::inStartFolder("/srv/backups/a.bkp"), QStringLiteral("/srv/backups/a.bkp"));

        // That folder gone: the documents folder again; no documents folder: the home folder.
        const QString gone = elsewhere.path();
        elsewhere.remove();
        QVERIFY(!QDir(gone).exists());
        QCOMPARE(FileQuestion::startFolder(), documents);
        QVERIFY(QDir(documents).removeRecursively());
        QCOMPARE(FileQuestion::startFolder(), QDir::homePath());
    }
};

ZUVENIKA_TEST_MAIN(TstFileQuestion)
#include "tst_filequestion.moc"
