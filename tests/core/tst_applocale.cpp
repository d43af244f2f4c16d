// Interface languages and country profiles: the tables as shipped, and the lookups that turn a code
// or a typed name into one entry.
#include "TestRegistry.h"
#include "core/AppConstants.h"
#include "core/AppLocale.h"

#include <QTest>

using namespace zuvenika;

namespace {

// The fiscal-device profile keys a country may name; "generic_fiscal" names none of them.
const QStringList kFiscalProfileKeys = {"kra_vscu",     "ug_ura_efris",   "tz_tra_vfd",  "rw_rra_ebm",
                                        "kra_etims_lite", "eu_peppol",    "zm_zra_rovez", "zw_zimra_fdms",
                                        "sa_zatca",     "in_gst_irp",     "de_tse"};

// Decodes a literal as UTF-8, which texts such as "GH₵" and "አማርኛ" need to arrive intact. The row
// lambdas take plain char pointers, so each of their texts passes through here to match its
// QString column.
QString u(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Checks the shipped language and country tables entry by entry, then the lookups that resolve a
// code or typed name against them. Each slot ending in _data feeds rows to the slot of the same
// name, which Qt Test runs once for each row. In the two table tests the row's tag is itself the
// expected code, so position, code and content are checked together. The lookup tests cover what
// happens off the table: an unknown language gives English, an unknown country gives a generic
// profile built around the query.
class TstAppLocale : public QObject
{
    Q_OBJECT

private slots:
    // Mirrors the profile table in order, one row for each of the 36 entries. Adding, moving or
    // rewording a profile means the same change here, and a new entry also changes the size
    // expected in everyCountryProfile.
    void everyCountryProfile_data()
    {
        // Columns are declared in the order the row lambda streams its values. The two must change
        // together, since Qt Test matches values to columns by position and type.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("currencyLabel");
        QTest::addColumn<QString>("dialCode");
        QTest::addColumn<QString>("taxAuthority");
        QTest::addColumn<QString>("taxIdLabel");
        // Text rather than a number: the samples carry leading zeros, dashes and letters, as in
        // "0012345678", "123-456-789" and "D051234567I".
        QTest::addColumn<QString>("sampleTaxId");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("fiscalKey");
        QTest::addColumn<QString>("paymentRails");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("summary");
        // Rows are numbered from 1 for reading, while the list is indexed from 0. The double
        // parameter for the rate also matters: it turns a whole rate such as 16 into 16.0, the
        // type the vat column was declared with.
        auto row = [](int index, const char* code, const char* name, const char* currency, const char* label,
                      const char* dial, const char* authority, const char* idLabel, const char* sample, double vat,
                      const char* fiscal, const char* rails, const char* language, const char* summary) {
            // The country code becomes the row's tag, not a column. The test reads it back with
            // currentDataTag, so a failure report names the country and the tag must stay exactly
            // the profile's code.
            QTest::newRow(code) << index - 1 << u(name) << u(currency) << u(label) << u(dial) << u(authority)
                                << u(idLabel) << u(sample) << vat << u(fiscal) << u(rails) << u(language)
                                << u(summary);
        };
        // clang-format off
        row(1, "KE", "Kenya", "KES", "KES — Kenyan Shilling (KSh)", "+254", "KRA eTIMS (Kenya Revenue Authority)", "KRA PIN", "D051234567I", 16, "kra_vscu", "M-Pesa (Safaricom Daraja STK Push & Till/Paybill)", "en", "VAT 16% • KRA eTIMS QR • SHIF 2.75% / NSSF / Housing Levy 1.5% / PAYE");
        row(2, "UG", "Uganda", "UGX", "UGX — Ugandan Shilling (USh)", "+256", "URA EFRIS (Uganda Revenue Authority)", "URA TIN", "1000123456", 18, "ug_ura_efris", "MTN MoMo & Airtel Money Uganda", "en", "VAT 18% • URA EFRIS Fiscal FDN • NSSF 15% & PAYE");
        row(3, "TZ", "Tanzania", "TZS", "TZS — Tanzanian Shilling (TSh)", "+255", "TRA VFD (Tanzania Revenue Authority)", "TRA TIN", "123-456-789", 18, "tz_tra_vfd", "M-Pesa Vodacom, Tigo Pesa & Airtel Money", "sw", "VAT 18% • TRA EFD/VFD Verification Code • NSSF & SDL");
        row(4, "RW", "Rwanda", "RWF", "RWF — Rwandan Franc (FRw)", "+250", "RRA EBM v2.1 (Rwanda Revenue Authority)", "RRA TIN", "101234567", 18, "rw_rra_ebm", "MTN MoMo Rwanda & Airtel Money", "en", "VAT 18% • RRA EBM v2 SDC Signature • RSSB Pension & Maternity");
        // A fiscal key may be shared by several countries: "kra_etims_lite" appears here and in
        // many rows below, while Kenya itself uses "kra_vscu". The key therefore cannot be used to
        // find a country.
        row(5, "ET", "Ethiopia", "ETB", "ETB — Ethiopian Birr (Br)", "+251", "Ministry of Revenues (MOR Ethiopia)", "TIN Number", "0012345678", 15, "kra_etims_lite", "Telebirr & CBE Birr", "am", "VAT 15% • Fiscal Sales Machine • Pension & Income Tax");
        // Fractional rates are allowed. Those listed, such as 7.5, 16.5, 19.25 and 8.25, are
        // multiples of a quarter and so have exact double values.
        row(6, "NG", "Nigeria", "NGN", "NGN — Nigerian Naira (₦)", "+234", "FIRS TaxPro Max (Federal Inland Revenue Service)", "FIRS TIN / RC", "12345678-0001", 7.5, "kra_etims_lite", "Paystack, Flutterwave, OPay, Moniepoint & Bank USSD", "en", "VAT 7.5% • FIRS Tax Invoice • PENCOM, NHF & PAYE");
        row(7, "GH", "Ghana", "GHS", "GHS — Ghanaian Cedi (GH₵)", "+233", "GRA E-VAT (Ghana Revenue Authority)", "GRA TIN / Ghana Card", "C0012345678", 15, "kra_etims_lite", "MTN MoMo Ghana, Telecel Cash & Hubtel", "en", "VAT 15% + NHIL/GETFund • GRA E-VAT SDC • SSNIT & PAYE");
        row(8, "ZA", "South Africa", "ZAR", "ZAR — South African Rand (R)", "+27", "SARS (South African Revenue Service)", "SARS VAT Reg No", "4123456789", 15, "eu_peppol", "SnapScan, Zapper, Yoco, Ozow EFT & Card", "en", "VAT 15% • SARS Tax Invoice • UIF, SDL & PAYE");
        // The generic fiscal key does not make this a fallback profile: the row has its own
        // currency, authority and dial code. Somalia, Burundi and DR Congo below are in the same
        // position.
        row(9, "SS", "South Sudan", "SSP", "SSP — South Sudanese Pound", "+211", "NRA (National Revenue Authority)", "NRA TIN", "TIN-9001234", 18, "generic_fiscal", "m-Gurush, Nilepay & Cash/USD", "en", "Sales Tax 18% • NRA Tax Receipt • Personal Income Tax");
        row(10, "SO", "Somalia", "SOS", "SOS — Somali Shilling (Sh.So.)", "+252", "Ministry of Finance Revenue Directorate", "Business TIN", "SO-100234", 5, "generic_fiscal", "EVC Plus (Hormuud), Zaad & eDahab", "so", "Sales Tax 5% • Mobile Money USD/SOS Dual Settlement");
        row(11, "BI", "Burundi", "BIF", "BIF — Burundian Franc (FBu)", "+257", "OBR EBMS (Office Burundais des Recettes)", "OBR NIF", "4000123456", 18, "generic_fiscal", "Lumicash & Ecocash", "fr", "TVA 18% • Facture Normalisée OBR • INSS & IPR");
        row(12, "CD", "DR Congo", "CDF", "CDF — Congolese Franc (FC)", "+243", "DGI DEF (Direction Générale des Impôts)", "Numéro Impôt (NIF)", "A1234567X", 16, "generic_fiscal", "M-Pesa Vodacom RDC, Airtel Money & Orange Money", "fr", "TVA 16% • Facture DGI DEF • CNSS & IPR (CDF/USD)");
        row(13, "ZM", "Zambia", "ZMW", "ZMW — Zambian Kwacha (ZK)", "+260", "ZRA Smart Invoice (Zambia Revenue Authority)", "ZRA TPIN", "1001234567", 16, "zm_zra_rovez", "MTN MoMo, Airtel Money & Zamtel Kwacha", "en", "VAT 16% • ZRA Smart Invoice ESD • NAPSA, NHIMA & PAYE");
        row(14, "MW", "Malawi", "MWK", "MWK — Malawian Kwacha (MK)", "+265", "MRA EIS (Malawi Revenue Authority)", "MRA TPIN", "20123456", 16.5, "kra_etims_lite", "Airtel Money & TNM Mpamba", "en", "VAT 16.5% • MRA Electronic Invoicing • Pension & PAYE");
        // The two country tables differ here: the picker option for ZW carries USD, as
        // tst_appconstants.cpp checks, while this profile carries ZWG. Code that moves between the
        // tables cannot assume that one currency follows from the country code.
        row(15, "ZW", "Zimbabwe", "ZWG", "ZWG — Zimbabwe Gold (ZiG)", "+263", "ZIMRA FDMS (Zimbabwe Revenue Authority)", "ZIMRA TIN / BP No", "2000123456", 15, "zw_zimra_fdms", "EcoCash, InnBucks & USD/ZiG Multi-Currency", "en", "VAT 15% • ZIMRA Fiscal Tax Invoice • NSSA & AIDS Levy");
        row(16, "BW", "Botswana", "BWP", "BWP — Botswana Pula (P)", "+267", "BURS (Botswana Unified Revenue Service)", "BURS TIN", "C0123456789", 14, "kra_etims_lite", "Orange Money, MyZaka & Smega", "en", "VAT 14% • BURS Tax Invoice • PAYE");
        row(17, "NA", "Namibia", "NAD", "NAD — Namibian Dollar (N$)", "+264", "NamRA ITAS (Namibia Revenue Agency)", "NamRA TIN", "1234567-01-1", 15, "kra_etims_lite", "MTC Maris, PayToday & BlueWallet", "en", "VAT 15% • NamRA Tax Invoice • SSC & PAYE");
        row(18, "MZ", "Mozambique", "MZN", "MZN — Mozambican Metical (MT)", "+258", "AT (Autoridade Tributária de Moçambique)", "NUIT", "400123456", 16, "kra_etims_lite", "M-Pesa Vodacom, e-Mola & mKesh", "pt", "IVA 16% • Factura Certificada AT • INSS & IRPS");
        row(19, "AO", "Angola", "AOA", "AOA — Angolan Kwanza (Kz)", "+244", "AGT SAF-T (Administração Geral Tributária)", "NIF Angola", "5401234567", 14, "kra_etims_lite", "Multicaixa Express & Unitel Money", "pt", "IVA 14% • Factura AGT • INSS & IRT");
        row(20, "EG", "Egypt", "EGP", "EGP — Egyptian Pound (E£)", "+20", "ETA e-Receipt (Egyptian Tax Authority)", "Tax Registration No", "100-200-300", 14, "kra_etims_lite", "InstaPay, Fawry & Vodafone Cash", "ar", "VAT 14% • ETA E-Invoice & E-Receipt UUID");
        row(21, "MA", "Morocco", "MAD", "MAD — Moroccan Dirham (DH)", "+212", "DGI Maroc (Direction Générale des Impôts)", "ICE / IF", "001234567000089", 20, "kra_etims_lite", "CMI, Wafacash & Inwi Money", "fr", "TVA 20% • Identifiant Commun de l'Entreprise (ICE)");
        // XOF is shared with the next row, as EUR is by Germany, France and the Netherlands, so a
        // currency does not identify a profile either.
        row(22, "SN", "Senegal", "XOF", "XOF — West African CFA Franc (CFA)", "+221", "DGID (Direction Générale des Impôts et des Domaines)", "NINEA", "001234567 2G3", 18, "kra_etims_lite", "Wave, Orange Money & Free Money", "fr", "TVA 18% • Facture Normalisée DGID • IPRES & CSS");
        // The name is accented here, while the picker option for CI is spelled "Cote d'Ivoire".
        // Match the two tables by code, because a plain comparison of the names fails.
        row(23, "CI", "Côte d'Ivoire", "XOF", "XOF — West African CFA Franc (CFA)", "+225", "DGI FNE (Facture Normalisée Électronique)", "NCC / Compte Contribuable", "1234567 A", 18, "kra_etims_lite", "Wave, Orange Money & MTN MoMo", "fr", "TVA 18% • Sticker/QR DGI FNE • CNPS & ITS");
        row(24, "CM", "Cameroon", "XAF", "XAF — Central African CFA Franc (FCFA)", "+237", "DGI Cameroun (Direction Générale des Impôts)", "NIU (Identifiant Unique)", "M012300045678A", 19.25, "kra_etims_lite", "MTN MoMo & Orange Money Cameroun", "fr", "TVA 19.25% (incl. CAC) • CNPS & IRPP");
        row(25, "AE", "United Arab Emirates", "AED", "AED — UAE Dirham (د.إ)", "+971", "FTA UAE (Federal Tax Authority)", "TRN (Tax Registration No)", "100123456700003", 5, "sa_zatca", "Apple Pay, Network International, Tabby & Bank Transfer", "en", "VAT 5% • FTA Tax Invoice Compliance");
        row(26, "SA", "Saudi Arabia", "SAR", "SAR — Saudi Riyal (﷼)", "+966", "ZATCA Fatoora (Zakat, Tax and Customs Authority)", "VAT Number (TRN)", "300123456700003", 15, "sa_zatca", "Mada, STC Pay, Apple Pay & SADAD", "ar", "VAT 15% • ZATCA Phase 2 TLV QR E-Invoice");
        row(27, "IN", "India", "INR", "INR — Indian Rupee (₹)", "+91", "GSTN (Goods and Services Tax Network)", "GSTIN", "27AABCU9603R1ZM", 18, "in_gst_irp", "UPI (PhonePe, GPay, Paytm), Razorpay & RuPay", "en", "GST 18% (CGST + SGST / IGST) • HSN/SAC & Dynamic UPI QR");
        row(28, "GB", "United Kingdom", "GBP", "GBP — British Pound (£)", "+44", "HMRC Making Tax Digital (MTD)", "UK VAT Number", "GB123456789", 20, "eu_peppol", "Faster Payments, Stripe, SumUp & Contactless Card", "en", "VAT 20% • HMRC MTD Digital Records • PAYE & NIC");
        // The rate and the summary are independent texts and need not agree: this row stores 8.25
        // while its summary gives no figure, and Canada stores 13 beside "5%-15%". Changing a rate
        // does not update the summary.
        row(29, "US", "United States", "USD", "USD — US Dollar ($)", "+1", "IRS & State Sales Tax Authority", "EIN (Employer ID Number)", "12-3456789", 8.25, "kra_etims_lite", "Stripe, Square, ACH, Zelle & Tap-to-Pay", "en", "Sales Tax • Form 1099 / W-2 Payroll & GAAP Double-Entry");
        // The dial code repeats that of the United States, so "+1" leads to two profiles.
        row(30, "CA", "Canada", "CAD", "CAD — Canadian Dollar (C$)", "+1", "CRA (Canada Revenue Agency)", "GST/HST Business No", "123456789RT0001", 13, "kra_etims_lite", "Interac e-Transfer, Moneris & Card", "en", "GST/HST 5%-15% • CRA Business Number • CPP & EI");
        row(31, "DE", "Germany", "EUR", "EUR — Euro (€)", "+49", "Finanzamt & KassenSichV TSE", "USt-IdNr. / Steuernummer", "DE123456789", 19, "de_tse", "SEPA Instant, Girocard, PayPal & Stripe", "de", "MwSt 19% / 7% • GoBD & TSE Fiscal Audit Log");
        row(32, "FR", "France", "EUR", "EUR — Euro (€)", "+33", "DGFiP (NF525 Facturation Électronique)", "Numéro SIRET / TVA", "FR12345678901", 20, "eu_peppol", "Carte Bancaire (CB), SEPA & Lydia", "fr", "TVA 20% • Conformité Anti-Fraude TVA");
        row(33, "NL", "Netherlands", "EUR", "EUR — Euro (€)", "+31", "Belastingdienst", "Btw-identificatienummer", "NL123456789B01", 21, "eu_peppol", "iDEAL, SEPA & Bancontact", "nl", "BTW 21% / 9% • EU VAT Invoice");
        row(34, "CN", "China", "CNY", "CNY — Chinese Yuan (¥)", "+86", "STA Golden Tax System (Fapiao)", "USCC (Unified Credit Code)", "91310000123456789A", 13, "kra_etims_lite", "WeChat Pay & Alipay", "zh", "VAT 13% / 6% • Electronic Fapiao");
        row(35, "JP", "Japan", "JPY", "JPY — Japanese Yen (¥)", "+81", "NTA Qualified Invoice System", "Qualified Invoice Reg No", "T1234567890123", 10, "kra_etims_lite", "PayPay, Konbini, Suica & Credit Card", "ja", "Consumption Tax 10% / 8% • Qualified Invoice (T-Number)");
        row(36, "BR", "Brazil", "BRL", "BRL — Brazilian Real (R$)", "+55", "SEFAZ NF-e / NFC-e (Receita Federal)", "CNPJ", "12.345.678/0001-90", 17, "kra_etims_lite", "Pix (Banco Central), Boleto & Cartão", "pt", "ICMS / ISS • Nota Fiscal Eletrônica & Pix QR");
        // clang-format on
    }

    // Runs once for each country row: first the entry at the row's position, field by field, then
    // the links from that entry to the languages, the currencies and the country lookup.
    void everyCountryProfile()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, currency);
        QFETCH(QString, currencyLabel);
        QFETCH(QString, dialCode);
        QFETCH(QString, taxAuthority);
        QFETCH(QString, taxIdLabel);
        QFETCH(QString, sampleTaxId);
        QFETCH(double, vat);
        QFETCH(QString, fiscalKey);
        QFETCH(QString, paymentRails);
        QFETCH(QString, language);
        QFETCH(QString, summary);

        // The list is kept in a local because p below refers to an element inside it and is used
        // to the end of the test.
        const QList<CountryProfile> all = AppLocale::countryProfiles();
        // Comes before the indexed access on purpose: a failed QCOMPARE leaves the slot, so at()
        // is reached with 36 entries present and indexes 0 to 35 stay in range.
        QCOMPARE(all.size(), 36);
        const CountryProfile& p = all.at(index);
        // Ties the position to the code. If two profiles swapped places, this would fail for both
        // before their other fields are compared.
        QCOMPARE(p.code, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(p.name, name);
        QCOMPARE(p.currencyCode, currency);
        QCOMPARE(p.currencyLabel, currencyLabel);
        QCOMPARE(p.dialCode, dialCode);
        QCOMPARE(p.taxAuthority, taxAuthority);
        QCOMPARE(p.taxIdLabel, taxIdLabel);
        QCOMPARE(p.sampleTaxId, sampleTaxId);
        // QCOMPARE compares doubles with a small relative tolerance, not bit by bit.
        QCOMPARE(p.vatRatePercent, vat);
        QCOMPARE(p.fiscalIntegrationId, fiscalKey);
        QCOMPARE(p.paymentRails, paymentRails);
        QCOMPARE(p.defaultLanguage, language);
        QCOMPARE(p.complianceSummary, summary);

        // What the other tables rely on: a fiscal key that exists (or the generic one), a language
        // the pickers offer, and the profile found again by its code and by its name.
        QVERIFY2(fiscalKey == "generic_fiscal" || kFiscalProfileKeys.contains(fiscalKey), qPrintable(fiscalKey));
        // The returned code is compared because an unknown code does not come back empty: it gives
        // English. A profile naming a language missing from the table, say "sw", would get "en"
        // here and fail.
        QCOMPARE(AppLocale::languageByCode(language).code, language);
        // The wizard puts the profile's currency into the currency picker (Zimbabwe Gold included).
        QVERIFY2(supportedCurrencyCodes().contains(currency), qPrintable(currency));
        // Lower case is passed on purpose, to show that the code matches regardless of case. A
        // miss would be visible in the name, since a generic profile repeats the query: "ke"
        // instead of "Kenya".
        QCOMPARE(AppLocale::profileForCountry(p.code.toLower()).name, name);
        // The full name has to lead back to the stored code. For "South Africa" a generic profile
        // would carry "SO", the first two letters, instead of "ZA".
        QCOMPARE(AppLocale::profileForCountry(name).code, p.code);
    }

    // Mirrors the language table in order, under the same scheme as the countries: number from 1,
    // code as tag. The 26 rows must keep step with the size expected in everyLanguage.
    void everyLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("nativeName");
        QTest::addColumn<QString>("englishDescription");
        auto row = [](int index, const char* code, const char* nativeName, const char* description) {
            QTest::newRow(code) << index - 1 << u(nativeName) << u(description);
        };
        // clang-format off
        row(1, "en", "English", "English (International)");
        row(2, "sw", "Kiswahili", "Swahili (Kenya, Tanzania, EAC)");
        row(3, "fr", "Français", "French (Francophone Africa & EU)");
        // The one row expected to be right to left. There is no column for this; everyLanguage
        // derives it from the code.
        row(4, "ar", "العربية", "Arabic (MENA & North/East Africa)");
        row(5, "es", "Español", "Spanish (Latin America & Spain)");
        row(6, "pt", "Português", "Portuguese (Angola, Moz, Brazil)");
        row(7, "am", "አማርኛ", "Amharic (Ethiopia)");
        row(8, "lg", "Oluganda", "Luganda (Uganda)");
        row(9, "rw", "Ikinyarwanda", "Kinyarwanda (Rwanda)");
        row(10, "so", "Af-Soomaali", "Somali (Somalia & Horn of Africa)");
        row(11, "ha", "Hausa", "Hausa (West Africa)");
        row(12, "yo", "Yorùbá", "Yoruba (Nigeria & West Africa)");
        // This spelling carries combining marks that igboKeepsItsToneMarks looks for, so retyping
        // it without them, here or in the table, breaks a test.
        row(13, "ig", "Ásụ̀sụ́ Ìgbò", "Igbo (Nigeria)");
        row(14, "zu", "isiZulu", "Zulu (Southern Africa)");
        row(15, "af", "Afrikaans", "Afrikaans (South Africa & Namibia)");
        row(16, "zh", "中文 (简体)", "Chinese (Simplified)");
        row(17, "hi", "हिन्दी", "Hindi (India)");
        row(18, "de", "Deutsch", "German (DACH & Europe)");
        row(19, "it", "Italiano", "Italian");
        row(20, "nl", "Nederlands", "Dutch");
        row(21, "ru", "Русский", "Russian");
        row(22, "tr", "Türkçe", "Turkish");
        row(23, "id", "Bahasa Indonesia", "Indonesian");
        row(24, "ms", "Bahasa Melayu", "Malay (Malaysia & Singapore)");
        row(25, "ja", "日本語", "Japanese");
        row(26, "ko", "한국어", "Korean");
        // clang-format on
    }

