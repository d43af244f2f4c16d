// The payments and messaging section: which payment methods the point of sale offers, the M-Pesa
// provider with its credential check, and the SMS, WhatsApp and e-mail channels with a test each.
// Secrets are never shown back; an untouched secret field stands for the stored value.
#include "pages/settings/SettingsPage.h"

#include "core/AppConstants.h"
#include "core/PermissionMatrix.h"
#include "dialogs/MpesaPromptDialog.h"
#include "services/integrations/GatewayVerifyResult.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/widgets/ModernToggle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Ties a check box caption to the bool it controls. With a pointer to member, loading and saving
// can loop over one table instead of naming every payment method in both places.
struct Method
{
    // Holds no value itself; it is applied to a config object, as in pm.*kMethods[i].member, to
    // read or write that object's flag.
    bool PosPaymentMethodsConfig::*member;
    const char* text;
};

// The row order is a contract: ui.methods[i] is built from kMethods[i], and loadIntegrations and
// saveIntegrations pair the two by index. A new row gets its check box, loading and saving with no
// other change on this page. Reordering moves boxes on screen but keeps each one on its own flag.
const Method kMethods[] = {{&PosPaymentMethodsConfig::cash, "Cash"},
                           {&PosPaymentMethodsConfig::mpesaStk, "M-Pesa STK prompt"},
                           {&PosPaymentMethodsConfig::mpesaManual, "M-Pesa (code typed in)"},
                           {&PosPaymentMethodsConfig::card, "Card"},
                           {&PosPaymentMethodsConfig::bankTransfer, "Bank transfer"},
                           {&PosPaymentMethodsConfig::credit, "Credit (pay later)"},
                           {&PosPaymentMethodsConfig::wallet, "Customer wallet"},
                           {&PosPaymentMethodsConfig::splitTender, "Split payment"}};

// Each row is an id and its caption. The id becomes the combo box item data, is passed to
// setActiveMpesaProvider, and is compared as text in refreshVerifiedState and
// verifyAndActivateMpesaStk, so changing it here means changing it there too. In the verified
// check and in the activation, an id that is neither paystack nor daraja takes the managed branch.
// The first row is the fallback when the active provider is not found.
const char* const kProviders[][2] = {{"paystack", "Paystack M-Pesa STK"},
                                     {"daraja", "Safaricom Daraja STK"},
                                     {"zuvenika_managed", "M-Pesa STK Push"}};

// Reports a message outcome without ever calling an opened link "sent".
void showDispatch(QWidget* page, const QString& what, bool ok, const QString& message, const QString& error)
{
    // The message from the service wins over the stock text. For example, what = "Test SMS" with
    // ok false and an empty error gives the title "Test SMS failed" and the text "Nothing was
    // sent."
    if (ok)
        UiKit::showToast(page, what, message.isEmpty() ? QStringLiteral("Done.") : message);
    else
        UiKit::showToast(page, what + QStringLiteral(" failed"), error.isEmpty() ? QStringLiteral("Nothing was sent.") : error, true);
}

} // namespace

// Each card is added to the section as its builder runs, so the call order is the order on screen.
// The save row goes in last to stand below all cards, and its button runs the page's common save,
// not saveIntegrations directly.
void SettingsPage::buildIntegrations()
{
    buildPaymentMethodsCard();
    buildMpesaCard();
    buildSmsCard();
    buildWhatsAppCard();
    buildEmailCard();

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    QPushButton* save = actionButton(Integrations, QStringLiteral("Save Changes"), true);
    save->setObjectName(QStringLiteral("IntegrationsSave"));
    saveRow->addWidget(save);
    frames[Integrations].body->addLayout(saveRow);
    connect(save, &QPushButton::clicked, this, &SettingsPage::saveBusinessAndAppSettings);
}

// Takes the pointer by reference so that the caller's member is filled in, ready for the load and
// save code. The name becomes the object name and does not show on screen; the label does.
void SettingsPage::addIntegrationLine(QLineEdit*& edit, QWidget* owner, const char* name, ResponsiveFormGrid* grid,
                                      const QString& label)
{
    edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    grid->addField(label, control(Integrations, edit));
}

// Builds one check box for each row of kMethods plus the hint line. The boxes stay unticked and
// the note stays empty until loadIntegrations fills them.
void SettingsPage::buildPaymentMethodsCard()
{
    QWidget* parent = sectionWidget(Integrations);
    auto& ui = integrations;
    QVBoxLayout* methods = addCard(Integrations, QStringLiteral("SMS, Email, WhatsApp & M-Pesa"),
                                   QStringLiteral("The payment methods the point of sale offers."));
    auto* methodGrid = new QGridLayout;
    methodGrid->setHorizontalSpacing(24);
    for (const Method& m : kMethods) {
        auto* box = new QCheckBox(QString::fromLatin1(m.text), parent);
        // The list size before the append is the index of the new box, four to a row: the fifth
        // box sees size 4 and lands in row 1, column 0. The append must therefore stay after the
        // placement.
        methodGrid->addWidget(control(Integrations, box), int(ui.methods.size()) / 4, int(ui.methods.size()) % 4);
        ui.methods << box;
    }
    methods->addLayout(methodGrid);
    ui.methodsNote = new QLabel(parent);
    ui.methodsNote->setObjectName(QStringLiteral("Muted"));
    ui.methodsNote->setWordWrap(true);
    methods->addWidget(ui.methodsNote);
    ui.manualHint = new QLineEdit(parent);
    ui.manualHint->setObjectName(QStringLiteral("PaymentsManualHint"));
    ui.manualHint->setPlaceholderText(QStringLiteral("Hint for M-Pesa by code, e.g. Paybill 123456, account = receipt number"));
    methods->addWidget(control(Integrations, ui.manualHint));
}

