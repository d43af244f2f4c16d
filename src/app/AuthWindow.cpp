// The sign-in window: brand panel, tab bar, the sign-in and registration pages and the message line.
#include "app/AuthWindow.h"
#include "store/workspace/DemoTenant.h"

#include "BuildConfig.h"
#include "core/AppConstants.h"
#include "services/ApiClient.h"
#include "services/ServiceOriginOverride.h"
#include "store/VaultDatabase.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/legal/MakerContact.h"
#include "ui/Resources.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Used purely as placeholder text, in the sign-in field and in the registration form's email
// field.
const char kExampleOwnerEmail[] = "owner@yourshop.co.ke";
const QColor kFieldIconColour(QStringLiteral("#64748B"));

// The painted left panel: a deep indigo gradient with two soft glows.
class HeroBrandPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Paints three layers whose places are fractions of the widget's size, so the picture scales
    // with the window's height. The opaque base must come first because both glows are
    // translucent. At the fixed width of 395 the indigo glow is centred at x = 339.7 with a radius
    // of about 257.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF r = rect();
        const double w = r.width();
        const double h = r.height();

        QLinearGradient base(0, 0, w, h);
        base.setColorAt(0.0, QColor(QStringLiteral("#0F172A")));
        base.setColorAt(0.52, QColor(QStringLiteral("#1E1B4B")));
        base.setColorAt(1.0, QColor(QStringLiteral("#312E81")));
        p.fillRect(r, base);

        QRadialGradient indigo(QPointF(0.86 * w, 0.16 * h), 0.65 * w);
        indigo.setColorAt(0.0, QColor(99, 102, 241, 105));
        // The outer stop keeps the same colour and drops just the alpha to 0, so the glow fades
        // into the base without a visible rim. The fill still covers the whole panel.
        indigo.setColorAt(1.0, QColor(99, 102, 241, 0));
        p.fillRect(r, indigo);

        QRadialGradient green(QPointF(0.14 * w, 0.88 * h), 0.62 * w);
        green.setColorAt(0.0, QColor(16, 185, 129, 80));
        green.setColorAt(1.0, QColor(16, 185, 129, 0));
        p.fillRect(r, green);
    }
};

// For labels on the brand panel, which carry their own colours and so look the same in the light
// and the dark theme. Labels on the form pages use roleLabel instead.
QLabel* styledLabel(const QString& text, const QString& style, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setWordWrap(wrap);
    return label;
}

// The role becomes the object name, which a style sheet can select on, so the colours and sizes
// need not be written here. A changed role string loses whatever style is bound to the old name.
QLabel* roleLabel(const QString& text, const char* role, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(role));
    label->setWordWrap(wrap);
    return label;
}

// The password flag changes just the echo mode, so the typed text is masked on screen while text()
// still returns it in full.
QLineEdit* field(const QString& placeholder, char32_t glyph, QWidget* parent, bool password = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    IconFont::attachLeadingIcon(edit, glyph, kFieldIconColour);
    return edit;
}

QPushButton* pointingButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Builds one icon-and-text row of the brand panel. The icon keeps a fixed 38 by 38 box at the top,
// while the text column takes the remaining width and lets its second line wrap, so a long
// description grows downwards and leaves the icon in place.
QWidget* featureRow(char32_t glyph, const QString& accent, const QString& title, const QString& text,
                    QWidget* parent)
{
    auto* wrap = new QWidget(parent);
    wrap->setObjectName(QStringLiteral("TransparentWrap"));
    auto* row = new QHBoxLayout(wrap);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(13);
    auto* icon = new QLabel(wrap);
    icon->setObjectName(QStringLiteral("AuthFeatIcon"));
    icon->setFixedSize(38, 38);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(IconFont::pixmap(glyph, QColor(accent), 17, 2.0));
    // The selector names the label's object name, so the border and rounding apply to this icon
    // box alone; a rename of the object must be repeated here.
    icon->setStyleSheet(QStringLiteral("QLabel#AuthFeatIcon { background-color: rgba(255, 255, 255, 0.10); "
                                       "border-radius: 11px; border: 1px solid rgba(255, 255, 255, 0.15); }"));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(styledLabel(title, QStringLiteral("QLabel { color: #FFFFFF; font-size: 13.5px; "
                                                       "font-weight: 700; background: transparent; }"), wrap));
    texts->addWidget(styledLabel(text, QStringLiteral("QLabel { color: #CBD5E1; font-size: 12px; "
                                                      "background: transparent; }"), wrap, true));
    row->addLayout(texts, 1);
    return wrap;
}

