// Each settings section as the owner and as a manager sees it, at the main window's default size
// and at 1366 x 768: nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "TestRegistry.h"
#include "SettingsFixture.h"
#include "ShotsOut.h"

#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstSettingsShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void sectionsShowWhole_data()
    {
        // Two roles times two sizes make four rows, named for example "owner 1360x860".
        QTest::addColumn<QString>("role");
        QTest::addColumn<QSize>("size");
        for (const QString& role : {QStringLiteral("owner"), QStringLiteral("manager")})
            for (const QSize size : {QSize(1360, 860), QSize(1366, 768)})
                QTest::addRow("%s %dx%d", qPrintable(role), size.width(), size.height()) << role << size;
    }
    void sectionsShowWhole()
    {
        QFETCH(QString, role);
        QFETCH(QSize, size);
        SettingsFixture f;
        QVERIFY(f.open());
        // The fixture starts with the owner signed in, so only other roles need the switch. It
        // comes before f.page() is first called here.
        if (role != QLatin1String("owner"))
            QVERIFY(f.operateAsRole(role));
        SettingsPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int s = 0; s < SettingsPage::SectionCount; ++s) {
            // A section hidden from the role is skipped, so the manager's rows cover only what a
            // manager can reach.
            if (!page.isSectionVisible(SettingsPage::Section(s)))
                continue;
            auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("SettingsSection_") + SettingsPage::featureKey(SettingsPage::Section(s)));
            QVERIFY(scroll);
            for (const bool bottom : {false, true}) {
                // Business has no case because it is handled just below. A new section needs a
                // case here, or the page would stay on the previous one while the file is named
                // after the new one.
                switch (s) {
                case SettingsPage::Modules: page.openModulesSection(); break;
                case SettingsPage::Integrations: page.openIntegrationsSection(); break;
                case SettingsPage::Fiscal: page.openFiscalSection(); break;
                case SettingsPage::Numbering: page.openNumberingSection(); break;
                case SettingsPage::Hardware: page.openHardwareSection(); break;
                case SettingsPage::Security: page.openSecuritySection(); break;
                default: break;
                }
                if (s == SettingsPage::Business) {
                    // No opener of its own: the segment is picked as a user would.
                    QMetaObject::invokeMethod(page.findChild<QWidget*>("SettingsSegments"), "setCurrentIndex",
                                              Q_ARG(int, 0));
                }
                QTest::qWait(260); // the section fades in
                // The maximum is read after the wait, once the section is on show and laid out;
                // read earlier, it could still be too small to reach the bottom.
                scroll->verticalScrollBar()->setValue(bottom ? scroll->verticalScrollBar()->maximum() : 0);
                QCoreApplication::processEvents();
                // Both helpers return an empty string when nothing is wrong. Comparing instead of
                // testing isEmpty() makes a failure print the text they returned.
                QCOMPARE(firstCutControl(&page), QString());
                QCOMPARE(firstColumnOutside(&page), QString()); // no table scrolls sideways
                // The first arg() call fills in role and key together; the later ones take the
                // lowest number left. A manager's lower shot ends in "_1366x768_bottom.png".
                const QString name = QStringLiteral("settings_%1_%2_%3x%4%5.png")
                                         .arg(role, SettingsPage::featureKey(SettingsPage::Section(s)))
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(bottom ? "_bottom" : "");
                QVERIFY(saveShotIfAsked(grabAsShown(&page), name));
            }
        }
    }

    // The fiscal list open as the screenshot mode opens it: more than seven entries, "KRA" first.
    void fiscalListOpens()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        SettingsPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.openFiscalSection();
        auto* profiles = f.find<QComboBox>("FiscalProfile");
        QVERIFY(profiles->count() > 7);
        QVERIFY(profiles->itemText(0).contains("KRA"));
        profiles->showPopup();
        // Gives the popup time to open and paint before the picture is taken.
        QTest::qWait(200);
        QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("settings_fiscal_list_open.png")));
        // Closed again so that the popup is not still open when the page is destroyed.
        profiles->hidePopup();
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsShots)
#include "tst_settingsshots.moc"
