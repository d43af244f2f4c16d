// The devices page's phone-capture tab: pairing a phone through the companion link and its QR
// code, sample captures to try the autofill with, a field to test a keyboard-wedge scanner, the
// hardware scan for scanners, and the recent captures with their autofill buttons.
#include "pages/devices/DevicesEcosystemPage.h"

#include "core/QrCodeGenerator.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/RovezCaptureParser.h"
#include "services/hardware/HardwareManager.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/forms/LineEditRoom.h"
#include "ui/theme/IconFont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace zuvenika {

namespace {

// What one sample button looks like and the capture it produces. The members are plain C strings
// so that the table can be a compile-time constant; they become QStrings where they are used.
struct SampleCapture
{
    const char* button;
    char32_t glyph;
    const char* colour;
    const char* type;
    const char* rawText;
    const char* source;
};

// A sample is known by its place in this table: each button passes its index to addSampleCapture.
// A new row therefore brings its own button with no further code. The line breaks inside a text
// keep its fields on separate lines, as on a card or a receipt.
constexpr std::array<SampleCapture, 3> kSampleCaptures{{
    {"  Test Plate Snap", 0xF030, "#0EA5E9", "plate", "Vehicle detected: KDK 482P", "Test ANPR Snap"},
    {"  Test ID Snap", 0xF2C2, "#8B5CF6", "id_card",
     "FULL NAMES: SAMPLE CARD HOLDER\nID NUMBER: 10203040\nDATE OF BIRTH: 1994-06-15\nSEX: FEMALE\nPHONE: 0700000000",
     "Test Phone ID Snap"},
    {"  Test Receipt Snap", 0xF543, "#10B981", "receipt",
     "SAMPLE SUPERMARKET LTD\nPIN: P051234567A\nM-Pesa Ref UB84K9X2M1\nTOTAL KES 3,450.00", "Test Phone Receipt Snap"},
}};

QPushButton* captureTabButton(const QString& text, char32_t glyph, const char* colour, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, QColor(QString::fromLatin1(colour)), 12));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// Builds the card with the code, the link and the sample buttons. The code and the link stay blank
// until refreshCaptureTab fills them, and both carry the same link.
QFrame* DevicesEcosystemPage::buildPairingCard(QWidget* tab)
{
    QVBoxLayout* pairLayout = nullptr;
    QFrame* pairCard = makeDeviceCard(
        QStringLiteral("Scan QR with Any Phone Camera (or Zuvenika Mobile App)"),
        QStringLiteral("Snap vehicle number plates, National IDs/Passports, supplier receipts, or barcodes from your "
                       "phone — fields autofill automatically in any open Zuvenika Rovez form!"),
        tab, &pairLayout);
    auto* pairRow = new QHBoxLayout;
    pairRow->setSpacing(16);
    pairingQrLabel = new QLabel(pairCard);
    // The style below takes 6 pixels of padding and 1 of border on each side, which leaves 180 -
    // 12 - 2 = 166 pixels. That is the size refreshCaptureTab draws the code at, so the three
    // numbers change together.
    pairingQrLabel->setFixedSize(180, 180);
    pairingQrLabel->setAlignment(Qt::AlignCenter);
    pairingQrLabel->setStyleSheet(QStringLiteral(
        "QLabel { background: #FFFFFF; border: 1px solid #E2E8F0; border-radius: 12px; padding: 6px; }"));
    pairRow->addWidget(pairingQrLabel);
    auto* linkColumn = new QVBoxLayout;
    linkColumn->setSpacing(8);
    linkColumn->addWidget(new QLabel(QStringLiteral("Zero-Install Phone Companion LAN Link:"), pairCard));
    companionLinkField = new QLineEdit(pairCard);
    companionLinkField->setReadOnly(true);
    companionLinkField->setMinimumHeight(36);
    linkColumn->addWidget(companionLinkField);
    auto* linkButtons = new QHBoxLayout;
    QPushButton* copyLink = captureTabButton(QStringLiteral("  Copy Link"), 0xF0C5, "#2563EB", pairCard);
    connect(copyLink, &QPushButton::clicked, this, &DevicesEcosystemPage::copyCompanionLink);
    linkButtons->addWidget(copyLink);
    QPushButton* openLink = captureTabButton(QStringLiteral("  Test in Browser"), 0xF0AC, "#059669", pairCard);
    // The field is read at the click and not when the card is built, since at that time it holds
    // no link yet.
    connect(openLink, &QPushButton::clicked, this, [this] {
        UiKit::openExternalLink(this, QUrl(companionLinkField->text(), QUrl::TolerantMode));
    });
    linkButtons->addWidget(openLink);
    linkButtons->addStretch(1);
    linkColumn->addLayout(linkButtons);
    auto* sampleButtons = new QHBoxLayout;
    for (int i = 0; i < int(kSampleCaptures.size()); ++i) {
        const SampleCapture& s = kSampleCaptures[i];
        QPushButton* b = captureTabButton(QString::fromUtf8(s.button), s.glyph, s.colour, pairCard);
        // The index is captured by value; the loop variable is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, i] { addSampleCapture(i); });
        sampleButtons->addWidget(b);
    }
    sampleButtons->addStretch(1);
    pairRow->addLayout(linkColumn, 1);
    pairLayout->addLayout(pairRow);
    // Below the code rather than beside it: beside it the three do not fit a laptop's width.
    pairLayout->addLayout(sampleButtons);
    return pairCard;
}

