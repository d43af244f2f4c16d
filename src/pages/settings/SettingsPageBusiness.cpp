// The business section: the profile the letterhead and receipts print, the country, currency and
// language, the receipt footer and the cloud server address. Its save also stores the payments
// and messaging section (one "Save Changes" for both).
#include "pages/settings/SettingsPage.h"

#include "core/AppConstants.h"
#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "services/ApiClient.h"
#include "services/ServiceOriginOverride.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/settings/BusinessProfile.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/widgets/ModernToggle.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

constexpr int kLogoMaxSide = 280; // as product pictures are kept

// Yields a null image for an empty string, for a URI that is not an image and for one without a
// comma; loadBusiness turns that into "No logo". Whatever follows the first comma is decoded as
// base64, and the picture format is found from the bytes, not from the type named in the URI.
QImage imageFromDataUri(const QString& uri)
{
    const int comma = uri.indexOf(QLatin1Char(','));
    if (!uri.startsWith(QLatin1String("data:image/")) || comma < 0)
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(uri.mid(comma + 1).toLatin1()));
}

} // namespace

// Creates the widgets without stored values; loadBusiness fills them later. Fields appear in the
// order they are added to the grid.
void SettingsPage::buildBusiness()
{
    QVBoxLayout* card = addCard(Business, QStringLiteral("Business Profile & Receipts"),
                                QStringLiteral("What your receipts, invoices and reports print at the top and bottom."));
    QWidget* parent = sectionWidget(Business);
    auto* grid = new ResponsiveFormGrid(240, 3, parent);
    // Takes the pointer by reference so that the new edit lands in the member of the business
    // struct that loadBusiness and saveBusiness use.
    const auto line = [&](QLineEdit*& edit, const char* name, const QString& label, const QString& placeholder) {
        edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(placeholder);
        grid->addField(label, control(Business, edit));
    };
    // Holds the address of each member pointer, not the pointer itself, because the members are
    // still null when the table is made and are set only by the loop below.
    struct TextField
    {
        QLineEdit** edit;
        const char* name;
        const char* label;
        const char* placeholder;
    };
    const TextField texts[] = {
        {&business.name, "BusinessName", "Business name", "e.g. Duka la Mama"},
        {&business.phone, "BusinessPhone", "Phone", "+254 700 000 000"},
        {&business.email, "BusinessEmail", "E-mail", "shop@example.com"},
        {&business.address, "BusinessAddress", "Address", "Street, building"},
        {&business.city, "BusinessCity", "City", "Nairobi"},
        {&business.taxPin, "BusinessTaxPin", "Tax PIN of the business", "P051234567X"},
    };
    for (const TextField& t : texts)
        line(*t.edit, t.name, QString::fromUtf8(t.label), QString::fromUtf8(t.placeholder));

    business.country = new QComboBox(parent);
    business.country->setObjectName(QStringLiteral("BusinessCountry"));
    // The name is what the operator reads, the code is the item's data. Loading and saving go by
    // the data, so neither depends on the displayed text or on the order of the items. The
    // currency and language boxes work the same way.
    for (const CountryProfile& c : AppLocale::countryProfiles())
        business.country->addItem(c.name, c.code);
    grid->addField(QStringLiteral("Country"), control(Business, business.country));
    business.currency = new QComboBox(parent);
    business.currency->setObjectName(QStringLiteral("BusinessCurrency"));
    for (const QString& code : supportedCurrencyCodes())
        business.currency->addItem(code, code);
    grid->addField(QStringLiteral("Currency"), control(Business, business.currency));
    business.language = new QComboBox(parent);
    business.language->setObjectName(QStringLiteral("BusinessLanguage"));
    for (const LanguageOption& l : AppLocale::supportedLanguages())
        business.language->addItem(QStringLiteral("%1 — %2").arg(l.nativeName, l.englishDescription), l.code);
    grid->addField(QStringLiteral("Language"), control(Business, business.language));
    // Connected only after the boxes are filled: adding the first item to an empty combo box
    // already emits currentIndexChanged, and the handler needs business.currency to exist. The
    // loading check keeps loadBusiness, which also sets this box, from having the country's
    // default currency chosen over the stored one.
    connect(business.country, &QComboBox::currentIndexChanged, this, [this] {
        if (loading)
            return;
        // A picked country brings its own currency.
        const CountryProfile p = AppLocale::profileForCountry(business.country->currentData().toString());
        // findData gives -1 for a currency the box does not list; the operator's present choice
        // then stays.
        const int at = business.currency->findData(p.currencyCode);
        if (at >= 0)
            business.currency->setCurrentIndex(at);
    });
    line(business.footer, "BusinessFooter", QStringLiteral("Receipt footer"), BusinessProfile::defaultReceiptFooter());
    card->addWidget(grid);

    buildBusinessLogo(card);

    business.hideCredit = new ModernToggle(QStringLiteral("Hide the software credit line on receipts"), parent);
    business.hideCredit->setObjectName(QStringLiteral("BusinessHideCredit"));
    card->addWidget(control(Business, business.hideCredit));

    QVBoxLayout* cloud = addCard(Business, QStringLiteral("Cloud Server"),
                                 QStringLiteral("The address this shop synchronises with. It must use https "
                                                "(plain http only for this computer)."));
    business.cloudUrl = new QLineEdit(parent);
    business.cloudUrl->setObjectName(QStringLiteral("BusinessCloudUrl"));
    business.cloudUrl->setPlaceholderText(ApiClient::defaultBaseUrl());
    cloud->addWidget(control(Business, business.cloudUrl));

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    QPushButton* save = actionButton(Business, QStringLiteral("Save Changes"), true);
    save->setObjectName(QStringLiteral("BusinessSave"));
    saveRow->addWidget(save);
    // The button goes into the section's body and not into a card, since one click stores the
    // fields of both cards and the integrations as well.
    frames[Business].body->addLayout(saveRow);
    connect(save, &QPushButton::clicked, this, &SettingsPage::saveBusinessAndAppSettings);
}

