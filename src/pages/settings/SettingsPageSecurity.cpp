// The security section: the idle screen lock and its PIN, the dark theme, and for the owner the
// shop reset.
#include "pages/settings/SettingsPage.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Counted in QString units. The dialog label and the refusal message spell out the number 4
// themselves, so they must change together with this value.
constexpr int kMinPinLength = 4;

// The stored form of a switch. loadSecurity compares with exactly "true", so any other text reads
// as off.
QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Two ways of storing meet in this section: the idle lock and its minutes wait for the Save
// button, while the dark theme is stored as soon as it is flipped. The PIN has its own dialog.
void SettingsPage::buildSecurity()
{
    QWidget* parent = sectionWidget(Security);
    QVBoxLayout* card = addCard(Security, QStringLiteral("Screen Lock & Appearance"),
                                QStringLiteral("Lock the screen after a quiet spell, and choose the light or dark theme."));
    security.lockOn = new ModernToggle(QStringLiteral("Lock the screen when idle"), parent);
    security.lockOn->setObjectName(QStringLiteral("SecurityLockOn"));
    card->addWidget(control(Security, security.lockOn));
    auto* minutesRow = new QHBoxLayout;
    auto* minutesLabel = new QLabel(QStringLiteral("Lock after (minutes)"), parent);
    security.minutes = new TypedWholeBox(parent);
    security.minutes->setObjectName(QStringLiteral("SecurityLockMinutes"));
    security.minutes->setRange(0, 240); // 0 is refused on save with a message, not silently raised
    minutesRow->addWidget(minutesLabel);
    minutesRow->addWidget(control(Security, security.minutes));
    minutesRow->addStretch(1);
    QPushButton* save = actionButton(Security, QStringLiteral("Save"), true);
    save->setObjectName(QStringLiteral("SecuritySave"));
    minutesRow->addWidget(save);
    card->addLayout(minutesRow);
    connect(save, &QPushButton::clicked, this, &SettingsPage::saveSecuritySettings);

    auto* pinRow = new QHBoxLayout;
    security.pinState = new QLabel(parent);
    security.pinState->setObjectName(QStringLiteral("Muted"));
    security.pinState->setWordWrap(true);
    pinRow->addWidget(security.pinState, 1);
    QPushButton* pin = actionButton(Security, QStringLiteral("Set Screen Lock PIN..."), false);
    pin->setObjectName(QStringLiteral("SecuritySetPin"));
    pinRow->addWidget(pin);
    card->addLayout(pinRow);
    connect(pin, &QPushButton::clicked, this, &SettingsPage::askForScreenLockPin);

    security.dark = new ModernToggle(QStringLiteral("Dark mode"), parent);
    security.dark->setObjectName(QStringLiteral("SecurityDarkMode"));
    card->addWidget(control(Security, security.dark));
    // Reacts to the user's flips alone; loadSecurity and setDarkModeChecked raise the loading flag
    // while they move the switch.
    connect(security.dark, &ModernToggle::toggled, this, [this](bool on) {
        if (!loading)
            setDarkMode(on);
    });

    security.dangerZone = new QFrame(parent);
    security.dangerZone->setObjectName(QStringLiteral("Card"));
    auto* danger = new QVBoxLayout(security.dangerZone);
    danger->setContentsMargins(20, 16, 20, 18);
    auto* title = new QLabel(QStringLiteral("Danger Zone"), security.dangerZone);
    title->setObjectName(QStringLiteral("SectionTitle"));
    danger->addWidget(title);
    auto* text = new QLabel(QStringLiteral("Clear test sales and transactions, or everything, and start afresh. "
                                           "The cloud copy is reset first; this cannot be undone."),
                            security.dangerZone);
    text->setObjectName(QStringLiteral("Muted"));
    text->setWordWrap(true);
    danger->addWidget(text);
    auto* reset = new QPushButton(QStringLiteral("Reset Shop Data (Start Afresh)..."), security.dangerZone);
    reset->setObjectName(QStringLiteral("DangerBtn"));
    reset->setCursor(Qt::PointingHandCursor);
    // This button is made directly and not through actionButton, so it is added by hand to the
    // controls that the section treats as writing.
    frames[Security].writeControls << reset;
    danger->addWidget(reset, 0, Qt::AlignLeft);
    frames[Security].body->addWidget(security.dangerZone);
    connect(reset, &QPushButton::clicked, this, &SettingsPage::openResetShopDialog);
}

// Shows the stored values, or the defaults when no database is open: lock off, 5 minutes, no PIN,
// light theme.
void SettingsPage::loadSecurity()
{
    const bool wasLoading = loading;
    loading = true;
    // Tests db before asking core, so a page without a database falls back to the given default.
    const auto get = [this](const QString& key, const QString& fallback) {
        return db ? core->getSecret(key, fallback) : fallback;
    };
    security.lockOn->setChecked(get(SettingKeys::lockEnabled, QStringLiteral("false")) == QLatin1String("true"));
    bool ok = false;
    // Text that is no number, or a number below 1, is shown as 5: "abc" and "0" both give 5, while
    // "15" stays 15. A value above 240 is cut to 240 by the range of the box.
    const int minutes = get(SettingKeys::lockMinutes, QStringLiteral("5")).toInt(&ok);
    security.minutes->setValue(ok && minutes >= 1 ? minutes : 5);
    // Only the presence of a hash matters here; neither the PIN nor its hash is shown.
    const bool hasPin = !get(SettingKeys::vaultPinHash, QString()).isEmpty();
    security.pinState->setText(hasPin ? QStringLiteral("A screen-lock PIN is set.")
                                      : QStringLiteral("No screen-lock PIN is set yet: the screen cannot be locked."));
    security.dark->setChecked(get(SettingKeys::darkMode, QStringLiteral("false")) == QLatin1String("true"));
    loading = wasLoading;
}

