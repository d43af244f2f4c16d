#pragma once

#include <QString>

namespace zuvenika {

struct ServiceJobCard;
class VaultCore;

// The A4 job card of a repair or service job: letterhead (the business's name, logo, tax PIN and
// contacts from the store, when there is one), customer and asset, parts and labour with the grand
// total, the two signature lines and a QR code carrying the job's key facts.
class JobCardDocument
{
public:
    JobCardDocument() = delete;

    // Written whole through the PDF writer: true only when this call wrote the file; an earlier
    // file at the path is left as it was otherwise.
    static bool write(const ServiceJobCard& card, const VaultCore* db, const QString& path);
};

} // namespace zuvenika