// Builds the card with the scanner test field and the button that looks for connected scanners.
QFrame* DevicesEcosystemPage::buildScannerCard(QWidget* tab)
{
    QVBoxLayout* scanLayout = nullptr;
    QFrame* scanCard = makeDeviceCard(QStringLiteral("Zero-Config Barcode & QR Scanners"),
                                      QStringLiteral("USB HID & Bluetooth barcode/QR scanners work automatically "
                                                     "anywhere in Zuvenika Rovez — no driver setup required."),
                                      tab, &scanLayout);
    scannerTestField = new QLineEdit(scanCard);
    // Held whole, the hint sets the card's least width: short enough for both cards to fit a
    // laptop's page side by side.
    scannerTestField->setPlaceholderText(QStringLiteral("Scan a barcode, QR or ID MRZ here to test..."));
    scannerTestField->setMinimumHeight(38);
    scannerTestField->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(scannerTestField, 0xF02A, QColor(QStringLiteral("#2563EB")));
    LineEditRoom::holdHintWhole(scannerTestField);
    // A scanner of this kind types like a keyboard and usually ends with Enter, which sets off the
    // capture. From one that sends no Enter, the text waits in the field until the user presses
    // the key.
    connect(scannerTestField, &QLineEdit::returnPressed, this, &DevicesEcosystemPage::captureScannerInput);
    scanLayout->addWidget(scannerTestField);
    QPushButton* detect =
        captureTabButton(QStringLiteral("  Auto-Detect Connected USB / Serial Scanners"), 0xF0E7, "#D97706", scanCard);
    connect(detect, &QPushButton::clicked, this, &DevicesEcosystemPage::detectScanners);
    scanLayout->addWidget(detect);
    scanLayout->addStretch(1);
    return scanCard;
}

// Puts the two cards side by side, sharing the width 3 to 2, above the table of recent captures.
// The table is built last and is what refreshCaptureTab tests for, so by then the fields of the
// cards exist as well.
QWidget* DevicesEcosystemPage::buildCaptureTab()
{
    auto* tab = new QWidget(this);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(14);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);

    top->addWidget(buildPairingCard(tab), 3);

    top->addWidget(buildScannerCard(tab), 2);
    v->addLayout(top);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Recent Rovez Captures (Phone, Camera ANPR, ID & Barcode)"), tab);
    title->setObjectName(QStringLiteral("CardTitle"));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    v->addLayout(titleRow);

    capturesTable = new QTableWidget(0, 5, tab);
    capturesTable->setHorizontalHeaderLabels({QStringLiteral("TIME"), QStringLiteral("TYPE"),
                                              QStringLiteral("SOURCE DEVICE"),
                                              QStringLiteral("EXTRACTED DATA (AUTOFILL)"), QStringLiteral("ACTIONS")});
    UiKit::styleTable(capturesTable, 48);
    // Five rows at least; on a laptop the tab scrolls instead.
    capturesTable->setMinimumHeight(290);
    for (int c = 0; c < 5; ++c)
        capturesTable->horizontalHeader()->setSectionResizeMode(c, c == 3 ? QHeaderView::Stretch
                                                                          : QHeaderView::ResizeToContents);
    v->addWidget(capturesTable, 1);
    return tab;
}