// Takes two widgets because they play different parts: parent owns the panel, while aboutHost is
// the one the about card is laid over. The card needs the whole window, not the 395-pixel strip;
// buildWindow passes the window for both.
QWidget* buildBrandPanel(QWidget* parent, QWidget* aboutHost)
{
    auto* panel = new HeroBrandPanel(parent);
    panel->setFixedWidth(395);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(36, 38, 36, 30);
    col->setSpacing(18);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* logo = new QLabel(panel);
    QPixmap mark(QStringLiteral(":/icons/zuvenika-128.png"));
    // A resource that cannot be loaded leaves a null pixmap, and the other icon file is tried
    // before scaling.
    if (mark.isNull())
        mark.load(QStringLiteral(":/icons/zuvenika.png"));
    logo->setPixmap(mark.scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setStyleSheet(QStringLiteral("background: transparent;"));
    top->addWidget(logo);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    names->addWidget(styledLabel(QStringLiteral("Zuvenika Rovez"),
                                 QStringLiteral("color: #FFFFFF; font-size: 18.5px; font-weight: 800; "
                                                "background: transparent;"), panel));
    names->addWidget(styledLabel(QStringLiteral("BUSINESS & POS PLATFORM"),
                                 QStringLiteral("color: #A5B4FC; font-size: 10px; font-weight: 700; "
                                                "letter-spacing: 1.0px; background: transparent;"), panel));
    top->addLayout(names);
    top->addStretch();
    col->addLayout(top);
    col->addSpacing(12);

    col->addWidget(styledLabel(QStringLiteral("Run your business smoothly, online or offline."),
                               QStringLiteral("color: #FFFFFF; font-size: 26px; font-weight: 800; "
                                              "line-height: 1.25; background: transparent;"), panel, true));
    col->addWidget(styledLabel(QStringLiteral("Point of Sale, stock tracking, professional invoices, customer "
                                              "records, and staff payroll \u2014 all in one fast desktop workspace."),
                               QStringLiteral("color: #CBD5E1; font-size: 13px; background: transparent;"),
                               panel, true));
    col->addSpacing(10);

    // Holds plain literals, so the static table below needs no QString objects; the loop converts
    // the texts as UTF-8 when it builds the rows.
    struct Feature
    {
        char32_t glyph;
        const char* accent;
        const char* title;
        const char* text;
    };
    static const Feature features[] = {
        {0xF788, "#34D399", "Fast Point of Sale & Receipts",
         "Scan barcodes, accept Cash, M-Pesa, or Card, and print A4 or 80mm thermal receipts."},
        {0xF0EE, "#818CF8", "Works With or Without Internet",
         "Keep selling even when Wi-Fi drops. Everything saves automatically and syncs when back online."},
        {0xF0C0, "#38BDF8", "Built for Growing Teams",
         "Track products, low-stock alerts, customer accounts, staff shifts, tasks, and payroll."},
    };
    for (const Feature& f : features)
        col->addWidget(featureRow(f.glyph, QString::fromLatin1(f.accent), QString::fromUtf8(f.title),
                                  QString::fromUtf8(f.text), panel));
    col->addStretch();

    const MakerContact maker = MakerContact::fromBuild();
    auto* bottom = new QHBoxLayout;
    // Shows the bare host of the maker's website. A website written without a scheme parses as a
    // path, leaving host() empty, and then the text is shown as it stands.
    const QString domain = QUrl(maker.website).host().isEmpty() ? maker.website : QUrl(maker.website).host();
    auto* makerLink = pointingButton(maker.companyName + QStringLiteral(" \u00B7 ") + domain, panel);
    makerLink->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: rgba(203, 213, 225, 0.82); "
        "font-size: 11.5px; font-weight: 600; padding: 0; text-align: left; }"
        "QPushButton:hover { color: #FFFFFF; }"));
    // The website is captured by value because maker is a local that is gone by the time anyone
    // clicks.
    QObject::connect(makerLink, &QPushButton::clicked, panel, [panel, website = maker.website]() {
        UiKit::openExternalLink(panel, QUrl(website));
    });
    // The maker's line has the panel's width to itself (beside the About button it was cut short).
    makerLink->setMinimumWidth(makerLink->sizeHint().width());
    col->addWidget(makerLink, 0, Qt::AlignLeft);
    col->addSpacing(6);
    auto* about = pointingButton(QStringLiteral("About"), panel);
    about->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgba(255, 255, 255, 0.12); border: 1px solid rgba(255, 255, 255, 0.18); "
        "color: #FFFFFF; border-radius: 8px; padding: 4px 10px; font-size: 11px; font-weight: 600; }"
        "QPushButton:hover { background: rgba(255, 255, 255, 0.22); }"));
    // With aboutHost as the context object the connection ends with that widget, so the captured
    // pointer is not used after it is destroyed.
    QObject::connect(about, &QPushButton::clicked, aboutHost, [aboutHost]() {
        AboutOverlay::showOn(aboutHost, AboutOverlay::Section::AboutSupport);
    });
    bottom->addWidget(about);
    bottom->addStretch();
    col->addLayout(bottom);
    // No form here: Enter in the window must never press the maker link or "About".
    FormEnterKey::clearButtonDefaults(panel);
    return panel;
}

