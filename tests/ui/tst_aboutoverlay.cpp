// The about overlay: sections, size, dismissal, the legal PDF export and its toasts.
#include "OutputReaders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/legal/LegalDocuments.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>

using namespace zuvenika;
using zuvenika::test::pdfText;

// Lets Section travel through a test's data table, where addColumn and QFETCH pass values by their
// meta type. The macro specialises a Qt template, so it stands outside any namespace and ahead of
// the first table that uses the type.
Q_DECLARE_METATYPE(AboutOverlay::Section)

namespace {

// The text must match whole, leading spaces included, as in "  Done". isVisibleTo leaves out
// buttons on pages that are hidden inside root, so a button with the same text on another tab is
// not taken. Null when nothing matches, and the tests click the result straight away.
QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisibleTo(root))
            return b;
    return nullptr;
}

// Tests look for texts and buttons in this page rather than in the whole overlay, so that a match
// on another tab cannot pass for one on the open tab. Null when the overlay has no stack.
QWidget* shownPage(AboutOverlay* overlay)
{
    auto* stack = overlay->findChild<SmoothStackedWidget*>();
    return stack ? stack->currentWidget() : nullptr;
}

// Title and detail of the toast on the window, or empty texts when none is shown.
QStringList toastTexts(QWidget* window)
{
    // The return inside the loop means that the first card found is the one read, even if several
    // are up. Texts come in the order findChildren gives the labels, and the tests count on the
    // title being first.
    for (QFrame* f : window->findChildren<QFrame*>("FloatingToastCard")) {
        QStringList texts;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        return texts;
    }
    return {};
}

} // namespace

class TestAboutOverlay : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void opensOnEachSection_data();
    void opensOnEachSection();
    void cardSize_data();
    void cardSize();
    void oneOverlayPerWindow();
    void dismissals_data();
    void dismissals();
    void followsHostResize();
    void savesLegalPdf_data();
    void savesLegalPdf();
    void failedSaveWarnsInsteadOfSuccess();
    void cancelledSaveShowsNothing();
    void checkForUpdatesOnlyFromMainWindow();
};

// QtTest runs this after every data row, also after a failed one. The prompt, the update handler
// and the dark flag are static and would reach the next test; the lambdas also hold references to
// locals of the test that set them, and those are gone by now.
void TestAboutOverlay::cleanup()
{
    AboutOverlay::setSavePathPrompt({});
    AboutOverlay::setUpdateCheckHandler(nullptr, {});
    Theme::darkMode_ = false;
}

void TestAboutOverlay::opensOnEachSection_data()
{
    QTest::addColumn<AboutOverlay::Section>("section");
    QTest::addColumn<QString>("tab");
    // Legal pages are recognised by the title of their own document, so a page filled with another
    // document's text fails its row.
    QTest::addColumn<QString>("marker"); // a text only that page shows
    QTest::addColumn<QSize>("host");
    const QSize usual(1280, 800);
    QTest::newRow("about") << AboutOverlay::Section::AboutSupport << "About & Support" << "ENGINEERED & MAINTAINED BY"
                           << usual;
    QTest::newRow("about 1366x768") << AboutOverlay::Section::AboutSupport << "About & Support"
                                    << "ENGINEERED & MAINTAINED BY" << QSize(1366, 768);
    QTest::newRow("terms") << AboutOverlay::Section::Terms << "Terms" << LegalDocuments::terms().title << usual;
    QTest::newRow("privacy") << AboutOverlay::Section::Privacy << "Privacy" << LegalDocuments::privacy().title
                             << usual;
    QTest::newRow("disclaimer") << AboutOverlay::Section::Disclaimer << "Disclaimer"
                                << LegalDocuments::disclaimer().title << usual;
}

