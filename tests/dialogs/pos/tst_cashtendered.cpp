// The cash tendered dialog: its suggested notes, the pre-filled amount, the change banner in both
// states (with the half-cent edge), Enter only while the cash covers the due, the quick notes, the
// modal run's outputs and the dialog as a cashier sees it.
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "ModalDriver.h"

#include "dialogs/pos/CashTenderedDialog.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the cash dialog through its child widgets, found mostly by object name, and through its
// static prompt. The small helpers read the banner and find the buttons, and the data-driven tests
// compare what they return with hand-worked figures. Because the lookups go by name, caption or
// child order, renaming or reordering widgets in the dialog breaks these tests even when its
// behaviour is unchanged.
struct CashBanner
{
    QString title, amount, detail;
};

// The labels are told apart only by the order in which findChildren returns them, so title, amount
// and detail must stay the banner's first three labels. The frame and the labels must exist, as
// nothing here checks for null.
CashBanner bannerOf(const CashTenderedDialog& d)
{
    const auto* frame = d.findChild<QFrame*>("CashChangeBanner");
    const QList<QLabel*> labels = frame->findChildren<QLabel*>();
    return {labels.value(0)->text(), labels.value(1)->text(), labels.value(2)->text()};
}

QPushButton* confirmOf(const CashTenderedDialog& d)
{
    return d.findChild<QPushButton*>("AccentBtn");
}

// Found by its caption, unlike the other buttons; null when no button reads exactly "Cancel".
QPushButton* cancelOf(const CashTenderedDialog& d)
{
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("Cancel"))
            return b;
    }
    return nullptr;
}

// The order is that of the dialog's children, which suggestedNotes() checks against the list of
// notes, so an index here is also an index into that list.
QList<QPushButton*> notesOf(const CashTenderedDialog& d)
{
    return d.findChildren<QPushButton*>("CashQuickNote");
}


} // namespace