// Selects the row whose item data (or text) equals value, ignoring case; false when none does.
bool selectMatching(QComboBox* combo, const QString& value, bool byData)
{
    // A blank stored value must not touch the combo: the row already chosen stays as the default.
    if (value.trimmed().isEmpty())
        return false;
    // The first match wins and the search stops there. With byData false the visible text is
    // compared, which is what the currency list needs, since its rows carry no data. Selecting a
    // different row emits the combo's change signal, so on the country list it also moves the
    // currency.
    for (int i = 0; i < combo->count(); ++i) {
        const QString candidate = byData ? combo->itemData(i).toString() : combo->itemText(i);
        if (candidate.compare(value.trimmed(), Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace

// The leading "@" makes the suffix match a whole domain: for a domain of "demo.test", an address
// ending in "@demo.test" matches while one ending in "@mydemo.test" does not. The prefill uses it
// to leave demo addresses out.
QString AuthWindow::demoEmailSuffix()
{
    return u'@' + QString::fromLatin1(build::demo::mailDomain);
}

// Builds the complete window first and then attaches, because attach() writes into fields that
// buildWindow() creates.
AuthWindow::AuthWindow(VaultDatabase* db, ApiClient* api, QWidget* parent)
    : AuthWindow(parent)
{
    attach(db, api);
}

// Builds a window with neither store nor client, which lets the start-up code construct it while
// the store is still opening on another thread. Nothing called from here may read db or api;
// attach() hands them over later. Resources are made ready first because the brand panel loads its
// logo from ":/icons".
AuthWindow::AuthWindow(QWidget* parent)
    : QDialog(parent)
{
    ensureResources();
    buildWindow();
}

// Connects the finished window to its data. The store must be open when this is called, since the
// prefill reads the tenant and profile from it at once. With a null client the address field keeps
// just its placeholder, and with a null store the prefill does nothing.
void AuthWindow::attach(VaultDatabase* store, ApiClient* client)
{
    db = store;
    api = client;
    if (api)
        serverUrlEdit->setText(api->baseUrl());
    applyResumeRegistrationPrefill();
}

AuthWindow::~AuthWindow() = default;

// Lays out the brand panel on the left and the tabbed forms on the right. The order of creation
// matters: the stack must exist before the pages, which take it as their parent, and the status
// line must exist before a tab change can clear it.
void AuthWindow::buildWindow()
{
    setWindowTitle(QStringLiteral("Zuvenika Rovez \u2014 Welcome") + ServiceOriginOverride::practiceTitleSuffix());
    setWindowIcon(appIcon());
    setMinimumSize(1020, 665);
    resize(1040, 680);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildBrandPanel(this, this));

    auto* content = new QWidget(this);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(36, 30, 36, 24);
    col->setSpacing(14);

    if (ServiceOriginOverride::practiceRun()) {
        // The body says so as the title does: no cloud account, no e-mail, nothing leaves here.
        auto* practice = new QLabel(ServiceOriginOverride::practiceRunNote(), content);
        practice->setObjectName(QStringLiteral("PracticeRunNote"));
        practice->setTextFormat(Qt::PlainText);
        practice->setWordWrap(true);
        practice->setStyleSheet(QStringLiteral(
            "QLabel#PracticeRunNote { background: rgba(245, 158, 11, 0.14); border: 1px solid rgba(217, 119, 6, 0.45); "
            "border-radius: 10px; color: #92400E; font-size: 12px; font-weight: 600; padding: 8px 12px; }"));
        col->addWidget(practice);
    }

    // The order of the segments is the order of the pages in the stack: 0 signs in, 1 registers.
    // switchTab passes the bar's index straight on, so a new segment needs its page at the same
    // position.
    tabBar = new SegmentedBar(content);
    tabBar->addSegment(QStringLiteral("Sign In"), 0xF2F6, QColor(QStringLiteral("#4F46E5")));
    tabBar->addSegment(QStringLiteral("Create Business"), 0xE2CA, QColor(QStringLiteral("#10B981")));
    col->addWidget(tabBar);

    tabStack = new SmoothStackedWidget(content);
    col->addWidget(tabStack, 1);

    statusLabel = new QLabel(content);
    statusLabel->setWordWrap(true);
    statusLabel->setAlignment(Qt::AlignCenter);
    // Keeps a line's height reserved while there is no message, so a short one does not shift the
    // pages above it.
    statusLabel->setMinimumHeight(20);
    // Messages may carry a server's words: never interpret them as markup.
    statusLabel->setTextFormat(Qt::PlainText);
    col->addWidget(statusLabel);

    tabStack->addWidget(buildSignInPage());
    // Adds an empty scroll area, so index 1 exists from the start although its form is built
    // later.
    tabStack->addWidget(buildRegistrationScroll());
    // Connected last, when the bar, both pages and the status line that switchTab relies on are in
    // place.
    connect(tabBar, &SegmentedBar::currentChanged, this, [this](int index) { switchTab(index); });

    root->addWidget(content, 1);
}

// Creates the sign-in fields and the folded-away server address panel, and returns the page for
// the caller to add to the stack. serverUrlEdit is made here even though its panel starts hidden,
// because attach() writes the client's address into it.
QWidget* AuthWindow::buildSignInPage()
{
    auto* page = new QWidget(tabStack);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 10, 0, 0);
    col->setSpacing(10);

    col->addWidget(roleLabel(QStringLiteral("Welcome back"), "PageTitle", page));
    col->addWidget(roleLabel(QStringLiteral("Sign in with your Owner email or Staff ID & PIN, or click Create "
                                            "Business above to register your shop."), "Muted", page, true));
    col->addSpacing(6);

    col->addWidget(roleLabel(QStringLiteral("EMAIL OR STAFF ID"), "Eyebrow", page));
    loginIdentifierEdit = field(QString::fromLatin1(kExampleOwnerEmail) + QStringLiteral(" or EMP-0002"), 0xF007, page);
    loginIdentifierEdit->setMinimumHeight(40);
    col->addWidget(loginIdentifierEdit);
    col->addSpacing(2);

    col->addWidget(roleLabel(QStringLiteral("PASSWORD OR STAFF PIN"), "Eyebrow", page));
    loginPasswordEdit = field(QStringLiteral("Account password or Staff PIN"), 0xF023, page, true);
    loginPasswordEdit->setMinimumHeight(40);
    col->addWidget(loginPasswordEdit);

    auto* links = new QHBoxLayout;
    auto* forgot = pointingButton(QStringLiteral("  Forgot / Reset password?"), page);
    forgot->setIcon(IconFont::icon(0xF084, QColor(QStringLiteral("#4F46E5")), 12));
    forgot->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: #4F46E5; font-size: 12px; "
        "font-weight: 700; padding: 2px 0; }QPushButton:hover { color: #3730A3; text-decoration: underline; }"));
    connect(forgot, &QPushButton::clicked, this, &AuthWindow::onForgotPasswordClicked);
    links->addWidget(forgot);
    links->addStretch();
    auto* connection = pointingButton(QStringLiteral("Connection settings"), page);
    connection->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: #6366F1; font-size: 12px; "
        "font-weight: 600; padding: 2px 0; }QPushButton:hover { color: #4338CA; }"));
    links->addWidget(connection);
    col->addLayout(links);

    serverPanel = new QWidget(page);
    auto* server = new QVBoxLayout(serverPanel);
    server->setContentsMargins(0, 0, 0, 4);
    server->setSpacing(4);
    server->addWidget(roleLabel(QStringLiteral("CLOUD SERVER ADDRESS"), "Eyebrow", serverPanel));
    serverUrlEdit = field(ApiClient::defaultBaseUrl(), 0xF0AC, serverPanel); // the client's address comes with attach()
    if (!ServiceOriginOverride::cloudBaseUrl().isEmpty()) {
        // The environment names the cloud of this run; a typed address would not be used.
        serverUrlEdit->setReadOnly(true);
        serverUrlEdit->setToolTip(
            QStringLiteral("Set for this run by %1.").arg(QLatin1String(ServiceOriginOverride::kCloudVariable)));
    }
    server->addWidget(serverUrlEdit);
    // Hidden explicitly, which is the state the toggle below asks for.
    serverPanel->hide();
    col->addWidget(serverPanel);
    // isHidden() reports the panel's own hidden flag, whereas isVisible() would also be false when
    // a parent is not on screen. The first click therefore finds true and shows the panel, the
    // next finds false and folds it away; text typed into it is kept.
    connect(connection, &QPushButton::clicked, this, [this]() { serverPanel->setVisible(serverPanel->isHidden()); });
    col->addSpacing(4);

    auto* signIn = pointingButton(QStringLiteral("  Sign In"), page);
    signIn->setObjectName(QStringLiteral("PrimaryBtn"));
    signIn->setIcon(IconFont::icon(0xF2F6, Qt::white, 15));
    signIn->setMinimumHeight(44);
    connect(signIn, &QPushButton::clicked, this, &AuthWindow::onLoginClicked);
    col->addWidget(signIn);
    col->addSpacing(14);

    auto* invite = new QFrame(page);
    invite->setObjectName(QStringLiteral("SubtlePanel"));
    auto* inviteRow = new QHBoxLayout(invite);
    inviteRow->setContentsMargins(14, 12, 14, 12);
    inviteRow->setSpacing(12);
    auto* inviteText = new QLabel(QStringLiteral(
        "<b>New to Zuvenika Rovez?</b><br><span style='font-size:11.5px; color:#64748B;'>Register your own "
        "business account to customize your logo, currency, tax regime, and ledger.</span>"), invite);
    inviteText->setTextFormat(Qt::RichText); // our own fixed text
    inviteText->setWordWrap(true);
    inviteText->setStyleSheet(QStringLiteral("background: transparent;"));
    inviteRow->addWidget(inviteText, 1);
    auto* create = pointingButton(QStringLiteral("  Create Business..."), invite);
    create->setIcon(IconFont::icon(0xE2CA, QColor(QStringLiteral("#059669")), 13));
    // Moves the bar and the stack together and drops any sign-in message. The form is not
    // requested here: a click needs a window on screen, and its first paint has already queued the
    // building of the form.
    connect(create, &QPushButton::clicked, this, [this]() {
        tabBar->setCurrentIndex(1);
        statusLabel->clear();
        tabStack->setCurrentIndexSmooth(1);
    });
    inviteRow->addWidget(create);
    col->addWidget(invite);
    col->addStretch();
    // Names Sign In as this page's button for the Enter key, after the other buttons on the page
    // have been created.
    FormEnterKey::install(page, signIn);
    return page;
}

