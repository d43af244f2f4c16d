# Build settings: values that must stay fixed for stored files to keep opening, and the hosts of
# outside services, which tests point at loopback stand-ins.

# Context text at the head of the machine-bound secret that wraps the master key (exactly 24 ASCII
# characters). Key files made with one value open only with that value.
set(ZUVENIKA_KEY_CONTEXT "ZuvenikaRovez-VaultKey-1" CACHE STRING "Master key wrap context (24 characters)")
string(LENGTH "${ZUVENIKA_KEY_CONTEXT}" _kc_len)
if(NOT _kc_len EQUAL 24)
  message(FATAL_ERROR "ZUVENIKA_KEY_CONTEXT must be exactly 24 characters")
endif()

# The text ahead of the e-mail and the backup password in the proof that names a backup vault to the
# cloud backup service (exactly 18 ASCII characters, ending with ":"). The service knows a vault by
# its proof, so a build with another value reaches other vaults.
set(ZUVENIKA_VAULT_PROOF_PREFIX "ZSBKP-VAULTPRF-V1:" CACHE STRING "Vault proof prefix (18 characters, ending with ':')")
string(LENGTH "${ZUVENIKA_VAULT_PROOF_PREFIX}" _vp_len)
if(NOT _vp_len EQUAL 18 OR NOT ZUVENIKA_VAULT_PROOF_PREFIX MATCHES ":$")
  message(FATAL_ERROR "ZUVENIKA_VAULT_PROOF_PREFIX must be exactly 18 characters ending with ':'")
endif()
# Origin of the cloud backup service (the vault's status, uploads, list and downloads) when the
# setting cloud_backup_base_url is empty; no test contacts it.
set(ZUVENIKA_CLOUD_BACKUP_ORIGIN "https://vault.zuvenika.app" CACHE STRING "Default cloud backup service origin")

# Origin (scheme and host, optional port) of the cloud API that a fresh installation talks to; the
# path "/zuvenika/api" is fixed. The setting api_base_url overrides it at run time.
set(ZUVENIKA_CLOUD_ORIGIN "https://cloud.zuvenika.app" CACHE STRING "Default cloud API origin")

# Origin of the registration-code service, the operator's service that e-mails the code of a new
# business registration and records it (its paths are fixed). The setting
# registration_code_base_url overrides it at run time.
set(ZUVENIKA_REGISTRATION_CODE_ORIGIN "https://codes.quellarocode.com" CACHE STRING
    "Default origin of the registration-code service")

# The maker's contact details shown on the about card and in the legal documents.
set(ZUVENIKA_MAKER_WEBSITE "https://quellarocode.com" CACHE STRING "Maker's web address")
set(ZUVENIKA_MAKER_PRODUCT_URL "https://quellarocode.com/zuvenika" CACHE STRING "Product page address")
set(ZUVENIKA_MAKER_PHONE "+254 700 000 000" CACHE STRING "Support phone number (also WhatsApp)")
set(ZUVENIKA_MAKER_SUPPORT_EMAIL "support@quellarocode.com" CACHE STRING "Support e-mail address")
set(ZUVENIKA_MAKER_LEGAL_EMAIL "legal@quellarocode.com" CACHE STRING "Legal notices e-mail address")
set(ZUVENIKA_MAKER_LOCATION "Nairobi, Kenya" CACHE STRING "Maker's location")
set(ZUVENIKA_MAKER_NOTICE "© 2026 Quellaro Code Solutions. All rights reserved." CACHE STRING
    "Maker's notice line of the about card")

# The offline demo workspace: sign-in PINs of its two sample staff members and the reserved mail
# domain of its demo accounts (never a deliverable address; the sign-in window refuses it).
set(ZUVENIKA_DEMO_MANAGER_PIN "7395" CACHE STRING "Sign-in PIN of the demo manager (EMP-0001)")
set(ZUVENIKA_DEMO_CASHIER_PIN "6947" CACHE STRING "Sign-in PIN of the demo cashier (EMP-0002)")
set(ZUVENIKA_DEMO_MAIL_DOMAIN "demo.zuvenika.invalid" CACHE STRING "Mail domain of demo accounts")
if(NOT ZUVENIKA_DEMO_MAIL_DOMAIN MATCHES "^demo\\.")
  message(FATAL_ERROR "ZUVENIKA_DEMO_MAIL_DOMAIN must begin with \"demo.\"")
endif()

# Outside messaging services of the integrations gateway (their paths are fixed in the code). Each
# is also a setting that overrides it at run time, so tests point it at a loopback stand-in:
# mspace_sms_base_url, whatsapp_api_base_url, whatsapp_chat_base_url; the e-mail endpoint is a
# member of the e-mail channel settings.
set(ZUVENIKA_MSPACE_SMS_ORIGIN "https://api.mspace.co.ke" CACHE STRING "MSpace SMS API origin")
set(ZUVENIKA_MSPACE_EMAIL_ORIGIN "https://api.mspace.co.ke" CACHE STRING "MSpace e-mail API origin")
set(ZUVENIKA_WHATSAPP_API_ORIGIN "https://graph.facebook.com" CACHE STRING "WhatsApp Cloud API origin")
set(ZUVENIKA_WHATSAPP_CHAT_ORIGIN "https://wa.me" CACHE STRING "WhatsApp click-to-chat origin")
set(ZUVENIKA_NOREPLY_EMAIL "no-reply@zuvenika.app" CACHE STRING "Sender of e-mails when none is set")

