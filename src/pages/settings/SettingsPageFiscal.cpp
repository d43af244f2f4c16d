// The fiscal section: the signing profile and environment, the seller's identifiers and key, which
// documents are signed, what they share, the live payload preview and the endpoint discovery.
#include "pages/settings/SettingsPage.h"

#include "core/NetworkGate.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/widgets/ModernToggle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

struct Flag
{
    bool FiscalConfig::*member;
    const char* text;
};

const Flag kAllowFlags[] = {{&FiscalConfig::allowInvoices, "Sign invoices"},
                            {&FiscalConfig::allowCreditNotes, "Sign credit notes"},
                            {&FiscalConfig::allowPosReceipts, "Sign point-of-sale receipts"},
                            {&FiscalConfig::allowQuotations, "Sign quotations"}};
const Flag kShareFlags[] = {{&FiscalConfig::shareBuyerTaxPin, "Share the buyer's tax PIN"},
                            {&FiscalConfig::shareCustomerName, "Share the customer's name"},
                            {&FiscalConfig::shareCustomerPhoneEmail, "Share the customer's phone and e-mail"},
                            {&FiscalConfig::sharePaymentMethodDetail, "Share the payment method detail"}};

const char* const kTriggers[][2] = {{"manual_only", "Only when I sign a document"},
                                    {"electronic_only", "Electronic documents only"},
                                    {"auto_eligible", "Automatically, every eligible document"}};
const char* const kDisclosure[][2] = {{"consolidated_tax_band", "Totals per tax band"},
                                      {"sku_codes_only", "Item codes only"},
                                      {"full_itemized", "Every item in full"}};

// An endpoint the signing key may travel to: http(s) with a host, plain http only on this computer.
bool acceptableEndpoint(const QString& text, QString* error)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        *error = QStringLiteral("Configure a valid Fiscal Endpoint URL (http or https with a host).");
        return false;
    }
    if (scheme == QLatin1String("http") && !NetworkGate::isLoopbackHost(url.host())) {
        *error = QStringLiteral("The Fiscal Endpoint URL must start with https:// unless the middleware runs on this "
                                "computer (127.0.0.1); the signing key is never sent over plain http.");
        return false;
    }
    return true;
}

FinancialDocument samplePreviewDocument()
{
    FinancialDocument doc;
    doc.doc_type = QStringLiteral("invoice");
    doc.doc_number = QStringLiteral("INV-PREVIEW-001");
    doc.status = QStringLiteral("paid");
    doc.customer_name = QStringLiteral("Sample Customer");
    doc.customer_phone = QStringLiteral("+254700000000");
    doc.customer_email = QStringLiteral("customer@example.com");
    doc.payment_method = QStringLiteral("M-Pesa");
    DocumentLineItem line;
    line.item_id = QStringLiteral("SKU-001");
    line.name = QStringLiteral("Sample item");
    line.quantity = 2;
    line.unit_price = 500;
    doc.line_items << line;
    doc.subtotal = 1000;
    doc.tax_total = 160;
    doc.grand_total = 1160;
    doc.created_at = QStringLiteral("2026-01-01T09:00:00Z");
    return doc;
}

} // namespace

void SettingsPage::buildFiscal()
{
    buildFiscalSigningCard();
    buildFiscalPreviewCard();
    buildFiscalDiscoveryCard();
}