// Creates every widget first and connects the change signals last. The connections need the
// pointers that the three helper builders fill in, and filling the combo box before connecting
// keeps its first index change from reaching refreshVerifiedState.
void SettingsPage::buildMpesaCard()
{
    QWidget* parent = sectionWidget(Integrations);
    auto& ui = integrations;
    QVBoxLayout* mpesa = addCard(Integrations, QStringLiteral("M-Pesa STK Prompt"),
                                 QStringLiteral("The provider that sends the PIN prompt to the customer's phone."));
    ui.provider = new QComboBox(parent);
    ui.provider->setObjectName(QStringLiteral("MpesaProvider"));
    // The caption is what the user sees, the id is what currentData() returns later.
    for (const auto& p : kProviders)
        ui.provider->addItem(QString::fromLatin1(p[1]), QString::fromLatin1(p[0]));
    mpesa->addWidget(control(Integrations, ui.provider));
    buildPaystackFields(mpesa);
    buildDarajaFields(mpesa);
    // The member's type has no setWordWrap, hence the cast below; it holds because the object is
    // created as a QLabel right here.
    ui.managedBox = new QLabel(QStringLiteral("Prompts go through your Zuvenika cloud account; sign in to the cloud to use it."),
                               parent);
    static_cast<QLabel*>(ui.managedBox)->setWordWrap(true);
    mpesa->addWidget(ui.managedBox);
    buildMpesaChecks(mpesa);

    // Any change to the provider or its credentials re-runs the verified check, so the label
    // follows what is typed instead of showing the result for older values.
    connect(ui.provider, &QComboBox::currentIndexChanged, this, &SettingsPage::refreshVerifiedState);
    for (QLineEdit* e : {ui.paystackPublic, ui.paystackSecret.edit, ui.darajaKey, ui.darajaSecret.edit,
                         ui.darajaShortcode, ui.darajaPasskey.edit, ui.darajaCallback})
        connect(e, &QLineEdit::textChanged, this, &SettingsPage::refreshVerifiedState);
    connect(ui.darajaSandbox, &QCheckBox::toggled, this, &SettingsPage::refreshVerifiedState);
    connect(ui.darajaType, &QComboBox::currentIndexChanged, this, &SettingsPage::refreshVerifiedState);
    // Clearing is connected separately because a secret field that is already empty emits no
    // textChanged, although clearing it can change which secret counts.
    for (SecretField* f : {&ui.paystackSecret, &ui.darajaSecret, &ui.darajaPasskey})
        connect(f->clear, &QPushButton::clicked, this, &SettingsPage::refreshVerifiedState);
}

// Puts the Paystack fields in a container of their own, so refreshVerifiedState can show or hide
// them with one call when the provider changes.
void SettingsPage::buildPaystackFields(QVBoxLayout* mpesa)
{
    auto& ui = integrations;
    ui.paystackBox = new QWidget(sectionWidget(Integrations));
    auto* paystack = new ResponsiveFormGrid(260, 2, ui.paystackBox);
    auto* paystackLayout = new QVBoxLayout(ui.paystackBox);
    paystackLayout->setContentsMargins(0, 0, 0, 0);
    paystackLayout->addWidget(paystack);
    ui.paystackPublic = new QLineEdit(ui.paystackBox);
    ui.paystackPublic->setObjectName(QStringLiteral("PaystackPublicKey"));
    paystack->addField(QStringLiteral("Public key"), control(Integrations, ui.paystackPublic));
    // Must run before the edit, note and clear members of the secret are used, since those widgets
    // are taken from the struct in the lines that follow.
    makeSecretField(Integrations, ui.paystackSecret, QStringLiteral("sk_live_..."));
    ui.paystackSecret.edit->setObjectName(QStringLiteral("PaystackSecretKey"));
    paystack->addField(QStringLiteral("Secret key"), ui.paystackSecret.edit);
    paystackLayout->addWidget(ui.paystackSecret.note);
    paystackLayout->addWidget(ui.paystackSecret.clear, 0, Qt::AlignLeft);
    mpesa->addWidget(ui.paystackBox);
}