    // Runs once for each language row, checking the entry at that position and then finding it
    // again by its own code.
    void everyLanguage()
    {
        QFETCH(int, index);
        QFETCH(QString, nativeName);
        QFETCH(QString, englishDescription);
        const QList<LanguageOption> all = AppLocale::supportedLanguages();
        // Guards the indexed access below, as the size check does for countries.
        QCOMPARE(all.size(), 26);
        const LanguageOption& l = all.at(index);
        QCOMPARE(l.code, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(l.nativeName, nativeName);
        QCOMPARE(l.englishDescription, englishDescription);
        // The expected flag is computed from the code, so it is checked both ways: true for "ar",
        // false for the other 25. Adding another right-to-left language requires widening this
        // condition.
        QCOMPARE(l.rightToLeft, l.code == "ar");
        QCOMPARE(AppLocale::languageByCode(l.code).code, l.code);
    }

    // Protects the separate accent characters in the Igbo name. Unicode has no single character
    // for "ụ" with a grave or acute accent, so the accent follows the letter as a character of its
    // own, and stripping such marks would leave a different name.
    void igboKeepsItsToneMarks()
    {
        const QString igbo = AppLocale::languageByCode("ig").nativeName;
        // U+0300 is the combining grave accent and U+0301, on the next line, the combining acute.
        QVERIFY(igbo.contains(QChar(0x0300)));
        QVERIFY(igbo.contains(QChar(0x0301)));
        // The marks must survive the lookup as well. A failed match would give "en", so getting
        // "ig" shows that the native name was found.
        QCOMPARE(AppLocale::languageByCode(igbo).code, QStringLiteral("ig"));
    }

    // Queries a user or a stored setting might supply, each with the code it must resolve to. The
    // expected "en" in the unmatched rows is the fallback, not a match.
    void languageLookup_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "" << "en";
        QTest::newRow("unknown code") << "xx" << "en";
        // The lookup does not cut a tag at the hyphen: "zh-CN" falls back to English although "zh"
        // is listed. Callers holding a region code must shorten it themselves to get Chinese.
        QTest::newRow("region code") << "zh-CN" << "en";
        // Blanks and tabs around the query are dropped and case is ignored, so this becomes "fr".
        QTest::newRow("upper case between blanks") << "  FR \t" << "fr";
        QTest::newRow("native name") << "Kiswahili" << "sw";
        QTest::newRow("english description, lower case") << "french (francophone africa & eu)" << "fr";
        // Descriptions match as a whole. "French" is just the start of "French (Francophone Africa
        // & EU)", so it gives English, whereas the full text in the row above resolves.
        QTest::newRow("bare english name matches nothing") << "French" << "en";
        QTest::newRow("arabic native") << u("العربية") << "ar";
    }