void SettingsPage::buildFiscalSigningCard()
{
    QWidget* parent = sectionWidget(Fiscal);
    QVBoxLayout* card = addCard(Fiscal, QStringLiteral("KRA ETR & Global Fiscal Signing"),
                                QStringLiteral("Sign documents with your tax authority's service or a fiscal device."));
    fiscalUi.enabled = new ModernToggle(QStringLiteral("Sign documents"), parent);
    fiscalUi.enabled->setObjectName(QStringLiteral("FiscalEnabled"));
    card->addWidget(control(Fiscal, fiscalUi.enabled));
    card->addWidget(buildFiscalSigningGrid());
    card->addWidget(fiscalUi.signingKey.note);
    const auto flags = [&](const Flag* begin, const Flag* end, QList<QCheckBox*>& out) {
        for (const Flag* f = begin; f != end; ++f) {
            auto* box = new QCheckBox(QString::fromLatin1(f->text), parent);
            out << box;
            card->addWidget(control(Fiscal, box));
            connect(box, &QCheckBox::toggled, this, &SettingsPage::refreshFiscalPreview);
        }
    };
    flags(std::begin(kAllowFlags), std::end(kAllowFlags), fiscalUi.allow);
    flags(std::begin(kShareFlags), std::end(kShareFlags), fiscalUi.share);
    connect(fiscalUi.profile, &QComboBox::currentIndexChanged, this, [this] {
        if (loading)
            return;
        const FiscalProfile p = FiscalDeviceManager::profileByKey(fiscalUi.profile->currentData().toString());
        if (!p.defaultEndpoint.isEmpty())
            fiscalUi.endpoint->setText(p.defaultEndpoint);
        refreshFiscalPreview();
    });
    for (QComboBox* box : {fiscalUi.environment, fiscalUi.trigger, fiscalUi.disclosure})
        connect(box, &QComboBox::currentIndexChanged, this, &SettingsPage::refreshFiscalPreview);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    QPushButton* save = actionButton(Fiscal, QStringLiteral("Save Fiscal Settings"), true);
    save->setObjectName(QStringLiteral("FiscalSave"));
    saveRow->addWidget(save);
    card->addLayout(saveRow);
    connect(save, &QPushButton::clicked, this, &SettingsPage::saveFiscalSettings);
}

// The profile, environment, identifiers, signing key, trigger and disclosure fields.
ResponsiveFormGrid* SettingsPage::buildFiscalSigningGrid()
{
    QWidget* parent = sectionWidget(Fiscal);
    auto* grid = new ResponsiveFormGrid(260, 3, parent);
    fiscalUi.profile = new QComboBox(parent);
    fiscalUi.profile->setObjectName(QStringLiteral("FiscalProfile"));
    for (const FiscalProfile& p : FiscalDeviceManager::availableProfiles())
        fiscalUi.profile->addItem(p.authority + QStringLiteral(" — ") + p.name, p.key);
    grid->addField(QStringLiteral("Fiscal profile"), control(Fiscal, fiscalUi.profile), true);
    fiscalUi.environment = new QComboBox(parent);
    fiscalUi.environment->setObjectName(QStringLiteral("FiscalEnvironment"));
    fiscalUi.environment->addItem(QStringLiteral("Sandbox / Local Testing Mode"), QString::fromLatin1(FiscalConfig::kSandbox));
    fiscalUi.environment->addItem(QStringLiteral("Live Production Authority / ETR"), QString::fromLatin1(FiscalConfig::kProduction));
    fiscalUi.environment->setPlaceholderText(QStringLiteral("Choose the environment"));
    grid->addField(QStringLiteral("Environment"), control(Fiscal, fiscalUi.environment));
    const auto line = [&](QLineEdit*& edit, const char* name, const QString& label) {
        edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        grid->addField(label, control(Fiscal, edit));
        connect(edit, &QLineEdit::textChanged, this, &SettingsPage::refreshFiscalPreview);
    };
    line(fiscalUi.taxpayerPin, "FiscalTaxpayerPin", QStringLiteral("Taxpayer PIN"));
    line(fiscalUi.branch, "FiscalBranch", QStringLiteral("Branch code"));
    line(fiscalUi.serial, "FiscalSerial", QStringLiteral("Device serial"));
    line(fiscalUi.endpoint, "FiscalEndpoint", QStringLiteral("Endpoint URL"));
    makeSecretField(Fiscal, fiscalUi.signingKey, QStringLiteral("Communication key or ETR password"));
    fiscalUi.signingKey.edit->setObjectName(QStringLiteral("FiscalSigningKey"));
    auto* keyCell = new QWidget(parent);
    auto* keyRow = new QHBoxLayout(keyCell);
    keyRow->setContentsMargins(0, 0, 0, 0);
    keyRow->addWidget(fiscalUi.signingKey.edit, 1);
    keyRow->addWidget(fiscalUi.signingKey.clear);
    grid->addField(QStringLiteral("Signing key"), keyCell);
    fiscalUi.trigger = new QComboBox(parent);
    fiscalUi.trigger->setObjectName(QStringLiteral("FiscalTrigger"));
    for (const auto& t : kTriggers)
        fiscalUi.trigger->addItem(QString::fromLatin1(t[1]), QString::fromLatin1(t[0]));
    grid->addField(QStringLiteral("When to sign"), control(Fiscal, fiscalUi.trigger));
    fiscalUi.disclosure = new QComboBox(parent);
    fiscalUi.disclosure->setObjectName(QStringLiteral("FiscalDisclosure"));
    for (const auto& d : kDisclosure)
        fiscalUi.disclosure->addItem(QString::fromLatin1(d[1]), QString::fromLatin1(d[0]));
    grid->addField(QStringLiteral("Items sent"), control(Fiscal, fiscalUi.disclosure));
    return grid;
}

