// The exported workbook as outside programs see it: the archive tested by unzip and by Python's
// zipfile, every part checked by xmllint, and, where a headless spreadsheet program is installed,
// every sheet converted to CSV and compared with what was written. A program that is missing skips
// its check with a message. CTest label: office.
#include "TestRegistry.h"

#include "TempStore.h"
#include "WorkbookBooks.h"
#include "WorkbookCells.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/customers/Customer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
               int timeoutMs = 60000)
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = "did not finish: " + p.errorString().toUtf8();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// RFC 4180 fields: quoted fields may hold commas, doubled quotes and line breaks.
QStringList csvRows(const QString& text)
{
    QStringList rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\n') {
            fields << field;
            rows << fields.join(u'|');
            fields.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        rows << (fields << field).join(u'|');
    return rows;
}

const QString kUnclean = QStringLiteral("Achieng\u0001 Stores\u000B\uFFFE\tLtd");

} // namespace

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
        Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC));
        TempStore store;
        QVERIFY(store.open());
        QString failed;
        QVERIFY2(seedWorkbookBooks(store.store(), &failed), qPrintable(failed));
        Customer c;
        c.id = QStringLiteral("c-unclean");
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
        if (unzip.isEmpty())
            QSKIP("unzip is not installed (Debian package unzip); the archive was not tested by it");
        const Run r = runProgram(unzip, {QStringLiteral("-t"), workbook});
        QVERIFY2(r.exitCode == 0, r.out + r.err);
        QVERIFY2(r.out.contains("No errors detected"), r.out.constData());
        QCOMPARE(r.out.count("OK\n"), 9);
    }

    void pythonZipfileTestsTheArchive()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed; the archive was not tested by its zipfile module");
        const Run r = runProgram(python,
                                 {QStringLiteral("-c"),
                                  QStringLiteral("import sys, zipfile\n"
                                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                                 "print(z.testzip())\n"
                                                 "print(' '.join(i.filename for i in z.infolist()))\n"
                                                 "print(set(i.compress_type for i in z.infolist()))\n"),
                                  workbook});
        QVERIFY2(r.exitCode == 0, r.err.constData());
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
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed (Debian package libxml2-utils); the parts were not checked by it");
        const QMap<QString, QByteArray> parts = partsOf(bytes);
        QCOMPARE(parts.size(), 9);
        QVERIFY(parts.value("xl/worksheets/sheet2.xml").contains("<t>Achieng Stores\tLtd</t>"));
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            const QString file = QDir(dir.path()).filePath(QString(it.key()).replace(u'/', u'_'));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
            f.close();
            const Run r = runProgram(xmllint, {QStringLiteral("--noout"), file});
            QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(it.key() + ": " + r.err));
        }
    }

    // Every sheet converted to UTF-8 CSV, one file a sheet, holds what was written: no row lost,
    // the formula-like name kept as text.
    void spreadsheetProgramReadsEverySheet()
    {
        QString office;
        for (const char* name : {"soffice", "libreoffice", "localc"})
            if (office.isEmpty())
                office = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (office.isEmpty())
            QSKIP("no headless spreadsheet program is installed (Debian package libreoffice-calc-nogui); "
                  "the workbook was not converted");
        QTemporaryDir home;
        QTemporaryDir out;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
        // Comma, double quote, UTF-8, every sheet to a file of its own.
        const Run r = runProgram(office,
                                 {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                  QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"),
                                  QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,"
                                                 "false,-1"),
                                  QStringLiteral("--outdir"), out.path(), workbook},
                                 env, 180000);
        QVERIFY2(r.exitCode == 0, r.out + r.err);

        const QMap<QString, QByteArray> parts = partsOf(bytes);
        const QStringList sheets = {"Chart of Accounts", "Customers", "Suppliers", "Products and Stock",
                                    "Transactions"};
        for (int k = 0; k < sheets.size(); ++k) {
            const QString csvPath = QDir(out.path()).filePath(QStringLiteral("books-%1.csv").arg(sheets.at(k)));
            QFile csv(csvPath);
            QVERIFY2(csv.open(QIODevice::ReadOnly),
                     qPrintable(csvPath + " missing; made: " + QDir(out.path()).entryList(QDir::Files).join(", ")));
            const QStringList read = csvRows(QString::fromUtf8(csv.readAll()));
            QCOMPARE(read, worksheetTexts(parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1))));
            if (k == 1) {
                QVERIFY(read.contains(QStringLiteral("=1+2|0733 222333||")));
                QVERIFY(read.contains(QStringLiteral("Achieng Stores\tLtd|||")));
            }
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstXlsxOffice)
#include "tst_xlsxoffice.moc"