// Same container idea as for Paystack, with the sandbox switch above a grid of up to three columns
// and the notes of the two secrets below it.
void SettingsPage::buildDarajaFields(QVBoxLayout* mpesa)
{
    auto& ui = integrations;
    ui.darajaBox = new QWidget(sectionWidget(Integrations));
    auto* darajaLayout = new QVBoxLayout(ui.darajaBox);
    darajaLayout->setContentsMargins(0, 0, 0, 0);
    ui.darajaSandbox = new QCheckBox(QStringLiteral("Sandbox (Safaricom test system)"), ui.darajaBox);
    ui.darajaSandbox->setObjectName(QStringLiteral("DarajaSandbox"));
    darajaLayout->addWidget(control(Integrations, ui.darajaSandbox));
    auto* daraja = new ResponsiveFormGrid(240, 3, ui.darajaBox);
    addIntegrationLine(ui.darajaKey, ui.darajaBox, "DarajaConsumerKey", daraja, QStringLiteral("Consumer key"));
    makeSecretField(Integrations, ui.darajaSecret, QStringLiteral("Consumer secret"));
    ui.darajaSecret.edit->setObjectName(QStringLiteral("DarajaConsumerSecret"));
    daraja->addField(QStringLiteral("Consumer secret"), ui.darajaSecret.edit);
    addIntegrationLine(ui.darajaShortcode, ui.darajaBox, "DarajaShortcode", daraja, QStringLiteral("Shortcode"));
    makeSecretField(Integrations, ui.darajaPasskey, QStringLiteral("Passkey"));
    ui.darajaPasskey.edit->setObjectName(QStringLiteral("DarajaPasskey"));
    daraja->addField(QStringLiteral("Passkey"), ui.darajaPasskey.edit);
    ui.darajaType = new QComboBox(ui.darajaBox);
    ui.darajaType->setObjectName(QStringLiteral("DarajaTransactionType"));
    // The item data is the transaction type name that the Daraja API expects. It is stored in the
    // config and looked up again with findData on load, so captions can be reworded freely but the
    // data must not change.
    ui.darajaType->addItem(QStringLiteral("Paybill"), QStringLiteral("CustomerPayBillOnline"));
    ui.darajaType->addItem(QStringLiteral("Buy Goods (till)"), QStringLiteral("CustomerBuyGoodsOnline"));
    daraja->addField(QStringLiteral("Transaction type"), control(Integrations, ui.darajaType));
    addIntegrationLine(ui.darajaCallback, ui.darajaBox, "DarajaCallbackUrl", daraja, QStringLiteral("Callback URL (https)"));
    darajaLayout->addWidget(daraja);
    // The note and clear button of each secret sit under the grid, in the order of the list, so
    // that the grid cells hold plain inputs.
    for (SecretField* f : {&ui.darajaSecret, &ui.darajaPasskey}) {
        darajaLayout->addWidget(f->note);
        darajaLayout->addWidget(f->clear, 0, Qt::AlignLeft);
    }
    mpesa->addWidget(ui.darajaBox);
}

// The provider's state, the test phone and e-mail, the verify and live-test buttons, the last reply.
void SettingsPage::buildMpesaChecks(QVBoxLayout* mpesa)
{
    // The verify button is kept as a member because verifyAndActivateMpesaStk disables it while a
    // check runs; the live-test button is not touched again and stays local.
    QWidget* parent = sectionWidget(Integrations);
    auto& ui = integrations;
    ui.activeProvider = new QLabel(parent);
    ui.activeProvider->setObjectName(QStringLiteral("MpesaActiveProvider"));
    ui.verified = new QLabel(parent);
    ui.verified->setObjectName(QStringLiteral("MpesaVerified"));
    // The summary shown here comes from a verification reply. Without this, QLabel would guess the
    // format and could render markup in it.
    ui.verified->setTextFormat(Qt::PlainText);
    ui.verified->setWordWrap(true);
    mpesa->addWidget(ui.activeProvider);
    mpesa->addWidget(ui.verified);
    // These two inputs serve several tests: the phone goes to the live prompt, the SMS and the
    // WhatsApp test, the e-mail to the live prompt and the e-mail test. They are not settings, so
    // loading and saving leave them alone.
    auto* testRow = new ResponsiveFormGrid(240, 2, parent);
    ui.testPhone = new QLineEdit(parent);
    ui.testPhone->setObjectName(QStringLiteral("IntegrationTestPhone"));
    ui.testPhone->setPlaceholderText(QStringLiteral("0712 345 678"));
    testRow->addField(QStringLiteral("Test phone"), ui.testPhone);
    ui.testEmail = new QLineEdit(parent);
    ui.testEmail->setObjectName(QStringLiteral("IntegrationTestEmail"));
    ui.testEmail->setPlaceholderText(QStringLiteral("you@example.com"));
    testRow->addField(QStringLiteral("Test e-mail"), ui.testEmail);
    mpesa->addWidget(testRow);
    auto* mpesaButtons = new QHBoxLayout;
    // The doubled ampersand shows as one "&"; a single one would be taken by Qt as a keyboard
    // shortcut marker.
    ui.verify = actionButton(Integrations, QStringLiteral("Verify Connection && Activate on POS"), true);
    ui.verify->setObjectName(QStringLiteral("MpesaVerify"));
    QPushButton* live = actionButton(Integrations, QStringLiteral("Live STK Test (KES 1)"), false);
    live->setObjectName(QStringLiteral("MpesaLiveTest"));
    mpesaButtons->addWidget(ui.verify);
    mpesaButtons->addWidget(live);
    mpesaButtons->addStretch(1);
    mpesa->addLayout(mpesaButtons);
    ui.lastResult = new QLabel(parent);
    ui.lastResult->setObjectName(QStringLiteral("MpesaLastResult"));
    ui.lastResult->setTextFormat(Qt::PlainText); // replies of outside services stay plain text
    ui.lastResult->setWordWrap(true);
    mpesa->addWidget(ui.lastResult);
    connect(ui.verify, &QPushButton::clicked, this, &SettingsPage::verifyAndActivateMpesaStk);
    connect(live, &QPushButton::clicked, this, &SettingsPage::startLiveStkTest);
}