void SettingsPage::buildFiscalPreviewCard()
{
    QWidget* parent = sectionWidget(Fiscal);
    QVBoxLayout* preview = addCard(Fiscal, QStringLiteral("What Leaves the Shop"),
                                   QStringLiteral("The data a sample invoice would send for signing, with the settings above."));
    fiscalUi.preview = new QPlainTextEdit(parent);
    fiscalUi.preview->setObjectName(QStringLiteral("FiscalPreview"));
    fiscalUi.preview->setReadOnly(true);
    fiscalUi.preview->setMinimumHeight(220);
    preview->addWidget(fiscalUi.preview);
}

void SettingsPage::buildFiscalDiscoveryCard()
{
    QWidget* parent = sectionWidget(Fiscal);
    QVBoxLayout* discovery = addCard(Fiscal, QStringLiteral("Find Fiscal Devices"),
                                     QStringLiteral("Looks for local middleware, serial ETRs and the online service."));
    fiscalUi.discovered = new QListWidget(parent);
    fiscalUi.discovered->setObjectName(QStringLiteral("FiscalDiscovered"));
    fiscalUi.discovered->setMinimumHeight(120);
    discovery->addWidget(fiscalUi.discovered);
    fiscalUi.discover = actionButton(Fiscal, QStringLiteral("Discover Devices"), false, true);
    fiscalUi.discover->setObjectName(QStringLiteral("FiscalDiscover"));
    discovery->addWidget(fiscalUi.discover, 0, Qt::AlignLeft);
    connect(fiscalUi.discover, &QPushButton::clicked, this, &SettingsPage::discoverFiscalDevices);
    connect(fiscalUi.discovered, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item || frames[Fiscal].level < 2 || frames[Fiscal].serviceMissing)
            return;
        const QString data = item->data(Qt::UserRole).toString();
        const int bar = data.indexOf(QLatin1Char('|'));
        const int at = fiscalUi.profile->findData(data.left(bar));
        loading = true; // the picked address stands, not the profile's default
        if (at >= 0)
            fiscalUi.profile->setCurrentIndex(at);
        loading = false;
        fiscalUi.endpoint->setText(data.mid(bar + 1));
        refreshFiscalPreview();
    });
    if (fiscal) {
        connect(fiscal, &FiscalDeviceManager::discoveryFinished, this, [this] {
            fillDiscoveredEndpoints();
            fiscalUi.discover->setEnabled(true);
            if (fiscal->discoveryAnnounce())
                UiKit::showToast(this, QStringLiteral("Fiscal Discovery Complete"),
                                 QStringLiteral("Found %1 ETR / Fiscal endpoint option(s).")
                                     .arg(fiscal->discoveredEndpoints().size()));
        });
    }
}

