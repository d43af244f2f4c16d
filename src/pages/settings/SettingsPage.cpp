/*
 * Holds the settings sections as pages of one stack under a segmented bar and decides, from the
 * operator's rights and the services present, which can be seen and which can be changed. The
 * content is built on first use: buildContent makes the frame, lets each section add its cards and
 * controls, loads the stored values and then applies permissions. Builders register their controls
 * in the section's frame, and applyPermissions walks those lists again whenever the store reports
 * changed rights. `frames`, `kSections` and the stack share the Section enum as their index, so
 * their order must agree.
 */
#include "pages/settings/SettingsPage.h"

#include "core/PermissionMatrix.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultDatabase.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/UiKit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// One row of fixed facts per section; the strings are literals, so the plain pointers stay valid
// for the life of the program.
struct SectionInfo
{
    const char* key;
    const char* label;
    const char* cardTitle;
    char32_t glyph;
    const char* accent;
    const char* service; // the service whose absence makes the section read-only, or null
};

// Indexed by the Section enum, so a row must stand at its enum value. A row out of place would
// give a section another one's permission key as well as its label. The rows with a service text
// match the three `serviceMissing` flags set in the constructor.
const SectionInfo kSections[SettingsPage::SectionCount] = {
    {"settings.business", "Business", "Business Profile & Receipts", 0xF1AD, "#4F46E5", nullptr},
    {"modules.manage", "Modules", "Activate / Deactivate Modules", 0xF12E, "#7C3AED", nullptr},
    {"settings.integrations", "Payments & Messaging", "SMS, Email, WhatsApp & M-Pesa", 0xF0E0, "#059669",
     "The payments and messaging service is not running here: the stored settings are shown read-only."},
    {"settings.fiscal", "Fiscal", "KRA ETR & Global Fiscal Signing", 0xF571, "#B45309",
     "The fiscal signing service is not running here: the stored settings are shown read-only."},
    {"settings.numbering", "Staff IDs", "Staff ID Numbering Format", 0xF2C2, "#0EA5E9", nullptr},
    {"settings.hardware", "Hardware", "POS Hardware, Printers & Scanners", 0xF02F, "#DC2626",
     "The hardware service is not running here: the stored settings are shown read-only."},
    {"settings.security", "Security", "Screen Lock & Appearance", 0xF023, "#1E1B4B", nullptr},
};

} // namespace

SettingsPage::SettingsPage(VaultDatabase* store, ApiClient* api, HardwareManager* hardware, IntegrationGateway* gateway,
                           FiscalDeviceManager* fiscal, QWidget* parent)
    : QWidget(parent)
    , db(store)
    , core(store)
    , api(api)
    , hardware(hardware)
    , gateway(gateway)
    , fiscal(fiscal)
{
    // Set here and not during the build, as the services are known from the start and don't change
    // afterwards. applyPermissions and writeAllowed both read these flags.
    frames[Hardware].serviceMissing = !hardware;
    frames[Fiscal].serviceMissing = !fiscal;
    frames[Integrations].serviceMissing = !gateway;
}

// Const so that queries such as currentSection can trigger the first build; the cast is confined
// to this one place.
void SettingsPage::ensureBuilt() const
{
    if (!built)
        const_cast<SettingsPage*>(this)->buildContent();
}

// The order inside matters. `visible` is tested first, so hiding a page that was never built
// doesn't touch the null `stack`. isVisible is asked before the base call, while it still tells
// the old state; afterwards a hidden page coming into view would look as if it had been visible
// already.
void SettingsPage::setVisible(bool visible)
{
    // Built before it first shows, so it is laid out and whole from its first frame.
    if (visible)
        ensureBuilt();
    // What the printing system was seen doing since the section last showed is said as it shows.
    if (visible && !isVisible() && stack->currentIndex() == Hardware)
        showQueueRemedies();
    QWidget::setVisible(visible);
}

