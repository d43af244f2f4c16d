// The cash drawer desk on the real page: slips recorded with their rows, colours and audit events,
// the drawer opened without a sale (audited first, every time, with or without a drawer; a
// loopback printer receives the kick), and a view-only role that may only look.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RawPrinterListener.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// inDesk hands this to inDeskDialog to name the dialog, so it has to change together with the
// desk's own title.
const QString kDrawerTitle = QStringLiteral("Cash Drawer, Mid-Shift Safe Drops & Petty Cash");

// Matches the whole caption, including the two leading spaces some buttons carry ("  + Record
// Slip"). Gives nullptr when nothing matches; the tests use the result directly, so a caption
// changed on the desk must be changed here too.
QPushButton* buttonOf(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Each matching event becomes "severity:summary", so one string comparison checks both. Prepending
// reverses the order in which the store returns the log.
QStringList events(PosFixture& f, const QString& type)
{
    QStringList out;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 100))
        if (e.event_type == type)
            out.prepend(e.severity + u':' + e.summary);
    return out;
}

} // namespace

// Each test opens its own PosFixture, so slips and audit events never carry over between data
// rows. What the widgets show is checked inside the inDesk callback, while the dialog exists; what
// the store kept is checked after it.
class TstPosDrawerDesk : public QObject
{
    Q_OBJECT

    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        inDeskDialog(kDrawerTitle, act, [&f] { f.page().openCashDrawerSafeDropDialog(); });
    }

