// The three start switches: which one runs instead of the application, the installer's answer file,
// and that no mode touches the user's own workspace or a running instance. The modes run as child
// processes: the real program in a sandbox of its own (home, data, cache, config and temporary
// folders), and the installer in a child of this test program, where a timer answers its wizard.
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "ProgramSandbox.h"
#include "TempStore.h"
#include "TestRegistry.h"
#include "app/HelpShotsMode.h"
#include "app/InstallerMode.h"
#include "app/InterfaceShotRecords.h"
#include "app/ScreenshotWorkspace.h"
#include "app/SingleInstanceChannel.h"
#include "dialogs/InstallerWizardDialog.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PaystackMpesaConfig.h"
#include "services/integrations/PosPaymentMethodsConfig.h"
#include "store/counter/HospitalityTab.h"
#include "store/engine/CryptoVault.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/SerialUnitRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <map>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The defaults describe a failed run. A child that is killed for running too long comes back with
// code -1 and CrashExit, so a case that asks for NormalExit fails and prints the trace.
struct ModeRun
{
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString trace;
};

// Starts the program and waits in slices of 50 ms, turning this process's event loop between them.
// One long wait would leave a QLocalServer in the calling case deaf until the child had ended.
ModeRun runChild(const QString& program, const QProcessEnvironment& env, const QStringList& args, int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    ModeRun r;
    // The stand-in instance of a case keeps its own loop turning while the child runs.
    QElapsedTimer clock;
    clock.start();
    // waitForFinished() returns false both when the slice is over and when there is no process to
    // wait for. The state check below tells the two apart and ends the loop in the second case
    // instead of spinning until the time limit.
    while (!p.waitForFinished(50)) {
        QCoreApplication::processEvents();
        if (p.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() > timeoutMs) {
            // The process is killed and then waited for, so that it is gone before QProcess is
            // destroyed and its last trace output can be read. Code and status keep their failure
            // defaults here.
            p.kill();
            p.waitForFinished();
            r.trace = QString::fromUtf8(p.readAllStandardError()) + "\n<timed out>";
            return r;
        }
    }
    r.code = p.exitCode();
    r.status = p.exitStatus();
    // The trace is the child's standard error; what the cases look for, such as "mode: " or
    // "store-open", is searched in this text.
    r.trace = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Runs the real program, whose path is compiled in through ZUVENIKA_EXE, unlike the installer
// cases that start this test program again.
ModeRun runProgram(const QProcessEnvironment& env, const QStringList& args, int timeoutMs = 60000)
{
    return runChild(QStringLiteral(ZUVENIKA_EXE), env, args, timeoutMs);
}

// Every file under a folder with its size and modification time.
QStringList folderState(const QString& dir)
{
    QStringList out;
    // Folders and hidden entries are listed too, so an added empty folder or a new dot file
    // changes the result just as an edited file does. A folder that does not exist gives an empty
    // list.
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        out << QDir(dir).relativeFilePath(fi.filePath()) + " " + QString::number(fi.size()) + " "
                + QString::number(fi.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so two listings of an unchanged folder are comparable only
    // once sorted.
    out.sort();
    return out;
}

// A file that cannot be opened reads the same as an empty one, so a caller that must tell them
// apart has to check for the file itself.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Kept in name order, because helpImages() compares this list directly with the sorted listing
// from filesIn().
const QStringList kHelpFiles = {"raw_01_getting_started.png",     "raw_02_pos_checkout.png",
                                "raw_03_mpesa_payments.png",      "raw_04_inventory_manufacturing.png",
                                "raw_05_documents_invoicing.png", "raw_06_accounting_reports.png",
                                "raw_07_customers_crm_sms.png",   "raw_08_team_rbac_payroll.png",
                                "raw_09_hardware_sync_iot.png",   "raw_10_security_backup_reset.png"};

// The series' pictures: the dialogs' own, three of a size of their own, the rest of the main window.
const QStringList kDialogShots = {"07_edit_product_modal.png",           "22_pos_cash_tendered_modal.png",
                                  "11_kpi_detail_sales_light.png",       "12_kpi_detail_lowstock_light.png",
                                  "16_credential_studio_themes.png",     "18_quickbooks_migration_studio.png",
                                  "21_first_launch_wizard_light.png",    "25_auth_window_no_demo_forgot_password.png",
                                  "26_auth_create_business_aligned.png", "33_branded_installer_wizard_terms.png"};
// Each picture in this list must measure exactly 1360 x 860; the dialogs' pictures must have any
// other valid size. A new picture therefore has to go into the list that fits its size.
const QStringList kWindowShots = {"01_overview_light.png",
                                  "02_cloud_backups.png",
                                  "03_settings_kra_dropdown.png",
                                  "04_about_legal_terms.png",
                                  "05_overview_dark.png",
                                  "06_inventory_table.png",
                                  "08_pos_catalog.png",
                                  "13_rbac_cashier_pos_light.png",
                                  "14_rbac_cashier_documents_readonly.png",
                                  "15_pos_cart_stepper_light.png",
                                  "17_accounting_bills_light.png",
                                  "19_documents_submenus_lpo_light.png",
                                  "20_settings_quickbooks_integrations.png",
                                  "23_jasper_reports_trial_balance.png",
                                  "28_sync_vault_automated_and_cloud_backups.png",
                                  "29_pos_wholesale_loyalty_credit.png",
                                  "30_customers_debt_loyalty_statement.png",
                                  "31_pos_counter_power_pack.png",
                                  "32_inventory_barcode_expiry.png",
                                  "34_pos_hospitality_tables_kot.png",
                                  "35_software_update_banner_light.png",
                                  "36_inventory_subcategories_and_variants.png",
                                  "37_pos_layaway_jobcards_serials.png",
                                  "38_pos_promos_rep_safedrop.png",
                                  "39_inventory_autoreorder_header.png",
                                  "40_pos_scale_containers_bookings.png",
                                  "41_accounting_budgets_assets.png",
                                  "42_analytics_executive_studio_header.png",
                                  "43_customers_wallets_header.png",
                                  "44_accounting_cheques_header.png",
                                  "45_staff_advances_header.png"};

// The complete series of 43 pictures: 10 of dialogs, 31 of the main window and the two added here,
// whose sizes interfaceSeries() checks one by one. Sorted to match the order of filesIn().
QStringList interfaceFiles()
{
    QStringList all = kDialogShots + kWindowShots;
    all << "24_jasper_report_a4_sheet_full.png"
        << "27_dashboard_empty_state_clean.png";
    all.sort();
    return all;
}

// Lists plain files only. A folder made in the place of a picture is left out, which is why a
// blocked picture is missing from the result although its name exists on disk.
QStringList filesIn(const QString& dir, const QStringList& filter = {})
{
    QStringList list = QDir(dir).entryList(filter, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    return list;
}

// The size comes from the image header, without decoding the picture. A missing file or one in
// another format gives an invalid QSize, which no expected size equals.
QSize pngSize(const QString& path)
{
    QImageReader reader(path);
    return reader.format() == "png" ? reader.size() : QSize();
}

// Average grey level from 0 (black) to 255 (white). An unreadable picture has no pixels, so the
// division gives NaN and any "darker than" comparison with it is false.
double meanLightness(const QString& path)
{
    // 136 x 86 is a tenth of the 1360 x 860 window each way, so about 11,700 pixels are read
    // instead of 1.17 million. The default fast scaling picks single pixels rather than blending
    // them, which is close enough for a mean.
    const QImage image = QImage(path).scaled(136, 86).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// Looks at every third pixel in both directions, so about one in nine, and stops at the first that
// is not pure white. An image that could not be loaded has no pixels and counts as white, so a
// missing picture fails the check that uses this.
bool allWhite(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 3)
        for (int x = 0; x < rgb.width(); x += 3)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// A store seeded as both screenshot modes start.
struct DemoStore
{
    // A constructor cannot fail a test case by itself, so when the store does not open it returns
    // early and leaves it without the demo data.
    DemoStore()
    {
        if (!temp.open())
            return;
        ScreenshotWorkspace::seedDemoOwnerWithShift(temp.whole());
    }
    VaultDatabase& store() { return temp.whole(); }
    VaultDatabase& whole() { return temp.whole(); }
    QString tenant() { return temp.store().currentTenantId(); }
    TempStore temp;
};

// One run of a screenshot or installer mode in a sandbox of its own, with a running instance's
// channel standing ready in it, and what the sandbox's workspace held before the run.
struct SandboxedModeRun
{
    // The sandbox is kept together with the result, because rows that share the run still read its
    // pictures and its data folder long after the child has ended.
    ProgramSandbox box;
    QString out; // the mode's output folder
    QStringList before;
    ModeRun run;
    // This and the next default are values that the checks refuse, so a run whose channel was
    // never looked at cannot pass as one that left the instance alone.
    int connections = -1;
    bool pendingConnection = true;
};

// The two screenshot modes with an output folder that does not exist yet.
QStringList helpArgs()
{
    // "<root>" is left in place here and filled in by sandboxedRun(). The sandbox folder differs
    // from run to run, so a finished path would keep two rows from sharing one.
    return {"--capture-help-shots", "<root>/pictures/help/raw"};
}

QStringList interfaceArgs()
{
    return {"--verify-ui-screenshots", "<root>/pictures/ui/series"};
}

// In the child: answers the wizard ("confirm:<shortcut><association><launch>" or "cancel"), then
// runs the installer on the arguments that follow.
int runInstallerChild(int argc, char** argv)
{
    // The installer shows a widget dialog and so needs a QApplication; the test's own process
    // makes do with a QCoreApplication. That is why this function must be reached before any
    // application object exists.
    QApplication app(argc, argv);
    const QString answer = QString::fromLocal8Bit(argv[2]);
    // Rebuilds the argument list as the program itself would see it: the program path first, then
    // the mode's arguments from argv[3] on. The child switch in argv[1] and the answer in argv[2]
    // are dropped.
    QStringList args{QString::fromLocal8Bit(argv[0])};
    for (int i = 3; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The answer has to be arranged before runInstallerMode() is called, because that call brings
    // up the wizard and hands back the exit code, leaving no later point to step in.
    whenModalShows<InstallerWizardDialog>([answer](InstallerWizardDialog* wizard) {
        // The proposed folder is written to standard error before anything is answered, so the
        // parent finds it in the trace for cancelled runs as well.
        std::fprintf(stderr, "proposed: %s\n", qPrintable(wizard->installDirectory()));
        if (!answer.startsWith("confirm:")) {
            wizard->reject();
            return;
        }
        // "confirm:" is 8 characters long. From "confirm:101" the text "101" is left, which ticks
        // the first check box, clears the second and ticks the third.
        const QString choices = answer.mid(8);
        // The digits are matched to the boxes by position in the wizard's child order, so
        // inserting or moving a check box there changes what each digit means here.
        const QList<QCheckBox*> boxes = wizard->findChildren<QCheckBox*>();
        for (int i = 0; i < boxes.size() && i < choices.size(); ++i)
            boxes.at(i)->setChecked(choices.at(i) == '1');
        // The button is found by its visible text. If that label changes, nothing is clicked, the
        // wizard stays open and the parent ends the child at its time limit.
        for (QPushButton* b : wizard->findChildren<QPushButton*>())
            if (b->text() == "Install")
                b->click();
    });
    return runInstallerMode(args);
}

} // namespace

// The cases work at two levels. Some start a child process and judge it by exit code, trace and
// files left behind; the seeding cases call the same seed functions directly on a temporary store
// in this process and read the records back. Runs of a whole mode go through sandboxedRun(), while
// cases that need their own environment build a ProgramSandbox themselves.
class TstStartModes : public QObject
{
    Q_OBJECT

    // A whole picture series is the expensive part of this program: rows that ask the same run of
    // a mode (the same arguments, workspace and blocked output) share it, each checking its own
    // side of it. Filled on first use, so a function run alone still makes its own.
    std::map<QString, std::unique_ptr<SandboxedModeRun>> modeRuns;

    // args: "<root>" stands for the sandbox's folder; seeded: the user's workspace is there;
    // blocked: a folder made where this output file goes. Null when the run could not be set up.
    const SandboxedModeRun* sandboxedRun(QStringList args, bool seeded, const QString& blocked = QString())
    {
        // The key is built before the placeholders are replaced. The "interface, no workspace" row
        // and the "all written" row of interfaceSeries() thus get the same key, and the series is
        // drawn once for both.
        const QString key = args.join(u'\n') + (seeded ? "\nseeded" : "\nempty") + "\n" + blocked;
        // The map holds pointers, so the address handed out stays valid when more runs are added,
        // until cleanupTestCase() clears the map.
        if (const auto found = modeRuns.find(key); found != modeRuns.end())
            return found->second.get();
        auto m = std::make_unique<SandboxedModeRun>();
        const QString root = m->box.root.path();
        if (seeded)
            m->box.seedSession(true);
        // Taken after seeding and before the child starts, so any difference found later comes
        // from the run. Without seeding the list is not used; that case checks that the folder
        // does not exist.
        m->before = folderState(m->box.dataDir());
        args.replaceInStrings("<root>", root);
        // For the screenshot modes the first argument is the output folder and lies under the
        // sandbox. The installer's is "/opt/zr", which does not, so its output folder becomes
        // "out" in the sandbox. "<root>" must be filled in before this test, or no argument would
        // start with the root.
        m->out = args.value(1).startsWith(root) ? args.value(1) : root + "/out";
        args.replaceInStrings("<out>", root + "/out");
        // Creating the blocking folder also creates the output folder around it. Only runs without
        // a blocked name start with no output folder at all.
        if (!blocked.isEmpty() && !QDir().mkpath(m->out + "/" + blocked))
            return nullptr;
        const QProcessEnvironment env = m->box.env("1");

        // A running instance as a later launch would find it.
        QLocalServer standIn;
        // Listens under the name and in the temporary folder where the child would look for a
        // running instance, so an attempt to reach one ends up here and is counted.
        if (!standIn.listen(m->box.tmp() + "/" + SingleInstanceChannel::serverName()))
            return nullptr;
        // The spy has to be in place before the child runs, as signals sent earlier are not
        // recorded.
        QSignalSpy connections(&standIn, &QLocalServer::newConnection);
        // Three minutes instead of the usual one, since a whole series of pictures is made in one
        // run.
        m->run = runProgram(env, args, 180000);
        // A connection made just before the child ended may not have been delivered yet; one more
        // turn of the loop brings it in before the count is read.
        QCoreApplication::processEvents();
        m->connections = int(connections.count());
        m->pendingConnection = standIn.hasPendingConnections();
        // Only a run that was set up is stored; the early null returns leave no entry, so the next
        // row tries again. A run in which the mode itself failed is stored, and every row sharing
        // it sees that failure.
        return modeRuns.emplace(key, std::move(m)).first->second.get();
    }

private slots:
    void initTestCase() { useThrowawayStretching(); }
    // Lets go of the shared runs, and of the sandboxes they own, as soon as the last case is done.
    void cleanupTestCase() { modeRuns.clear(); }

    // Three exit codes appear: 0 when the wizard was confirmed, 1 when it was cancelled, and 3
    // when it was confirmed but the result file could not be written.
    void installerAnswerFile_data()
    {
        QTest::addColumn<QStringList>("modeArgs"); // "<result>" stands for the result file's path
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("earlier"); // content of the result file before the run
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("expected"); // "<home>" for the sandbox home; empty: no file
        // Longer than the new content on purpose: if the installer wrote over the old file without
        // truncating it, the tail with the EXTRA line would remain and the comparison of bytes
        // would fail.
        const QByteArray earlier = "INSTALL_DIR=/somewhere/much/longer/than/the/new/line\nDESKTOP_SHORTCUT=0\n"
                                   "FILE_ASSOC=1\nLAUNCH_AFTER=0\nEXTRA=left from an older installer\n";
        // What "confirm:101" must produce for /opt/zr, with the three digits appearing in order as
        // shortcut, association and launch.
        const QByteArray chosen = "INSTALL_DIR=/opt/zr\nDESKTOP_SHORTCUT=1\nFILE_ASSOC=0\nLAUNCH_AFTER=1\n";
        QTest::newRow("confirmed") << QStringList{"--setup-wizard", "/opt/zr", "<result>"} << "confirm:101"
                                   << QByteArray() << 0 << chosen;
        QTest::newRow("longer earlier file truncated")
            << QStringList{"--setup-wizard", "/opt/zr", "<result>"} << "confirm:101" << earlier << 0 << chosen;
        QTest::newRow("spaces only: home folder")
            << QStringList{"--setup-wizard", "   ", "<result>"} << "confirm:111" << QByteArray() << 0
            << QByteArray("INSTALL_DIR=<home>/.local/lib/zuvenika-rovez\nDESKTOP_SHORTCUT=1\nFILE_ASSOC=1\n"
                          "LAUNCH_AFTER=1\n");
        // Only the outer spaces go; the one inside "my shop" belongs to the path and must survive.
        QTest::newRow("spaces around")
            << QStringList{"--setup-wizard", "  /opt/my shop  ", "<result>"} << "confirm:000" << QByteArray() << 0
            << QByteArray("INSTALL_DIR=/opt/my shop\nDESKTOP_SHORTCUT=0\nFILE_ASSOC=0\nLAUNCH_AFTER=0\n");
        QTest::newRow("no result file, confirmed")
            << QStringList{"--setup-wizard", "/opt/zr"} << "confirm:101" << QByteArray() << 0 << QByteArray();
        QTest::newRow("no result file, cancelled")
            << QStringList{"--setup-wizard", "/opt/zr"} << "cancel" << QByteArray() << 1 << QByteArray();
        QTest::newRow("switch alone, cancelled")
            << QStringList{"--setup-wizard"} << "cancel" << QByteArray() << 1 << QByteArray();
        // Cancelling must leave the answers of an earlier installation exactly as they were, not
        // empty or remove the file.
        QTest::newRow("cancel keeps earlier file")
            << QStringList{"--setup-wizard", "/opt/zr", "<result>"} << "cancel" << earlier << 1 << earlier;
        // The missing parent folders must not be created either; the body checks that nothing
        // exists at that path afterwards.
        QTest::newRow("result folder missing") << QStringList{"--setup-wizard", "/opt/zr", "<missing>"} << "confirm:101"
                                               << QByteArray() << 3 << QByteArray();
    }
    void installerAnswerFile()
    {
        QFETCH(QStringList, modeArgs);
        QFETCH(QString, answer);
        QFETCH(QByteArray, earlier);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        ProgramSandbox box;
        const QString out = box.root.path() + "/out";
        QVERIFY(QDir().mkpath(out));
        const QString result = out + "/install-result.txt";
        const QString missing = box.root.path() + "/no/such/folder/install-result.txt";
        if (!earlier.isEmpty()) {
            QFile f(result);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        modeArgs.replaceInStrings("<result>", result);
        modeArgs.replaceInStrings("<missing>", missing);

        // Starts this same test program again. runArea() sees the child switch and runs the
        // installer instead of the tests, which keeps the wizard's QApplication out of the test
        // process.
        const ModeRun r = runChild(QCoreApplication::applicationFilePath(), box.env(""),
                                   selfArguments(QStringList{"--installer-child", answer} + modeArgs));
        QVERIFY2(r.status == QProcess::NormalExit, qPrintable(r.trace));
        QVERIFY2(r.code == code, qPrintable(QString::number(r.code) + "\n" + r.trace));
        expected.replace("<home>", box.home().toUtf8());
        // Empty content means that no file may appear at all, so the folder is listed; comparing
        // content alone would not tell a missing file from an empty one.
        if (expected.isEmpty()) {
            QCOMPARE(QDir(out).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
            QVERIFY(!QFile::exists(missing));
        } else {
            QCOMPARE(readAll(result), expected);
        }
        // A missing folder argument and one made of spaces both fall back to the folder under the
        // user's home, and the wizard must already propose it, not just write it at the end.
        if (modeArgs.size() < 2 || modeArgs.at(1).trimmed().isEmpty())
            QVERIFY2(r.trace.contains("proposed: " + box.home() + "/.local/lib/zuvenika-rovez"), qPrintable(r.trace));
    }

    // Which switch runs which mode, and what starts as usual instead.
    void switchesDispatch_data()
    {
        // A screenshot switch counts as a mode only when an output folder follows it, while the
        // installer switch works alone. The installer rows expect 1, the code a cancelled wizard
        // gives in installerAnswerFile().
        QTest::addColumn<QStringList>("args"); // "<out>" stands for a fresh output folder
        QTest::addColumn<QString>("mode");     // the trace line of the mode; empty: a normal start
        QTest::addColumn<int>("code");
        QTest::newRow("installer alone") << QStringList{"--setup-wizard"} << "mode: installer" << 1;
        QTest::newRow("installer with folder and file")
            << QStringList{"--setup-wizard", "/opt/zr", "<out>/result.txt"} << "mode: installer" << 1;
        QTest::newRow("help images without folder") << QStringList{"--capture-help-shots"} << "" << 0;
        QTest::newRow("interface without folder") << QStringList{"--verify-ui-screenshots"} << "" << 0;
    }
    void switchesDispatch()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mode);
        QFETCH(int, code);
        ProgramSandbox box;
        box.seedSession(true);
        args.replaceInStrings("<out>", box.root.path() + "/out");
        // Rows with a normal start get "quit" from the sandbox environment and must end by
        // themselves with code 0; the mode rows get "1".
        const ModeRun r = runProgram(box.env(mode.isEmpty() ? "quit" : "1"), args);
        QVERIFY2(r.status == QProcess::NormalExit && r.code == code, qPrintable(r.trace));
        if (mode.isEmpty()) {
            // An ordinary launch argument: the window opens on the user's workspace and is handed it.
            QVERIFY2(r.trace.contains("store-open: " + box.dataDir()), qPrintable(r.trace));
            QVERIFY2(r.trace.contains("external-argument: " + args.first()), qPrintable(r.trace));
            QVERIFY(!r.trace.contains("mode: "));
        } else {
            QVERIFY2(r.trace.contains(mode), qPrintable(r.trace));
            // The store must not even be opened in a mode, which is stricter than finding it
            // unchanged afterwards.
            QVERIFY(!r.trace.contains("store-open"));
        }
        if (args.first() == "--setup-wizard") {
            // With a folder argument the wizard must propose exactly that folder; without one, the
            // default under the sandbox's home.
            const QString proposed = args.size() > 1 ? args.at(1) : box.home() + "/.local/lib/zuvenika-rovez";
            QVERIFY2(r.trace.contains("installer-wizard: " + proposed), qPrintable(r.trace));
            QVERIFY(!QFile::exists(box.root.path() + "/out/result.txt"));
        }
    }

    // A mode leaves the user's workspace and a running instance alone, whether or not they exist.
    void modesLeaveWorkspaceAndInstanceAlone_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<int>("code");
        // The second argument does not lie in the sandbox, so sandboxedRun() fills "<out>" with
        // its own "out" folder.
        const QStringList installer{"--setup-wizard", "/opt/zr", "<out>/result.txt"};
        QTest::newRow("installer, workspace there") << installer << true << 1;
        QTest::newRow("installer, no workspace") << installer << false << 1;
        QTest::newRow("help images, workspace there") << helpArgs() << true << 0;
        QTest::newRow("help images, no workspace") << helpArgs() << false << 0;
        QTest::newRow("interface, workspace there") << interfaceArgs() << true << 0;
        QTest::newRow("interface, no workspace") << interfaceArgs() << false << 0;
    }
    void modesLeaveWorkspaceAndInstanceAlone()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, seeded);
        QFETCH(int, code);
        const SandboxedModeRun* m = sandboxedRun(args, seeded);
        QVERIFY(m);
        const ModeRun& r = m->run;
        QVERIFY2(r.status == QProcess::NormalExit && r.code == code, qPrintable(r.trace));
        // Two views of the same thing: the signal count tells whether anything ever connected, and
        // the pending check whether a connection is still waiting on the server, since nothing
        // here accepts one.
        QCOMPARE(m->connections, 0);
        QVERIFY(!m->pendingConnection);
        QVERIFY2(!r.trace.contains("store-open") && !r.trace.contains("handed-over")
                     && !r.trace.contains("instance-channel"),
                 qPrintable(r.trace));
        const QString mode = args.first() == "--setup-wizard" ? "mode: installer"
            : args.first() == "--capture-help-shots"          ? "mode: help-shots"
                                                              : "mode: interface-shots";
        QVERIFY2(r.trace.contains(mode), qPrintable(r.trace));
        // With a workspace, every name, size and modification time must be as before. Without one,
        // the mode must not so much as create the data folder.
        if (seeded)
            QCOMPARE(folderState(m->box.dataDir()), m->before);
        else
            QVERIFY(!QDir(m->box.dataDir()).exists());
    }

    void helpImages_data()
    {
        QTest::addColumn<QString>("blocked"); // a folder standing where this picture goes
        QTest::addColumn<int>("code");
        // One blocked picture turns the exit code into 3, but the mode has to carry on: the other
        // nine are still expected.
        QTest::newRow("all written") << "" << 0;
        QTest::newRow("one picture blocked") << "raw_05_documents_invoicing.png" << 3;
    }
    void helpImages()
    {
        QFETCH(QString, blocked);
        QFETCH(int, code);
        const SandboxedModeRun* m = sandboxedRun(helpArgs(), false, blocked);
        QVERIFY(m);
        const QString& out = m->out;
        const ModeRun& r = m->run;
        QVERIFY2(r.status == QProcess::NormalExit && r.code == code, qPrintable(QString::number(r.code) + r.trace));
        QVERIFY2(!r.trace.contains("shot-skipped"), qPrintable(r.trace));
        QStringList expected = kHelpFiles;
        // In the row without a blocked picture the name is empty, matches nothing, and all ten
        // stay expected.
        expected.removeAll(blocked);
        QCOMPARE(filesIn(out), expected);
        QSet<QByteArray> seen;
        for (const QString& name : expected) {
            QCOMPARE(pngSize(out + "/" + name), QSize(1520, 960));
            seen.insert(readAll(out + "/" + name));
        }
        // The set holds whole file contents, so two identical pictures count once. Ten files with
        // one repeated would give 9 against 10, which catches a page that did not change between
        // two shots.
        QCOMPARE(seen.size(), expected.size()); // no two pictures alike
    }

    void helpSeedingSettings()
    {
        DemoStore demo;
        seedHelpShotsWorkspace(demo.whole());
        IntegrationGateway gateway(&demo.whole(), nullptr);
        const PaystackMpesaConfig paystack = gateway.loadPaystackConfig();
        QVERIFY(paystack.enabled && paystack.verified);
        QCOMPARE(paystack.publicKey, QString("yr_fake_trial_pelikano_bay_5926"));
        // The hash is computed again from the configuration as loaded. If the seed changes a field
        // that goes into the hash without renewing it, the stored value no longer matches.
        QCOMPARE(paystack.verifiedHash, IntegrationGateway::computePaystackHash(paystack));
        QVERIFY(gateway.isPaystackVerified(paystack));
        QCOMPARE(gateway.activeMpesaProvider(), QString("paystack"));
        const PosPaymentMethodsConfig tenders = gateway.loadPosPaymentMethodsConfig();
        QVERIFY(tenders.cash && tenders.mpesaStk && tenders.mpesaManual && tenders.card && tenders.bankTransfer
                && tenders.credit && tenders.wallet && tenders.splitTender);
        QVERIFY2(tenders.mpesaManualHint.contains("554433"), qPrintable(tenders.mpesaManualHint));
        // Settings are kept as text, so the comparison is with the words "true" and "false".
        QCOMPARE(demo.store().getSecret("first_launch_wizard_completed"), QString("true"));
        QCOMPARE(demo.store().getSecret("dark_mode"), QString("false"));
    }

    void helpSeedingCartDraft_data()
    {
        // The draft takes up to two items, so the rows cover enough items, too few and none.
        QTest::addColumn<int>("activeItems"); // -1: as the demo business has them
        QTest::newRow("demo business") << -1;
        QTest::newRow("one active item") << 1;
        QTest::newRow("no active item") << 0;
    }
    void helpSeedingCartDraft()
    {
        QFETCH(int, activeItems);
        DemoStore demo;
        QList<InventoryItem> items = demo.store().getInventoryItems(demo.tenant(), true);
        QVERIFY(items.size() >= 2);
        // With activeItems 1, every item from index 1 on is switched off and the local list is cut
        // to the first, so it again matches what seeding can choose from.
        if (activeItems >= 0) {
            for (int i = activeItems; i < items.size(); ++i) {
                InventoryItem off = items.at(i);
                off.is_active = false;
                QVERIFY(demo.store().upsertInventoryItem(off, false));
            }
            items = items.mid(0, activeItems);
        }
        // Seeding must come after the items are switched off, as it picks the cart's items from
        // the stock it finds.
        seedHelpShotsWorkspace(demo.whole());
        QString name, phone, method;
        const QList<PosCartItem> cart = demo.store().loadPosCartDraft(&name, &phone, &method);
        // Two lines at most: one active item gives a cart of one, and none gives an empty cart.
        QCOMPARE(cart.size(), qMin<qsizetype>(items.size(), 2));
        for (int i = 0; i < cart.size(); ++i) {
            // The cart must follow the order of the item list, with quantity 2 on the first line
            // and 1 on the second.
            QCOMPARE(cart.at(i).item.id, items.at(i).id);
            QCOMPARE(cart.at(i).qty, i == 0 ? 2.0 : 1.0);
        }
        if (!cart.isEmpty()) {
            QCOMPARE(method, QString("M-Pesa"));
            QVERIFY(!name.isEmpty() && !phone.isEmpty());
        }
    }

    void interfaceSeries_data()
    {
        QTest::addColumn<bool>("statementBlocked"); // a folder standing at the statement's path
        QTest::newRow("all written") << false;
        QTest::newRow("statement blocked") << true;
    }
    void interfaceSeries()
    {
        QFETCH(bool, statementBlocked);
        // The blocked name is the statement's PDF and not a picture, so the list of pictures
        // expected below is the same in both rows.
        const SandboxedModeRun* m =
            sandboxedRun(interfaceArgs(), false, statementBlocked ? "sample_customer_statement.pdf" : "");
        QVERIFY(m);
        const QString& out = m->out;
        const QString pdf = out + "/sample_customer_statement.pdf";
        const ModeRun& r = m->run;
        // A statement that cannot be written gives code 3, as a blocked help picture does, and
        // must not stop the series.
        QVERIFY2(r.status == QProcess::NormalExit && r.code == (statementBlocked ? 3 : 0),
                 qPrintable(QString::number(r.code) + r.trace));
        QVERIFY2(!r.trace.contains("shot-skipped") && !r.trace.contains("stray dialog"), qPrintable(r.trace));
        QVERIFY2(r.trace.contains("cashier: signed in EMP-0002"), qPrintable(r.trace));
        QCOMPARE(filesIn(out, {"*.png"}), interfaceFiles());
        for (const QString& name : kWindowShots)
            QVERIFY2(pngSize(out + "/" + name) == QSize(1360, 860), qPrintable(name));
        // Only "valid and not the window's size" is asked, since a dialog's size depends on its
        // content. It shows that the dialog was grabbed and not the window behind it.
        for (const QString& name : kDialogShots) {
            const QSize size = pngSize(out + "/" + name);
            QVERIFY2(size.isValid() && size != QSize(1360, 860), qPrintable(name));
        }
        QCOMPARE(pngSize(out + "/27_dashboard_empty_state_clean.png"), QSize(1240, 860));
        // Twice an A4 page in points: 2 x 595 = 1190 and 2 x 842 = 1684.
        QCOMPARE(pngSize(out + "/24_jasper_report_a4_sheet_full.png"), QSize(1190, 1684));
        // The right size alone would also fit a blank sheet, so something must have been drawn on
        // it.
        QVERIFY(!allWhite(QImage(out + "/24_jasper_report_a4_sheet_full.png")));
        // The dark theme must be at least 40 of 255 grey levels darker on average, far more than a
        // change in the page's content would explain.
        QVERIFY(meanLightness(out + "/05_overview_dark.png") + 40 < meanLightness(out + "/01_overview_light.png"));
        // The obstacle must still be a folder, not removed to make room, and the trace must name
        // the path. There is no PDF to read in this row, so the case ends here.
        if (statementBlocked) {
            QVERIFY(QFileInfo(pdf).isDir());
            QVERIFY2(r.trace.contains("not written: " + pdf), qPrintable(r.trace));
            return;
        }
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("STATEMENT OF ACCOUNT"), qPrintable(text));
        QVERIFY2(text.contains("Baraka Wholesale Traders"), qPrintable(text));
        QVERIFY2(text.contains("0722418305"), qPrintable(text));
        // A4 is about 595.3 x 841.9 points; the margin of 2 allows for rounding.
        const QSizeF page = pdfPageSizePoints(pdf);
        QVERIFY2(qAbs(page.width() - 595) < 2 && qAbs(page.height() - 842) < 2,
                 qPrintable(QString::number(page.width())));
    }

    void screenshotModesWithoutTemporaryFolder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("help images") << "--capture-help-shots";
        QTest::newRow("interface") << "--verify-ui-screenshots";
    }
    void screenshotModesWithoutTemporaryFolder()
    {
        QFETCH(QString, mode);
        ProgramSandbox box;
        // A plain file as the temporary folder: nothing can be made in it, whoever runs the test.
        const QString blocker = box.root.path() + "/tmp-is-a-file";
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QProcessEnvironment env = box.env("1");
        // Qt takes the temporary folder from TMPDIR on Unix, so this overrides the sandbox's own
        // folder and has to come after env() has built the rest.
        env.insert("TMPDIR", blocker);
        const QString out = box.root.path() + "/made/for/pictures";
        const ModeRun r = runProgram(env, {mode, out});
        // Code 2 means that the mode could not set itself up, as against 3 for single outputs that
        // could not be written.
        QVERIFY2(r.status == QProcess::NormalExit && r.code == 2, qPrintable(QString::number(r.code) + r.trace));
        // The nested output folder is made although the run then fails, and it must stay empty: no
        // window and no picture may come before the failure.
        QVERIFY(QFileInfo(out).isDir());
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY2(!r.trace.contains("window-shown") && !r.trace.contains("shot:"), qPrintable(r.trace));
    }

    void interfaceRecordsReadBack()
    {
        DemoStore demo;
        VaultDatabase& db = demo.whole();
        const QString t = demo.tenant();
        // The wholesale customer has to be seeded first, because the voucher and booking records
        // below are made for it.
        const Customer shop = InterfaceShotRecords::seedWholesale(db);
        QVERIFY(InterfaceShotRecords::seedVariantItem(db));
        QVERIFY(InterfaceShotRecords::seedSerialLayawayAndJobCard(db));
        QVERIFY(InterfaceShotRecords::seedRepVoucherAndDelivery(db, shop));
        QVERIFY(InterfaceShotRecords::seedScaleContainerAndBooking(db, shop));
        QVERIFY(InterfaceShotRecords::seedDairyItem(db));
        // Indexed by SKU for the checks below. An SKU that was not seeded gives a default item,
        // whose empty fields fail the comparisons.
        QHash<QString, InventoryItem> bySku;
        for (const InventoryItem& item : db.getInventoryItems(t, false))
            bySku.insert(item.sku, item);
        const InventoryItem bale = bySku.value("WS-FLOUR-2KG");
        QCOMPARE(bale.barcode, InterfaceShotRecords::wholesaleBarcode());
        QCOMPARE(bale.wholesale_price, 185.0);
        QCOMPARE(bale.wholesale_min_qty, 6.0);
        // The size check also guards the next line: QCOMPARE leaves the function on failure, so
        // at(2) is reached only with three variants.
        QCOMPARE(bySku.value("SHRT-OXF").variants.size(), 3);
        QCOMPARE(bySku.value("SHRT-OXF").variants.at(2).unit_price, 1650.0);
        const InventoryItem phone = bySku.value("SAM-A55");
        QVERIFY(phone.track_serials);
        QCOMPARE(db.getSerialUnits(t, phone.id, "in_stock").size(), 2);
        // Days to expiry are counted from the current day, so the seed has to set the date
        // relative to the day of the run; a fixed date would fail tomorrow.
        QCOMPARE(bySku.value("FEFO-MILK-500").daysToExpiry(), 9);
        // Starts at -1 so that a voucher missing from the list fails the comparison instead of
        // passing unnoticed.
        double balance = -1;
        for (const PromoVoucherRule& rule : db.getPromoVoucherRules(t))
            if (rule.code == InterfaceShotRecords::voucherCode())
                balance = rule.remaining_balance;
        QCOMPARE(balance, 2500.0);
        Customer stored;
        // Read again from the store by id, because the object returned by seeding does not prove
        // what was saved.
        QVERIFY(db.findCustomerById(t, shop.id, &stored));
        QCOMPARE(stored.opening_debt, 3500.0);
        QCOMPARE(stored.credit_limit, 25000.0);
        QCOMPARE(db.getLayawayRecords(t).size(), 1);
        QCOMPARE(db.getLayawayRecords(t).front().amount_paid, 15000.0);
    }

    void hospitalityTabsOnlyWithMoreThanTen_data()
    {
        // The demo business has 14 spaces: taking away 3 leaves 11 and both tabs are filled,
        // taking away 4 leaves 10 and none is. The second filled tab is the eleventh, at index 10.
        QTest::addColumn<int>("removed"); // built-in spaces taken away first
        QTest::addColumn<int>("changed");
        QTest::newRow("fourteen spaces") << 0 << 2;
        QTest::newRow("eleven spaces") << 3 << 2;
        QTest::newRow("ten spaces") << 4 << 0;
    }
    void hospitalityTabsOnlyWithMoreThanTen()
    {
        QFETCH(int, removed);
        QFETCH(int, changed);
        DemoStore demo;
        VaultDatabase& db = demo.whole();
        QList<HospitalityTab> tabs = db.getHospitalityTabs(demo.tenant());
        // Deletes from the end of a list read beforehand, so its indexes stay valid. With 3
        // removed, indexes 13, 12 and 11 go and index 10 is the last one left.
        for (int i = 0; i < removed; ++i)
            QVERIFY(db.deleteHospitalitySpace(demo.tenant(), tabs.at(tabs.size() - 1 - i).id));
        const QList<HospitalityTab> before = db.getHospitalityTabs(demo.tenant());
        QCOMPARE(InterfaceShotRecords::fillHospitalityTabs(db), changed);
        const QList<HospitalityTab> after = db.getHospitalityTabs(demo.tenant());
        // Filling must change existing tabs and never add one.
        QCOMPARE(after.size(), before.size());
        if (changed == 0) {
            for (const HospitalityTab& tab : after)
                QVERIFY(tab.items.isEmpty());
            return;
        }
        QCOMPARE(after.at(0).guest_name, QString("Table 1 Walk-in Party"));
        QCOMPARE(after.at(0).items.size(), 2);
        QCOMPARE(after.at(10).guest_name, QString("Suite Guest"));
        QVERIFY(after.at(10).items.at(0).kot_printed);
    }
};

static int runArea(int argc, char** argv)
{
    // Checked before any application object is made, since a process may hold only one and the
    // child needs a QApplication. Asking for three arguments makes sure that the answer in argv[2]
    // exists.
    if (argc >= 3 && qstrcmp(argv[1], "--installer-child") == 0)
        return runInstallerChild(argc, argv);
    // The test process shows no widgets itself, so the plain core application is enough for child
    // processes, the local server and reading images.
    QCoreApplication app(argc, argv);
    TstStartModes t;
    return QTest::qExec(&t, argc, argv);
}
ZUVENIKA_TEST_REGISTER(runArea)

#include "tst_startmodes.moc"