// The three message channels, alike: a switch, their fields, a secret and a test button.
void SettingsPage::buildSmsCard()
{
    // Built by hand because this card has a credit check and its result label on top of what
    // buildChannelCard lays out.
    QWidget* parent = sectionWidget(Integrations);
    auto& ui = integrations;
    QVBoxLayout* sms = addCard(Integrations, QStringLiteral("SMS (MSpace)"));
    ui.smsOn = new ModernToggle(QStringLiteral("Send SMS"), parent);
    ui.smsOn->setObjectName(QStringLiteral("SmsEnabled"));
    sms->addWidget(control(Integrations, ui.smsOn));
    auto* smsGrid = new ResponsiveFormGrid(240, 3, parent);
    addIntegrationLine(ui.smsUser, parent, "SmsUsername", smsGrid, QStringLiteral("User name"));
    addIntegrationLine(ui.smsSender, parent, "SmsSenderId", smsGrid, QStringLiteral("Sender ID"));
    makeSecretField(Integrations, ui.smsKey, QStringLiteral("API key"));
    ui.smsKey.edit->setObjectName(QStringLiteral("SmsApiKey"));
    smsGrid->addField(QStringLiteral("API key"), ui.smsKey.edit);
    sms->addWidget(smsGrid);
    sms->addWidget(ui.smsKey.note);
    auto* smsButtons = new QHBoxLayout;
    smsButtons->addWidget(ui.smsKey.clear);
    QPushButton* testSms = actionButton(Integrations, QStringLiteral("Send Test SMS"), false);
    testSms->setObjectName(QStringLiteral("SmsTest"));
    QPushButton* credit = actionButton(Integrations, QStringLiteral("Check SMS Credit"), false, true);
    credit->setObjectName(QStringLiteral("SmsCreditCheck"));
    ui.smsCredit = new QLabel(parent);
    ui.smsCredit->setObjectName(QStringLiteral("SmsCredit"));
    ui.smsCredit->setTextFormat(Qt::PlainText);
    smsButtons->addWidget(testSms);
    smsButtons->addWidget(credit);
    // The stretch factor gives the label the rest of the row, which leaves space for a balance or
    // an error text next to the buttons.
    smsButtons->addWidget(ui.smsCredit, 1);
    sms->addLayout(smsButtons);
    connect(testSms, &QPushButton::clicked, this, &SettingsPage::sendTestSms);
    connect(credit, &QPushButton::clicked, this, &SettingsPage::checkSmsCredit);
}

// The WhatsApp and e-mail cards have one shape: a switch, two lines, a secret and a test button.
void SettingsPage::buildChannelCard(const ChannelCard& c)
{
    // The descriptor carries addresses of the page's own pointers, so assigning through *c.on,
    // *c.first and *c.second fills the integrations members that load and save use later. It is
    // read during this call and not kept, which is why callers can pass a temporary.
    QWidget* parent = sectionWidget(Integrations);
    QVBoxLayout* card = addCard(Integrations, c.title);
    *c.on = new ModernToggle(c.toggleText, parent);
    (*c.on)->setObjectName(QLatin1String(c.toggleName));
    card->addWidget(control(Integrations, *c.on));
    auto* grid = new ResponsiveFormGrid(240, 3, parent);
    addIntegrationLine(*c.first, parent, c.firstName, grid, c.firstLabel);
    addIntegrationLine(*c.second, parent, c.secondName, grid, c.secondLabel);
    makeSecretField(Integrations, *c.secret, c.secretPlaceholder);
    c.secret->edit->setObjectName(QLatin1String(c.secretName));
    grid->addField(c.secretLabel, c.secret->edit);
    card->addWidget(grid);
    card->addWidget(c.secret->note);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c.secret->clear);
    QPushButton* test = actionButton(Integrations, c.testText, false);
    test->setObjectName(QLatin1String(c.testName));
    buttons->addWidget(test);
    buttons->addStretch(1);
    card->addLayout(buttons);
    // onTest is a pointer to a member function of this page, so both cards share this one connect
    // and still reach different handlers.
    connect(test, &QPushButton::clicked, this, c.onTest);
}