    // Comparing the code is enough here, since everyLanguage already checks the other fields of
    // each entry.
    void languageLookup()
    {
        QFETCH(QString, query);
        QFETCH(QString, code);
        QCOMPARE(AppLocale::languageByCode(query).code, code);
    }

    // Found rows are checked by code; generic profiles by the code and name built from the query.
    void countryLookup_data()
    {
        QTest::addColumn<QString>("query");
        // True when the query must reach a shipped row, false when it must produce a generic
        // profile. It selects which set of checks countryLookup runs.
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");

        QTest::newRow("code, lower case") << "ke" << true << "KE" << "Kenya";
        QTest::newRow("name between blanks") << "  Kenya " << true << "KE" << "Kenya";
        QTest::newRow("name upper case") << "KENYA" << true << "KE" << "Kenya";
        QTest::newRow("gb") << "gb" << true << "GB" << "United Kingdom";
        QTest::newRow("us") << "us" << true << "US" << "United States";
        // An empty query is not treated as unknown: it gives Kenya, not the generic profile. The
        // blank query in the next row is handled the same way.
        QTest::newRow("empty") << "" << true << "KE" << "Kenya";
        QTest::newRow("blank") << " \t " << true << "KE" << "Kenya";
        QTest::newRow("accented name") << u("côte d'ivoire") << true << "CI" << u("Côte d'Ivoire");

        // Whole names first, and never a piece of a longer name.
        QTest::newRow("Nigeria") << "Nigeria" << true << "NG" << "Nigeria";
        // "Niger" is the beginning of "Nigeria" but not a whole word in it, so it must not match.
        // The generic profile takes its code from the first two letters in upper case, giving
        // "NI".
        QTest::newRow("Niger is not Nigeria") << "Niger" << false << "NI" << "Niger";
        QTest::newRow("Somalia") << "Somalia" << true << "SO" << "Somalia";
        // The built code can equal a listed one: "Mali" gives "MA", which is Morocco's. A generic
        // profile's code must therefore not be used to look the country up again.
        QTest::newRow("Mali is not Somalia") << "Mali" << false << "MA" << "Mali";
        QTest::newRow("South Sudan") << "south sudan" << true << "SS" << "South Sudan";
        // A whole word inside a listed name is not always enough. "Sudan" is a full word of "South
        // Sudan" and still has to stay generic, while "Congo" below resolves to "DR Congo". A
        // change to partial matching must keep both results.
        QTest::newRow("Sudan is not South Sudan") << "Sudan" << false << "SU" << "Sudan";
        QTest::newRow("Republic of Sudan") << "Republic of Sudan" << false << "RE" << "Republic of Sudan";
        // An unlisted two-letter code is not read as the start of a name such as "Netherlands".
        QTest::newRow("Niger's code") << "NE" << false << "NE" << "NE";

        // Partial names made of whole words still resolve.
        QTest::newRow("Congo") << "Congo" << true << "CD" << "DR Congo";
        QTest::newRow("Emirates") << "emirates" << true << "AE" << "United Arab Emirates";
        // Matching also works the other way round: the query may be longer than the listed name if
        // it contains that name in whole words, as here and in "South Sudan - Juba".
        QTest::newRow("name with a remark") << "Netherlands (Holland)" << true << "NL" << "Netherlands";
        QTest::newRow("South Sudan with its capital") << "South Sudan - Juba" << true << "SS" << "South Sudan";

        // The built code is "US" and the generic currency is USD, the same as the listed United
        // States. What sets this result apart is the name, kept as "USA", and the generic tax
        // authority.
        QTest::newRow("USA is not listed") << "USA" << false << "US" << "USA";
        QTest::newRow("UK is not listed") << "UK" << false << "UK" << "UK";
        // The surrounding blanks are gone from the resulting name, so the profile is built from
        // the trimmed query.
        QTest::newRow("Atlantis") << "  Atlantis " << false << "AT" << "Atlantis";
        // With a single letter the code is one character long, so a generic code is not guaranteed
        // to have two. The name keeps the user's lower case while the code is raised to "X".
        QTest::newRow("one letter") << "x" << false << "X" << "x";
        QTest::newRow("a letter inside names") << "e" << false << "E" << "e";
        // These letters occur inside "Uganda" and "Rwanda", but not as a word, so they select
        // neither.
        QTest::newRow("two letters inside names") << "an" << false << "AN" << "an";
    }