private slots:
    // Qt Test runs this after each test function and each data row, also when one fails early.
    void cleanup() { dropDeskAnswers(); }

    // kind is the index in the type list: 0 safe drop, 1 petty cash, 2 cash in. The table groups
    // thousands and signs the amount by direction, while the audit summary does neither: 2000
    // shows as "+KES 2,000.00" but is logged as "KES 2000.00".
    void aSlipAddsItsRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("event"); // severity and summary of the event of its type
        QTest::newRow("petty cash payout") << 1 << 750.0 << "Milk for staff tea"
                                           << QStringList{"PAYOUT-0001", "PETTY CASH", "Milk for staff tea",
                                                          "Amina Wanjiru", "-KES 750.00"}
                                           << "#d97706" << "warning:PAYOUT-0001 (KES 750.00) — Milk for staff tea";
        // The spaces around the typed reason must be gone from both the table cell and the audit
        // summary.
        QTest::newRow("cash in") << 2 << 2000.0 << "  Float top-up "
                                 << QStringList{"FLOAT-0001", "CASH IN", "Float top-up", "Amina Wanjiru",
                                                "+KES 2,000.00"}
                                 << "#059669" << "info:FLOAT-0001 (KES 2000.00) — Float top-up";
        // A reason of blanks counts as none: the table shows a dash, and the summary falls back to
        // the movement type, safe_drop.
        QTest::newRow("safe drop without a reason")
            << 0 << 5000.0 << "   " << QStringList{"DROP-0001", "SAFE DROP", "—", "Amina Wanjiru", "-KES 5,000.00"}
            << "#d97706" << "warning:DROP-0001 (KES 5000.00) — safe_drop";
    }
    void aSlipAddsItsRow()
    {
        QFETCH(int, kind);
        QFETCH(double, amount);
        QFETCH(QString, reason);
        QFETCH(QStringList, row);
        QFETCH(QString, colour);
        QFETCH(QString, event);
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            auto* type = d->findChild<QComboBox*>();
            auto* box = d->findChild<QDoubleSpinBox*>();
            auto* why = d->findChild<QLineEdit*>();
            auto* table = registerTable(d);
            // The value and limits the box opens with, read before anything is typed.
            QCOMPARE(box->value(), 5000.0);
            QCOMPARE(box->minimum(), 1.0);
            QCOMPARE(box->maximum(), 99999999.0);
            QCOMPARE(rowCount(table), 0);
            type->setCurrentIndex(kind);
            box->setValue(amount);
            why->setText(reason);
            buttonOf(d, "  + Record Slip")->click();
            QCOMPARE(rowCount(table), 1);
            QStringList cells;
            // Five columns: slip number, type, reason, operator and signed amount. Only the amount
            // cell, column 4, has its colour checked.
            for (int c = 0; c < 5; ++c)
                cells << cellText(table, 0, c);
            QCOMPARE(cells, row);
            QCOMPARE(cellColour(table, 0, 4).name(), colour);
            QVERIFY(why->text().isEmpty()); // ready for the next slip; type and amount stay
            QCOMPARE(type->currentIndex(), kind);
            QCOMPARE(box->value(), amount);
            // value(0) gives an empty string when no toast appeared, so the comparison fails
            // instead of indexing past the end.
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Recorded ") + row.first());
        });
        // The audit event's type is the movement's own movement_type, read back from the store.
        // Comparing with a one-element list also proves that the slip was logged once.
        QCOMPARE(events(f, f.store().getCashDrawerMovements(PosFixture::kTenant).front().movement_type),
                 QStringList{event});
    }

    // The open is written first, every time, whether or not a drawer then opens.
    void theDrawerButtonIsAuditedEveryTime()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [](QDialog* d) {
            QPushButton* pop = buttonOf(d, "  Pop Open Physical Drawer");
            pop->click();
            pop->click();
            QVERIFY(toastTextsOn(d).isEmpty()); // no hardware manager: nothing more happens
        });
        // Two clicks must leave two identical entries, so repeated opens may not be merged into
        // one.
        QCOMPARE(events(f, "drawer_open"), QStringList(2, "warning:Manual cash drawer open triggered without sale"));
    }

    // Both rows have a listening printer configured; only the drawer mode differs, so a missing
    // kick in the second row comes from that setting.
    void theDrawerOpensThroughThePrinter_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a network printer drives it") << true << "Money Box Opened";
        QTest::newRow("disabled in the settings") << false << "Money Box";
    }
    void theDrawerOpensThroughThePrinter()
    {
        QFETCH(bool, configured);
        QFETCH(QString, toast);
        PosFixture f;
        QVERIFY(f.open());
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareRoleConfig config;
        config.receipt_printer_uri = printer.uri();
        if (!configured)
            config.cash_drawer_mode = QStringLiteral("disabled");
        // Stored before the HardwareManager is built on the same store, so the settings are there
        // whenever it reads them.
        QVERIFY(f.store().setSecret("pos_hardware_config", config.toStoredJson()));
        HardwareManager hardware(&f.store());
        f.useServices({nullptr, &hardware, nullptr, nullptr});
        // Copied out of the callback so that the toasts can be compared once the desk is done.
        QStringList shown;
        inDesk(f, [&](QDialog* d) {
            buttonOf(d, "  Pop Open Physical Drawer")->click();
            shown = toastTextsOn(d);
        });
        QCOMPARE(shown.value(0), toast);
        // One click, one event, in both rows: a disabled drawer is audited as well.
        QCOMPARE(events(f, "drawer_open").size(), 1);
        if (configured) {
            QVERIFY(printer.waitForJobs(1));
            // The kick only has to occur somewhere in the job, so other bytes around it do not
            // fail the test.
            QVERIFY(printer.jobs().first().contains(QByteArray::fromHex("1b700019fa")));
        } else {
            QCOMPARE(shown.value(1), QStringLiteral("Cash drawer trigger is disabled in Settings."));
            // Nothing signals that a connection will not come, so the event loop runs for 100 ms
            // to let a late one be counted.
            QTest::qWait(100);
            QCOMPARE(printer.connectionCount(), 0);
        }
    }

    // Records that cannot be read are never written over: the desk says so when it opens, and a
    // slip is refused with the warning.
    void unreadableRecordsAreShownAndKept()
    {
        PosFixture f;
        QVERIFY(f.open());
        // The list is kept per tenant under this prefix plus the tenant; the toast below names the
        // prefix alone.
        const QString key = QStringLiteral("cash_drawer_movements_") + PosFixture::kTenant;
        QVERIFY(f.store().setSecret(key, QStringLiteral("{{ not a list")));
        inDesk(f, [](QDialog* d) {
            // Retried while events are processed, since the warning need not be up yet when the
            // callback starts.
            QTRY_COMPARE(
                toastTextsOn(d),
                (QStringList{"Records unreadable", "Stored records could not be read (cash_drawer_movements_)."}));
            // Cleared so that the next comparison sees only the toasts of the refused slip.
            clearToastsOn(d);
            buttonOf(d, "  + Record Slip")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"Not saved", "The change could not be stored."}));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{{ not a list"));
    }

    void aViewOnlyRoleMayOnlyLook()
    {
        PosFixture f;
        QVERIFY(f.open());
        CashDrawerMovement earlier;
        earlier.amount = 300;
        // Recorded before the role is narrowed, so the desk has a row to show and the test proves
        // that looking still works.
        QVERIFY(f.store().recordCashDrawerMovement(PosFixture::kTenant, earlier));
        QVERIFY(f.operateAs({{QStringLiteral("pos.checkout"), AccessLevel::ViewOnly}}));
        inDesk(f, [](QDialog* d) {
            QCOMPARE(rowCount(registerTable(d)), 1);
            QVERIFY(!buttonOf(d, "  + Record Slip")->isEnabled());
            QVERIFY(!buttonOf(d, "  Pop Open Physical Drawer")->isEnabled());
            QVERIFY(buttonOf(d, "Done")->isEnabled());
        });
        QVERIFY(events(f, "drawer_open").isEmpty());
    }
};

// The .moc included after this holds the meta-object code of the Q_OBJECT class defined in this
// .cpp; without it the test does not link.
ZUVENIKA_TEST_MAIN(TstPosDrawerDesk)
#include "tst_posdrawerdesk.moc"