void TestAboutOverlay::opensOnEachSection()
{
    QFETCH(AboutOverlay::Section, section);
    QFETCH(QString, tab);
    QFETCH(QString, marker);
    QFETCH(QSize, host);
    QWidget window;
    window.resize(host);
    window.show();
    AboutOverlay* overlay = AboutOverlay::showOn(&window, section);
    QVERIFY(overlay);
    auto* bar = overlay->findChild<SegmentedBar*>();
    auto* stack = overlay->findChild<SmoothStackedWidget*>();
    QVERIFY(bar && stack);
    QCOMPARE(bar->segmentCount(), 4);
    // The number of a Section doubles as the index of its tab and of its page. Whoever reorders
    // the tabs must reorder the enum and the pages with them, or this and the two comparisons
    // below fail.
    QCOMPARE(bar->currentIndex(), int(section));
    QCOMPARE(bar->segmentLabel(bar->currentIndex()), tab);
    // Shown at once, without the fade.
    QCOMPARE(stack->currentIndex(), int(section));
    QVERIFY(!stack->isFading());
    QWidget* page = shownPage(overlay);
    // A label has to equal the marker, while a text browser need only contain it, since a legal
    // page holds the title within a longer text.
    bool found = false;
    for (QLabel* l : page->findChildren<QLabel*>())
        found = found || l->text() == marker;
    for (QTextBrowser* b : page->findChildren<QTextBrowser*>())
        found = found || b->toPlainText().contains(marker);
    QVERIFY2(found, qPrintable(marker));
    // Every page shows its texts whole: the support addresses, a legal page's reference line
    // beside its save button.
    QCOMPARE(test::firstCutControl(page), QString());
    QCOMPARE(overlay->geometry(), window.rect());
    // The overlay fades in and then drops its opacity effect.
    QVERIFY(overlay->graphicsEffect());
    // Waiting here also serves the screenshot below: it is taken once the fade is over, not half
    // transparent.
    QTRY_VERIFY(!overlay->graphicsEffect());
    // The file name uses the row's tag up to its first space, and the host size keeps the names
    // apart: the rows "about" and "about 1366x768" give about_1280x800.png and about_1366x768.png.
    QVERIFY(test::saveShotIfAsked(test::grabAsShown(&window),
                                  QStringLiteral("about_%1_%2x%3.png")
                                      .arg(QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0))
                                      .arg(host.width())
                                      .arg(host.height())));

    // Changing tabs afterwards fades the new page in.
    const int other = (int(section) + 1) % 4;
    bar->setCurrentIndex(other);
    // The index names the new page as soon as the fade begins, so code that asks for the current
    // page need not wait for the fade's end.
    QCOMPARE(stack->currentIndex(), other);
    QVERIFY(stack->isFading());
    QTRY_VERIFY(!stack->isFading());
}

void TestAboutOverlay::cardSize_data()
{
    QTest::addColumn<QSize>("host");
    QTest::addColumn<QSize>("card");
    // These rows hold both ends and the middle: a roomy host gives 790x680, a small one 620x560,
    // and 800x700 a card between the two in width and in height.
    QTest::newRow("1280x800") << QSize(1280, 800) << QSize(790, 680);
    QTest::newRow("700x600") << QSize(700, 600) << QSize(620, 560);
    QTest::newRow("800x700") << QSize(800, 700) << QSize(704, 628);
    QTest::newRow("no host") << QSize() << QSize(760, 650);
}

void TestAboutOverlay::cardSize()
{
    QFETCH(QSize, host);
    QFETCH(QSize, card);
    // A default QSize is -1 by -1 and so not valid, which marks the row without a host. That
    // overlay is built directly, because showOn returns null when it gets no widget.
    if (!host.isValid()) {
        AboutOverlay overlay(nullptr, AboutOverlay::Section::AboutSupport);
        QCOMPARE(overlay.cardFrame()->size(), card);
        return;
    }
    QWidget window;
    // The window is resized but never shown, so the card must have its size when showOn returns,
    // without help from a later show or resize.
    window.resize(host);
    AboutOverlay* overlay = AboutOverlay::showOn(&window, AboutOverlay::Section::Terms);
    QCOMPARE(overlay->cardFrame()->size(), card);
    QCOMPARE(overlay->cardFrame()->objectName(), QString("ModalCard"));
}

void TestAboutOverlay::oneOverlayPerWindow()
{
    QVERIFY(!AboutOverlay::showOn(nullptr, AboutOverlay::Section::Terms));
    QWidget window;
    window.resize(900, 700);
    auto* inner = new QWidget(&window);
    window.show();
    // QPointer turns null when its object is deleted. The test can therefore see the first overlay
    // go without touching freed memory.
    QPointer<AboutOverlay> first = AboutOverlay::showOn(&window, AboutOverlay::Section::Terms);
    // Opened again from a child widget: lands on the same window and replaces the first.
    QPointer<AboutOverlay> second = AboutOverlay::showOn(inner, AboutOverlay::Section::Privacy);
    QCOMPARE(second->parentWidget(), &window);
    // The replaced overlay may be deleted only once events run, so its end is awaited before the
    // overlays are counted. Counted at once, both could still be children of the window.
    QTRY_VERIFY(!first);
    QCOMPARE(window.findChildren<AboutOverlay*>().size(), 1);
    QVERIFY(second);
}

