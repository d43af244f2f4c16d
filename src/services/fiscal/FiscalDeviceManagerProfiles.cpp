// Fiscal signing: the fixed table of device and service profiles.
#include "services/fiscal/FiscalDeviceManager.h"

#include "BuildConfig.h"
#include "services/ApiClient.h"

namespace zuvenika {

namespace {

// Plain-pointer form of a profile, turned into a FiscalProfile by buildFiscalProfiles. A row has
// one of two shapes: with an origin, endpoint is a path to append to it; without one, endpoint is
// a complete URL. A bare path without origin would have no host, and signDocument refuses such an
// address.
struct FiscalProfileRow
{
    // Saved in the settings as profile_key and also named by the discovery probes. Renaming a key
    // makes stored settings fall back to the first row, and a duplicate would hide the later row,
    // because the first match wins.
    const char* key;
    // Shown with signing results and written onto the signed document as its regime, so a changed
    // text affects newly signed documents and leaves earlier ones as they were.
    const char* authority;
    const char* name;
    const char* origin; // build option of a tax authority's https service; null for local endpoints
    // Joined to the origin without adding a separator, so a path begins with its own slash.
    const char* endpoint;
    // Goes into defaultPort only. The signing request is built from the endpoint URL alone, so a
    // changed port has to be changed in that URL as well.
    qint32 port;
    const char* description;
};

// Endpoints on 127.0.0.1 are middleware or device bridges on the shop computer.
const FiscalProfileRow kFiscalProfileRows[] = {
    {"kra_vscu", "Kenya (KRA)", "KRA eTIMS VSCU (Local Virtual Sales Control Unit)", nullptr,
     "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc", 8088,
     "Local KRA eTIMS VSCU Java/Docker gateway running on this PC or shop LAN"},
    {"kra_oscu", "Kenya (KRA)", "KRA eTIMS OSCU (Merchant's Direct KRA Credentials)", build::fiscal::kraEtimsOrigin,
     "/api/v1/invoices/submit", 0, "Direct merchant-authenticated signing using your own KRA eTIMS OSCU credentials"},
    {"kra_etims_lite", "Kenya / Custom", "Custom Certified Local Middleware / Webhook (BYO Endpoint)", nullptr,
     "http://127.0.0.1:8089/fiscal/sign", 8089,
     "Connect your own accredited third-party fiscal middleware or LAN tax bridge (no Quellaro cloud relay)"},
    {"kra_etr_tremol", "Kenya (KRA ETR)", "Tremol G03 / S21 / M23 Type-A/B/C ETR (ZFPLab)", nullptr,
     "http://127.0.0.1:4444", 4444, "Tremol KRA-compliant ETR via ZFPLab Server (LAN, USB, or RS-232)"},
    {"kra_etr_datecs", "Kenya (KRA ETR)", "Datecs FP-700 / WP-500 / FMP-350 / DP-25 ETR", nullptr,
     "http://127.0.0.1:4999/fiscal", 4999, "Datecs KRA Type-B/C Fiscal Printer / ETR over LAN, USB, or Serial"},
    {"kra_etr_incotex", "Kenya (KRA ETR)", "Incotex 118M / 133 / Mercury 130F KRA ETR", nullptr,
     "http://127.0.0.1:8085/etr/sign", 8085, "Incotex & Mercury KRA TIMS/eTIMS fiscal cash register"},
    {"kra_etr_daisy", "Kenya (KRA ETR)", "Daisy Expert SX / Compact M KRA ETR", nullptr,
     "http://127.0.0.1:8080/daisy/sign", 8080, "Daisy KRA-compliant ETR over USB/Serial/Ethernet"},
    {"kra_etr_aclas", "Kenya (KRA ETR)", "Aclas CR2050 / PP7X KRA ETR", nullptr, "http://127.0.0.1:9090/aclas/sign",
     9090, "Aclas KRA Type-A/B ETR via LAN or USB virtual COM"},
    {"kra_etr_custom", "Kenya (KRA ETR)", "Custom KUBE II / Ace / Total Fiscal Printer", nullptr,
     "http://127.0.0.1:8000/custom/sign", 8000, "Custom SPA high-speed retail/hospitality fiscal printer"},
    {"tz_tra_vfd", "Tanzania (TRA)", "Tanzania TRA VFD / EFD (Virtual Fiscal Device)", build::fiscal::traVfdOrigin,
     "/api/vfd/sign", 0, "Tanzania Revenue Authority VFD receipt verification & QR token"},
    {"ug_ura_efris", "Uganda (URA)", "Uganda URA EFRIS (Electronic Fiscal Receipting)", nullptr,
     "http://127.0.0.1:8081/efris/sign", 8081, "Uganda Revenue Authority EFRIS system-to-system / offline EFD"},
    {"rw_rra_ebm", "Rwanda (RRA)", "Rwanda RRA EBM v2.1 (VSDC)", nullptr, "http://127.0.0.1:8086/ebm-vsdc/sign", 8086,
     "Rwanda Revenue Authority EBM v2.1 Sales Data Controller"},
    // Its endpoint shares the Rwanda controller's local port, but it has no port of its own.
    {"zm_zra_rovez", "Zambia (ZRA)", "Zambia ZRA Smart Invoice (VSDC)", nullptr, "http://127.0.0.1:8086/zra-vsdc/sign",
     0, "Zambia Revenue Authority Smart Invoice VSDC"},
    {"zw_zimra_fdms", "Zimbabwe (ZIMRA)", "Zimbabwe ZIMRA FDMS Fiscal Gateway", build::fiscal::zimraFdmsOrigin,
     "/api/v1/receipt", 0, "Zimbabwe Fiscal Device Management System"},
    {"sa_zatca", "Saudi Arabia", "ZATCA Fatoora Phase 2 (TLV QR & XML Stamp)", build::fiscal::zatcaFatooraOrigin,
     "/e-invoicing/core/invoices/reporting/single", 0, "Saudi ZATCA Phase-2 cryptographic e-Invoicing"},
    {"de_tse", "Germany (EU)", "Germany Kassensicherungsverordnung TSE", nullptr, "http://127.0.0.1:8092/tse/sign",
     8092, "German certified Technical Security System (TSE) POS signing"},
    {"it_rt_sdi", "Italy (EU)", "Italy Registratore Telematico / FatturaPA SDI", nullptr,
     "http://127.0.0.1:8094/rt/sign", 0, "Italian RT fiscal printer & SDI electronic invoicing"},
    {"in_gst_irp", "India (GST)", "India GST e-Invoice IRP (IRN + Signed QR)", build::fiscal::gstIrpOrigin,
     "/eicore/v1.03/Invoice", 0, "India Goods & Services Tax Invoice Registration Portal"},
    {"eu_peppol", "Global / Peppol", "Peppol BIS Billing 3.0 Access Point (BYO Endpoint)", nullptr,
     "http://127.0.0.1:8095/peppol/dispatch", 8095, "Connect your own certified Peppol UBL 2.1 Access Point"},
};

// Keeps the table's order, which matters because profileByKey answers an unknown key with the
// first entry.
std::vector<FiscalProfile> buildFiscalProfiles()
{
    std::vector<FiscalProfile> out;
    out.reserve(std::size(kFiscalProfileRows));
    for (const FiscalProfileRow& r : kFiscalProfileRows) {
        // A fresh profile for each row, since the previous one was moved into the list.
        FiscalProfile p;
        // Key and endpoint are read as Latin-1 and must stay plain ASCII; authority, name and
        // description are read as UTF-8 and may hold accented letters.
        p.key = QString::fromLatin1(r.key);
        p.authority = QString::fromUtf8(r.authority);
        p.name = QString::fromUtf8(r.name);
        // A null origin gives an empty prefix, so a local row's URL passes through unchanged,
        // while kra_oscu becomes the configured origin followed by its path.
        const QString origin = r.origin ? ApiClient::trimmedBaseUrl(QString::fromUtf8(r.origin)) : QString();
        p.defaultEndpoint = origin + QString::fromLatin1(r.endpoint);
        p.defaultPort = r.port;
        p.description = QString::fromUtf8(r.description);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

// The list is built on the first call, which C++ makes safe between threads, and it lives until
// the program ends, so callers may keep the reference.
const std::vector<FiscalProfile>& FiscalDeviceManager::availableProfiles()
{
    static const std::vector<FiscalProfile> profiles = buildFiscalProfiles();
    return profiles;
}

// Always yields a profile: the comparison is exact and case-sensitive, and an empty or unknown key
// gets the first row, kra_vscu. Callers cannot tell that fallback from a match except by comparing
// the key of the result.
FiscalProfile FiscalDeviceManager::profileByKey(const QString& key)
{
    const std::vector<FiscalProfile>& profiles = availableProfiles();
    for (const FiscalProfile& p : profiles)
        if (p.key == key)
            return p;
    // Needs at least one table row, as front() on an empty vector is undefined.
    return profiles.front();
}

} // namespace zuvenika