class TstCashTendered : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the icon font is set up before any dialog is built.
    void initTestCase() { IconFont::init(); }

    // For 1,230 the notes are the next multiples of 50, 100, 200, 500 and 1,000: 1,250, 1,300,
    // 1,400, 1,500 and 2,000. When too few lie above the due, fillers take the free places, and
    // the expected lists tie a filler's size to its place: places two to six add 100, 200, 500,
    // 1,000 and 2,000. So 9,999.60 has 10,000 in place two and 9,999.60 + 200 in place three,
    // labelled KES 10,200 but worth 10,199.60.
    void suggestedNotes_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("1,230: the list is full before 5,000")
            << 1230.0
            << QStringList{"Exact (1,230.00)", "KES 1,250", "KES 1,300", "KES 1,400", "KES 1,500", "KES 2,000"}
            << QList<double>{1230, 1250, 1300, 1400, 1500, 2000};
        QTest::newRow("20,000: no note above it, filled up")
            << 20000.0
            << QStringList{"Exact (20,000.00)", "KES 20,100", "KES 20,200", "KES 20,500", "KES 21,000", "KES 22,000"}
            << QList<double>{20000, 20100, 20200, 20500, 21000, 22000};
        QTest::newRow("1,000: 2,000 from a note and again as a filler")
            << 1000.0
            << QStringList{"Exact (1,000.00)", "KES 2,000", "KES 5,000", "KES 10,000", "KES 2,000", "KES 3,000"}
            << QList<double>{1000, 2000, 5000, 10000, 2000, 3000};
        QTest::newRow("9,999.60: repeats of 10,000 left out, fillers keep their cents")
            << 9999.6
            << QStringList{"Exact (9,999.60)", "KES 10,000", "KES 10,200", "KES 10,500", "KES 11,000", "KES 12,000"}
            << QList<double>{9999.6, 10000, 10199.6, 10499.6, 10999.6, 11999.6};
    }
    void suggestedNotes()
    {
        QFETCH(double, due);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        const QList<CashTenderedDialog::Note> notes = CashTenderedDialog::suggestedNotes(due, "KES");
        QStringList gotLabels;
        for (const auto& n : notes)
            gotLabels << n.label;
        // Comparing the labels first also fixes the count: on a mismatch the test stops here, so
        // the loop below cannot index past the end of values.
        QCOMPARE(gotLabels, labels);
        // A tolerance is used because sums such as 9,999.6 + 200 need not be exact in binary.
        for (int i = 0; i < notes.size(); ++i)
            QVERIFY2(qAbs(notes[i].value - values[i]) < 1e-9, qPrintable(QString::number(notes[i].value)));

        // On the dialog: three a row, in list order.
        CashTenderedDialog d(due, "KES", false, QString());
        const QList<QPushButton*> buttons = notesOf(d);
        QCOMPARE(buttons.size(), 6);
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->text(), labels[i]);
        d.show();
        // Positions mean something only once the layout has run, so the rows are checked after the
        // window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(buttons[1]->y(), buttons[0]->y());
        QVERIFY(buttons[1]->x() > buttons[0]->x() && buttons[2]->x() > buttons[1]->x());
        QVERIFY(buttons[3]->y() > buttons[0]->y());
        QCOMPARE(buttons[3]->x(), buttons[0]->x());
    }

    // The half cent decides between paid and short. With 100 in cash, a due of 100.004 leaves
    // 0.004 and counts as paid, while 100.006 leaves 0.006, which is short and is printed as 0.01.
    // An empty, unreadable or near-zero field starts at the due itself, so those rows are paid
    // with no change.
    void prefillAndBanner_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("cashField");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("canConfirm");
        const QString paid = "CHANGE / BALANCE TO GIVE BACK TO CUSTOMER";
        const QString shortTitle = QString::fromUtf8("INSUFFICIENT CASH \u2014 AMOUNT STILL OWED BY CUSTOMER");
        const QString exact = QString::fromUtf8("Exact cash amount received \u2014 no change required.");
        QTest::newRow("empty field starts at the due")
            << 1234.56 << "" << 1234.56 << paid << "KES 0.00" << exact << true;
        QTest::newRow("2,000 typed with a comma")
            << 1234.56 << "2,000" << 2000.0 << paid << "KES 765.44" << "Hand back KES 765.44 in change to the customer."
            << true;
        QTest::newRow("unreadable field") << 80.0 << "abc" << 80.0 << paid << "KES 0.00" << exact << true;
        QTest::newRow("field below the threshold") << 80.0 << "0.001" << 80.0 << paid << "KES 0.00" << exact << true;
        QTest::newRow("0.004 below still paid") << 100.004 << "100" << 100.0 << paid << "KES 0.00" << exact << true;
        QTest::newRow("0.006 below is short")
            << 100.006 << "100" << 100.0 << shortTitle << "- KES 0.01"
            << "Customer is short by KES 0.01. Enter at least KES 100.01 to complete cash sale." << false;
        QTest::newRow("short")
            << 1234.56 << "1,000" << 1000.0 << shortTitle << "- KES 234.56"
            << "Customer is short by KES 234.56. Enter at least KES 1,234.56 to complete cash sale." << false;
    }
    void prefillAndBanner()
    {
        QFETCH(double, due);
        QFETCH(QString, cashField);
        QFETCH(double, start);
        QFETCH(bool, canConfirm);
        CashTenderedDialog d(due, "KES", false, cashField);
        QCOMPARE(d.findChild<QDoubleSpinBox*>("CashTenderedAmount")->value(), start);
        const CashBanner b = bannerOf(d);
        // QTEST compares with the current row's column of that name, which is why these three
        // columns are not fetched above.
        QTEST(b.title, "title");
        QTEST(b.amount, "amount");
        QTEST(b.detail, "detail");
        QCOMPARE(confirmOf(d)->isEnabled(), canConfirm);
        QCOMPARE(d.covers(), canConfirm);
        // Holds for the short rows too: 1,000 against 1,234.56 would subtract to -234.56, but the
        // shortfall belongs in the banner and must not come out as negative change.
        QVERIFY(d.change() >= 0);
    }

    // One dialog is taken from short to covered, so the banner, its colour and the button must all
    // update on a value change and not just at construction. Against 730, 500 is short by 230 and
    // 1,000 gives back 270.
    void bannerFollowsTheAmount()
    {
        CashTenderedDialog d(730, "UGX", true, QString());
        auto* spin = d.findChild<QDoubleSpinBox*>("CashTenderedAmount");
        QCOMPARE(spin->prefix(), QStringLiteral("UGX "));
        // The doubled ampersand is Qt's escape for a literal one; a single one would mark a
        // shortcut letter. text() returns the caption with the escape still in it.
        QCOMPARE(confirmOf(d)->text(), QStringLiteral("  Confirm Cash && Print Receipt (Enter)"));
        spin->setValue(500);
        QCOMPARE(bannerOf(d).amount, QStringLiteral("- UGX 230.00"));
        QVERIFY(!confirmOf(d)->isEnabled());
        QVERIFY(d.findChild<QFrame*>("CashChangeBanner")->styleSheet().contains("#EF4444"));
        spin->setValue(1000);
        QCOMPARE(bannerOf(d).amount, QStringLiteral("UGX 270.00"));
        QCOMPARE(bannerOf(d).detail, QStringLiteral("Hand back UGX 270.00 in change to the customer."));
        QVERIFY(confirmOf(d)->isEnabled());
        QVERIFY(d.findChild<QFrame*>("CashChangeBanner")->styleSheet().contains("#10B981"));
        QCOMPARE(d.change(), 270.0);
    }

    void typingReplacesTheAmountAndEnterConfirms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("enough") << "1500" << true;
        QTest::newRow("short: Enter does nothing") << "1000" << false;
    }
    void typingReplacesTheAmountAndEnterConfirms()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        CashTenderedDialog d(1230, "KES", false, QString());
        QCOMPARE(confirmOf(d)->text(), QStringLiteral("  Confirm Cash && Complete Sale (Enter)"));
        QVERIFY(confirmOf(d)->isDefault());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* spin = d.findChild<QDoubleSpinBox*>("CashTenderedAmount");
        // Focus may arrive a little after the window is exposed, so this waits for it. The typed
        // digits replace the pre-filled 1,230.00 only if that text is selected; otherwise they
        // would be mixed into it and the value check below would fail.
        QTRY_COMPARE(d.focusWidget(), static_cast<QWidget*>(spin));
        QTest::keyClicks(spin, typed);
        QCOMPARE(spin->value(), typed.toDouble());
        // QDialog answers Enter by clicking its default button if that is enabled, so a disabled
        // confirm button leaves the dialog open.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(d.result() == QDialog::Accepted, accepted);
        // A fresh dialog's result already equals Rejected, so visibility is what shows that the
        // short row left it open rather than closing it.
        QCOMPARE(d.isVisible(), !accepted);
    }

    // More than ten times the due (a scan's digits, a slip of the keys) is asked about, naming both
    // figures; No keeps the dialog with the amount to mend, Yes takes it.
    void unlikelyAmountAsks_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("answer"); // empty: no question expected
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("accepted");
        // Ten times 208.80 is exactly 2,088.00, which must pass without a question; one cent more
        // is the first amount asked about.
        QTest::newRow("ten times: taken") << 2088.0 << "" << "" << true;
        QTest::newRow("a cent above: No keeps the dialog")
            << 2088.01 << "No" << "KES 2,088.01 tendered is more than ten times the KES 208.80 due. Take this amount?"
            << false;
        QTest::newRow("a scan's digits: Yes takes them")
            << 616123410.0 << "Yes"
            << "KES 616,123,410.00 tendered is more than ten times the KES 208.80 due. Take this amount?" << true;
    }
    void unlikelyAmountAsks()
    {
        QFETCH(double, amount);
        QFETCH(QString, answer);
        CashTenderedDialog d(208.8, "KES", false, QString());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.findChild<QDoubleSpinBox*>("CashTenderedAmount")->setValue(amount);
        QString asked;
        // Arranged before the click, since a modal question would hold click() until it is
        // answered.
        answerMessageBox(&d, "UnlikelyFigureQuestion", answer == "Yes" ? QMessageBox::Yes : QMessageBox::No,
                         [&asked](QMessageBox* box) { asked = box->text(); });
        confirmOf(d)->click();
        // The text stays empty unless the box appeared, so the first row also proves that no
        // question was asked.
        QTEST(asked, "question");
        QTEST(d.result() == QDialog::Accepted, "accepted");
        QTEST(!d.isVisible(), "accepted");
    }

    void quickNoteSetsTheAmount()
    {
        CashTenderedDialog d(1230, "KES", false, "1,230");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Index 4 in the list for 1,230 (exact, 1,250, 1,300, 1,400, 1,500).
        QPushButton* note = notesOf(d).at(4);
        QCOMPARE(note->text(), QStringLiteral("KES 1,500"));
        // A push button in a dialog is auto-default unless told otherwise, and would become the
        // default on taking focus; Enter would then press the note again instead of confirming.
        QVERIFY(!note->autoDefault());
        note->click();
        auto* spin = d.findChild<QDoubleSpinBox*>("CashTenderedAmount");
        QCOMPARE(spin->value(), 1500.0);
        // Focus goes back to the amount, so the cashier can type over the note or press Enter
        // straight away.
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(spin));
        QCOMPARE(bannerOf(d).amount, QStringLiteral("KES 270.00"));
    }

    void promptWritesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirm") << "confirm" << true;
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("closed") << "close" << false;
    }
    void promptWritesOnlyWhenConfirmed()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        QWidget page;
        // Set up before prompt(), which does not return until its dialog is finished. The amount
        // is changed in all four ways of leaving, so the cancelled rows show that an edited amount
        // is dropped.
        whenModalShows<CashTenderedDialog>([how](CashTenderedDialog* d) {
            d->findChild<QDoubleSpinBox*>("CashTenderedAmount")->setValue(2000);
            if (how == "confirm")
                confirmOf(*d)->click();
            else if (how == "cancel")
                cancelOf(*d)->click();
            else if (how == "escape")
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        });
        // No real result is -1, so finding it afterwards proves that prompt() left the output
        // alone. When confirmed, 2,000 - 1,234.56 gives 765.44.
        double tendered = -1, change = -1;
        QCOMPARE(CashTenderedDialog::prompt(&page, 1234.56, "KES", false, QString(), &tendered, &change), confirmed);
        QCOMPARE(tendered, confirmed ? 2000.0 : -1.0);
        QCOMPARE(change, confirmed ? 765.44 : -1.0);
        QVERIFY(page.findChildren<CashTenderedDialog*>().isEmpty()); // gone once the call returns
        // Either output may be left out.
        whenModalShows<CashTenderedDialog>([](CashTenderedDialog* d) { confirmOf(*d)->click(); });
        // An empty field starts at the due of 10, so the confirm button is enabled without setting
        // an amount.
        QVERIFY(CashTenderedDialog::prompt(&page, 10, "KES", false, QString(), nullptr, nullptr));
    }

    // As a cashier sees it; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void dialogAsShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("change") << "2,000";
        QTest::newRow("short") << "1,000";
    }
    void dialogAsShown()
    {
        QFETCH(QString, typed);
        Theme::apply(*qApp, false);
        CashTenderedDialog d(1234.56, "KES", true, typed);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        // On X11 the window is taken from the screen as really displayed; other platforms have the
        // widget draw itself into an image.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage shot = onScreen ? d.screen()->grabWindow(d.winId()).toImage() : d.grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(firstCutControl(&d), QString());
        // The banner is tinted green or red, not left in the dialog's own colour.
        const QFrame* banner = d.findChild<QFrame*>("CashChangeBanner");
        // One sample is taken at the banner's middle, 6 pixels below its top edge, mapped into the
        // dialog's coordinates; the other is 4 pixels in from the dialog's left edge at half
        // height. Moving the banner's contents up or the dialog's margins in could put either on
        // something else.
        const QColor tint = d.grab().toImage().pixelColor(banner->mapTo(&d, QPoint(banner->width() / 2, 6)));
        const QColor canvas = d.grab().toImage().pixelColor(4, d.height() / 2);
        QVERIFY(tint != canvas);
        // Comparing the two channels, not exact colours, lets the shade change as long as change
        // looks green and a shortfall red.
        QVERIFY(typed == "2,000" ? tint.green() > tint.red() : tint.red() > tint.green());
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            // The row's tag names the file, so the two rows do not overwrite each other, and tags
            // must stay usable as file names.
            QVERIFY(shot.save(out + QStringLiteral("/cash-tendered-%1.png").arg(QTest::currentDataTag())));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstCashTendered)
#include "tst_cashtendered.moc"