// Choosing or removing a logo changes only business.logoDataUri and the preview. The stored logo
// stays as it is until saveBusiness writes the profile.
void SettingsPage::buildBusinessLogo(QVBoxLayout* card)
{
    QWidget* parent = sectionWidget(Business);
    auto* logoRow = new QHBoxLayout;
    business.logoPreview = new QLabel(parent);
    business.logoPreview->setObjectName(QStringLiteral("BusinessLogoPreview"));
    business.logoPreview->setFixedSize(64, 64);
    business.logoPreview->setAlignment(Qt::AlignCenter);
    logoRow->addWidget(business.logoPreview);
    QPushButton* choose = actionButton(Business, QStringLiteral("Choose Logo..."), false);
    choose->setObjectName(QStringLiteral("BusinessChooseLogo"));
    QPushButton* remove = actionButton(Business, QStringLiteral("Remove Logo"), false);
    remove->setObjectName(QStringLiteral("BusinessRemoveLogo"));
    logoRow->addWidget(choose);
    logoRow->addWidget(remove);
    logoRow->addStretch(1);
    card->addLayout(logoRow);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString path =
            FileQuestion::open(this, QStringLiteral("Choose Logo"), QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp)"));
        // An empty path means no file was picked, so the present logo is left alone.
        if (!path.isEmpty())
            loadLogoFromFile(path);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        business.logoDataUri.clear();
        // The text has to come after the pixmap: a QLabel shows one or the other, and setPixmap
        // clears the text set before it.
        business.logoPreview->setPixmap(QPixmap());
        business.logoPreview->setText(QStringLiteral("No logo"));
    });
}

