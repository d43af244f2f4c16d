#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika::FiscalMetadata {

// The members fiscal signing writes into a document's metadata object; the receipt renderers and
// the documents list read them.
inline constexpr char kControlCode[] = "kra_control_code";
inline constexpr char kInvoiceNumber[] = "kra_invoice_number";
inline constexpr char kQrCodeUrl[] = "kra_qr_code_url";
inline constexpr char kRegime[] = "fiscal_regime";
inline constexpr char kProfile[] = "fiscal_profile";
inline constexpr char kSellerTaxId[] = "seller_tax_id";
inline constexpr char kSignedAt[] = "signed_at";
// true when the signature was simulated in sandbox mode; absent after a real signing.
inline constexpr char kSimulated[] = "fiscal_simulated";

// What stands wherever a simulated signature would show or print its control code.
inline QString sandboxNotice()
{
    return QStringLiteral("SANDBOX — NOT A FISCAL RECEIPT");
}

inline bool isSimulated(const QJsonObject& metadata)
{
    return metadata.value(QLatin1String(kSimulated)).toBool(false);
}

} // namespace zuvenika::FiscalMetadata