// Stores the lock switch and the minutes together. The minutes are checked even when the lock is
// off, so a 0 is never stored from here.
void SettingsPage::saveSecuritySettings()
{
    ensureBuilt();
    if (!writeAllowed(Security))
        return;
    const bool on = security.lockOn->isChecked();
    const int minutes = security.minutes->value();
    if (minutes < 1) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The screen must lock after at least 1 minute."), true);
        return;
    }
    if (on && core->getSecret(SettingKeys::vaultPinHash).isEmpty()) {
        // Without a PIN the overlay could never unlock, so it never locks: say so instead.
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         QStringLiteral("Set a screen-lock PIN first: the idle lock needs it to unlock."), true);
        return;
    }
    // Both settings go in one call with one result, so the report covers the pair.
    // lockSettingsChanged follows only a successful write, because listeners should act on stored
    // values.
    const bool stored =
        core->setSecrets({{SettingKeys::lockEnabled, flag(on)}, {SettingKeys::lockMinutes, QString::number(minutes)}});
    reportSave(stored, Security);
    if (stored)
        emit lockSettingsChanged();
}

// Collects the PIN twice and leaves the checking and storing to setScreenLockPin. The dialog lives
// on the stack and exec blocks until it closes, which keeps the references captured by the slot
// below valid.
void SettingsPage::askForScreenLockPin()
{
    if (!writeAllowed(Security))
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ScreenLockPinDialog"));
    dialog.setWindowTitle(QStringLiteral("Set Screen Lock PIN"));
    auto* form = new QFormLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    first->setObjectName(QStringLiteral("PinFirst"));
    first->setEchoMode(QLineEdit::Password);
    auto* second = new QLineEdit(&dialog);
    second->setObjectName(QStringLiteral("PinRepeat"));
    second->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("New PIN (at least 4 characters)"), first);
    form->addRow(QStringLiteral("Type it again"), second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The dialog stays open on a refusal, so the owner can type again.
        if (setScreenLockPin(first->text(), second->text()))
            dialog.accept();
    });
    dialog.exec();
}

// Checks the PIN, stores its hash and switches the idle lock on, even if it was off before.
// Returns true only after the write succeeded, which is what closes the dialog. It checks write
// access itself and so does not rely on the dialog having done it.
bool SettingsPage::setScreenLockPin(const QString& pin, const QString& repeat)
{
    ensureBuilt();
    if (!writeAllowed(Security))
        return false;
    if (pin.size() < kMinPinLength) {
        UiKit::showToast(this, QStringLiteral("PIN not set"), QStringLiteral("The PIN needs at least 4 characters."), true);
        return false;
    }
    // The length is checked first, so two equal but short entries are refused for their length.
    if (pin != repeat) {
        UiKit::showToast(this, QStringLiteral("PIN not set"), QStringLiteral("The two entries differ. Type the PIN twice."), true);
        return false;
    }
    const QString hash = CryptoVault::hashPin(pin);
    // An empty hash counts as a failure and stops before the write, so it cannot replace a PIN
    // that is already set. Hash and lock flag are passed together, because the lock must not be on
    // without a PIN to open it.
    const bool stored = !hash.isEmpty()
        && core->setSecrets({{SettingKeys::vaultPinHash, hash}, {SettingKeys::lockEnabled, flag(true)}});
    if (!stored) {
        warnNotStored();
        return false;
    }
    // Brings the PIN text and the lock switch in line with what was just stored. It also puts the
    // stored minutes back into their box.
    loadSecurity();
    UiKit::showToast(this, QStringLiteral("Screen lock PIN set"), QStringLiteral("The screen lock is on."));
    emit lockSettingsChanged();
    return true;
}

// Stores the choice first and announces it afterwards, so the theme changes only when the setting
// was kept.
void SettingsPage::setDarkMode(bool dark)
{
    ensureBuilt();
    if (!writeAllowed(Security) || !core->setSecrets({{SettingKeys::darkMode, flag(dark)}})) {
        // A refusal and a failed write both end up here. The storage warning is limited to an open
        // database and full access, so that a lack of permission is not reported as a storage
        // failure.
        if (db && core->activePermissions().effectiveLevel(featureKey(Security)) == AccessLevel::FullAccess)
            warnNotStored();
        loadSecurity(); // the switch shows what is stored
        return;
    }
    emit themeChanged(dark);
}

// Moves the switch to match a theme chosen elsewhere, without storing it or announcing it again.
void SettingsPage::setDarkModeChecked(bool dark)
{
    if (!built)
        return; // the build reads the stored choice
    const bool wasLoading = loading;
    loading = true;
    // Blocking the signals keeps the change from all listeners of the switch, not just from the
    // slot in buildSecurity that checks the loading flag.
    security.dark->blockSignals(true);
    security.dark->setChecked(dark);
    security.dark->blockSignals(false);
    loading = wasLoading;
}

} // namespace zuvenika
