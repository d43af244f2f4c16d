/*
 * Lays a dimmed card over a host window, with tabs for the product page and three legal documents,
 * and fades it out again on request. The constructor builds header, tabs, pages and footer once,
 * and the section value doubles as the index of both tab and page, so the three orders must agree.
 * The card keeps an event filter on its host to follow its size and to catch Escape. Each way of
 * closing ends in dismiss(), which returns at once and lets the overlay delete itself when the
 * fade is over. The update handler and the save prompt are state shared by all overlays and are
 * looked up when a button is pressed, so they may be set before or after a card is opened.
 */
#include "ui/overlays/AboutOverlay.h"

#include "core/AppConstants.h"
#include "ui/widgets/BrandBadgeWidget.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/legal/LegalDocuments.h"
#include "ui/legal/LegalPdfWriter.h"
#include "ui/legal/MakerContact.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"
#include "ui/FileQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSizePolicy>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Becomes null by itself when that window is destroyed, so the comparison in checkForUpdates()
// can't match a stale address.
QPointer<QWidget> updateHost;
std::function<void()> updateOpener;
// While empty, saving a document asks through the ordinary file dialog.
AboutOverlay::SavePathPrompt savePathPrompt;

// Shortens a web address for display; the link itself keeps its scheme. The pattern is anchored,
// so an address carried further inside the text, for instance in a query, is left as it is.
QString withoutScheme(const QString& url)
{
    QString s = url;
    s.remove(QRegularExpression(QStringLiteral("^https?://")));
    return s;
}

// Builds a clickable row: badge, small caption over a bold value, and an arrow glyph. The row is a
// real button with labels laid inside it. A plain QLabel doesn't take mouse presses, so a click on
// the caption or the value still reaches the button.
QPushButton* makeContactRow(char32_t glyph, const QString& colour, const QString& caption, const QString& value,
                            const QUrl& link, QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("ContactRowBtn"));
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(56);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(12, 8, 12, 8);
    lay->setSpacing(12);
    lay->addWidget(IconFont::makeBadge(glyph, colour, 36, row));
    auto* col = new QVBoxLayout;
    col->setSpacing(1);
    auto* cap = new QLabel(caption.toUpper(), row);
    cap->setObjectName(QStringLiteral("Eyebrow"));
    cap->setStyleSheet(QStringLiteral(
        "font-size: 10px; font-weight: 800; letter-spacing: 0.5px; background: transparent; border: none;"));
    auto* val = new QLabel(value, row);
    // Plain text shows the value literally, with no guessing at markup, and keeps a newline as a
    // line break, which the two-address row relies on.
    val->setTextFormat(Qt::PlainText);
    val->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 700; background: transparent; border: none;"));
    col->addWidget(cap);
    col->addWidget(val);
    lay->addLayout(col, 1);
    lay->addWidget(IconFont::makeGlyphLabel(0xF08E, colour, 12, row));
    // A button's size follows its own text, not the labels laid in it: a value of more than one
    // line makes the row as high as its labels need, in the fonts their style gives them.
    cap->ensurePolished();
    val->ensurePolished();
    const QMargins margins = lay->contentsMargins();
    // Sums what the layout stacks vertically. With a caption 13 high and a one-line value of 16, 8
    // + 13 + 1 + 16 + 8 = 46, so the earlier minimum of 56 stands; a two-line value of 32 gives 62
    // and the row grows. Measured before polishing, the labels would report the height of the
    // default font instead.
    row->setMinimumHeight(std::max(row->minimumHeight(), margins.top() + cap->sizeHint().height() + col->spacing()
                                                             + val->sizeHint().height() + margins.bottom()));
    // Side by side, two rows take the taller one's height.
    row->setSizePolicy(row->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    // The link is copied into the handler because the parameter is gone by the time of a click.
    // With the row as context, the connection ends when the row does.
    QObject::connect(row, &QPushButton::clicked, row, [row, link] { UiKit::openExternalLink(row, link); });
    return row;
}

} // namespace

// A later call replaces both values, as there is one handler for the whole program. With an empty
// function the button still closes the card and opens nothing.
void AboutOverlay::setUpdateCheckHandler(QWidget* mainWindow, std::function<void()> openUpdater)
{
    updateHost = mainWindow;
    updateOpener = std::move(openUpdater);
}