void SettingsPage::buildWhatsAppCard()
{
    auto& ui = integrations;
    // Values are matched by position: title, switch text and name, the switch, two lines each as
    // pointer, object name and label, then the secret with its placeholder, object name and label,
    // then the test button and its handler. Many neighbours have the same type, so two swapped
    // entries would still compile.
    buildChannelCard({QStringLiteral("WhatsApp"), QStringLiteral("Send WhatsApp messages"), "WhatsAppEnabled",
                      &ui.whatsAppOn, &ui.whatsAppPhoneId, "WhatsAppPhoneNumberId", QStringLiteral("Phone number ID"),
                      &ui.whatsAppBusiness, "WhatsAppBusinessPhone", QStringLiteral("Business phone"),
                      &ui.whatsAppToken, QStringLiteral("Access token"), "WhatsAppAccessToken",
                      QStringLiteral("Access token"), QStringLiteral("Send Test WhatsApp"), "WhatsAppTest",
                      &SettingsPage::sendTestWhatsApp});
}

void SettingsPage::buildEmailCard()
{
    // Same positional order as the WhatsApp card: the first line is the sender name, the second
    // the sender address.
    auto& ui = integrations;
    buildChannelCard({QStringLiteral("E-mail"), QStringLiteral("Send e-mail"), "EmailEnabled", &ui.emailOn,
                      &ui.emailFromName, "EmailFromName", QStringLiteral("Sender name"), &ui.emailFrom,
                      "EmailFromAddress", QStringLiteral("Sender address"), &ui.emailKey,
                      QStringLiteral("API key (optional)"), "EmailApiKey", QStringLiteral("API key"),
                      QStringLiteral("Send Test E-mail"), "EmailTest", &SettingsPage::sendTestEmail});
}

// Fills the whole section from the stored configs. It also works without a gateway: with an open
// database it reads through a temporary one, and with neither it shows the default-constructed
// configs.
void SettingsPage::loadIntegrations()
{
    auto& ui = integrations;
    IntegrationGateway* g = gateway;
    // Declared outside the if so that it lives to the end of the function; g may point into it for
    // all the reads below.
    std::unique_ptr<IntegrationGateway> reader;
    if (!g && db && core->isOpen()) {
        reader = std::make_unique<IntegrationGateway>(db, nullptr); // reads only
        g = reader.get();
    }
    // While the flag is set, the change signals fired by the setters below make
    // refreshVerifiedState return at once instead of judging a half-filled form. The old value is
    // kept so that a call made during a wider load does not end that load's quiet period early.
    const bool wasLoading = loading;
    loading = true;
    const PosPaymentMethodsConfig pm = g ? g->loadPosPaymentMethodsConfig() : PosPaymentMethodsConfig();
    for (int i = 0; i < ui.methods.size(); ++i)
        ui.methods[i]->setChecked(pm.*kMethods[i].member);
    ui.manualHint->setText(pm.mpesaManualHint);
    ui.methodsNote->setText(QStringLiteral("At least one method stays on: with every switch off, Cash is kept."));
    const PaystackMpesaConfig ps = g ? g->loadPaystackConfig() : PaystackMpesaConfig();
    ui.paystackPublic->setText(ps.publicKey);
    // Just the fact that a secret is stored goes to the field, not the secret itself. The other
    // secrets below are handled the same way.
    showSecretState(ui.paystackSecret, !ps.secretKey.isEmpty());
    const DarajaMpesaConfig dj = g ? g->loadDarajaConfig() : DarajaMpesaConfig();
    ui.darajaSandbox->setChecked(dj.isSandbox);
    ui.darajaKey->setText(dj.consumerKey);
    showSecretState(ui.darajaSecret, !dj.consumerSecret.isEmpty());
    ui.darajaShortcode->setText(dj.shortcode);
    showSecretState(ui.darajaPasskey, !dj.passkey.isEmpty());
    // findData returns -1 for an unknown or empty type, and max turns that into index 0, so the
    // box falls back to Paybill rather than showing no selection.
    ui.darajaType->setCurrentIndex(std::max(0, ui.darajaType->findData(dj.transactionType)));
    ui.darajaCallback->setText(dj.callbackUrl);
    // Selects the provider that is active now; with no gateway at hand it is paystack.
    const int provider = ui.provider->findData(g ? g->activeMpesaProvider() : QStringLiteral("paystack"));
    ui.provider->setCurrentIndex(std::max(0, provider));
    const MSpaceSmsConfig sms = g ? g->loadMSpaceConfig() : MSpaceSmsConfig();
    ui.smsOn->setChecked(sms.enabled);
    ui.smsUser->setText(sms.username);
    ui.smsSender->setText(sms.senderId);
    showSecretState(ui.smsKey, !sms.apiKey.isEmpty());
    const WhatsAppChannelConfig wa = g ? g->loadWhatsAppConfig() : WhatsAppChannelConfig();
    ui.whatsAppOn->setChecked(wa.enabled);
    ui.whatsAppPhoneId->setText(wa.phoneNumberId);
    ui.whatsAppBusiness->setText(wa.businessPhone);
    showSecretState(ui.whatsAppToken, !wa.accessToken.isEmpty());
    const EmailChannelConfig mail = g ? g->loadEmailConfig() : EmailChannelConfig();
    ui.emailOn->setChecked(mail.enabled);
    ui.emailFromName->setText(mail.fromName);
    ui.emailFrom->setText(mail.fromEmail);
    showSecretState(ui.emailKey, !mail.apiKey.isEmpty());
    // Restoring the flag has to come before the refresh, which would otherwise return without
    // doing anything. The one refresh then stands in for all the signals ignored above.
    loading = wasLoading;
    refreshVerifiedState();
}

