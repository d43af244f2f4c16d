// The shift cash count opened from the team page and driven as a user would: the summary line and
// its status, a sheet recorded through the form (numbered, its variance coloured, its audit event,
// the expected cash read again at recording, the pieces kept), a cash refund lowering the expected
// cash, the handover sheet read back from its PDF (values printed as typed, the sheet's own
// currency), an unwritable path, and the attendance right.
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "StaffFixture.h"
#include "StaffRegisterChecks.h"
#include "TestRegistry.h"

#include "pages/staff/StaffPayDocuments.h"
#include "pages/staff/registers/ShiftCashCountDialog.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The watch finds the dialog by this exact title, so the two have to change together.
const QString kCountTitle =
    QStringLiteral("Shift Handover Cash-Count Denominations & Blind Drop Reconciliation (CSH-CNT)");

// The dialog's own controls, valid while it is open. The summary label keeps its pointer while its
// text changes, so a test can read it again after each step.
struct CountForm
{
    QLineEdit* cashier = nullptr;
    QLineEdit* supervisor = nullptr;
    QList<QSpinBox*> pieces; // 1000, 500, 200, 100, 50, 40, 20, 10, 5, 1
    QLabel* summary = nullptr;
    QPushButton* record = nullptr;
};

// Has to be called while the supervisor field still holds its default text, the one thing that
// tells it from the cashier's. Once another name is typed there, both fields count as the cashier
// and supervisor stays null; the tests therefore collect the form first and type afterwards.
CountForm countFormOf(QDialog* d)
{
    CountForm f;
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        // Each spin box has a line edit inside it; without this skip those would be taken for the
        // cashier field.
        if (qobject_cast<QSpinBox*>(e->parentWidget()))
            continue;
        (e->text() == QStringLiteral("Shift Supervisor") ? f.supervisor : f.cashier) = e;
    }
    // The index is the order in which findChildren meets the boxes, so the denominations listed in
    // CountForm hold as long as the dialog creates them from the largest to the smallest.
    f.pieces = d->findChildren<QSpinBox*>();
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Physical Counted:")))
            f.summary = l;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("  Record Shift Cash Count (CSH-CNT)"))
            f.record = b;
    return f;
}

bool withCount(StaffFixture& f, const std::function<void(QDialog*)>& body)
{
    return withRegister(f, kCountTitle, &StaffPage::openShiftCashCountDialog, body);
}

// The opening float is kept as text under a key that ends in the tenant. Set it before the
// register opens, as the summary is filled from it at once. A failed check here returns from this
// helper only, not from the test.
void setFloat(StaffFixture& f, const QString& amount)
{
    QVERIFY(f.store().setSecret(QStringLiteral("register_opening_float_") + StaffFixture::kTenant, amount));
}

// The four values go in through one arg() call, which does not look for place markers inside a
// value already put in.
QString summaryOf(const QString& counted, const QString& expected, const QString& status, const QString& variance)
{
    return QStringLiteral("Physical Counted: KES %1   |   System Expected Drawer Cash: KES %2   |   %3 (KES %4)")
        .arg(counted, expected, status, variance);
}

// The button sits inside a widget placed in column 5; null when that cell holds no widget or the
// widget has no button.
QPushButton* pdfButton(QTableView* t, int row)
{
    QWidget* cell = cellWidget(t, row, 5);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

} // namespace

class TstCashCountRegister : public QObject
{
    Q_OBJECT

private slots:
    // The variance is counted less expected. Its status turns at half a unit, while the amount is
    // printed to the cent either way.
    void summaryLine_data()
    {
        QTest::addColumn<double>("counted");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing expected, nothing counted")
            << 0.0 << 0.0 << summaryOf("0.00", "0.00", "BALANCED", "0.00");
        // 0.49 short is still balanced, though the line goes on to show -0.49.
        QTest::newRow("49 cents short") << 1000.0 << 1000.49 << summaryOf("1,000.00", "1,000.49", "BALANCED", "-0.49");
        // Exactly 0.50 already counts as short; the next row is the same edge on the other side.
        QTest::newRow("50 cents short") << 1000.0 << 1000.5 << summaryOf("1,000.00", "1,000.50", "SHORT", "-0.50");
        QTest::newRow("50 cents over") << 1000.5 << 1000.0 << summaryOf("1,000.50", "1,000.00", "OVER", "0.50");
        // The most one box accepts, 100,000 pieces, times 1000: a hundred million must print in
        // full with its separators.
        QTest::newRow("100,000 notes of 1000")
            << 100000000.0 << 0.0 << summaryOf("100,000,000.00", "0.00", "OVER", "100,000,000.00");
    }
    void summaryLine()
    {
        QFETCH(double, counted);
        QFETCH(double, expected);
        QTEST(shiftCashCountSummary(QStringLiteral("KES"), counted, expected), "text");
    }