// Passing an empty function brings the file dialog back.
void AboutOverlay::setSavePathPrompt(SavePathPrompt prompt)
{
    savePathPrompt = std::move(prompt);
}

// Returns null without an anchor. The overlay deletes itself after closing, so a caller that keeps
// the result needs a guarded pointer such as QPointer.
AboutOverlay* AboutOverlay::showOn(QWidget* anchor, Section section)
{
    if (!anchor)
        return nullptr;
    QWidget* window = anchor->window();
    if (!window)
        return nullptr;
    // The search runs before the new overlay is created, so it can't find that one. Deletion is
    // deferred to the event loop, which lets this be called from a handler of the very overlay
    // being replaced.
    for (AboutOverlay* old : window->findChildren<AboutOverlay*>())
        old->deleteLater();
    auto* overlay = new AboutOverlay(window, section);
    // No layout of the window manages the overlay, so its size is set by hand here and again in
    // eventFilter() whenever the window is resized.
    overlay->setGeometry(window->rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus();
    return overlay;
}

// Accepts a null host: the card then gets a fixed size and no event filter is installed. Callers
// normally come through showOn(), which also sets the geometry, shows the overlay and gives it the
// focus.
AboutOverlay::AboutOverlay(QWidget* host, Section section) : QWidget(host)
{
    // A QWidget subclass doesn't paint a style-sheet background by itself; without this attribute
    // the dimming behind the card would not appear.
    setAttribute(Qt::WA_StyledBackground, true);
    // This is what frees the overlay: dismiss() ends in close(), and closing deletes it.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFocusPolicy(Qt::StrongFocus);
    // Style-sheet type selectors name a namespaced class with "--" for "::".
    setStyleSheet(QStringLiteral("zuvenika--AboutOverlay { background-color: rgba(8, 13, 26, 186); }"));
    if (host)
        host->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);

    card = new QFrame(this);
    card->setObjectName(QStringLiteral("ModalCard"));
    // The width stays within 620 to 790 and the height within 560 to 680. A host of 1280 by 720
    // gives 886 - 96 = 790 by 720 - 72 = 648. A host narrower than 716 still gets a card 620 wide,
    // since the bound applies before the margin is taken off.
    if (host)
        card->setFixedSize(qBound(716, host->width(), 886) - 96, qBound(632, host->height(), 752) - 72);
    else
        card->setFixedSize(760, 650);
    outer->addWidget(card, 0, Qt::AlignCenter);

    auto* lay = new QVBoxLayout(card);
    lay->setContentsMargins(28, 22, 28, 20);
    lay->setSpacing(13);

    buildHeader(lay);

    // Tabs and their pages.
    auto* bar = new SegmentedBar(card);
    // The four segments stand in the order of the Section values, 0 to 3, and the pages below are
    // added in the same order. A new tab has to be placed at the same position in all three.
    bar->addSegment(QStringLiteral("About & Support"), 0xF05A, QColor("#4F46E5"));
    bar->addSegment(QStringLiteral("Terms"), 0xF56C, QColor("#4338CA"));
    bar->addSegment(QStringLiteral("Privacy"), 0xF3ED, QColor("#059669"));
    bar->addSegment(QStringLiteral("Disclaimer"), 0xF24E, QColor("#D97706"));
    lay->addWidget(bar);

    auto* stack = new SmoothStackedWidget(card);
    stack->addWidget(makeAboutPage(stack));
    stack->addWidget(makeLegalDocumentPage(LegalDocuments::terms(), stack));
    stack->addWidget(makeLegalDocumentPage(LegalDocuments::privacy(), stack));
    stack->addWidget(makeLegalDocumentPage(LegalDocuments::disclaimer(), stack));
    lay->addWidget(stack, 1);
    // Both indices are set before the signal is connected, so opening on a later section shows its
    // page directly and doesn't run the animated change meant for clicks on the tabs.
    bar->setCurrentIndex(int(section));
    stack->setCurrentIndex(int(section));
    connect(bar, &SegmentedBar::currentChanged, stack, &SmoothStackedWidget::setCurrentIndexSmooth);

    buildFooter(lay);

    // The card is no form: Enter presses none of its buttons, and none becomes the default of a
    // dialog underneath.
    FormEnterKey::clearButtonDefaults(this);
    UiKit::fadeIn(this, 165);
}