void SettingsPage::buildContent()
{
    // Set before the work starts, because reloadFromDatabase below returns at once while it is
    // false, and so that a call to ensureBuilt from within the build can't start a second one.
    built = true;
    buildFrame();
    buildBusiness();
    buildModules();
    buildIntegrations();
    buildFiscal();
    buildNumbering();
    buildHardware();
    buildSecurity();
    // The stretch goes in after the sections have added their cards and keeps them at the top of a
    // tall window. A card added through addCard later would land beneath it.
    for (SectionFrame& f : frames)
        f.body->addStretch(1);
    reloadFromDatabase();
    // Needs the finished build: it enables and disables the controls the builders registered, and
    // a control registered later keeps its own state until the next run.
    applyPermissions();
    if (db) {
        // Connected only once the page is built, so the handler can rely on the bar, the stack and
        // the section frames being there.
        connect(db, &VaultDatabase::permissionsChanged, this, &SettingsPage::applyPermissions);
    }
}

// The same key serves for looking up rights and for checking writes. The section is not
// range-checked, so SectionCount itself must not be passed.
QString SettingsPage::featureKey(Section section)
{
    return QString::fromLatin1(kSections[section].key);
}

void SettingsPage::buildFrame()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 12);
    outer->setSpacing(12);
    QHBoxLayout* actions = nullptr;
    outer->addWidget(UiKit::makePageHeader(QStringLiteral("Settings"),
                                           QStringLiteral("Business profile, payments, fiscal signing, hardware and security"),
                                           0xF013, QStringLiteral("#4F46E5"), this, &actions));
    // The last parameter is `auto` so that one helper takes both a signal of this page, which is
    // then simply forwarded, and a lambda. It relies on makePageHeader having filled `actions`
    // just before.
    const auto headerButton = [&](const QString& text, const char* name, auto signalOrSlot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCursor(Qt::PointingHandCursor);
        actions->addWidget(b);
        connect(b, &QPushButton::clicked, this, signalOrSlot);
        return b;
    };
    headerButton(QStringLiteral("Run Setup Wizard"), "SettingsRunWizard", &SettingsPage::openSetupWizardRequested);
    headerButton(QStringLiteral("Check for Updates"), "SettingsCheckUpdates", &SettingsPage::checkUpdatesRequested);
    headerButton(QStringLiteral("Log Out"), "SettingsLogOut", &SettingsPage::logoutRequested);
    headerButton(QStringLiteral("About"), "SettingsAbout",
                 [this] { AboutOverlay::showOn(this, AboutOverlay::Section::AboutSupport); });

    segments = new SegmentedBar(this);
    segments->setObjectName(QStringLiteral("SettingsSegments"));
    outer->addWidget(segments);
    stack = new SmoothStackedWidget(this);
    // Adds a segment and a stack page in the same pass, so index i means the same section in both.
    // The body starts with the banner and the service note, which puts them above the cards that
    // the section builders append.
    for (int i = 0; i < SectionCount; ++i) {
        const SectionInfo& info = kSections[i];
        segments->addSegment(QString::fromLatin1(info.label), info.glyph, QColor(QString::fromLatin1(info.accent)));
        SectionFrame& f = frames[i];
        f.scroll = new QScrollArea(stack);
        f.scroll->setObjectName(QStringLiteral("SettingsSection_") + QString::fromLatin1(info.key));
        f.scroll->setWidgetResizable(true);
        f.scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget(f.scroll);
        f.body = new QVBoxLayout(inner);
        f.body->setContentsMargins(2, 2, 12, 12);
        f.body->setSpacing(14);
        f.banner = new QFrame(inner);
        f.banner->setObjectName(QStringLiteral("ViewOnlyBanner"));
        auto* bannerRow = new QHBoxLayout(f.banner);
        bannerRow->setContentsMargins(14, 10, 14, 10);
        auto* bannerText = new QLabel(QString::fromUtf8(UiKit::kViewOnlyBannerText), f.banner);
        bannerText->setWordWrap(true);
        bannerRow->addWidget(bannerText);
        f.body->addWidget(f.banner);
        // Only sections that depend on a service get a note, so `serviceNote` may be null and has
        // to be tested before use.
        if (info.service) {
            f.serviceNote = new QLabel(QString::fromLatin1(info.service), inner);
            f.serviceNote->setObjectName(QStringLiteral("Muted"));
            f.serviceNote->setWordWrap(true);
            f.body->addWidget(f.serviceNote);
        }
        f.scroll->setWidget(inner);
        stack->addWidget(f.scroll);
    }
    emptyState = new EmptyStateWidget(0xF023, QStringLiteral("#64748B"), QStringLiteral("No settings for your role"),
                                      QStringLiteral("Your role may not view or change any settings section. "
                                                     "Ask the shop owner for access."),
                                      QString(), stack);
    // Added after the sections, so it sits at index SectionCount and has no segment of its own;
    // only applyPermissions brings it up.
    stack->addWidget(emptyState);
    outer->addWidget(stack, 1);
    connect(segments, &SegmentedBar::currentChanged, this, [this](int index) {
        if (index == Hardware)
            showQueueRemedies();
        // The bar may report an index outside the sections, such as -1 for no selection; the stack
        // then stays where it is.
        if (index >= 0 && index < SectionCount)
            stack->setCurrentIndexSmooth(index);
    });
}