// Returns what the form would save, without saving it. Starting from the stored config keeps the
// values that have no input here, such as the verification record, and gives the secret its
// fallback.
PaystackMpesaConfig SettingsPage::paystackFromScreen() const
{
    PaystackMpesaConfig c = gateway ? gateway->loadPaystackConfig() : PaystackMpesaConfig();
    c.enabled = true;
    c.publicKey = integrations.paystackPublic->text().trimmed();
    // The second argument is the stored key just loaded, so this must read c.secretKey before it
    // is replaced by the result.
    c.secretKey = secretValue(integrations.paystackSecret, c.secretKey);
    return c;
}

// The Daraja counterpart of paystackFromScreen, built the same way. Refreshing, saving and
// verifying all use it, so the three agree on how the form is read, trimming included.
DarajaMpesaConfig SettingsPage::darajaFromScreen() const
{
    const auto& ui = integrations;
    DarajaMpesaConfig c = gateway ? gateway->loadDarajaConfig() : DarajaMpesaConfig();
    c.enabled = true;
    c.isSandbox = ui.darajaSandbox->isChecked();
    c.consumerKey = ui.darajaKey->text().trimmed();
    c.consumerSecret = secretValue(ui.darajaSecret, c.consumerSecret);
    c.shortcode = ui.darajaShortcode->text().trimmed();
    c.passkey = secretValue(ui.darajaPasskey, c.passkey);
    // Reads the item data, not the caption, so "Paybill" on screen gives CustomerPayBillOnline.
    c.transactionType = ui.darajaType->currentData().toString();
    c.callbackUrl = ui.darajaCallback->text().trimmed();
    return c;
}

// Shows the fields of the selected provider and tells whether the values on screen count as
// verified. It runs on every keystroke in a credential field and at the end of loadIntegrations,
// and it writes nothing to the store itself.
void SettingsPage::refreshVerifiedState()
{
    auto& ui = integrations;
    // ui.verified is created in buildMpesaChecks, so a null pointer means that the card is not
    // built yet.
    if (loading || !ui.verified)
        return;
    const QString provider = ui.provider->currentData().toString();
    ui.paystackBox->setVisible(provider == QLatin1String("paystack"));
    ui.darajaBox->setVisible(provider == QLatin1String("daraja"));
    ui.managedBox->setVisible(provider == QLatin1String("zuvenika_managed"));
    if (!gateway) {
        ui.activeProvider->setText(QString());
        ui.verified->setText(QStringLiteral("Not verified"));
        return;
    }
    // The active provider and the selected one can differ: this line names the one in use, while
    // the verified line below speaks of the one picked in the box.
    ui.activeProvider->setText(QStringLiteral("Active on the point of sale: ") + gateway->activeMpesaProviderDisplayName());
    bool verified = false;
    QString summary;
    if (provider == QLatin1String("paystack")) {
        // Asks about the values on screen, saved or not. The gateway gets the complete config,
        // with the stored verification record and the current credentials side by side, and
        // decides from that.
        const PaystackMpesaConfig c = paystackFromScreen();
        verified = gateway->isPaystackVerified(c);
        summary = c.verifiedSummary;
    } else if (provider == QLatin1String("daraja")) {
        const DarajaMpesaConfig c = darajaFromScreen();
        verified = gateway->isDarajaVerified(c);
        summary = c.verifiedSummary;
    } else {
        // The managed provider has no credentials on this form, so its state comes from the
        // gateway alone.
        verified = gateway->isManagedMpesaVerified();
        summary = gateway->managedMpesaSummary();
    }
    ui.verified->setText(verified ? QStringLiteral("Verified: ") + summary : QStringLiteral("Not verified"));
}

// Returns the text to show the user, or an empty string when nothing stands in the way. The
// callback is checked whichever provider is selected, so a bad one also stops a Paystack
// verification.
QString SettingsPage::integrationsProblem() const
{
    const QString callback = integrations.darajaCallback->text().trimmed();
    // An empty callback passes. An address typed without a scheme has an empty scheme and is
    // refused like http, while HTTPS in capitals is accepted.
    if (!callback.isEmpty() && QUrl(callback).scheme().toLower() != QLatin1String("https"))
        return QStringLiteral("The Daraja callback URL must start with https://.");
    return QString();
}