// Makes just the frame of the registration tab; buildRegistrationPage() puts the form into it. The
// horizontal bar is switched off, so the form has to fit the width, and the vertical one appears
// when the height runs short.
QWidget* AuthWindow::buildRegistrationScroll()
{
    registrationScroll = new QScrollArea(tabStack);
    registrationScroll->setWidgetResizable(true);
    registrationScroll->setFrameShape(QFrame::NoFrame);
    registrationScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    registrationScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    registrationScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    return registrationScroll;
}

// Optional step between construction and the first show. It needs no store, so the start-up code
// calls it while the store is still being opened.
void AuthWindow::prepareFirstShow()
{
    // Every widget styled and the layout worked out, as showing would; painting is left to the
    // first show (drawing it here cost more than it saved there).
    ensurePolished();
    // Activating the layout computes the positions now, so the first show does not have to.
    if (layout())
        layout()->activate();
}

// Must be called before any registration widget is touched, since those pointers are not set until
// the form is built. businessNameEdit doubles as the "already built" mark, so the paint timer, a
// tab change and the prefill may each call this in any order. Without the test a second call would
// put a new form in the scroll area, which deletes the old one with everything typed into it.
void AuthWindow::ensureRegistrationPage()
{
    if (!businessNameEdit)
        buildRegistrationPage();
}

void AuthWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The registration form holds about as many widgets as the rest of the window; it is built just
    // after the window first appears (or at once when something needs it earlier).
    if (!registrationQueued) {
        // Set before the timer starts, so that later paints, which come with every redraw, do not
        // queue the work again.
        registrationQueued = true;
        // The zero delay lets this paint finish before the form is built from the event loop.
        // Because the window is the receiver, the call lapses if the window is destroyed first, as
        // happens when a stored session goes straight on.
        QTimer::singleShot(0, this, &AuthWindow::ensureRegistrationPage);
    }
}

// Builds the whole registration form and hands it to the scroll area. Call it through
// ensureRegistrationPage(), which keeps it to a single run.
void AuthWindow::buildRegistrationPage()
{
    QScrollArea* scroll = registrationScroll;
    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("TransparentWrap"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 4, 4, 4);
    col->setSpacing(9);
    col->addWidget(roleLabel(QStringLiteral("Set up your business"), "PageTitle", page));
    col->addWidget(roleLabel(ServiceOriginOverride::practiceRun()
                                 ? QStringLiteral("Register your business and verify your email with the code the "
                                                  "practice cloud prints in its terminal.")
                                 : QStringLiteral("Register your business and verify your email to unlock your workspace."),
                             "Muted", page, true));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    const auto eyebrow = [page](const char* text) { return roleLabel(QString::fromUtf8(text), "Eyebrow", page); };

    businessNameEdit = field(QStringLiteral("e.g. Mama Njeri Supermarket"), 0xF1AD, page);
    // The text is for the user and the second value is the code behind it. The prefill finds a row
    // by that code, so changing one here means stored tenants with the old code no longer match a
    // row.
    businessTypeCombo = new QComboBox(page);
    businessTypeCombo->addItem(QStringLiteral("Retail Shop / Supermarket"), QStringLiteral("retail"));
    businessTypeCombo->addItem(QStringLiteral("Services & Consulting"), QStringLiteral("service"));
    businessTypeCombo->addItem(QStringLiteral("Wholesale & Distribution"), QStringLiteral("wholesale"));
    businessTypeCombo->addItem(QStringLiteral("Manufacturing"), QStringLiteral("manufacturing"));
    businessTypeCombo->setMinimumContentsLength(14);

    countryCombo = new QComboBox(page);
    // Rows are added in the order of countries(), and onCountryChanged relies on it: row 3 of the
    // combo stands for countries().at(3). Sorting the combo or adding a "choose" row would pair
    // countries with the wrong currencies.
    for (const CountryCurrencyOption& c : AppConstants::countries())
        countryCombo->addItem(QStringLiteral("%1 (%2)").arg(c.name, c.code), c.code);
    countryCombo->setMinimumContentsLength(12);
    currencyCombo = new QComboBox(page);
    currencyCombo->addItems(supportedCurrencyCodes());
    currencyCombo->setMinimumContentsLength(6);
    // The width follows the minimum content length and not the longest entry, so a long country
    // name cannot push its column past the scroll area, which has no horizontal bar.
    for (QComboBox* combo : {businessTypeCombo, countryCombo, currencyCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Connected after the lists are filled. Adding the first item to an empty combo already
    // selects it and emits the signal, which would otherwise reach onCountryChanged before the
    // currency combo exists.
    connect(countryCombo, &QComboBox::currentIndexChanged, this, &AuthWindow::onCountryChanged);

    ownerNameEdit = field(QStringLiteral("Your Full Name"), 0xF007, page);
    phoneEdit = field(QStringLiteral("+254 712 345 678"), 0xF095, page);
    registerEmailEdit = field(QString::fromLatin1(kExampleOwnerEmail), 0xF0E0, page);
    registerPasswordEdit = field(QStringLiteral("At least 6 characters"), 0xF023, page, true);
    confirmPasswordEdit = field(QStringLiteral("Repeat password"), 0xF084, page, true);

    // Even rows hold the captions and odd rows the fields beneath them. The email caption and
    // field span both columns; a new pair of fields takes two more rows.
    grid->addWidget(eyebrow("BUSINESS NAME *"), 0, 0);
    grid->addWidget(eyebrow("BUSINESS TYPE"), 0, 1);
    grid->addWidget(businessNameEdit, 1, 0);
    grid->addWidget(businessTypeCombo, 1, 1);
    grid->addWidget(eyebrow("COUNTRY"), 2, 0);
    grid->addWidget(eyebrow("DEFAULT CURRENCY"), 2, 1);
    grid->addWidget(countryCombo, 3, 0);
    grid->addWidget(currencyCombo, 3, 1);
    grid->addWidget(eyebrow("YOUR NAME *"), 4, 0);
    grid->addWidget(eyebrow("PHONE NUMBER"), 4, 1);
    grid->addWidget(ownerNameEdit, 5, 0);
    grid->addWidget(phoneEdit, 5, 1);
    grid->addWidget(eyebrow("EMAIL ADDRESS *"), 6, 0, 1, 2);
    grid->addWidget(registerEmailEdit, 7, 0, 1, 2);
    grid->addWidget(eyebrow("PASSWORD *"), 8, 0);
    grid->addWidget(eyebrow("CONFIRM PASSWORD *"), 8, 1);
    grid->addWidget(registerPasswordEdit, 9, 0);
    grid->addWidget(confirmPasswordEdit, 9, 1);
    col->addLayout(grid);

    col->addSpacing(4);
    auto* create = pointingButton(QStringLiteral("  Create Business Account"), page);
    create->setObjectName(QStringLiteral("AccentBtn"));
    create->setIcon(IconFont::icon(0xF058, Qt::white, 15));
    create->setMinimumHeight(44);
    connect(create, &QPushButton::clicked, this, &AuthWindow::onRegisterClicked);
    col->addWidget(create);
    // A second way in for someone who registered earlier and has the code at hand; it goes to its
    // own handler and does not submit the form.
    auto* enterCode = pointingButton(QStringLiteral("Already received a 6-digit verification code? Enter Code"), page);
    enterCode->setFlat(true);
    enterCode->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: #059669; font-size: 12px; "
        "font-weight: 700; padding: 2px 4px; }QPushButton:hover { color: #047857; text-decoration: underline; }"));
    connect(enterCode, &QPushButton::clicked, this, &AuthWindow::onEnterCodeClicked);
    col->addWidget(enterCode, 0, Qt::AlignHCenter);
    col->addStretch();
    FormEnterKey::install(page, create);

    // Comes last because a scroll area expects the widget's layout to be in place when it is given
    // the widget. From here on the scroll area owns the page.
    scroll->setWidget(page);
}

