// Links to the outside world, clicked as a user clicks them: the maker link of the sign-in window,
// the contacts of the about card and links inside the legal documents all open through the one
// opener, which the network gate keeps closed in loopback-only runs, saying why.
#include "TestRegistry.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"
#include "SignInFixture.h"

#include "ui/overlays/AboutOverlay.h"
#include "ui/legal/MakerContact.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "store/VaultCore.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The texts of the toasts on the window, title and detail of each.
QList<QStringList> toasts(QWidget* window)
{
    QList<QStringList> out;
    for (QFrame* f : window->findChildren<QFrame*>("FloatingToastCard")) {
        QStringList texts;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        out << texts;
    }
    return out;
}

// The contact row of the about card whose caption is given.
QPushButton* contactRow(QWidget* card, const QString& caption)
{
    for (QPushButton* b : card->findChildren<QPushButton*>("ContactRowBtn"))
        for (QLabel* l : b->findChildren<QLabel*>())
            if (l->text() == caption.toUpper())
                return b;
    return nullptr;
}

} // namespace

class TstOutsideLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;

    // Clicks the link named by `where` on the sign-in window; false when it was not found.
    bool clickLink(AuthWindow& w, const QString& where, const QString& link)
    {
        const MakerContact maker = MakerContact::fromBuild();
        if (where == "maker link") {
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->text().startsWith(maker.companyName + QStringLiteral(" \u00B7 "))) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return true;
                }
            return false;
        }
        if (where == "about card") {
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->text() == QLatin1String("About"))
                    QTest::mouseClick(b, Qt::LeftButton);
            auto* card = w.findChild<AboutOverlay*>();
            QPushButton* row = card ? contactRow(card, link) : nullptr;
            if (!row)
                return false;
            QTest::mouseClick(row, Qt::LeftButton);
            return true;
        }
        // A link inside a legal document: the documents hold none of their own, so one is put at
        // the top of the page and clicked where it is drawn.
        AboutOverlay* card = AboutOverlay::showOn(&w, AboutOverlay::Section::Terms);
        auto* stack = card->findChild<SmoothStackedWidget*>();
        auto* browser = stack->currentWidget()->findChild<QTextBrowser*>();
        if (!browser)
            return false;
        QTextCursor top(browser->document());
        top.insertHtml(QStringLiteral("<a href=\"%1\">Open this link</a><br/>").arg(link.toHtmlEscaped()));
        browser->verticalScrollBar()->setValue(0);
        QTextCursor inLink(browser->document());
        inLink.setPosition(3);
        const QPoint at = browser->cursorRect(inLink).center();
        if (browser->anchorAt(at) != link)
            return false;
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        return true;
    }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void linksOpenThroughTheGate_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("link");     // the contact caption, or the link put in a document
        QTest::addColumn<QString>("opens");    // what the desktop is handed (its start), empty: nothing
        QTest::addColumn<QString>("shownAs");  // how the refusal names the destination
        QTest::addColumn<bool>("loopbackOnly");

        const MakerContact maker = MakerContact::fromBuild();
        const QString site = QUrl(maker.website).host();
        const struct
        {
            const char* name;
            QString where, link, opens, shownAs;
        } links[] = {
            {"maker link", "maker link", QString(), maker.website, site},
            {"about: official website", "about card", "Official Website", maker.website, site},
            {"about: product portal", "about card", "Product Portal", maker.productUrl, QUrl(maker.productUrl).host()},
            {"about: WhatsApp", "about card", "WhatsApp & Direct Line", "https://wa.me/" + maker.phoneDigits() + "?text=",
             "wa.me"},
            {"about: support desk", "about card", "Support & Legal Desk", "mailto:" + maker.supportEmail + "?subject=",
             maker.supportEmail},
            {"legal document: web link", "document", "https://maker.example/terms", "https://maker.example/terms",
             "maker.example"},
            {"legal document: e-mail link", "document", "mailto:legal@maker.example", "mailto:legal@maker.example",
             "legal@maker.example"},
        };
        for (const auto& l : links) {
            QTest::addRow("%s", l.name) << l.where << l.link << l.opens << l.shownAs << false;
            QTest::addRow("%s, loopback-only", l.name) << l.where << l.link << l.opens << l.shownAs << true;
        }
        // An anchor within the document only scrolls it.
        QTest::newRow("legal document: anchor inside it") << "document" << "#top" << QString() << QString() << false;
    }
    void linksOpenThroughTheGate()
    {
        QFETCH(QString, where);
        QFETCH(QString, link);
        QFETCH(QString, opens);
        QFETCH(QString, shownAs);
        QFETCH(bool, loopbackOnly);
        ScopedLoopbackOnly mode(loopbackOnly);
        RecordingUrlHandler desktop;
        AuthWindow w(&f->whole(), &f->api());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QVERIFY(clickLink(w, where, link));
        QTest::qWait(50);
        if (!loopbackOnly) {
            if (opens.isEmpty()) {
                QVERIFY(desktop.urls().isEmpty());
            } else {
                QCOMPARE(desktop.urls().size(), 1);
                QVERIFY2(desktop.urls().first().toString().startsWith(opens), qPrintable(desktop.urls().first().toString()));
            }
            QVERIFY(toasts(&w).isEmpty());
            return;
        }
        QVERIFY2(desktop.urls().isEmpty(), qPrintable(desktop.urls().value(0).toString()));
        // Told why, once, in plain words.
        const QList<QStringList> shown = toasts(&w);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().value(0), QStringLiteral("Link Not Opened"));
        const QString reason = shown.first().value(1);
        QVERIFY2(reason.contains("loopback-only") && reason.contains(shownAs), qPrintable(reason));
        for (QFrame* toast : w.findChildren<QFrame*>("FloatingToastCard"))
            for (QLabel* l : toast->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(f->server().requestCount(), 0);
    }
};

ZUVENIKA_TEST_MAIN(TstOutsideLinks)
#include "tst_outsidelinks.moc"