// Brings the link, its code and the table in line with the store. The methods below call it after
// appending a capture, and copyCompanionLink calls it to get a current link. Without a store or a
// built tab it does nothing.
void DevicesEcosystemPage::refreshCaptureTab()
{
    if (!store || !capturesTable)
        return;
    // The kind of link follows showsPairingKey(), asked on each refresh, so the link can change
    // while the address and port stay the same.
    const QString link = showsPairingKey() ? LanSyncServer::buildCompanionUrl(core, lanPort())
                                           : LanSyncServer::buildCaptureCompanionUrl(core, lanPort());
    companionLinkField->setText(link);
    companionLinkField->setCursorPosition(0);
    // The code is drawn again only for another link: each capture that arrives refreshes the tab.
    if (link != pairingQrLink) {
        pairingQrLink = link;
        // Without a link the old code is taken away, so that no phone can scan one that no longer
        // matches the field.
        if (link.isEmpty()) {
            pairingQrLabel->setPixmap(QPixmap());
        } else {
            const QrCodeGenerator::Matrix matrix = QrCodeGenerator::encodeText(link, QrCodeGenerator::Ecc::Medium);
            pairingQrLabel->setPixmap(QPixmap::fromImage(QrCodeGenerator::toImage(
                matrix, 166, QColor(QStringLiteral("#0F172A")), QColor(QStringLiteral("#FFFFFF")), 3)));
        }
    }

    const std::vector<CaptureEventRecord> captures = EdgeEcosystemStore::getRecentCaptures(core);
    capturesTable->setRowCount(int(captures.size()));
    for (int row = 0; row < int(captures.size()); ++row) {
        const CaptureEventRecord& c = captures[row];
        // Keeps only the time of day. In "yyyy-MM-dd HH:mm:ss" the date and the separator fill
        // positions 0 to 10, so eight characters from position 11 give, say, "14:03:22". A shorter
        // text gives an empty cell.
        capturesTable->setItem(row, 0, readOnlyItem(c.created_at.mid(11, 8)));
        capturesTable->setItem(row, 1, readOnlyItem(c.capture_type.toUpper()));
        capturesTable->setItem(row, 2, readOnlyItem(c.source_device));
        QString extracted = QString::fromUtf8(QJsonDocument(c.parsed_fields).toJson(QJsonDocument::Compact));
        // An empty set of fields is written as "{}", which tells the user nothing, so the row
        // shows the raw text of the capture instead.
        if (extracted.isEmpty() || extracted == QLatin1String("{}"))
            extracted = c.raw_text;
        capturesTable->setItem(row, 3, readOnlyItem(extracted));
        QWidget* cell = makeActionCell();
        QPushButton* autofill = addCellButton(cell, QStringLiteral("Autofill"), QStringLiteral("TableActionBtn"));
        // The whole record is copied into the lambda, because the vector ends with this method.
        // This page only emits the signal; filling in a form is up to whoever is connected to it.
        connect(autofill, &QPushButton::clicked, this, [this, c] { emit rovezCaptureAutofillRequested(c); });
        replaceCellWidget(capturesTable, row, 4, UiKit::polishTableActionCell(cell));
    }
}

// Sends a sample down the same path as a scan: build the event, store it, refresh the table, ask
// for the autofill. The sample is really stored and so appears among the recent captures under its
// "Test ..." source. An index outside the table is ignored.
void DevicesEcosystemPage::addSampleCapture(int sample)
{
    if (!store || sample < 0 || sample >= int(kSampleCaptures.size()))
        return;
    const SampleCapture& s = kSampleCaptures[sample];
    const CaptureEventRecord capture =
        RovezCaptureParser::buildCaptureEvent(QString::fromLatin1(s.type), QString::fromUtf8(s.rawText), QJsonObject(),
                                              QString(), QString::fromUtf8(s.source));
    // Stored before the refresh, which reads the captures back from the store and would otherwise
    // miss this one.
    EdgeEcosystemStore::appendCaptureEvent(core, capture);
    refreshCaptureTab();
    emit rovezCaptureAutofillRequested(capture);
}

// Turns the text in the test field into a capture, as though it came from a form in use. Text of
// nothing but spaces is ignored and stays in the field.
void DevicesEcosystemPage::captureScannerInput()
{
    if (!store || !scannerTestField)
        return;
    const QString text = scannerTestField->text().trimmed();
    if (text.isEmpty())
        return;
    // An identity document's machine-readable zone pads with "<<"; "ID" marks the other forms.
    QString type = QStringLiteral("barcode");
    // The tests run from the most specific mark to the least, and the first that fits wins: text
    // with "P<UTOSAMPLE<<HOLDER" in it is an id_card and is never tried as a plate. Text in which
    // extractVehiclePlate finds nothing stays a barcode. The match on "ID" is case-sensitive, so
    // "id" does not count.
    if (text.contains(QLatin1String("<<")) || text.contains(QLatin1String("ID")))
        type = QStringLiteral("id_card");
    else if (!RovezCaptureParser::extractVehiclePlate(text).isEmpty())
        type = QStringLiteral("plate");
    const CaptureEventRecord capture =
        RovezCaptureParser::buildCaptureEvent(type, text, QJsonObject(), QString(), QStringLiteral("USB/HID Scanner"));
    EdgeEcosystemStore::appendCaptureEvent(core, capture);
    // Cleared so that the next scan starts in an empty field; otherwise its characters would be
    // added to these and both read as one code.
    scannerTestField->clear();
    refreshCaptureTab();
    emit rovezCaptureAutofillRequested(capture);
}

// Nothing here waits for the outcome: the toast speaks of the probing itself and not of any
// scanner found.
void DevicesEcosystemPage::detectScanners()
{
    if (hardware)
        hardware->scanAllAsync(false);
    UiKit::showToast(this, QStringLiteral("Scanning Hardware"),
                     QStringLiteral("Probing USB, Bluetooth HID, and Serial barcode scanners..."), false);
}

void DevicesEcosystemPage::copyCompanionLink()
{
    refreshCaptureTab(); // the link with the key in force now, whatever the field last showed
    // The field is read after the refresh, so the clipboard, the field and the code on screen hold
    // the same link.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(companionLinkField->text());
    UiKit::showToast(this, QStringLiteral("Companion Link Copied"),
                     QStringLiteral("Open on any phone connected to the same Wi-Fi."), false);
}

} // namespace zuvenika