// Of the two buttons, Done just dismisses the card, while the update button goes through
// checkForUpdates(), which dismisses it too and may then open the updater.
void AboutOverlay::buildFooter(QVBoxLayout* lay)
{
    // Footer.
    auto* footer = new QHBoxLayout;
    auto* notice = new QLabel(MakerContact::fromBuild().notice, card);
    notice->setObjectName(QStringLiteral("Caption"));
    footer->addWidget(notice);
    footer->addStretch();
    auto* updates = new QPushButton(QStringLiteral("  Check for Updates"), card);
    updates->setObjectName(QStringLiteral("TableActionBtn"));
    updates->setIcon(IconFont::icon(0xF0ED, QColor("#059669"), 13));
    updates->setCursor(Qt::PointingHandCursor);
    connect(updates, &QPushButton::clicked, this, &AboutOverlay::checkForUpdates);
    auto* done = new QPushButton(QStringLiteral("  Done"), card);
    done->setObjectName(QStringLiteral("PrimaryBtn"));
    done->setCursor(Qt::PointingHandCursor);
    connect(done, &QPushButton::clicked, this, &AboutOverlay::dismiss);
    footer->addWidget(updates);
    footer->addWidget(done);
    lay->addLayout(footer);
}

// Everything here is parented to the card, so it must run after the card exists. The close button
// shares dismiss() with Done and Escape.
void AboutOverlay::buildHeader(QVBoxLayout* lay)
{
    // Header: badge, product name and version, chip, close button.
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    auto* badge = new BrandBadgeWidget(card);
    badge->setFixedSize(64, 64);
    header->addWidget(badge);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto* name = new QLabel(QStringLiteral("Zuvenika Rovez"), card);
    name->setStyleSheet(QStringLiteral("font-size: 21px; font-weight: 800;"));
    auto* version =
        new QLabel(QStringLiteral("Version %1  ·  Enterprise Desktop & POS Suite").arg(QString::fromLatin1(AppConstants::kAppVersion)), card);
    version->setObjectName(QStringLiteral("Muted"));
    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(0, 2, 0, 0);
    chipRow->addWidget(IconFont::makePillChip(QStringLiteral("Offline-First Business, POS, KRA eTIMS & Cloud Platform"),
                                              QStringLiteral("#4F46E5"), QStringLiteral("rgba(79, 70, 229, 0.14)"),
                                              0xE2CA, card));
    // Takes up the rest of the row, so the chip keeps its own width and isn't stretched across the
    // header.
    chipRow->addStretch();
    titles->addWidget(name);
    titles->addWidget(version);
    titles->addLayout(chipRow);
    header->addLayout(titles, 1);
    auto* close = new QPushButton(card);
    close->setObjectName(QStringLiteral("GhostIconBtn"));
    close->setFixedSize(34, 34);
    close->setIcon(IconFont::icon(0xF00D, Theme::textMuted(), 15));
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(QStringLiteral("Close (Esc)"));
    connect(close, &QPushButton::clicked, this, &AboutOverlay::dismiss);
    // Top alignment holds the button in the corner; by default it would be centred against the
    // taller badge and titles.
    header->addWidget(close, 0, Qt::AlignTop);
    lay->addLayout(header);
}