// Writes all six configs of the section and returns whether every write succeeded. It expects the
// gateway to be set. Each config is loaded first and then overlaid with the form, so stored values
// without an input here are carried over.
bool SettingsPage::saveIntegrations()
{
    auto& ui = integrations;
    PosPaymentMethodsConfig pm = gateway->loadPosPaymentMethodsConfig();
    for (int i = 0; i < ui.methods.size(); ++i)
        pm.*kMethods[i].member = ui.methods[i]->isChecked();
    pm.mpesaManualHint = ui.manualHint->text().trimmed();
    const PaystackMpesaConfig ps = paystackFromScreen();
    const DarajaMpesaConfig dj = darajaFromScreen();
    MSpaceSmsConfig sms = gateway->loadMSpaceConfig();
    sms.enabled = ui.smsOn->isChecked();
    sms.username = ui.smsUser->text().trimmed();
    sms.senderId = ui.smsSender->text().trimmed();
    sms.apiKey = secretValue(ui.smsKey, sms.apiKey);
    WhatsAppChannelConfig wa = gateway->loadWhatsAppConfig();
    wa.enabled = ui.whatsAppOn->isChecked();
    wa.phoneNumberId = ui.whatsAppPhoneId->text().trimmed();
    wa.businessPhone = ui.whatsAppBusiness->text().trimmed();
    wa.accessToken = secretValue(ui.whatsAppToken, wa.accessToken);
    EmailChannelConfig mail = gateway->loadEmailConfig();
    mail.enabled = ui.emailOn->isChecked();
    mail.fromName = ui.emailFromName->text().trimmed();
    mail.fromEmail = ui.emailFrom->text().trimmed();
    mail.apiKey = secretValue(ui.emailKey, mail.apiKey);
    // The chain stops at the first write that fails, so the later configs are then not written.
    const bool stored = gateway->savePosPaymentMethodsConfig(pm) && gateway->savePaystackConfig(ps)
        && gateway->saveDarajaConfig(dj) && gateway->saveMSpaceConfig(sms) && gateway->saveWhatsAppConfig(wa)
        && gateway->saveEmailConfig(mail);
    // Reloading after success shows what was really stored and puts the secret fields back to
    // their stored state. After a failure the form is left as it is, so the typed values are still
    // there for another try.
    if (stored)
        loadIntegrations();
    return stored;
}

// Checks the selected provider's credentials and, if they hold, makes it the active one with the
// M-Pesa prompt switched on. The answer arrives in a callback: each provider has its own verify
// call, and all of them end in the shared finish step.
void SettingsPage::verifyAndActivateMpesaStk()
{
    ensureBuilt();
    auto& ui = integrations;
    // The flag keeps a second check from starting while one is open; finish resets it.
    if (!writeAllowed(Integrations) || ui.verifying)
        return;
    if (!integrationsProblem().isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Not verified"), integrationsProblem(), true);
        return;
    }
    // Read once and captured, because the user can pick another provider while the check runs. The
    // result must go to the one that was checked.
    const QString provider = ui.provider->currentData().toString();
    ui.verifying = true;
    ui.verify->setEnabled(false);
    ui.lastResult->setText(QStringLiteral("Checking the connection..."));
    // Becomes null when the page is destroyed, which lets a late reply be dropped instead of
    // touching widgets that are gone.
    QPointer<SettingsPage> self(this);
    // Common end for all providers. storeRecord is the provider's own way to save its verification
    // record, and it is called just when the check succeeded.
    const auto finish = [self, provider](const GatewayVerifyResult& r, const std::function<bool()>& storeRecord) {
        if (!self)
            return;
        SettingsPage& p = *self;
        p.integrations.verifying = false;
        // Level 2 is required to enable the button again, so a finished check does not open it to
        // a user whose level is lower.
        p.integrations.verify->setEnabled(p.frames[Integrations].level == 2);
        // Loaded when the reply arrives, not when the check began, so changes saved to the other
        // payment methods in between are kept.
        PosPaymentMethodsConfig pm = p.gateway->loadPosPaymentMethodsConfig();
        bool stored = true;
        if (r.success) {
            // The record is written only if the provider could be made active, and the prompt is
            // switched on only if both succeeded. If the provider is set but the record fails,
            // stored is false and mpesaStk is saved as off.
            stored = p.gateway->setActiveMpesaProvider(provider) && storeRecord();
            pm.mpesaStk = stored;
        } else {
            // A failed check turns the prompt off on the point of sale. The active provider and
            // the stored credentials are not changed here.
            pm.mpesaStk = false;
        }
        // The save stands on the left so that it runs even when stored is already false. The other
        // way round, && would skip it and the switched-off prompt would not be written.
        stored = p.gateway->savePosPaymentMethodsConfig(pm) && stored;
        p.loadIntegrations();
        p.integrations.lastResult->setText(r.success ? r.summary : r.errorMessage);
        if (r.success && stored) {
            // Listeners are told after the writes above, so they read the new state. The cloud
            // sync follows only on this path, where the check and all writes succeeded.
            p.core->announceSettingsChanged();
            p.gateway->syncIntegrationsToCloud();
            UiKit::showToast(&p, QStringLiteral("M-Pesa STK Activated"), r.summary);
        } else if (r.success) {
            p.warnNotStored();
        } else {
            // A failure is announced as well, because the prompt was switched off above.
            p.core->announceSettingsChanged();
            UiKit::showToast(&p, QStringLiteral("Verification Failed"), r.errorMessage, true);
        }
    };
    if (provider == QLatin1String("paystack")) {
        // The config is captured by value, so the record saved later belongs to exactly the
        // credentials that were checked, even if the fields are edited meanwhile.
        const PaystackMpesaConfig c = paystackFromScreen();
        gateway->verifyPaystackCredentials(c, [self, c, finish](const GatewayVerifyResult& r) {
            finish(r, [self, c, r] {
                PaystackMpesaConfig v = c;
                v.verified = true;
                // Stores the gateway's hash of the credentials along with the flag, in the same
                // config as the credentials themselves.
                v.verifiedHash = r.credentialHash;
                v.verifiedSummary = r.summary;
                return self && self->gateway->savePaystackConfig(v);
            });
        });
    } else if (provider == QLatin1String("daraja")) {
        const DarajaMpesaConfig c = darajaFromScreen();
        gateway->verifyDarajaCredentials(c, [self, c, finish](const GatewayVerifyResult& r) {
            finish(r, [self, c, r] {
                DarajaMpesaConfig v = c;
                v.verified = true;
                v.verifiedHash = r.credentialHash;
                v.verifiedSummary = r.summary;
                return self && self->gateway->saveDarajaConfig(v);
            });
        });
    } else {
        // There is no config to pass or save here, so the record is just the flag and the summary.
        gateway->verifyManagedMpesaGateway([self, finish](const GatewayVerifyResult& r) {
            finish(r, [self, r] { return self && self->gateway->setManagedMpesaVerified(true, r.summary); });
        });
    }
}

