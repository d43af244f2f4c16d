// The installer's page: the directory it hands back (trimmed), its three choices as ticked, and
// "Install" refused without a directory.
#include "DialogButtons.h"
#include "TestRegistry.h"

#include "dialogs/InstallerWizardDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Builds the wizard with a proposed directory, edits its field and check boxes as a user would,
// presses its buttons and compares the accessors with what was entered. One slot covers accepted
// input row by row; the other covers a blank directory, where the page must stay open with a
// message until it is cancelled.
class TstInstallerWizard : public QObject
{
    Q_OBJECT

private slots:
    void choicesAsTicked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<bool>>("ticked"); // shortcut, file type, launch
        // An empty typed value leaves the proposed directory in the field.
        QTest::newRow("as proposed") << QString() << QList<bool>{true, true, true};
        QTest::newRow("typed with blanks, no file type")
            << "   /opt/zuvenika rovez  " << QList<bool>{true, false, true};
        QTest::newRow("none ticked") << "/srv/pos" << QList<bool>{false, false, false};
    }
    void choicesAsTicked()
    {
        QFETCH(QString, typed);
        QFETCH(QList<bool>, ticked);
        // The proposal has blanks at both ends, so trimming is checked on the value passed in as
        // well as on a typed one.
        InstallerWizardDialog d(QStringLiteral("  /home/amina/.local/lib/zuvenika-rovez "));
        // The boxes are used by position: their order must be shortcut, file type, launch, as in
        // the ticked list.
        const QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 3);
        for (QCheckBox* box : boxes)
            QVERIFY2(box->isChecked(), qPrintable(box->text())); // all ticked at first
        QCOMPARE(d.installDirectory(), QStringLiteral("/home/amina/.local/lib/zuvenika-rovez"));
        if (!typed.isEmpty())
            d.findChild<QLineEdit*>(QStringLiteral("InstallDirectory"))->setText(typed);
        for (int i = 0; i < 3; ++i)
            boxes[i]->setChecked(ticked[i]);
        buttonTitled(&d, "Install")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.installDirectory(),
                 typed.isEmpty() ? QStringLiteral("/home/amina/.local/lib/zuvenika-rovez") : typed.trimmed());
        QCOMPARE(d.createDesktopShortcut(), ticked[0]);
        QCOMPARE(d.registerBackupFileType(), ticked[1]);
        QCOMPARE(d.launchAfterInstall(), ticked[2]);
    }

    void installNeedsADirectory()
    {
        InstallerWizardDialog d(QStringLiteral("/opt/zuvenika"));
        d.show();
        // Three blanks trim to nothing and so count as no directory.
        d.findChild<QLineEdit*>(QStringLiteral("InstallDirectory"))->setText(QStringLiteral("   "));
        buttonTitled(&d, "Install")->click();
        QVERIFY(d.isVisible());
        // A dialog that has not finished also reports Rejected, so it is the visibility check
        // above that proves it stayed open.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Only visible labels count, since a message in a hidden label would tell the user
        // nothing.
        bool told = false;
        for (QLabel* l : d.findChildren<QLabel*>())
            told |= l->isVisible() && l->text() == QLatin1String("Enter the folder to install into.");
        QVERIFY(told);
        buttonTitled(&d, "Cancel")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

ZUVENIKA_TEST_MAIN(TstInstallerWizard)
#include "tst_installerwizard.moc"
