#pragma once

#include <QString>

#include <vector>

namespace zuvenika {

// Every kind of key the key-value table holds, with what a backup does with it. A backup carries
// the business: its record-family stores (as members of their own), the settings of the tenant
// (under their key with the tenant id taken off) and the settings of the business that carry no
// tenant id. It never carries a secret or what belongs to one computer or one session.
//
// A pattern is literal text with "{T}" where the tenant id stands and "{*}" for any other text
// (a document type, a month, an e-mail address). Record-family stores and their number counters
// are described by BackupFamilyStores, not here.
class BackupSettingKeys
{
public:
    enum class Carried : unsigned char {
        Tenant,     // a setting of the tenant: carried without the tenant id, written back under the current one
        Business,   // a setting of the business without a tenant id: carried and written back as it is
        FamilyStore, // a record-family store: carried as a member of its own, not among the settings
        Never,      // not carried; reason says why
    };
    enum class Reason : unsigned char { None, Secret, ThisComputer, ThisSession };

    struct Rule
    {
        const char* pattern;
        Carried carried;
        Reason reason = Reason::None;
    };

    static const std::vector<Rule>& rules();

    // The rule of a stored key of any tenant, or null for a key no rule describes.
    static const Rule* ruleOf(const QString& storedKey);
    // The backup's settings key of a stored key of tenantId when the key travels among the
    // settings, else an empty text (another tenant's key, a family store, never carried, unknown).
    static QString settingsKeyOf(const QString& storedKey, const QString& tenantId);
    // Where a settings key of a backup is written for tenantId; empty for a key that no carried
    // rule describes, so a backup can never write a secret or another computer's setting.
    static QString storedKeyOf(const QString& settingsKey, const QString& tenantId);
    // Whether a stored key is a number counter (of documents, of the books' series, of a record
    // family): a restore never lowers one, so no number this store gave is given again.
    static bool isNumberCounter(const QString& storedKey);
};

} // namespace zuvenika
