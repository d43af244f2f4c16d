// The built-in country profiles, Kenya first. Pickers and the first-launch wizard show them in
// this order, and the lookups walk it, so the first row wins a tie.
#include "core/AppLocale.h"

namespace zuvenika {

namespace {

struct CountryRow
{
    const char* code;
    const char* name;
    const char* currencyCode;
    const char* currencyLabel;
    const char* dialCode;
    const char* taxAuthority;
    const char* taxIdLabel;
    const char* sampleTaxId;
    double vatRatePercent;
    const char* fiscalIntegrationId;
    const char* paymentRails;
    const char* defaultLanguage;
    const char* complianceSummary;
};

// clang-format off
constexpr CountryRow kCountries[] = {
    {"KE", "Kenya", "KES", "KES — Kenyan Shilling (KSh)", "+254", "KRA eTIMS (Kenya Revenue Authority)", "KRA PIN", "D051234567I", 16, "kra_vscu", "M-Pesa (Safaricom Daraja STK Push & Till/Paybill)", "en", "VAT 16% • KRA eTIMS QR • SHIF 2.75% / NSSF / Housing Levy 1.5% / PAYE"},
    {"UG", "Uganda", "UGX", "UGX — Ugandan Shilling (USh)", "+256", "URA EFRIS (Uganda Revenue Authority)", "URA TIN", "1000123456", 18, "ug_ura_efris", "MTN MoMo & Airtel Money Uganda", "en", "VAT 18% • URA EFRIS Fiscal FDN • NSSF 15% & PAYE"},
    {"TZ", "Tanzania", "TZS", "TZS — Tanzanian Shilling (TSh)", "+255", "TRA VFD (Tanzania Revenue Authority)", "TRA TIN", "123-456-789", 18, "tz_tra_vfd", "M-Pesa Vodacom, Tigo Pesa & Airtel Money", "sw", "VAT 18% • TRA EFD/VFD Verification Code • NSSF & SDL"},
    {"RW", "Rwanda", "RWF", "RWF — Rwandan Franc (FRw)", "+250", "RRA EBM v2.1 (Rwanda Revenue Authority)", "RRA TIN", "101234567", 18, "rw_rra_ebm", "MTN MoMo Rwanda & Airtel Money", "en", "VAT 18% • RRA EBM v2 SDC Signature • RSSB Pension & Maternity"},
    {"ET", "Ethiopia", "ETB", "ETB — Ethiopian Birr (Br)", "+251", "Ministry of Revenues (MOR Ethiopia)", "TIN Number", "0012345678", 15, "kra_etims_lite", "Telebirr & CBE Birr", "am", "VAT 15% • Fiscal Sales Machine • Pension & Income Tax"},
    {"NG", "Nigeria", "NGN", "NGN — Nigerian Naira (₦)", "+234", "FIRS TaxPro Max (Federal Inland Revenue Service)", "FIRS TIN / RC", "12345678-0001", 7.5, "kra_etims_lite", "Paystack, Flutterwave, OPay, Moniepoint & Bank USSD", "en", "VAT 7.5% • FIRS Tax Invoice • PENCOM, NHF & PAYE"},
    {"GH", "Ghana", "GHS", "GHS — Ghanaian Cedi (GH₵)", "+233", "GRA E-VAT (Ghana Revenue Authority)", "GRA TIN / Ghana Card", "C0012345678", 15, "kra_etims_lite", "MTN MoMo Ghana, Telecel Cash & Hubtel", "en", "VAT 15% + NHIL/GETFund • GRA E-VAT SDC • SSNIT & PAYE"},
    {"ZA", "South Africa", "ZAR", "ZAR — South African Rand (R)", "+27", "SARS (South African Revenue Service)", "SARS VAT Reg No", "4123456789", 15, "eu_peppol", "SnapScan, Zapper, Yoco, Ozow EFT & Card", "en", "VAT 15% • SARS Tax Invoice • UIF, SDL & PAYE"},
    {"SS", "South Sudan", "SSP", "SSP — South Sudanese Pound", "+211", "NRA (National Revenue Authority)", "NRA TIN", "TIN-9001234", 18, "generic_fiscal", "m-Gurush, Nilepay & Cash/USD", "en", "Sales Tax 18% • NRA Tax Receipt • Personal Income Tax"},
    {"SO", "Somalia", "SOS", "SOS — Somali Shilling (Sh.So.)", "+252", "Ministry of Finance Revenue Directorate", "Business TIN", "SO-100234", 5, "generic_fiscal", "EVC Plus (Hormuud), Zaad & eDahab", "so", "Sales Tax 5% • Mobile Money USD/SOS Dual Settlement"},
    {"BI", "Burundi", "BIF", "BIF — Burundian Franc (FBu)", "+257", "OBR EBMS (Office Burundais des Recettes)", "OBR NIF", "4000123456", 18, "generic_fiscal", "Lumicash & Ecocash", "fr", "TVA 18% • Facture Normalisée OBR • INSS & IPR"},
    {"CD", "DR Congo", "CDF", "CDF — Congolese Franc (FC)", "+243", "DGI DEF (Direction Générale des Impôts)", "Numéro Impôt (NIF)", "A1234567X", 16, "generic_fiscal", "M-Pesa Vodacom RDC, Airtel Money & Orange Money", "fr", "TVA 16% • Facture DGI DEF • CNSS & IPR (CDF/USD)"},
    {"ZM", "Zambia", "ZMW", "ZMW — Zambian Kwacha (ZK)", "+260", "ZRA Smart Invoice (Zambia Revenue Authority)", "ZRA TPIN", "1001234567", 16, "zm_zra_rovez", "MTN MoMo, Airtel Money & Zamtel Kwacha", "en", "VAT 16% • ZRA Smart Invoice ESD • NAPSA, NHIMA & PAYE"},
    {"MW", "Malawi", "MWK", "MWK — Malawian Kwacha (MK)", "+265", "MRA EIS (Malawi Revenue Authority)", "MRA TPIN", "20123456", 16.5, "kra_etims_lite", "Airtel Money & TNM Mpamba", "en", "VAT 16.5% • MRA Electronic Invoicing • Pension & PAYE"},
    {"ZW", "Zimbabwe", "ZWG", "ZWG — Zimbabwe Gold (ZiG)", "+263", "ZIMRA FDMS (Zimbabwe Revenue Authority)", "ZIMRA TIN / BP No", "2000123456", 15, "zw_zimra_fdms", "EcoCash, InnBucks & USD/ZiG Multi-Currency", "en", "VAT 15% • ZIMRA Fiscal Tax Invoice • NSSA & AIDS Levy"},
    {"BW", "Botswana", "BWP", "BWP — Botswana Pula (P)", "+267", "BURS (Botswana Unified Revenue Service)", "BURS TIN", "C0123456789", 14, "kra_etims_lite", "Orange Money, MyZaka & Smega", "en", "VAT 14% • BURS Tax Invoice • PAYE"},
    {"NA", "Namibia", "NAD", "NAD — Namibian Dollar (N$)", "+264", "NamRA ITAS (Namibia Revenue Agency)", "NamRA TIN", "1234567-01-1", 15, "kra_etims_lite", "MTC Maris, PayToday & BlueWallet", "en", "VAT 15% • NamRA Tax Invoice • SSC & PAYE"},
    {"MZ", "Mozambique", "MZN", "MZN — Mozambican Metical (MT)", "+258", "AT (Autoridade Tributária de Moçambique)", "NUIT", "400123456", 16, "kra_etims_lite", "M-Pesa Vodacom, e-Mola & mKesh", "pt", "IVA 16% • Factura Certificada AT • INSS & IRPS"},
    {"AO", "Angola", "AOA", "AOA — Angolan Kwanza (Kz)", "+244", "AGT SAF-T (Administração Geral Tributária)", "NIF Angola", "5401234567", 14, "kra_etims_lite", "Multicaixa Express & Unitel Money", "pt", "IVA 14% • Factura AGT • INSS & IRT"},
    {"EG", "Egypt", "EGP", "EGP — Egyptian Pound (E£)", "+20", "ETA e-Receipt (Egyptian Tax Authority)", "Tax Registration No", "100-200-300", 14, "kra_etims_lite", "InstaPay, Fawry & Vodafone Cash", "ar", "VAT 14% • ETA E-Invoice & E-Receipt UUID"},
    {"MA", "Morocco", "MAD", "MAD — Moroccan Dirham (DH)", "+212", "DGI Maroc (Direction Générale des Impôts)", "ICE / IF", "001234567000089", 20, "kra_etims_lite", "CMI, Wafacash & Inwi Money", "fr", "TVA 20% • Identifiant Commun de l'Entreprise (ICE)"},
    {"SN", "Senegal", "XOF", "XOF — West African CFA Franc (CFA)", "+221", "DGID (Direction Générale des Impôts et des Domaines)", "NINEA", "001234567 2G3", 18, "kra_etims_lite", "Wave, Orange Money & Free Money", "fr", "TVA 18% • Facture Normalisée DGID • IPRES & CSS"},
    {"CI", "Côte d'Ivoire", "XOF", "XOF — West African CFA Franc (CFA)", "+225", "DGI FNE (Facture Normalisée Électronique)", "NCC / Compte Contribuable", "1234567 A", 18, "kra_etims_lite", "Wave, Orange Money & MTN MoMo", "fr", "TVA 18% • Sticker/QR DGI FNE • CNPS & ITS"},
    {"CM", "Cameroon", "XAF", "XAF — Central African CFA Franc (FCFA)", "+237", "DGI Cameroun (Direction Générale des Impôts)", "NIU (Identifiant Unique)", "M012300045678A", 19.25, "kra_etims_lite", "MTN MoMo & Orange Money Cameroun", "fr", "TVA 19.25% (incl. CAC) • CNPS & IRPP"},
    {"AE", "United Arab Emirates", "AED", "AED — UAE Dirham (د.إ)", "+971", "FTA UAE (Federal Tax Authority)", "TRN (Tax Registration No)", "100123456700003", 5, "sa_zatca", "Apple Pay, Network International, Tabby & Bank Transfer", "en", "VAT 5% • FTA Tax Invoice Compliance"},
    {"SA", "Saudi Arabia", "SAR", "SAR — Saudi Riyal (﷼)", "+966", "ZATCA Fatoora (Zakat, Tax and Customs Authority)", "VAT Number (TRN)", "300123456700003", 15, "sa_zatca", "Mada, STC Pay, Apple Pay & SADAD", "ar", "VAT 15% • ZATCA Phase 2 TLV QR E-Invoice"},
    {"IN", "India", "INR", "INR — Indian Rupee (₹)", "+91", "GSTN (Goods and Services Tax Network)", "GSTIN", "27AABCU9603R1ZM", 18, "in_gst_irp", "UPI (PhonePe, GPay, Paytm), Razorpay & RuPay", "en", "GST 18% (CGST + SGST / IGST) • HSN/SAC & Dynamic UPI QR"},
    {"GB", "United Kingdom", "GBP", "GBP — British Pound (£)", "+44", "HMRC Making Tax Digital (MTD)", "UK VAT Number", "GB123456789", 20, "eu_peppol", "Faster Payments, Stripe, SumUp & Contactless Card", "en", "VAT 20% • HMRC MTD Digital Records • PAYE & NIC"},
    {"US", "United States", "USD", "USD — US Dollar ($)", "+1", "IRS & State Sales Tax Authority", "EIN (Employer ID Number)", "12-3456789", 8.25, "kra_etims_lite", "Stripe, Square, ACH, Zelle & Tap-to-Pay", "en", "Sales Tax • Form 1099 / W-2 Payroll & GAAP Double-Entry"},
    {"CA", "Canada", "CAD", "CAD — Canadian Dollar (C$)", "+1", "CRA (Canada Revenue Agency)", "GST/HST Business No", "123456789RT0001", 13, "kra_etims_lite", "Interac e-Transfer, Moneris & Card", "en", "GST/HST 5%-15% • CRA Business Number • CPP & EI"},
    {"DE", "Germany", "EUR", "EUR — Euro (€)", "+49", "Finanzamt & KassenSichV TSE", "USt-IdNr. / Steuernummer", "DE123456789", 19, "de_tse", "SEPA Instant, Girocard, PayPal & Stripe", "de", "MwSt 19% / 7% • GoBD & TSE Fiscal Audit Log"},
    {"FR", "France", "EUR", "EUR — Euro (€)", "+33", "DGFiP (NF525 Facturation Électronique)", "Numéro SIRET / TVA", "FR12345678901", 20, "eu_peppol", "Carte Bancaire (CB), SEPA & Lydia", "fr", "TVA 20% • Conformité Anti-Fraude TVA"},
    {"NL", "Netherlands", "EUR", "EUR — Euro (€)", "+31", "Belastingdienst", "Btw-identificatienummer", "NL123456789B01", 21, "eu_peppol", "iDEAL, SEPA & Bancontact", "nl", "BTW 21% / 9% • EU VAT Invoice"},
    {"CN", "China", "CNY", "CNY — Chinese Yuan (¥)", "+86", "STA Golden Tax System (Fapiao)", "USCC (Unified Credit Code)", "91310000123456789A", 13, "kra_etims_lite", "WeChat Pay & Alipay", "zh", "VAT 13% / 6% • Electronic Fapiao"},
    {"JP", "Japan", "JPY", "JPY — Japanese Yen (¥)", "+81", "NTA Qualified Invoice System", "Qualified Invoice Reg No", "T1234567890123", 10, "kra_etims_lite", "PayPay, Konbini, Suica & Credit Card", "ja", "Consumption Tax 10% / 8% • Qualified Invoice (T-Number)"},
    {"BR", "Brazil", "BRL", "BRL — Brazilian Real (R$)", "+55", "SEFAZ NF-e / NFC-e (Receita Federal)", "CNPJ", "12.345.678/0001-90", 17, "kra_etims_lite", "Pix (Banco Central), Boleto & Cartão", "pt", "ICMS / ISS • Nota Fiscal Eletrônica & Pix QR"},
};
// clang-format on

} // namespace

QList<CountryProfile> AppLocale::countryProfiles()
{
    QList<CountryProfile> out;
    out.reserve(int(std::size(kCountries)));
    for (const CountryRow& r : kCountries) {
        CountryProfile p;
        p.code = QString::fromUtf8(r.code);
        p.name = QString::fromUtf8(r.name);
        p.currencyCode = QString::fromUtf8(r.currencyCode);
        p.currencyLabel = QString::fromUtf8(r.currencyLabel);
        p.dialCode = QString::fromUtf8(r.dialCode);
        p.taxAuthority = QString::fromUtf8(r.taxAuthority);
        p.taxIdLabel = QString::fromUtf8(r.taxIdLabel);
        p.sampleTaxId = QString::fromUtf8(r.sampleTaxId);
        p.vatRatePercent = r.vatRatePercent;
        p.fiscalIntegrationId = QString::fromUtf8(r.fiscalIntegrationId);
        p.paymentRails = QString::fromUtf8(r.paymentRails);
        p.defaultLanguage = QString::fromUtf8(r.defaultLanguage);
        p.complianceSummary = QString::fromUtf8(r.complianceSummary);
        out.append(p);
    }
    return out;
}

} // namespace zuvenika