// Suggests the currency that belongs to the chosen country. It runs for the user's choice and for
// the prefill alike, and the user may still pick another currency afterwards.
void AuthWindow::onCountryChanged(int index)
{
    // The index is -1 when the combo has no selection, so it is checked before it is used on the
    // list. A currency the combo does not offer leaves the present choice as it is.
    const auto& countries = AppConstants::countries();
    if (index < 0 || index >= countries.size())
        return;
    selectMatching(currencyCombo, countries.at(index).currencyCode, false);
}

// Brings back a registration whose email was not yet verified: it fills both forms from the store
// and opens the registration tab. Each early return leaves the window on the sign-in tab with its
// fields untouched, so a fresh store, a demo workspace or a verified owner sees the plain window.
void AuthWindow::applyResumeRegistrationPrefill()
{
    if (!db)
        return;
    const TenantConfig tenant = db->tenantConfig();
    const UserProfile profile = db->userProfile();
    // The demo workspace is never offered for completion.
    if (tenant.id == kDemoTenantId || tenant.id.startsWith(QLatin1String("demo-")))
        return;
    // The owner's own address is preferred, and the business address is used just when the profile
    // has none.
    QString candidate = profile.email.trimmed();
    if (candidate.isEmpty())
        candidate = tenant.email.trimmed();
    if (candidate.isEmpty() || !candidate.contains(u'@') || candidate.startsWith(QLatin1String("demo."), Qt::CaseInsensitive)
        || candidate.endsWith(demoEmailSuffix(), Qt::CaseInsensitive))
        return;
    // The flag is looked up under the lower-case address, so "Amina@" and "amina@" at one domain
    // share it. A flag that was never stored reads as "false" and counts as not verified, which
    // lets the prefill go on.
    if (db->getSecret(QStringLiteral("email_verified:") + candidate.toLower(), QStringLiteral("false")) == QLatin1String("true"))
        return;

    // The prefill may run before the first paint, when the registration fields do not exist yet.
    ensureRegistrationPage();
    loginIdentifierEdit->setText(candidate);
    registerEmailEdit->setText(candidate);
    // Blank values are skipped so that the placeholder, or anything already in the field, stays;
    // others are trimmed.
    const auto fillIfSet = [](QLineEdit* edit, const QString& value) {
        if (!value.trimmed().isEmpty())
            edit->setText(value.trimmed());
    };
    fillIfSet(businessNameEdit, tenant.name);
    fillIfSet(ownerNameEdit, profile.name);
    fillIfSet(phoneEdit, tenant.phone);
    selectMatching(businessTypeCombo, tenant.business_type, true);
    // The country must be set before the currency. Its change signal makes onCountryChanged pick
    // the country's usual currency, and the next line then restores the tenant's own. For a tenant
    // in a KES country that keeps its books in USD, the combo goes to KES and then to USD; in the
    // reverse order it would end on KES.
    selectMatching(countryCombo, tenant.country_code, true);
    selectMatching(currencyCombo, tenant.base_currency, false);

    tabBar->setCurrentIndex(1);
    // Calls the base class by name, so the page changes at once and without setCurrentIndexSmooth.
    tabStack->QStackedWidget::setCurrentIndex(1);
}