// Runs a real prompt for an amount of 1.0, matching the KES 1 on the button. It reports the
// outcome but does not touch the verified state or the active provider.
void SettingsPage::startLiveStkTest()
{
    ensureBuilt();
    if (!writeAllowed(Integrations))
        return;
    MpesaPromptDialog dialog(db, gateway, 1.0, AppConstants::defaultCurrency(), integrations.testPhone->text().trimmed(),
                             integrations.testEmail->text().trimmed(), QStringLiteral("Live M-Pesa STK Integration Test"),
                             this);
    // exec() blocks until the dialog closes. The dialog lives on the stack, so its confirmed
    // reference can still be read here. Closing it any other way shows no toast from this page.
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, QStringLiteral("Live M-Pesa Test Confirmed!"),
                         QStringLiteral("Receipt Reference: ") + dialog.confirmedReference);
}

void SettingsPage::sendTestSms()
{
    // Builds the page first if needed, since the handler reads the test phone field.
    ensureBuilt();
    if (!writeAllowed(Integrations))
        return;
    QPointer<SettingsPage> self(this);
    // Passes the phone and the text but none of the SMS fields on screen, so edits there that are
    // not saved are not part of this call.
    gateway->sendSms(integrations.testPhone->text().trimmed(),
                     QStringLiteral("Test message from %1.").arg(core->tenantConfig().name),
                     [self](bool ok, const QString& message, const QString& error) {
                         if (self)
                             showDispatch(self, QStringLiteral("Test SMS"), ok, message, error);
                     });
}

// Asks for the balance and changes no setting, so it requires a gateway but not the write
// permission that the test messages need.
void SettingsPage::checkSmsCredit()
{
    ensureBuilt();
    if (!gateway)
        return;
    QPointer<SettingsPage> self(this);
    // Set before the request, so that a reply delivered at once is not overwritten by this text.
    integrations.smsCredit->setText(QStringLiteral("Checking..."));
    gateway->checkMSpaceBalance([self](bool ok, const QString& message, const QString& error) {
        // Success and failure both end in the label, which replaces "Checking..." either way; no
        // toast is shown.
        if (self)
            self->integrations.smsCredit->setText(ok ? QStringLiteral("SMS credit: ") + message : error);
    });
}

// Same steps as the SMS test and the same test phone, sent through the WhatsApp channel.
void SettingsPage::sendTestWhatsApp()
{
    ensureBuilt();
    if (!writeAllowed(Integrations))
        return;
    QPointer<SettingsPage> self(this);
    gateway->sendWhatsApp(integrations.testPhone->text().trimmed(),
                          QStringLiteral("Test message from %1.").arg(core->tenantConfig().name), true,
                          [self](bool ok, const QString& message, const QString& error) {
                              if (self)
                                  showDispatch(self, QStringLiteral("Test WhatsApp"), ok, message, error);
                          });
}

// Uses the test e-mail field rather than the phone. The outcome is reported through showDispatch,
// as for the other two channels.
void SettingsPage::sendTestEmail()
{
    ensureBuilt();
    if (!writeAllowed(Integrations))
        return;
    QPointer<SettingsPage> self(this);
    const QString shop = core->tenantConfig().name;
    gateway->sendEmail(integrations.testEmail->text().trimmed(), QStringLiteral("Test e-mail from %1").arg(shop),
                       QStringLiteral("This is a test e-mail from %1.").arg(shop),
                       [self](bool ok, const QString& message, const QString& error) {
                           if (self)
                               showDispatch(self, QStringLiteral("Test e-mail"), ok, message, error);
                       });
}

} // namespace zuvenika
