/*
 * Stores three lots with different clients, weights and permit states, and lists the shots of
 * their register as opened, after an invoice and after a refusal. The table points at the fill
 * function, and the acts reach the dialog through the module code.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/EwasteItadManifest.h"

namespace zuvenika::test::shots {

inline void certifyThreeEwasteLots(VaultDatabase& db)
{
    certifyThreeShotRecords<EwasteItadManifest, &ConstructionVault::certifyWipeAndInvoiceEwasteLot>(db, [](EwasteItadManifest& r, int i) {
        // The index picks the client from a shared list, which must hold at least three UTF-8
        // names.
        r.corporate_client_name = QString::fromUtf8(kCertifyShotClients[i]);
        // Weights come to 320, 460 and 600 kg for i of 0, 1 and 2.
        r.gross_ewaste_weight_kg = 320 + 140 * i;
        r.nist_data_wipe_cert_ref = QStringLiteral("NIST-800-88-WIPE-2026");
        // The middle lot lacks its permit although its wipe certificate is filled in.
        r.nema_ewaste_permit_cleared = i != 1;
    });
}

// A lot invoiced by the act brings the rows to 4; a refusal leaves the filled 3.
inline const Shot kEwasteItadRegisterShots[] = {
    {.name = "industry-ewaste-lots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 3,
     .launchTitle = "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)", .module = "EWS-ITD"},
    {.name = "industry-ewaste-lots-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "EWS-ITD"); }},
    {.name = "industry-ewaste-lots-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "EWS-ITD"); }},
};

} // namespace zuvenika::test::shots