    void recordThroughTheForm()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // With no sales yet, the float is the whole of the expected cash.
        setFloat(f, QStringLiteral("1000.50"));
        const bool opened = withCount(f, [&](QDialog* d) {
            CountForm form = countFormOf(d);
            QVERIFY(form.cashier && form.supervisor && form.summary && form.record);
            QCOMPARE(form.pieces.size(), 10);
            QCOMPARE(form.cashier->text(), f.store().activeOperatorDisplayName());
            QCOMPARE(form.pieces.front()->maximum(), 100000);
            // Nothing is counted on opening: 0 less 1,000.50.
            QCOMPARE(form.summary->text(), summaryOf("0.00", "1,000.50", "SHORT", "-1,000.50"));
            // One note of 1000 brings the count to 1,000.00 and leaves exactly half a unit
            // missing, the smallest shortage that is called SHORT.
            form.pieces[0]->setValue(1);
            QCOMPARE(form.summary->text(), summaryOf("1,000.00", "1,000.50", "SHORT", "-0.50"));
            form.record->click();
            QCOMPARE(toastTextsOn(d),
                     QStringList({QStringLiteral("Shift Cash Count Saved \u2014 CSH-CNT-0001"),
                                  QStringLiteral("SHORT \u00b7 KES 1,000.00")}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("CSH-CNT-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1),
                     f.store().activeOperatorDisplayName() + QStringLiteral(" \u2192 Shift Supervisor"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 1,000.00"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,000.50"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("SHORT (KES -0.50)"));
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#DC2626")));
            QVERIFY(pdfButton(t, 0));
            // Half a unit short is no warning.
            const QList<SecurityAuditEvent> events = f.store().getSecurityAuditLog(StaffFixture::kTenant, 20);
            // The log may hold other events as well, so the count's own is searched by type and
            // not taken by position.
            const auto event = std::find_if(events.cbegin(), events.cend(), [](const SecurityAuditEvent& e) {
                return e.event_type == QLatin1String("shift_cash_count");
            });
            // Must hold before the iterator is read on the next line.
            QVERIFY(event != events.cend());
            QCOMPARE(event->severity, QStringLiteral("info"));

            // A sale after the last piece change: not in the summary, but in the sheet recorded.
            QVERIFY(saveShopDocument(f.whole(), StaffFixture::kTenant, QStringLiteral("receipt"),
                                     QStringLiteral("Cash"), 300, QStringLiteral("2026-03-10T05:30:00.000Z")));
            // The summary is worked out again when a piece changes, not when a sale is saved, so
            // it still shows the old expected cash.
            QCOMPARE(form.summary->text(), summaryOf("1,000.00", "1,000.50", "SHORT", "-0.50"));
            form.record->click();
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("CSH-CNT-0002"));
            // 1,000.50 of float and the cash sale of 300. Recording reads the expected cash afresh
            // instead of taking it from the summary.
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,300.50"));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("CSH-CNT-0001"));
            // The pieces and names stay for another count.
            QCOMPARE(form.pieces[0]->value(), 1);
            QCOMPARE(form.supervisor->text(), QStringLiteral("Shift Supervisor"));

            // One 500 joins the 1000: 1,500 counted against 1,300.50 expected is 199.50 over.
            form.pieces[1]->setValue(1);
            form.record->click();
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("OVER (KES 199.50)"));
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#059669")));
        });
        // If the dialog never opened, none of the checks in the body ran; this line is what fails
        // then.
        QVERIFY(opened);
    }