// The content widget inside the scroll area, used as the parent for a section's controls. It
// exists only after buildFrame.
QWidget* SettingsPage::sectionWidget(Section section) const
{
    return frames[section].scroll->widget();
}

// Returns the card's layout for the caller to fill. An empty subtitle adds no label, so no gap is
// left for it.
QVBoxLayout* SettingsPage::addCard(Section section, const QString& title, const QString& subtitle)
{
    SectionFrame& f = frames[section];
    auto* card = new QFrame(f.scroll->widget());
    card->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 18);
    layout->setSpacing(10);
    auto* heading = new QLabel(title, card);
    heading->setObjectName(QStringLiteral("SectionTitle"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    if (!subtitle.isEmpty()) {
        auto* sub = new QLabel(subtitle, card);
        sub->setObjectName(QStringLiteral("Muted"));
        sub->setWordWrap(true);
        layout->addWidget(sub);
    }
    f.body->addWidget(card);
    return layout;
}

// Registers a widget as one that changes settings, and hands it back so the call can be wrapped
// around it where it is placed. A control left out of this would stay enabled for an operator with
// view-only rights.
QWidget* SettingsPage::control(Section section, QWidget* widget)
{
    frames[section].writeControls << widget;
    return widget;
}

// A read-only button goes into its own list: it needs the section's service but not full access,
// so someone with view-only rights can still use it. Any other button is treated like an input
// that writes.
QPushButton* SettingsPage::actionButton(Section section, const QString& text, bool primary, bool readOnly)
{
    auto* b = new QPushButton(text, sectionWidget(section));
    b->setCursor(Qt::PointingHandCursor);
    if (primary)
        b->setObjectName(QStringLiteral("PrimaryBtn"));
    if (readOnly) {
        UiKit::markReadOnlyButton(b);
        frames[section].readOnlyButtons << b;
    } else {
        frames[section].writeControls << b;
    }
    return b;
}

// The connected lambdas hold a reference to `field`, so it must live as long as the page does; a
// local variable would leave them dangling.
void SettingsPage::makeSecretField(Section section, SecretField& field, const QString& placeholder)
{
    QWidget* parent = sectionWidget(section);
    field.edit = new QLineEdit(parent);
    field.edit->setEchoMode(QLineEdit::Password);
    field.edit->setPlaceholderText(placeholder);
    field.note = new QLabel(parent);
    field.note->setObjectName(QStringLiteral("Caption"));
    field.clear = new QPushButton(QStringLiteral("Clear"), parent);
    control(section, field.edit);
    control(section, field.clear);
    connect(field.clear, &QPushButton::clicked, this, [&field] {
        field.edit->clear();
        field.cleared = true;
        field.note->setText(QStringLiteral("The stored value will be removed when you save."));
    });
    // textEdited reports only what the user does, not clear() called from code. Typing after Clear
    // therefore withdraws the removal, while the Clear handler and showSecretState don't trigger
    // this.
    connect(field.edit, &QLineEdit::textEdited, this, [&field] { field.cleared = false; });
}

// Gives the value to save, in this order: typed text, then nothing if Clear was pressed, then the
// stored value. Text is trimmed first, so a field holding only spaces counts as empty and keeps
// what is stored.
QString SettingsPage::secretValue(const SecretField& field, const QString& storedValue)
{
    const QString typed = field.edit->text().trimmed();
    if (!typed.isEmpty())
        return typed;
    return field.cleared ? QString() : storedValue;
}

// Brings the field back to its resting state, dropping typed text and a pending Clear. The secret
// itself never reaches the widget: only whether one exists is passed in, and the note tells the
// user that.
void SettingsPage::showSecretState(SecretField& field, bool stored)
{
    field.edit->clear();
    field.stored = stored;
    field.cleared = false;
    field.note->setText(stored ? QStringLiteral("A value is stored. Leave the field empty to keep it.")
                               : QStringLiteral("No value is stored."));
    field.clear->setVisible(stored);
}

// Can run at any time after the build and works out the whole state again, so controls return when
// rights are granted as well as go when they are taken away.
void SettingsPage::applyPermissions()
{
    // Without a store there are no rights to read, so the page falls back to Locked.
    const PermissionMatrix rights = db ? core->activePermissions() : PermissionMatrix(AccessLevel::Locked);
    const bool owner = operatorIsOwner();
    for (int i = 0; i < SectionCount; ++i) {
        SectionFrame& f = frames[i];
        f.level = int(rights.effectiveLevel(featureKey(Section(i))));
        segments->setSegmentVisible(i, f.level > 0);
        // Writing needs both full access and the service. With full access but no service the
        // controls are disabled and the service note gives the reason; the banner appears for
        // view-only rights alone.
        const bool writable = f.level >= int(AccessLevel::FullAccess) && !f.serviceMissing;
        f.banner->setVisible(f.level == int(AccessLevel::ViewOnly));
        if (f.serviceNote)
            f.serviceNote->setVisible(f.serviceMissing);
        for (QWidget* w : std::as_const(f.writeControls))
            w->setEnabled(writable);
        for (QAbstractButton* b : std::as_const(f.readOnlyButtons))
            b->setEnabled(!f.serviceMissing);
    }
    if (security.dangerZone)
        security.dangerZone->setVisible(owner);
    refreshNumberingPreview(); // the custom pattern is editable only with its scheme
    // With nothing visible there is no section to select, so the empty page is shown and the
    // selection logic below is skipped.
    if (segments->visibleCount() == 0) {
        segments->hide();
        stack->setCurrentWidget(emptyState);
        return;
    }
    segments->show();
    int current = segments->currentIndex();
    // Runs when the current section has just been hidden or when the page returns from the empty
    // state. A current section that is still visible is kept; otherwise the first visible one is
    // taken. If Fiscal (3) is hidden while Business (0) and Staff IDs (4) remain, Business opens.
    if (!segments->isSegmentVisible(current) || stack->currentWidget() == emptyState) {
        for (int i = 0; i < SectionCount; ++i)
            if (segments->isSegmentVisible(i)) {
                current = segments->isSegmentVisible(current) ? current : i;
                break;
            }
        segments->setCurrentIndex(current);
        // The stack is set as well as the bar: coming back from the empty state, the bar's index
        // may not change, and then no signal would move the stack.
        stack->setCurrentIndex(current);
    }
}

// Two conditions must hold: the profile's role is owner, and no staff member is active unless that
// one has the owner role too. An owner's profile with a cashier signed in as operator therefore
// gives false, which hides the danger zone.
bool SettingsPage::operatorIsOwner() const
{
    if (!db || core->userProfile().role.trimmed().toLower() != QLatin1String("owner"))
        return false;
    return core->activeOperatorStaffId().isEmpty() || core->activeRoleSlug() == QLatin1String("owner");
}

// Returns -1 when the empty page is showing, so that its stack index is not mistaken for a
// section.
int SettingsPage::currentSection() const
{
    ensureBuilt();
    if (stack->currentWidget() == emptyState)
        return -1;
    return stack->currentIndex();
}

bool SettingsPage::isSectionVisible(Section section) const
{
    ensureBuilt();
    return segments->isSegmentVisible(section);
}

// A section the operator may not see is ignored without a message, and the page stays where it
// was.
void SettingsPage::openSection(Section section)
{
    ensureBuilt();
    if (!segments->isSegmentVisible(section))
        return;
    // Must be noted before the bar is moved, since afterwards the two would always be equal.
    const bool already = segments->currentIndex() == section;
    segments->setCurrentIndex(section);
    stack->setCurrentIndex(section);
    if (section == Hardware && already)
        showQueueRemedies(); // no change of section tells it
}

void SettingsPage::openModulesSection() { openSection(Modules); }
void SettingsPage::openIntegrationsSection() { openSection(Integrations); }
void SettingsPage::openNumberingSection() { openSection(Numbering); }
void SettingsPage::openFiscalSection() { openSection(Fiscal); }
void SettingsPage::openHardwareSection() { openSection(Hardware); }
void SettingsPage::openSecuritySection() { openSection(Security); }

// To be asked before a change is stored, even though the controls are disabled, as rights are read
// afresh here. They are checked before the service, so the message about a missing service is seen
// only by someone who could otherwise save. Its text comes from `kSections`, so a section flagged
// as missing its service needs one there.
bool SettingsPage::writeAllowed(Section section)
{
    if (!db)
        return false;
    if (!UiKit::writeAllowed(core->activePermissions(), featureKey(section), this))
        return false;
    if (frames[section].serviceMissing) {
        UiKit::showToast(this, QStringLiteral("Not available"), QString::fromLatin1(kSections[section].service), true);
        return false;
    }
    return true;
}

// Called with the outcome of a save. Only the affected section is loaded again on failure, so
// unsaved input elsewhere on the page survives.
void SettingsPage::reportSave(bool stored, Section section)
{
    if (stored) {
        UiKit::showToast(this, QStringLiteral("Settings saved"));
        return;
    }
    warnNotStored();
    // Show what the store holds, not what was typed and lost.
    switch (section) {
    case Business: loadBusiness(); break;
    case Modules: loadModules(); break;
    case Integrations: loadIntegrations(); break;
    case Fiscal: loadFiscal(); break;
    case Numbering: loadNumbering(); break;
    case Hardware: loadHardware(); break;
    case Security: loadSecurity(); break;
    // Listed only to cover the whole enum without a default, so a compiler that checks switches
    // can point out a section added later.
    case SectionCount: break;
    }
}

void SettingsPage::warnNotStored()
{
    UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
}

// Loads the sections under the `loading` flag and drops it before the refreshes, so the previews
// and the verified state are worked out once, from a complete set of values and not from a
// half-loaded page.
void SettingsPage::reloadFromDatabase()
{
    if (!built)
        return; // the build loads what is stored
    loading = true;
    loadBusiness();
    loadModules();
    loadIntegrations();
    loadFiscal();
    loadNumbering();
    loadHardware();
    loadSecurity();
    loading = false;
    refreshFiscalPreview();
    refreshNumberingPreview();
    refreshVerifiedState();
}

} // namespace zuvenika