// Fills the first tab from the contact details of the build: a summary, the maker's panel and a
// grid of two by two contact rows. The text a row shows and the link it opens are passed
// separately and may differ.
QWidget* AboutOverlay::makeAboutPage(QWidget* parent)
{
    const MakerContact maker = MakerContact::fromBuild();
    auto* page = new QWidget(parent);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 4, 0, 0);
    lay->setSpacing(12);

    auto* summary = new QLabel(
        QStringLiteral("Zuvenika Rovez empowers retail shops, supermarkets, wholesalers, pharmacies, restaurants, and "
                       "growing enterprises to run high-speed Point of Sale, plug-and-play thermal & barcode hardware, "
                       "KRA eTIMS & global fiscal signing, MSpace Bulk SMS & Paystack M-Pesa STK collections, and "
                       "real-time LAN + Internet business monitoring."),
        page);
    summary->setObjectName(QStringLiteral("Muted"));
    summary->setWordWrap(true);
    lay->addWidget(summary);

    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelLay = new QHBoxLayout(panel);
    panelLay->setContentsMargins(16, 12, 16, 12);
    panelLay->setSpacing(12);
    panelLay->addWidget(IconFont::makeBadge(0xF559, QStringLiteral("#4F46E5"), 42, panel));
    auto* makerCol = new QVBoxLayout;
    makerCol->setSpacing(2);
    auto* eyebrow = new QLabel(QStringLiteral("ENGINEERED & MAINTAINED BY"), panel);
    eyebrow->setObjectName(QStringLiteral("Eyebrow"));
    auto* company = new QLabel(maker.companyName, panel);
    company->setStyleSheet(QStringLiteral("font-size: 15.5px; font-weight: 800;"));
    auto* where = new QLabel(maker.location + QStringLiteral("  ·  Enterprise Software, FinTech & POS Platforms"), panel);
    where->setObjectName(QStringLiteral("Caption"));
    makerCol->addWidget(eyebrow);
    makerCol->addWidget(company);
    makerCol->addWidget(where);
    panelLay->addLayout(makerCol, 1);
    lay->addWidget(panel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(makeContactRow(0xF0AC, QStringLiteral("#4F46E5"), QStringLiteral("Official Website"),
                                   withoutScheme(maker.website), QUrl(maker.website), page),
                    0, 0);
    grid->addWidget(makeContactRow(0xF54E, QStringLiteral("#0EA5E9"), QStringLiteral("Product Portal"),
                                   QStringLiteral("Zuvenika Rovez Cloud"), QUrl(maker.productUrl), page),
                    0, 1);
    grid->addWidget(makeContactRow(0xF4AD, QStringLiteral("#059669"), QStringLiteral("WhatsApp & Direct Line"),
                                   maker.phone,
                                   maker.supportChatUrl(),
                                   page),
                    1, 0);
    // Both addresses are shown, but the link writes to the support address alone. The subject is
    // already percent-encoded, with %20 for a space, so strict parsing takes the text as it stands
    // and gives an invalid URL for malformed input where the default mode would try to repair it.
    grid->addWidget(makeContactRow(0xF0E0, QStringLiteral("#7C3AED"), QStringLiteral("Support & Legal Desk"),
                                   // One address a line: side by side they are wider than a contact row.
                                   maker.supportEmail + u'\n' + maker.legalEmail,
                                   QUrl(QStringLiteral("mailto:") + maker.supportEmail +
                                            QStringLiteral("?subject=Zuvenika%20Rovez%20Desktop%20Support"),
                                        QUrl::StrictMode),
                                   page),
                    1, 1);
    lay->addLayout(grid);
    // Spare height collects below the grid, so the rows keep to the top of the page.
    lay->addStretch();
    return page;
}

