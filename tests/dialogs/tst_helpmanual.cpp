// The user guide: its ten chapters by title, the chapter it opens on (any index outside 0 to 9
// opens the first), moving between chapters, and a chapter's picture shown only when the
// resources hold it.
#include "ModalDriver.h"
#include "TestRegistry.h"

#include "dialogs/HelpManualChapters.h"
#include "dialogs/HelpManualDialog.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives HelpManualDialog through its static modal entry and through plain instances, and compares
// what the chapter list, the text view and the picture labels hold with what is expected. The
// data-driven slot reads the dialog from a callback while the modal call is running, so it copies
// what it sees into locals and checks them after the dialog has closed. The other slots build the
// dialog themselves and find its widgets by object name or button text, so a change to either
// breaks them.
class TstHelpManual : public QObject
{
    Q_OBJECT

private slots:
    void opensOnItsChapter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << 0 << "1. Getting Started & Navigation";
        QTest::newRow("2") << 2 << 2 << "3. M-Pesa STK & M-Pesa Manual";
        QTest::newRow("9") << 9 << 9 << "10. Security, Backups, Reset & Shortcuts";
        QTest::newRow("12 opens 0") << 12 << 0 << "1. Getting Started & Navigation";
        QTest::newRow("-1 opens 0") << -1 << 0 << "1. Getting Started & Navigation";
    }
    // Through the static call the window makes, run modally.
    void opensOnItsChapter()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        QFETCH(QString, title);
        // Starts at -1, which is no chapter, so a callback that never ran fails the first
        // comparison instead of passing for chapter 0.
        int seenChapter = -1;
        QString seenTitle;
        QString seenText;
        // Armed before open(), because the modal call returns only after this callback has
        // accepted the dialog.
        whenModalShows<HelpManualDialog>([&](HelpManualDialog* d) {
            seenChapter = d->currentChapter();
            seenTitle = d->findChild<QListWidget*>(QStringLiteral("HelpChapters"))->currentItem()->text();
            seenText = d->findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
            d->accept();
        });
        QWidget over;
        HelpManualDialog::open(&over, index);
        QCOMPARE(seenChapter, shown);
        QCOMPARE(seenTitle, title);
        // Only the first 40 characters of the chapter's first paragraph are looked for, so
        // headings or later text around them do not matter.
        QVERIFY(seenText.contains(HelpManualChapters::chapter(shown).paragraphs.first().left(40)));
    }

    void tenChaptersInOrder()
    {
        const QStringList titles{"1. Getting Started & Navigation", "2. Point of Sale & Checkout",
                                 "3. M-Pesa STK & M-Pesa Manual",   "4. Inventory & Manufacturing",
                                 "5. Documents & Invoicing",        "6. Accounting & Reports",
                                 "7. Customers, CRM & SMS",         "8. Team, Roles & Payroll",
                                 "9. Hardware, Sync & IoT",         "10. Security, Backups, Reset & Shortcuts"};
        HelpManualDialog d(nullptr, 0);
        auto* list = d.findChild<QListWidget*>(QStringLiteral("HelpChapters"));
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // Compared as one list, so a missing, extra or reordered chapter fails here.
        QCOMPARE(listed, titles);
        // The pictures carry the names the help-image capture mode writes, without "raw_".
        QCOMPARE(HelpManualDialog::imagePath(0), QStringLiteral(":/help/01_getting_started.png"));
        QCOMPARE(HelpManualDialog::imagePath(9), QStringLiteral(":/help/10_security_backup_reset.png"));
    }

    void movesBetweenChapters()
    {
        // Opens on the last chapter but one: the first Next reaches 9 and the second tests the
        // upper end.
        HelpManualDialog d(nullptr, 8);
        QPushButton* next = nullptr;
        QPushButton* previous = nullptr;
        // The text is trimmed before comparing, so padding in the button titles does not matter. A
        // pointer left null stops the test before any click.
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            if (b->text().trimmed() == QLatin1String("Next"))
                next = b;
            if (b->text().trimmed() == QLatin1String("Previous"))
                previous = b;
        }
        QVERIFY(next && previous);
        next->click();
        QCOMPARE(d.currentChapter(), 9);
        next->click(); // the last stays the last
        QCOMPARE(d.currentChapter(), 9);
        // Picking a row changes the chapter just as the buttons do. From row 0 Previous has
        // nowhere to go and must stay at 0.
        d.findChild<QListWidget*>(QStringLiteral("HelpChapters"))->setCurrentRow(0);
        QCOMPARE(d.currentChapter(), 0);
        previous->click();
        QCOMPARE(d.currentChapter(), 0);
        // Shows that the text view followed the move back to chapter 0, not only the index.
        QCOMPARE(d.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText().contains("Ctrl+K"), true);
    }

    // This build's resources hold no pictures yet: no empty frame stands in for one.
    void noPictureWithoutTheResource()
    {
        QVERIFY(!QFile::exists(HelpManualDialog::imagePath(0)));
        HelpManualDialog d(nullptr, 0);
        d.show();
        for (QLabel* l : d.findChildren<QLabel*>())
            QVERIFY(!l->isVisible() || l->pixmap().isNull() || l->pixmap().width() < 60); // the header badge only
    }
};

ZUVENIKA_TEST_MAIN(TstHelpManual)
#include "tst_helpmanual.moc"