void TestAboutOverlay::dismissals_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("close button") << "close" << true;
    QTest::newRow("Done") << "done" << true;
    QTest::newRow("click outside the card") << "outside" << true;
    QTest::newRow("click inside the card") << "inside" << false;
    QTest::newRow("other key") << "key" << false;
}

void TestAboutOverlay::dismissals()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    QWidget window;
    window.resize(1280, 800);
    window.show();
    // A dismissed overlay deletes itself; the QPointer shows this by becoming null, where a plain
    // pointer would dangle in the checks below.
    QPointer<AboutOverlay> overlay = AboutOverlay::showOn(&window, AboutOverlay::Section::AboutSupport);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both mouse rows send their click to the overlay itself and work out the point from this
    // rectangle: 20 pixels left of the card's edge for a click outside, 5 pixels in from its top
    // left corner for one inside.
    const QRect card = overlay->cardFrame()->geometry();
    if (how == "escape")
        QTest::keyClick(overlay, Qt::Key_Escape);
    else if (how == "key")
        QTest::keyClick(overlay, Qt::Key_A);
    else if (how == "close")
        overlay->findChild<QPushButton*>("GhostIconBtn")->click();
    else if (how == "done")
        buttonWithText(overlay, "  Done")->click();
    else if (how == "outside")
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(card.left() - 20, card.top() + 10));
    else
        QTest::mouseClick(overlay, Qt::LeftButton, {}, card.topLeft() + QPoint(5, 5));
    if (closes) {
        QTRY_VERIFY(!overlay);
    } else {
        // An overlay that must stay gives no event to wait for. The fixed pause leaves a mistaken
        // close time to finish, so that the checks do not pass merely by coming too early.
        QTest::qWait(300);
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
    }
}

void TestAboutOverlay::followsHostResize()
{
    QWidget window;
    window.resize(1280, 800);
    window.show();
    AboutOverlay* overlay = AboutOverlay::showOn(&window, AboutOverlay::Section::Disclaimer);
    const QSize card = overlay->cardFrame()->size();
    window.resize(1500, 950);
    QCOMPARE(overlay->geometry(), window.rect());
    // The overlay grows with the window so that it still covers all of it, but the card keeps the
    // size it had on opening.
    QCOMPARE(overlay->cardFrame()->size(), card);
}

void TestAboutOverlay::savesLegalPdf_data()
{
    QTest::addColumn<AboutOverlay::Section>("section");
    QTest::addColumn<bool>("dark");
    QTest::newRow("terms") << AboutOverlay::Section::Terms << false;
    QTest::newRow("privacy in dark mode") << AboutOverlay::Section::Privacy << true;
    QTest::newRow("disclaimer") << AboutOverlay::Section::Disclaimer << false;
}

void TestAboutOverlay::savesLegalPdf()
{
    QFETCH(AboutOverlay::Section, section);
    QFETCH(bool, dark);
    // The flag is set before the overlay is built, because the page's colours are checked right
    // after it opens. It is written directly, without Theme::apply, and cleanup puts it back to
    // light.
    Theme::darkMode_ = dark;
    // Any section other than Terms and Privacy falls through to the disclaimer. The rows name just
    // the three legal sections; a new one needs its own branch here.
    const LegalDocument doc = section == AboutOverlay::Section::Terms     ? LegalDocuments::terms()
                              : section == AboutOverlay::Section::Privacy ? LegalDocuments::privacy()
                                                                          : LegalDocuments::disclaimer();
    QTemporaryDir dir;
    QString proposed;
    // Stands in for the file dialog: it is handed the proposed path, and what it returns is where
    // the PDF goes. The lambda keeps references to proposed and dir, so both must outlive the
    // click.
    AboutOverlay::setSavePathPrompt([&](QWidget*, const QString& p) {
        proposed = p;
        return dir.filePath("copy.pdf");
    });
    QWidget window;
    window.resize(1280, 800);
    window.show();
    AboutOverlay* overlay = AboutOverlay::showOn(&window, section);
    QWidget* page = shownPage(overlay);
    // The page shows the mode's colours.
    auto* browser = page->findChild<QTextBrowser*>();
    QVERIFY(browser);
    // In lower case, so that the match does not depend on how the hex letters are written.
    const QString shownHtml = browser->toHtml().toLower();
    QVERIFY(shownHtml.contains(dark ? "#0e1628" : "#ffffff"));

    buttonWithText(page, "  Save Official PDF Copy")->click();
    // The proposal carries a folder in front of the name, so only its end is compared. The slash
    // makes sure that the file name matches whole and not just as the tail of a longer one.
    QVERIFY(proposed.endsWith("/" + doc.pdfFileName));
    QVERIFY(QFile::exists(dir.filePath("copy.pdf")));
    // The title's first 20 characters are enough to know the document, and a line break further on
    // in a long printed title does not spoil the match.
    QVERIFY(pdfText(dir.filePath("copy.pdf")).contains(doc.title.left(20)));
    // Nothing is awaited between the click and this check, so the PDF must be written and the
    // toast put up before click() returns.
    QCOMPARE(toastTexts(&window), (QStringList{"Legal PDF Saved", doc.title + " exported cleanly."}));
}