void AuthWindow::switchTab(int index)
{
    // The form is built before the stack moves, so the tab never opens onto an empty area when it
    // is chosen ahead of the queued build.
    if (index == 1)
        ensureRegistrationPage();
    // A message belongs to the tab it arose on and would mislead on the other one.
    statusLabel->clear();
    tabStack->setCurrentIndexSmooth(index);
}

void AuthWindow::setBusy(bool busy, const QString& message)
{
    // Disabling the pages takes the focus from the field; it comes back when the call ends, so
    // that the next Enter or key press lands where the user left off.
    if (busy && tabStack->isEnabled() && tabStack->isAncestorOf(focusWidget()))
        busyFocus = focusWidget();
    // The focus was noted above, while the pages were still enabled. A second busy call finds them
    // disabled and skips that step, so progress messages can change during one call without losing
    // the remembered field.
    tabStack->setEnabled(!busy);
    // Runs after the pages are enabled again, since a disabled widget cannot take the focus.
    if (!busy && busyFocus) {
        // A field that has been hidden or disabled in the meantime, for example by a change of
        // tab, is left alone.
        if (busyFocus->isVisibleTo(this) && busyFocus->isEnabled())
            busyFocus->setFocus(Qt::OtherFocusReason);
        // Forgotten even when the focus was not given back, so that a later setBusy(false) that
        // just shows a message does not pull the cursor to an old field.
        busyFocus.clear();
    }
    // The colour follows the flag, not the text: indigo while a call runs, red otherwise. Calling
    // with false and a message is thus the way to show an error, and with an empty message it
    // clears the line.
    statusLabel->setStyleSheet(busy ? QStringLiteral("color: #4F46E5; font-size: 12.5px; font-weight: 600;")
                                    : QStringLiteral("color: #EF4444; font-size: 12.5px; font-weight: 600;"));
    statusLabel->setText(message);
}

void AuthWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes what lies on top of this window (the about card, a dialog), never the sign-in
    // window itself: closing it ends the program.
    if (event->matches(QKeySequence::Cancel)) {
        // Returning here without calling the base class is what keeps the window open, because
        // QDialog's own handler rejects the dialog on Escape. accept() marks the key as dealt
        // with.
        event->accept();
        return;
    }
    // Other keys, Enter among them, keep the dialog's normal handling.
    QDialog::keyPressEvent(event);
}

void AuthWindow::onDemoRoleClicked(const QString& role)
{
    // The answer is the same for every role, so the argument is not looked at.
    Q_UNUSED(role);
    // Passing false shows the text in the red message style and leaves the pages enabled, so the
    // user can go straight on to the tab it names.
    setBusy(false, QStringLiteral("Demo mode is disabled for commercial accounts. Click 'Create Business' above "
                                  "to set up your business."));
}

} // namespace zuvenika