// Puts the stored profile on screen, replacing anything typed but not saved.
void SettingsPage::loadBusiness()
{
    // The earlier value is put back at the end instead of plain false, so a caller that is itself
    // loading keeps its flag set after this returns.
    const bool wasLoading = loading;
    loading = true;
    const BusinessProfile p = BusinessProfile::load(core);
    business.name->setText(p.name);
    business.phone->setText(p.phone);
    business.email->setText(p.email);
    business.address->setText(p.address);
    business.city->setText(p.city);
    business.taxPin->setText(p.taxPin);
    business.footer->setText(p.receiptFooter);
    business.hideCredit->setChecked(p.hideCreditLine);
    // A value the box does not list leaves the selection where it was, instead of blanking the box
    // with index -1.
    const auto pick = [](QComboBox* box, const QString& value) {
        const int at = box->findData(value);
        if (at >= 0)
            box->setCurrentIndex(at);
    };
    pick(business.country, AppLocale::profileForCountry(p.countryCode).code);
    pick(business.currency, p.currency);
    pick(business.language, AppLocale::languageByCode(p.language).code);
    // The full stored URI is kept beside the 64-pixel preview, so saving without touching the logo
    // writes back the same string and not the shrunken picture.
    business.logoDataUri = p.logoDataUri;
    const QImage logo = imageFromDataUri(p.logoDataUri);
    if (logo.isNull()) {
        business.logoPreview->setPixmap(QPixmap());
        business.logoPreview->setText(QStringLiteral("No logo"));
    } else {
        business.logoPreview->setPixmap(QPixmap::fromImage(logo.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    const QString storedUrl = db ? core->getSecret(SettingKeys::apiBaseUrl) : QString();
    // While the environment names the cloud for this run, that is the address in use; a typed one
    // would not be.
    const QString overridden = ServiceOriginOverride::cloudBaseUrl();
    business.cloudUrl->setReadOnly(!overridden.isEmpty());
    business.cloudUrl->setToolTip(overridden.isEmpty() ? QString()
                                                       : QStringLiteral("Set for this run by %1.")
                                                             .arg(QLatin1String(ServiceOriginOverride::kCloudVariable)));
    // The sources in order: the address set for this run, then the stored one, then the one the
    // API client uses now. With none of them the field is empty and its placeholder shows.
    if (!overridden.isEmpty())
        business.cloudUrl->setText(overridden);
    else
        business.cloudUrl->setText(storedUrl.isEmpty() ? (api ? api->baseUrl() : QString()) : ApiClient::trimmedBaseUrl(storedUrl));
    loading = wasLoading;
}

// Returns false, with the logo and preview untouched, when the rights do not allow writing or the
// file cannot be read as a picture. True means the logo is ready on the page, not yet stored.
bool SettingsPage::loadLogoFromFile(const QString& path)
{
    ensureBuilt();
    if (!writeAllowed(Business))
        return false;
    QImageReader reader(path);
    // The bytes decide the format, so a PNG file named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        UiKit::showToast(this, QStringLiteral("Logo not loaded"),
                         QStringLiteral("The file is not a picture this program can read; the logo is unchanged."), true);
        return false;
    }
    // Shrinks only, and keeps the proportions: 1400 x 700 becomes 280 x 140, while 200 x 100 stays
    // as it is.
    if (image.width() > kLogoMaxSide || image.height() > kLogoMaxSide)
        image = image.scaled(kLogoMaxSide, kLogoMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Every picture is encoded again as PNG whatever it was read from, which is what makes the
    // fixed image/png prefix below true. PNG also keeps transparency.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    business.logoDataUri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    business.logoPreview->setPixmap(QPixmap::fromImage(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

// Checks neither rights nor input; saveBusinessAndAppSettings does both before calling. False
// means that the profile was not stored, or that it was stored but the API client did not take the
// new address. *announced is written only once the profile is stored, so the caller must
// initialise it.
bool SettingsPage::saveBusiness(bool* announced)
{
    BusinessProfile p;
    p.name = business.name->text().trimmed();
    p.phone = business.phone->text();
    p.email = business.email->text();
    p.address = business.address->text();
    p.city = business.city->text();
    p.taxPin = business.taxPin->text();
    p.logoDataUri = business.logoDataUri;
    p.countryCode = business.country->currentData().toString();
    p.currency = business.currency->currentData().toString();
    p.language = business.language->currentData().toString();
    // A footer of nothing but spaces counts as empty and becomes the default; any other is stored
    // exactly as typed, outer spaces included.
    p.receiptFooter = business.footer->text().trimmed().isEmpty() ? BusinessProfile::defaultReceiptFooter()
                                                                 : business.footer->text();
    p.hideCreditLine = business.hideCredit->isChecked();
    const BusinessProfile::SaveResult r = p.save(core);
    if (!r.stored)
        return false;
    *announced = r.changed; // the profile's one write announced itself
    // Trimmed before the comparisons, so both sides have the same form. An empty field leaves the
    // address in use, and an unchanged one is not set again.
    const QString url = ApiClient::trimmedBaseUrl(business.cloudUrl->text());
    if (api && !url.isEmpty() && url != api->baseUrl()) {
        api->setBaseUrl(url);
        // Whether the address was accepted is learned by reading it back.
        if (api->baseUrl() != url)
            return false;
    }
    // Emitted after the profile is stored, so a directly connected slot that reads the store finds
    // the new values.
    if (r.localeChanged)
        emit languageOrCountryChanged();
    return true;
}

// Each section is judged by its own right, so an operator with full access to just one of them
// still saves that one. The rights are read at the click, not when the page was shown.
void SettingsPage::saveBusinessAndAppSettings()
{
    ensureBuilt();
    if (!db)
        return;
    const PermissionMatrix rights = core->activePermissions();
    const bool businessWritable = rights.effectiveLevel(featureKey(Business)) == AccessLevel::FullAccess;
    // The gateway is a QPointer and turns null when its object is destroyed; the integrations then
    // count as not writable, and the business part can still be saved.
    const bool integrationsWritable =
        rights.effectiveLevel(featureKey(Integrations)) == AccessLevel::FullAccess && gateway;
    if (!businessWritable && !integrationsWritable) {
        // Called only for the message it gives, about the section on screen where that is
        // Integrations and about Business otherwise.
        writeAllowed(currentSection() == Integrations ? Integrations : Business); // says why
        return;
    }
    // Everything is checked before anything is written.
    QString problem;
    // Only a section that will be written is checked, so a bad value in one the operator cannot
    // change does not block the other.
    if (businessWritable) {
        if (business.name->text().trimmed().isEmpty())
            problem = QStringLiteral("The business name cannot be empty.");
        const QString url = ApiClient::trimmedBaseUrl(business.cloudUrl->text());
        // The order of the conditions matters: a missing name is reported first, an empty address
        // passes, and the last test runs after isAcceptableBaseUrl has had the chance to fill in
        // its own reason, so the general text is used only when it gave none.
        if (problem.isEmpty() && !url.isEmpty() && !ApiClient::isAcceptableBaseUrl(url, &problem) && problem.isEmpty())
            problem = QStringLiteral("The cloud server address is not accepted.");
    }
    if (problem.isEmpty() && integrationsWritable)
        problem = integrationsProblem();
    if (!problem.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Not saved"), problem, true);
        return;
    }
    bool stored = true;
    bool announced = false;
    if (businessWritable)
        stored = saveBusiness(&announced);
    // A failed business save skips the integrations. The reverse does not undo anything: a profile
    // already stored stays stored when the integrations fail.
    if (stored && integrationsWritable) {
        stored = saveIntegrations();
        // The gateway's saves announce nothing: the point of sale and the window follow this one.
        if (stored && !announced)
            core->announceSettingsChanged();
    }
    reportSave(stored, businessWritable ? Business : Integrations);
    // Runs only after the local save succeeded, so values that failed to store do not set off a
    // sync. The gateway needs no check of its own, as integrationsWritable already includes it.
    if (stored && integrationsWritable)
        gateway->syncIntegrationsToCloud();
}

} // namespace zuvenika