    // A cash refund leaves the drawer: the expected cash is that much lower.
    void aCashRefundLowersTheExpectedCash()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // 1,000 of float less the refund of 200 is 800 expected, and with nothing counted the
        // whole 800 is missing.
        setFloat(f, QStringLiteral("1000"));
        QVERIFY(saveShopDocument(f.whole(), StaffFixture::kTenant, QStringLiteral("credit_note"),
                                 QStringLiteral("Cash"), 200, QStringLiteral("2026-03-10T05:30:00.000Z")));
        QVERIFY(withCount(f, [&](QDialog* d) {
            QCOMPARE(countFormOf(d).summary->text(), summaryOf("0.00", "800.00", "SHORT", "-800.00"));
        }));
    }

    // Recorded under one currency, the sheet keeps it after the shop's changes; its PDF prints
    // every value as typed.
    void handoverSheetReadBack()
    {
        StaffFixture f;
        QVERIFY(f.open());
        TenantConfig shop = f.store().tenantConfig();
        // The angle brackets and the ampersand would be lost or read as markup if the sheet's HTML
        // took the name unescaped.
        shop.name = QStringLiteral("Duka <Bora> & Co");
        QVERIFY(f.store().saveTenantConfig(shop));
        setFloat(f, QStringLiteral("2100"));
        QVERIFY(withCount(f, [&](QDialog* d) {
            CountForm form = countFormOf(d);
            // The outer spaces are gone in the register and on the sheet, and the inner characters
            // have to survive as typed.
            form.cashier->setText(QStringLiteral("  A&B <C>  "));
            // A name that looks like a place marker: filling the sheet's text one value after
            // another could replace the %5 with a later value.
            form.supervisor->setText(QStringLiteral("%5 Wanjiru"));
            // 2 x 1000, 1 x 50, 1 x 40 and 3 x 1 make 2,093; against the float of 2,100 that is 7
            // short.
            form.pieces[0]->setValue(2);
            form.pieces[4]->setValue(1);
            form.pieces[5]->setValue(1);
            form.pieces[9]->setValue(3);
            form.record->click();
        }));
        // Changed after the count is recorded, so the KES expected below can come only from the
        // record and not from the shop's present settings.
        shop.base_currency = QStringLiteral("UGX");
        QVERIFY(f.store().saveTenantConfig(shop));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("handover.pdf"));
        QString proposed;
        // Catches the file address the dialog opens after writing, so the test can check it and no
        // viewer starts. It has to exist before the button is clicked.
        RecordingUrlHandler opened({QStringLiteral("file")});
        QVERIFY(withCount(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("A&B <C> \u2192 %5 Wanjiru"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 2,093.00"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("SHORT (KES -7.00)"));
            // The answer is prepared before the click, because the click itself brings up the save
            // question.
            f.answerSave(path, &proposed);
            clearToastsOn(d);
            pdfButton(t, 0)->click();
            QCOMPARE(toastTextsOn(d), QStringList()); // no toast follows a written sheet
        }));
        // The title of the save question and the file name it offers, joined by a bar; the name is
        // built from the count's number.
        QCOMPARE(proposed,
                 QStringLiteral("Export Shift Handover Denomination Sheet PDF|CSH-CNT-0001_HandoverCount.pdf"));
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(opened.urls().first().toLocalFile(), path);
        // Keeps a copy for viewing when the output folder is named in the environment; a failed
        // copy does not fail the test.
        if (const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT"); !out.isEmpty() && QDir().mkpath(out))
            QFile::copy(path, QDir(out).filePath(QStringLiteral("handover_sheet.pdf")));
        const QString text = pdfLayoutText(path);
        // Looks for pieces of text, not for the layout. The 93.00 is the 50, the 40 and the three
        // ones together, and with the 2,000.00 in notes it makes the total of 2,093.00. On a miss
        // the message carries the wanted piece and the whole text.
        for (const char* line :
             {"Duka <Bora> & Co — SHIFT HANDOVER CASH DENOMINATION SHEET (CSH-CNT-0001)",
              "Cashier: A&B <C> · Verified By: %5 Wanjiru · Timestamp: 2026-03-10T06:00", "Subtotal (KES)",
              "1000 Notes", "2,000.00", "1+coins", "93.00", "PHYSICAL COUNTED TOTAL", "2,093.00", "2,100.00",
              "VARIANCE (SHORT)", "-7.00", "Cashier Sign: ____________________"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + u'\n' + text));
    }

    // A created-at of 16 characters or fewer is printed whole; a longer one to the minute.
    void handoverTimestamp_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("printed");
        // The closing tag is part of what is expected, so seconds left after the minute would fail
        // the match.
        QTest::newRow("with seconds") << "2026-03-10T06:15:42.123Z"
                                      << "Timestamp: 2026-03-10T06:15</p>";
        QTest::newRow("a date only") << "2026-03-10"
                                     << "Timestamp: 2026-03-10</p>";
        QTest::newRow("16 characters") << "2026-03-10T06:15"
                                       << "Timestamp: 2026-03-10T06:15</p>";
    }
    void handoverTimestamp()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, printed);
        // The sheet is built straight from a record in memory; everything but the time keeps its
        // default.
        ShiftCashDenominationCount c;
        c.created_at = createdAt;
        const QString html = StaffPayDocuments::handoverSheetHtml(c, QStringLiteral("Duka"));
        QVERIFY2(html.contains(printed), qPrintable(html));
    }

    // A path that cannot be written: "File not saved" with the path, nothing opened, what was there kept.
    void handoverToAnUnwritablePath()
    {
        StaffFixture f;
        QVERIFY(f.open());
        ShiftCashDenominationCount c;
        // An empty count is enough: it gives the register one row, and with it a PDF button.
        QVERIFY(f.store().recordShiftCashDenominationCount(StaffFixture::kTenant, c));
        QTemporaryDir dir;
        // A plain file stands where the path needs a folder, so writing below it fails whatever
        // rights the user running the test has.
        QFile notAFolder(dir.filePath(QStringLiteral("locked")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.write("earlier file");
        // Closed before the attempt, so its bytes are on disk and can be compared afterwards.
        notAFolder.close();
        const QString path = dir.filePath(QStringLiteral("locked/sheet.pdf"));
        RecordingUrlHandler opened({QStringLiteral("file")});
        // Declared outside the body because the toasts are read while the dialog is open and
        // judged after it has closed.
        QStringList toasts;
        QVERIFY(withCount(f, [&](QDialog* d) {
            f.answerSave(path);
            clearToastsOn(d);
            pdfButton(registerTable(d), 0)->click();
            toasts = toastTextsOn(d);
        }));
        QCOMPARE(toasts.value(0), QStringLiteral("File not saved"));
        QVERIFY2(toasts.value(1).startsWith(dir.filePath(QStringLiteral("locked/"))), qPrintable(toasts.join(u'|')));
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(notAFolder.open(QIODevice::ReadOnly));
        QCOMPARE(notAFolder.readAll(), QByteArray("earlier file"));
    }

    void lookAtItAsAUserWould_data() { addRegisterSizes(QStringLiteral("cash_count_register")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        StaffFixture f;
        QVERIFY(f.open());
        // Against this float the first count below matches, 12 x 1000 + 500 = 12,500, and the
        // last, 13 x 1000, is 500 over, so the pictures show different outcomes.
        setFloat(f, QStringLiteral("12500"));
        const struct
        {
            const char* cashier;
            int n1000, n500, n100, c1;
        } counts[] = {
            {"Achieng Odhiambo", 12, 1, 0, 0}, {"Brian Otieno", 12, 0, 4, 50}, {"Chebet Kiprono", 13, 0, 0, 0}};
        for (const auto& k : counts) {
            ShiftCashDenominationCount c;
            c.cashier_name = QString::fromUtf8(k.cashier);
            c.supervisor_name = QStringLiteral("Shift Supervisor");
            c.n1000 = k.n1000;
            c.n500 = k.n500;
            c.n100 = k.n100;
            c.c1 = k.c1;
            QVERIFY(f.store().recordShiftCashDenominationCount(StaffFixture::kTenant, c));
        }
        QVERIFY(withCount(f, [&](QDialog* d) {
            // 12,000 counted against 12,500, so the summary line is looked at with long figures
            // and a shortage.
            countFormOf(d).pieces[0]->setValue(12);
            lookAtRegister(d, size, file);
        }));
    }

    void attendanceRight_data() { addPayrollRightRows(); }
    void attendanceRight()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        StaffFixture f;
        QVERIFY(f.open());
        // The shared check asks for the write button afresh in the open dialog, so the form is
        // searched there and no pointer outlives it.
        checkRegisterRight(f, QStringLiteral("staff.attendance"), level, opens, writes, kCountTitle,
                           &StaffPage::openShiftCashCountDialog, [](QDialog* d) { return countFormOf(d).record; });
        // One count at full access, from the click that checkRegisterRight makes; below it the
        // refused click must leave nothing stored. This runs even after a failed check in the
        // helper, which returns only from itself.
        QCOMPARE(f.store().getShiftCashCounts(StaffFixture::kTenant).size(), std::size_t(writes ? 1 : 0));
    }
};

ZUVENIKA_TEST_MAIN(TstCashCountRegister)
#include "tst_cashcountregister.moc"