void SettingsPage::loadFiscal()
{
    FiscalConfig c;
    if (fiscal) {
        c = fiscal->loadConfig();
    } else if (db && core->isOpen()) {
        FiscalDeviceManager reader(core, nullptr, nullptr); // reads only
        c = reader.loadConfig();
    }
    const bool wasLoading = loading;
    loading = true;
    fiscalUi.enabled->setChecked(c.enabled);
    const int at = fiscalUi.profile->findData(c.profileKey);
    fiscalUi.profile->setCurrentIndex(at >= 0 ? at : 0);
    fiscalUi.environment->setCurrentIndex(fiscalUi.environment->findData(c.environment)); // -1: nothing chosen
    fiscalUi.taxpayerPin->setText(c.taxpayerPin);
    fiscalUi.branch->setText(c.branchCode);
    fiscalUi.serial->setText(c.deviceSerial);
    fiscalUi.endpoint->setText(c.endpointUrl);
    showSecretState(fiscalUi.signingKey, !c.signingKey.isEmpty());
    fiscalUi.trigger->setCurrentIndex(std::max(0, fiscalUi.trigger->findData(c.triggerMode)));
    const int mode = fiscalUi.disclosure->findData(c.itemDisclosureMode);
    fiscalUi.disclosure->setCurrentIndex(mode >= 0 ? mode : 2);
    for (int i = 0; i < 4; ++i) {
        fiscalUi.allow[i]->setChecked(c.*kAllowFlags[i].member);
        fiscalUi.share[i]->setChecked(c.*kShareFlags[i].member);
    }
    loading = wasLoading;
    fillDiscoveredEndpoints();
    refreshFiscalPreview();
}

FiscalConfig SettingsPage::fiscalFromScreen() const
{
    FiscalConfig c;
    FiscalConfig stored;
    if (fiscal)
        stored = fiscal->loadConfig();
    c.enabled = fiscalUi.enabled->isChecked();
    c.profileKey = fiscalUi.profile->currentData().toString();
    c.environment = fiscalUi.environment->currentIndex() >= 0 ? fiscalUi.environment->currentData().toString() : QString();
    c.taxpayerPin = fiscalUi.taxpayerPin->text().trimmed().toUpper();
    c.branchCode = fiscalUi.branch->text().trimmed();
    c.deviceSerial = fiscalUi.serial->text().trimmed();
    c.endpointUrl = fiscalUi.endpoint->text().trimmed();
    c.signingKey = secretValue(fiscalUi.signingKey, stored.signingKey);
    c.triggerMode = fiscalUi.trigger->currentData().toString();
    c.itemDisclosureMode = fiscalUi.disclosure->currentData().toString();
    for (int i = 0; i < 4; ++i) {
        c.*kAllowFlags[i].member = fiscalUi.allow[i]->isChecked();
        c.*kShareFlags[i].member = fiscalUi.share[i]->isChecked();
    }
    return c;
}

void SettingsPage::refreshFiscalPreview()
{
    ensureBuilt();
    if (loading || !fiscalUi.preview)
        return;
    FiscalConfig c = fiscalFromScreen();
    c.signingKey.clear(); // the preview never holds the key
    const QJsonObject payload =
        FiscalDeviceManager::buildSanitizedSigningPayload(samplePreviewDocument(), c, QStringLiteral("P000000000B"));
    fiscalUi.preview->setPlainText(QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Indented)));
}

bool SettingsPage::saveFiscalSettings()
{
    ensureBuilt();
    if (!writeAllowed(Fiscal))
        return false;
    const FiscalConfig c = fiscalFromScreen();
    QString problem;
    if (c.enabled && c.environment.isEmpty())
        problem = QStringLiteral("Choose the environment (sandbox or live production) before switching signing on.");
    if (problem.isEmpty() && !acceptableEndpoint(c.endpointUrl, &problem) && problem.isEmpty())
        problem = QStringLiteral("The endpoint is not accepted.");
    if (!problem.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Not saved"), problem, true);
        return false;
    }
    const bool stored = fiscal->saveConfig(c);
    reportSave(stored, Fiscal);
    if (stored)
        loadFiscal();
    return stored;
}

void SettingsPage::discoverFiscalDevices()
{
    ensureBuilt();
    if (!fiscal)
        return;
    fiscalUi.discover->setEnabled(false);
    fiscal->discoverDevicesAsync(true);
}

void SettingsPage::fillDiscoveredEndpoints()
{
    if (!fiscalUi.discovered)
        return;
    fiscalUi.discovered->clear();
    if (!fiscal)
        return;
    for (const DiscoveredFiscalEndpoint& e : fiscal->discoveredEndpoints()) {
        auto* item = new QListWidgetItem(QStringLiteral("[%1] %2 — %3").arg(e.connectionKind, e.displayName, e.address),
                                         fiscalUi.discovered);
        item->setData(Qt::UserRole, e.profileKey + QLatin1Char('|') + e.address);
    }
}

} // namespace zuvenika
