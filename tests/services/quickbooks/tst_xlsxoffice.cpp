// The exported workbook as outside programs see it: the archive tested by unzip and by Python's
// zipfile, every part checked by xmllint, and every sheet read back by Python's openpyxl and
// compared with what was written. Each program is one scripts/install-deps.sh installs: a missing
// one fails its check, naming the package. CTest label: office.
#include "TestRegistry.h"

#include "TempStore.h"
#include "WorkbookBooks.h"
#include "WorkbookCells.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/customers/Customer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// An exitCode of -1 stands for a program that did not start, did not finish in time or crashed. It
// cannot be mistaken for success, which is 0.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects its output. It records no test failure itself: the caller
// checks exitCode and shows err or out as the reason.
Run runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
               int timeoutMs = 60000)
{
    QProcess p;
    // An empty environment means that none was given, and the program then inherits the test's
    // own.
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // When the program does not start, the second wait is not tried. Both cases end in the same
    // branch.
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed program to be gone, so that the QProcess is not destroyed while it
        // is still running.
        p.waitForFinished();
        r.err = "did not finish: " + p.errorString().toUtf8();
        return r;
    }
    // After a crash exitCode() has no meaning, so the exit status decides first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // QProcess collects both channels while it waits, so a program with a lot of output does not
    // block on a full pipe.
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Debian's own interpreter, where the distribution's Python modules (python3-openpyxl) are
// installed; another python3 on the path only when there is none.
QString debianPython()
{
    // Searches /usr/bin and nothing else, so a python3 from a virtual environment earlier on the
    // path does not win and then lack openpyxl.
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// A worksheet's rows as its XML writes them: each cell with a value as "ref=kind:text", kind "n"
// for a number (as "%.15g" prints it), "b" for a truth value, "s" for text (an empty text too);
// joined by "|".
QStringList typedCells(const QByteArray& xml)
{
    QStringList rows;
    // The cell being read is held in ref, type and text between its start and end tags, and the
    // finished cells of a row in cells until the row ends.
    QStringList cells;
    QString ref;
    QString type;
    QString text;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"row") {
            cells.clear();
        } else if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value(QLatin1String("r")).toString();
            type = r.attributes().value(QLatin1String("t")).toString();
            // Clearing here also drops any characters met between cells, so text holds what stands
            // inside this one cell, whichever child element carries it.
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement() && r.name() == u"c") {
            const bool number = type.isEmpty() || type == u"n";
            // The Python script leaves out cells whose value is None, so a number cell without a
            // value is left out here too, or the two lists would differ. An empty text is kept.
            if (number && text.isEmpty())
                continue; // no value
            // Both sides print numbers with 15 significant digits and no trailing zeros, so a cell
            // written as 1500.00 is "1500" in both.
            if (number)
                cells << ref + QStringLiteral("=n:") + QString::number(text.toDouble(), 'g', 15);
            else if (type == u"b")
                cells << ref + QStringLiteral("=b:")
                        + (text == u"1" ? QStringLiteral("True") : QStringLiteral("False"));
            else
                cells << ref + QStringLiteral("=s:") + text;
        } else if (r.isEndElement() && r.name() == u"row") {
            // A row without cells still adds an empty text, so the rows stay in step with those
            // that openpyxl reads.
            rows << cells.join(u'|');
        }
    }
    // The error becomes one more row, so broken XML makes the comparison fail and shows its
    // message, where a list cut short would not say why.
    if (r.hasError())
        rows << QStringLiteral("XML error: ") + r.errorString();
    return rows;
}

// U+0001, U+000B and U+FFFE have to disappear and the tab has to stay, so the exported name is
// "Achieng Stores", a tab and "Ltd".
const QString kUnclean = QStringLiteral("Achieng\u0001 Stores\u000B\uFFFE\tLtd");

} // namespace

// The workbook is made once, in initTestCase, and the tests after it just read it, so they do not
// depend on each other's order. Programs get it as the path in workbook, and the test's own
// readers as the contents in bytes. The folder lasts as long as the test object.
class TstXlsxOffice : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString workbook;
    QByteArray bytes;