    // Checks code and name for each query, then takes one of two paths: a listed result is
    // compared with its row in the shipped table, an unlisted one with the fixed generic values.
    void countryLookup()
    {
        QFETCH(QString, query);
        QFETCH(bool, listed);
        QFETCH(QString, code);
        QFETCH(QString, name);

        const CountryProfile p = AppLocale::profileForCountry(query);
        QCOMPARE(p.code, code);
        QCOMPARE(p.name, name);
        if (listed) {
            const auto all = AppLocale::countryProfiles();
            const auto it = std::find_if(all.begin(), all.end(), [&](const CountryProfile& c) { return c.code == code; });
            // Must precede the use of the iterator, which cannot be dereferenced when no row has
            // the expected code.
            QVERIFY(it != all.end());
            QCOMPARE(p.currencyCode, it->currencyCode);
            // The authority shows that the data came from the table. Code and name alone could
            // also be built from a query, as "Kenya" starts with its own code.
            QCOMPARE(p.taxAuthority, it->taxAuthority);
            return;
        }
        // From here on the values do not depend on the query. "Mali", "Atlantis" and "x" all get
        // the same currency, authority, rate and texts; just the code and name differ.
        QCOMPARE(p.currencyCode, QStringLiteral("USD"));
        QCOMPARE(p.currencyLabel, u("USD — US Dollar ($)"));
        QCOMPARE(p.dialCode, QStringLiteral("+1"));
        QCOMPARE(p.taxAuthority, QStringLiteral("National Revenue & Tax Authority"));
        QCOMPARE(p.taxIdLabel, QStringLiteral("Tax ID / VAT Registration Number"));
        QCOMPARE(p.sampleTaxId, QStringLiteral("TAX-00123456"));
        QCOMPARE(p.vatRatePercent, 15.0);
        // This is the key everyCountryProfile accepts in addition to its list of fiscal profiles,
        // and four listed countries carry it too.
        QCOMPARE(p.fiscalIntegrationId, QStringLiteral("generic_fiscal"));
        QCOMPARE(p.paymentRails, QStringLiteral("Card, Bank Transfer & Mobile Wallet"));
        // English again, the same result languageByCode gives for an unknown language.
        QCOMPARE(p.defaultLanguage, QStringLiteral("en"));
        QCOMPARE(p.complianceSummary, u("Standard VAT / Sales Tax • Double-Entry General Ledger"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAppLocale)
#include "tst_applocale.moc"
