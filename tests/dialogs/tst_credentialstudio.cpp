// The credential card studio: the theme it opens on, the eighteen themes and three kinds it
// offers, "Save Card" issuing the serial (and keeping what was changed elsewhere meanwhile),
// "Save as Default Theme", the card role's write right, and "Export PDF..." of the card.
#include "DialogButtons.h"
#include "GuidedShop.h"
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "core/CredentialCardRenderer.h"
#include "dialogs/CredentialStudioDialog.h"
#include "ui/widgets/SegmentedBar.h"
#include "store/VaultCore.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Copies the label's pixmap into a QImage because QImage compares by pixel content, while QPixmap
// has no equality operator. The theme and kind checks rest on that comparison. The dialog must
// hold a label named CardPreview.
QImage previewOf(const CredentialStudioDialog& d)
{
    return d.findChild<QLabel*>(QStringLiteral("CardPreview"))->pixmap().toImage();
}

} // namespace

// Each test opens a shop of its own and builds its dialog on it, so no setting or card carries
// over from one test to the next. Widgets are reached by object name and buttons by title;
// renaming either breaks the lookup here.
class TstCredentialStudio : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheStoredTheme_data()
    {
        QTest::addColumn<QString>("stored"); // "-": no setting
        QTest::addColumn<int>("theme");
        QTest::newRow("no setting") << "-" << 0;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("17, the last") << "17" << 17;
        // Blanks round the number are ignored: " 4 " opens theme 4.
        QTest::newRow("with blanks") << " 4 " << 4;
        QTest::newRow("abc") << "abc" << 0;
        // The last valid index is 17. A number past it falls back to 0 and is not clamped to 17.
        QTest::newRow("25, out of range") << "25" << 0;
        QTest::newRow("-1") << "-1" << 0;
        // 3.5 is neither cut to 3 nor rounded to 4; text that is no whole number gives theme 0.
        QTest::newRow("3.5, not whole") << "3.5" << 0;
    }
    void opensOnTheStoredTheme()
    {
        QFETCH(QString, stored);
        QFETCH(int, theme);
        GuidedShop s;
        QVERIFY(s.open());
        // The "-" row writes nothing, so it covers a missing setting. The others must be stored
        // before the dialog is built, as the theme is read back right after construction.
        if (stored != QLatin1String("-"))
            QVERIFY(s.db().setSecret(QStringLiteral("card_studio_default_theme"), stored));
        CredentialStudioDialog d(&s.whole(), s.member("Chebet Kiprono", "EMP-0003"), CredentialType::EventBadge);
        auto* picker = d.findChild<QComboBox*>(QStringLiteral("ThemePicker"));
        QVERIFY(picker);
        QCOMPARE(picker->count(), 18);
        QCOMPARE(picker->currentIndex(), theme);
        // The picker and the options are checked separately: a right index in the box does not
        // prove that the card is drawn with it.
        QCOMPARE(d.options().themeIndex, theme);
        QCOMPARE(int(d.options().type), int(CredentialType::EventBadge));
        QCOMPARE(d.findChild<SegmentedBar*>(QStringLiteral("CardKind"))->segmentCount(), 3);
    }

    // Each theme and each kind is a card of its own in the preview.
    void pickersChangeThePreview()
    {
        GuidedShop s;
        QVERIFY(s.open());
        CredentialStudioDialog d(&s.whole(), s.member("Chebet Kiprono", "EMP-0003"), CredentialType::StaffIdCard);
        const QImage first = previewOf(d);
        QVERIFY(!first.isNull());
        auto* picker = d.findChild<QComboBox*>(QStringLiteral("ThemePicker"));
        // setCurrentIndex sends the same change signal as a choice by hand, and options() is
        // expected to follow at once, with no event loop in between.
        picker->setCurrentIndex(9);
        QCOMPARE(d.options().themeIndex, 9);
        const QImage themed = previewOf(d);
        QVERIFY(themed != first);
        // The bar's segment index is the number of the CredentialType value, so the order of the
        // segments has to match the order of the enum.
        d.findChild<SegmentedBar*>(QStringLiteral("CardKind"))->setCurrentIndex(int(CredentialType::BusinessCard));
        QCOMPARE(int(d.options().type), int(CredentialType::BusinessCard));
        // Compared with the themed picture, not the first one: theme 9 still stands, so a
        // difference can come from the kind alone.
        QVERIFY(previewOf(d) != themed);
    }

    void saveCardIssuesTheSerial_data()
    {
        QTest::addColumn<bool>("stored"); // else a member the store has not seen yet
        QTest::newRow("stored member") << true;
        QTest::newRow("new member") << false;
    }
    void saveCardIssuesTheSerial()
    {
        QFETCH(bool, stored);
        GuidedShop s;
        QVERIFY(s.open());
        StaffMember m;
        if (stored) {
            m = s.member("Daudi Mwangi", "EMP-0004");
            // The studio opened on an older copy: the phone changed elsewhere stays.
            StaffMember newer = m;
            // This copy is stored while the dialog gets the older m. If the save wrote the
            // dialog's whole record back, the phone checked at the end would be lost.
            newer.phone = QStringLiteral("0722 111 222");
            QVERIFY(s.db().upsertStaffMember(newer, false));
        } else {
            // No tenant is set on the new member, yet the record is looked up under the shop's
            // tenant after the save.
            m.id = VaultCore::newUuid();
            m.name = QStringLiteral("Esther Njeri");
            m.employee_id = QStringLiteral("EMP-0005");
        }
        // Cleared in the copy handed to the dialog; the store is not written again before the
        // click.
        m.card_serial.clear();
        m.card_expiry_date.clear();
        CredentialStudioDialog d(&s.whole(), m, CredentialType::StaffIdCard);
        // The spy starts after the setup writes, so the count of 1 belongs to the click: issuing
        // the serial and storing the card must be announced as one change.
        QSignalSpy changed(&s.db(), &VaultCore::dataChanged);
        buttonTitled(&d, "Save Card")->click();
        QCOMPARE(changed.count(), 1);
        const StaffMember held = d.member();
        // The serial is "ZSN-", two digits, a dash and six upper-case hex digits: ZSN-26-A1B2C3
        // passes, the same in lower case does not.
        QVERIFY2(QRegularExpression(QStringLiteral("^ZSN-\\d{2}-[0-9A-F]{6}$")).match(held.card_serial).hasMatch(),
                 qPrintable(held.card_serial));
        StaffMember inStore;
        QVERIFY(s.db().findStaffMember(GuidedShop::kTenant, m.id, &inStore));
        QCOMPARE(inStore.card_serial, held.card_serial);
        QVERIFY(!inStore.card_expiry_date.isEmpty());
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("CardSerial"))->text(), held.card_serial);
        if (stored)
            QCOMPARE(inStore.phone, QStringLiteral("0722 111 222"));
        // value(0) gives an empty string when there is no toast, so a missing message fails the
        // comparison instead of stopping on a bad index.
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Card saved"));
    }

    void defaultThemeIsStored()
    {
        GuidedShop s;
        QVERIFY(s.open());
        CredentialStudioDialog d(&s.whole(), s.member("Faraji Hassan", "EMP-0006"), CredentialType::StaffIdCard);
        d.findChild<QComboBox*>(QStringLiteral("ThemePicker"))->setCurrentIndex(13);
        buttonTitled(&d, "Save as Default Theme")->click();
        QCOMPARE(s.db().getSecret(QStringLiteral("card_studio_default_theme")), QStringLiteral("13"));
        // A second dialog for another member shows that the theme belongs to the shop and not to
        // the member it was chosen for.
        CredentialStudioDialog next(&s.whole(), s.member("Grace Achieng", "EMP-0007"), CredentialType::StaffIdCard);
        QCOMPARE(next.options().themeIndex, 13);
    }

    // Without full access to the cards, both saves are refused where they run.
    void savesNeedTheCardsRight_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("view only") << 1;
        QTest::newRow("locked") << 0;
    }
    void savesNeedTheCardsRight()
    {
        QFETCH(int, level);
        GuidedShop s;
        QVERIFY(s.open());
        // The member is made before the operator changes, so the setup itself does not run under
        // the restricted role.
        const StaffMember m = s.member("Daudi Mwangi", "EMP-0004");
        // The levels for staff and the directory stay at 2 while the cards key is 1 or 0, so a
        // refusal can come from the cards key alone.
        QVERIFY(s.operateWith({{"staff", 2}, {"staff.directory", 2}, {"staff.cards", level}}));
        CredentialStudioDialog d(&s.whole(), m, CredentialType::StaffIdCard);
        d.findChild<QComboBox*>(QStringLiteral("ThemePicker"))->setCurrentIndex(3);
        QSignalSpy changed(&s.db(), &VaultCore::dataChanged);
        // Both buttons are clicked before anything is checked, so a count of 0 covers the two
        // saves together.
        buttonTitled(&d, "Save as Default Theme")->click();
        buttonTitled(&d, "Save Card")->click();
        QCOMPARE(changed.count(), 0);
        QVERIFY(s.db().getSecret(QStringLiteral("card_studio_default_theme")).isEmpty());
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Restricted"));
    }

    void exportsThisCardAsPdf()
    {
        GuidedShop s;
        QVERIFY(s.open());
        const StaffMember m = s.member("Chebet Kiprono", "EMP-0003");
        CredentialStudioDialog d(&s.whole(), m, CredentialType::BusinessCard);
        // The folder and the PDF in it are deleted when this goes out of scope, so the file has to
        // be read before the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath("chebet.pdf");
        QString title;
        // Must be set up before the click: the click does not return while the file dialog is
        // open, so the dialog has to be answered from inside. The title is kept and compared
        // afterwards, because a failed QCOMPARE in the lambda would leave the lambda and not the
        // test.
        whenModalShows<QFileDialog>([&](QFileDialog* ask) {
            title = ask->windowTitle();
            chooseFile(ask, path);
            // done() is protected in QFileDialog but public in QDialog. The cast makes the call
            // compile, and as done() is virtual the file dialog's own version still runs.
            static_cast<QDialog*>(ask)->done(QDialog::Accepted);
        });
        buttonTitled(&d, "Export PDF...")->click();
        QCOMPARE(title, QStringLiteral("Export Credential Card PDF"));
        QCOMPARE(pdfPages(path), 1);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Chebet Kiprono")) && text.contains(m.card_serial), qPrintable(text));
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Card PDF saved"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output must be included below it
// for the test to link.
ZUVENIKA_TEST_MAIN(TstCredentialStudio)
#include "tst_credentialstudio.moc"