private slots:
    // One workbook of the seeded books and a customer whose name holds characters XML forbids.
    void initTestCase()
    {
        // Set before the store is opened and seeded, so that whatever takes its time from this
        // clock is the same on every run. cleanupTestCase clears it again.
        Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC));
        // The store lives just for this function. The later tests need nothing from it once the
        // workbook is on disk.
        TempStore store;
        QVERIFY(store.open());
        QString failed;
        QVERIFY2(seedWorkbookBooks(store.store(), &failed), qPrintable(failed));
        Customer c;
        c.id = QStringLiteral("c-unclean");
        // The customer has to belong to the tenant the seeded books are under and be stored before
        // the export, or the Customers sheet would not hold it.
        c.tenant_id = store->currentTenantId();
        c.name = kUnclean;
        QVERIFY(store->upsertCustomer(c, false));
        workbook = QDir(dir.path()).filePath(QStringLiteral("books.xlsx"));
        QString error;
        QVERIFY2(QuickBooksImporter::exportToExcelXlsx(&store.store(), workbook, &error), qPrintable(error));
        QFile f(workbook);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void unzipTestsTheArchive()
    {
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        QVERIFY2(!unzip.isEmpty(), "unzip is not installed (Debian package unzip, scripts/install-deps.sh)");
        const Run r = runProgram(unzip, {QStringLiteral("-t"), workbook});
        QVERIFY2(r.exitCode == 0, r.out + r.err);
        QVERIFY2(r.out.contains("No errors detected"), r.out.constData());
        // unzip prints one line ending in OK for each entry it has tested, so the count shows that
        // all nine were reached.
        QCOMPARE(r.out.count("OK\n"), 9);
    }

    void pythonZipfileTestsTheArchive()
    {
        const QString python = debianPython();
        QVERIFY2(!python.isEmpty(), "python3 is not installed (Debian package python3, scripts/install-deps.sh)");
        // testzip() gives None when every entry's data matches its checksum, and otherwise the
        // name of the first bad one. The set of compression types has to be {0}, stored, for all
        // entries.
        const Run r = runProgram(python,
                                 {QStringLiteral("-c"),
                                  QStringLiteral("import sys, zipfile\n"
                                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                                 "print(z.testzip())\n"
                                                 "print(' '.join(i.filename for i in z.infolist()))\n"
                                                 "print(set(i.compress_type for i in z.infolist()))\n"),
                                  workbook});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The output ends with a line feed, so splitting it gives an empty last element, and the
        // expected list has one too.
        QCOMPARE(QString::fromUtf8(r.out).split(u'\n'),
                 (QStringList{"None",
                              "[Content_Types].xml _rels/.rels xl/workbook.xml xl/_rels/workbook.xml.rels "
                              "xl/worksheets/sheet1.xml xl/worksheets/sheet2.xml xl/worksheets/sheet3.xml "
                              "xl/worksheets/sheet4.xml xl/worksheets/sheet5.xml",
                              "{0}", ""}));
    }

    void xmllintAcceptsEveryPart()
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        QVERIFY2(!xmllint.isEmpty(), "xmllint is not installed (Debian package libxml2-utils, scripts/install-deps.sh)");
        const QMap<QString, QByteArray> parts = partsOf(bytes);
        QCOMPARE(parts.size(), 9);
        // The three forbidden characters have to be gone and the tab kept as it is. Without this
        // check the unclean name could be absent altogether and xmllint would still be content.
        QVERIFY(parts.value("xl/worksheets/sheet2.xml").contains("<t>Achieng Stores\tLtd</t>"));
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            // Slashes become underscores so that every part lies directly in the folder and no
            // subfolders are needed: xl/workbook.xml becomes xl_workbook.xml. The copy is there
            // because replace changes the string it is called on.
            const QString file = QDir(dir.path()).filePath(QString(it.key()).replace(u'/', u'_'));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
            // QFile may still hold the bytes in its buffer, so it has to be closed before another
            // program reads the file.
            f.close();
            const Run r = runProgram(xmllint, {QStringLiteral("--noout"), file});
            // xmllint can print a warning and still exit with 0, so its error output has to be
            // empty as well.
            QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(it.key() + ": " + r.err));
        }
    }

    // A spreadsheet reader of its own (Python's openpyxl, which parses the workbook with its own
    // XML and style code) reads every sheet back: the sheet names in order, and every cell of each
    // with its kind and value as written, no row lost, the formula-like name kept as text.
    void spreadsheetReaderReadsEverySheet()
    {
        // The script prints each cell in the form typedCells uses, reference, kind and text, so
        // the two lists can be compared as plain strings. Titles and rows come back as JSON, which
        // carries tabs and markup inside a name unchanged.
        const Run r = runProgram(debianPython(),
                                 {QStringLiteral("-c"),
                                  QStringLiteral(
                                      "import json, sys, openpyxl\n"
                                      "book = openpyxl.load_workbook(sys.argv[1])\n"
                                      "def text(c):\n"
                                      "    if c.data_type == 'n':\n"
                                      "        return '%.15g' % c.value\n"
                                      "    return str(c.value)\n"
                                      "out = []\n"
                                      "for sheet in book.worksheets:\n"
                                      "    rows = []\n"
                                      "    for row in sheet.iter_rows():\n"
                                      "        rows.append('|'.join(c.coordinate + '=' + c.data_type + ':' + text(c)\n"
                                      "                             for c in row if c.value is not None))\n"
                                      "    out.append({'title': sheet.title, 'rows': rows})\n"
                                      "print(json.dumps(out))\n"),
                                  workbook});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Output that is not JSON gives an empty array, and the size check below then fails before
        // a sheet is indexed.
        const QJsonArray sheets = QJsonDocument::fromJson(r.out).array();
        const QStringList titles = {"Chart of Accounts", "Customers", "Suppliers", "Products and Stock",
                                    "Transactions"};
        QCOMPARE(sheets.size(), titles.size());
        const QMap<QString, QByteArray> parts = partsOf(bytes);
        for (int k = 0; k < titles.size(); ++k) {
            const QJsonObject sheet = sheets.at(k).toObject();
            QCOMPARE(sheet.value("title").toString(), titles.at(k));
            QStringList read;
            for (const QJsonValue& row : sheet.value("rows").toArray())
                read << row.toString();
            const QStringList written =
                typedCells(parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1)));
            // Checked before the loop, which runs over the rows read: a row lost at the end would
            // otherwise go unnoticed, and an extra one would index past the written list.
            QCOMPARE(read.size(), written.size());
            for (int row = 0; row < read.size(); ++row)
                QCOMPARE(read.at(row), written.at(row));
            // Sheet 1, counted from 0, is Customers. Both lists compared above come from the same
            // workbook, so they would agree even if these two names were in neither. That is why
            // the names are looked for by themselves.
            if (k == 1) {
                // The first "=" belongs to the cell's form and the second to the name, "=1+2".
                // Kind s shows that it was read as text, where openpyxl marks a formula as f.
                QVERIFY(read.join(u'\n').contains(QStringLiteral("=s:=1+2|")));
                QVERIFY(read.join(u'\n').contains(QStringLiteral("=s:Achieng Stores\tLtd")));
            }
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstXlsxOffice)
#include "tst_xlsxoffice.moc"