// Makes one legal tab: a reference line with a save button above a read-only view. The document is
// needed only during this call, because what the save handler uses later is copied.
QWidget* AboutOverlay::makeLegalDocumentPage(const LegalDocument& doc, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 6, 0, 0);
    lay->setSpacing(8);

    auto* row = new QHBoxLayout;
    auto* ref = new QLabel(QStringLiteral("%1  ·  Governed by the Laws of Kenya").arg(doc.reference), page);
    ref->setObjectName(QStringLiteral("Caption"));
    // On a narrow card the reference breaks onto a second line rather than run under the button.
    ref->setWordWrap(true);
    row->addWidget(ref, 1);
    auto* save = new QPushButton(QStringLiteral("  Save Official PDF Copy"), page);
    save->setObjectName(QStringLiteral("TableActionBtn"));
    save->setIcon(IconFont::icon(0xF1C1, QColor(doc.accent), 12));
    save->setCursor(Qt::PointingHandCursor);
    row->addWidget(save);
    lay->addLayout(row);

    // Built once, with the theme of this moment, and used both for the view and for the PDF. A
    // theme change while the card is open doesn't alter this page; the next card picks it up.
    const QString html = LegalDocuments::pageHtml(doc, Theme::darkMode_, IconFont::uiFontFamily(), MakerContact::fromBuild());
    auto* browser = new QTextBrowser(page);
    browser->setReadOnly(true);
    // Links in a document open as every other link does; an anchor inside it just scrolls there.
    browser->setOpenLinks(false);
    // A link such as "#scope" is relative, has no path and has a fragment, so it scrolls. One such
    // as "other.html#scope" has a path and goes to openExternalLink() like a full address.
    connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
            browser->scrollToAnchor(url.fragment());
        else
            UiKit::openExternalLink(browser, url);
    });
    browser->setStyleSheet(QStringLiteral("QTextBrowser { padding: 10px 14px; border-radius: 13px; }"));
    browser->setHtml(html);
    lay->addWidget(browser, 1);

    // Copies for the save handler, which runs long after the reference to the document may have
    // ended.
    const QString title = doc.title;
    const QString fileName = doc.pdfFileName;
    connect(save, &QPushButton::clicked, page, [page, html, title, fileName] {
        const QString proposed = FileQuestion::inStartFolder(fileName);
        // The prompt is read at the click, not when the page is built, so a replacement set
        // meanwhile takes effect. Either way an empty path means the question was cancelled.
        const QString path = savePathPrompt ? savePathPrompt(page, proposed)
                                            : FileQuestion::save(page->window(),
                                                                 QStringLiteral("Export Official Legal Document (PDF)"),
                                                                 proposed, QStringLiteral("PDF Document (*.pdf)"));
        // Cancelling is no error, so nothing is written and no message appears.
        if (path.isEmpty())
            return;
        QString error;
        // On failure the text the writer left in error becomes the body of the toast, and the
        // success message is skipped.
        if (!LegalPdfWriter::write(html, path, &error)) {
            UiKit::showToast(page, QStringLiteral("Legal PDF Not Saved"), error, true);
            return;
        }
        UiKit::showToast(page, QStringLiteral("Legal PDF Saved"), title + QStringLiteral(" exported cleanly."), false);
    });
    return page;
}

// Starts the fade and returns; the overlay lives on for about 140 ms, until the animation's end
// closes it and the close deletes it. Code that runs after this call must not count on the overlay
// existing once control is back in the event loop.
void AboutOverlay::dismiss()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    // The widget takes ownership of the effect and drops one set earlier, so the fade starts from
    // full opacity on an effect of its own.
    setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(140);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::InCubic);
    connect(fade, &QPropertyAnimation::finished, this, &QWidget::close);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Closes the card in any case, and opens the updater only if the card sits on the registered
// window and an opener is set.
void AboutOverlay::checkForUpdates()
{
    // The host is fetched first because the delayed call needs a context that outlives this
    // overlay.
    QWidget* host = parentWidget();
    dismiss();
    if (!host || host != updateHost || !updateOpener)
        return;
    // 160 ms is longer than the 140 ms fade, so the card is normally gone when the updater
    // appears. The lambda captures nothing of the overlay, and Qt drops the call if the host is
    // destroyed first. The opener is tested again because it may have been cleared in between.
    QTimer::singleShot(160, host, [] {
        if (updateOpener)
            updateOpener();
    });
}

// Sees the events of the host window. A key that the focused widget doesn't take travels up to the
// window, which is how Escape arrives here when the focus is outside the card.
bool AboutOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // There is no return here: the resize goes on to the window, which has its own layout to do.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Escape pressed anywhere in the window closes this card, and only it.
    if (watched == parentWidget() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        dismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A press on the dimmed area closes the card. The card is a direct child, so its geometry and the
// event position share the same coordinates.
void AboutOverlay::mousePressEvent(QMouseEvent* event)
{
    if (card && !card->geometry().contains(event->position().toPoint())) {
        dismiss();
        return;
    }
    QWidget::mousePressEvent(event);
}

// Handles keys while the focus is on the overlay or on a child that left the key unused. The
// Escape event stays accepted, so it doesn't travel on to the host, where eventFilter() would
// dismiss a second time.
void AboutOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    // Enter on the card does nothing, and never reaches a form of the window underneath.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // The base class ignores the event, so other keys pass on to the window underneath.
    QWidget::keyPressEvent(event);
}

} // namespace zuvenika