void TestAboutOverlay::failedSaveWarnsInsteadOfSuccess()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("terms.pdf");
    // A folder already holds the name that the save writes to first, so opening a file of that
    // name fails, whatever rights the user running the test has.
    QVERIFY(QDir().mkpath(target + ".part")); // the printer cannot create its file
    AboutOverlay::setSavePathPrompt([&](QWidget*, const QString&) { return target; });
    QWidget window;
    window.resize(1280, 800);
    window.show();
    AboutOverlay* overlay = AboutOverlay::showOn(&window, AboutOverlay::Section::Terms);
    buttonWithText(shownPage(overlay), "  Save Official PDF Copy")->click();
    const QStringList toast = toastTexts(&window);
    // Checked before first(), which must not be called on an empty list.
    QVERIFY2(!toast.isEmpty(), "no toast");
    QCOMPARE(toast.first(), QString("Legal PDF Not Saved"));
    // A failed save must leave nothing under the chosen name that could be taken for a finished
    // document.
    QVERIFY(!QFile::exists(target));
}

void TestAboutOverlay::cancelledSaveShowsNothing()
{
    // An empty path means that the user cancelled. The count proves that the prompt was reached;
    // without it, a button that did nothing would pass too, since it shows no toast either.
    int asked = 0;
    AboutOverlay::setSavePathPrompt([&](QWidget*, const QString&) {
        ++asked;
        return QString();
    });
    QWidget window;
    window.resize(1280, 800);
    window.show();
    AboutOverlay* overlay = AboutOverlay::showOn(&window, AboutOverlay::Section::Privacy);
    buttonWithText(shownPage(overlay), "  Save Official PDF Copy")->click();
    QCOMPARE(asked, 1);
    QVERIFY(toastTexts(&window).isEmpty());
}

void TestAboutOverlay::checkForUpdatesOnlyFromMainWindow()
{
    QWidget mainWindow, other;
    mainWindow.resize(1280, 800);
    other.resize(1280, 800);
    mainWindow.show();
    other.show();
    int opened = 0;
    // The handler belongs to one window. An overlay on any other window has the button as well,
    // but there it must only close the overlay.
    AboutOverlay::setUpdateCheckHandler(&mainWindow, [&] { ++opened; });

    QPointer<AboutOverlay> onOther = AboutOverlay::showOn(&other, AboutOverlay::Section::AboutSupport);
    buttonWithText(onOther, "  Check for Updates")->click();
    QTRY_VERIFY(!onOther);
    // The handler is called some time after the click, as the second half shows, so a mistaken
    // call could still be on its way when the overlay is gone. The pause lets it arrive before the
    // count is read.
    QTest::qWait(250);
    QCOMPARE(opened, 0);

    QPointer<AboutOverlay> onMain = AboutOverlay::showOn(&mainWindow, AboutOverlay::Section::AboutSupport);
    buttonWithText(onMain, "  Check for Updates")->click();
    QCOMPARE(opened, 0); // not before the card has gone
    QTRY_COMPARE(opened, 1);
    QTRY_VERIFY(!onMain);
}

// The test class is declared in this .cpp with Q_OBJECT, so moc's output for it has to be included
// here, after the class.
ZUVENIKA_TEST_MAIN(TestAboutOverlay)
#include "tst_aboutoverlay.moc"