# M-Pesa providers of the integrations gateway (their paths are fixed in the code); the settings
# paystack_api_base_url, daraja_live_base_url and daraja_sandbox_base_url override them at run time,
# so tests point them at loopback stand-ins. Paystack charges need an e-mail address: a customer
# without one gets a placeholder address in the operator's own mail domain, never delivered to.
set(ZUVENIKA_PAYSTACK_API_ORIGIN "https://api.paystack.co" CACHE STRING "Paystack API origin")
set(ZUVENIKA_DARAJA_LIVE_ORIGIN "https://api.safaricom.co.ke" CACHE STRING "Safaricom Daraja production origin")
set(ZUVENIKA_DARAJA_SANDBOX_ORIGIN "https://sandbox.safaricom.co.ke" CACHE STRING "Safaricom Daraja sandbox origin")
set(ZUVENIKA_PAYSTACK_PLACEHOLDER_MAIL_DOMAIN "mpesa.zuvenika.app" CACHE STRING
    "Mail domain of the placeholder payer address of Paystack charges")

# Origins of the tax authorities' fiscal signing services offered by the fiscal profiles (their
# paths are fixed), and of the KRA eTIMS receipt verification link printed as a QR code.
set(ZUVENIKA_KRA_ETIMS_ORIGIN "https://etims-api.kra.go.ke" CACHE STRING "KRA eTIMS OSCU service origin")
set(ZUVENIKA_KRA_RECEIPT_LINK_ORIGIN "https://etims.kra.go.ke" CACHE STRING "KRA eTIMS receipt link origin")
set(ZUVENIKA_TRA_VFD_ORIGIN "https://vfd.tra.go.tz" CACHE STRING "Tanzania TRA VFD service origin")
set(ZUVENIKA_ZIMRA_FDMS_ORIGIN "https://fdmsapi.zimra.co.zw" CACHE STRING "ZIMRA FDMS service origin")
set(ZUVENIKA_ZATCA_FATOORA_ORIGIN "https://gw-fatoora.zatca.gov.sa" CACHE STRING "ZATCA Fatoora gateway origin")
set(ZUVENIKA_GST_IRP_ORIGIN "https://api.einvoice1.gst.gov.in" CACHE STRING "India GST IRP service origin")

# Origin of the payment link that receipts and documents without a fiscal verification link carry
# as their QR code (the path "/zuvenika" and its query keys are fixed). It is printed, never
# contacted.
set(ZUVENIKA_PAYMENT_LINK_ORIGIN "https://pay.zuvenika.app" CACHE STRING "Origin of the printed payment link")

# Limits of reading a workbook (.xlsx) from outside: a file that would unpack past them is refused
# whole, so that no import can exhaust the computer's memory. Honest workbooks stay far below them
# (sheet XML packs about 7 to 12 times; the ratio is checked only once an entry has given
# ZUVENIKA_XLSX_RATIO_AFTER_MIB).
set(ZUVENIKA_XLSX_MAX_ENTRIES 10000 CACHE STRING "Most entries a workbook archive may hold")
set(ZUVENIKA_XLSX_MAX_ENTRY_MIB 512 CACHE STRING "Most MiB one read workbook entry may unpack to")
set(ZUVENIKA_XLSX_MAX_TOTAL_MIB 1024 CACHE STRING "Most MiB the read entries of a workbook may unpack to together")
set(ZUVENIKA_XLSX_MAX_RATIO 100 CACHE STRING "Most bytes an entry may unpack to per packed byte")
set(ZUVENIKA_XLSX_RATIO_AFTER_MIB 8 CACHE STRING "MiB an entry unpacks to before its ratio is checked")
# The most of one file an import reads: a longer file, or a device that never ends, is refused
# with a warning after at most this much and one byte.
set(ZUVENIKA_IMPORT_MAX_FILE_MIB 256 CACHE STRING "Most MiB of one file an import reads")

# The software-update check: the release information it asks for (a JSON object with "tag_name"
# and "name"), the folder under which each release's installers and "SHA256SUMS.txt" lie
# ("/v<version>/..."), and the publisher's page of releases. The settings update_release_info_url,
# update_download_base_url and update_release_page_url override them at run time, so tests point
# them at a loopback stand-in.
set(ZUVENIKA_RELEASE_INFO_URL "https://downloads.zuvenika.app/desktop/latest.json" CACHE STRING
    "Address of the latest-release information")
set(ZUVENIKA_RELEASE_DOWNLOAD_BASE_URL "https://downloads.zuvenika.app/desktop" CACHE STRING
    "Folder of the release installers and checksum lists")
set(ZUVENIKA_RELEASE_PAGE_URL "https://zuvenika.app/releases" CACHE STRING "Publisher's release page")

# The discovery beacon of the LAN host server: where a desktop in host-server mode sends its
# announcement (the IPv4 limited broadcast) and the port every desktop listens on for them. Under
# ZUVENIKA_LOOPBACK_ONLY=1 the network gate refuses the broadcast; tests point both at loopback.
set(ZUVENIKA_BEACON_ADDRESS "255.255.255.255" CACHE STRING "Destination address of the discovery announcement")
set(ZUVENIKA_BEACON_PORT 8946 CACHE STRING "Destination port of the discovery announcement")
set(ZUVENIKA_BEACON_LISTEN_PORT 8946 CACHE STRING "Port the discovery listener binds")

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in ${CMAKE_BINARY_DIR}/generated/BuildConfig.h @ONLY)
