#pragma once

#include <vector>

namespace zuvenika {

// The record sections of a backup in the order a restore writes them: the eleven of the first format, then
// the further tables of the business (written after the family stores).
class BackupSections
{
public:
    static const std::vector<const char*>& recordSections();
    static const std::vector<const char*>& storeSections();    // the first eleven
    static const std::vector<const char*>& businessSections(); // the further ten
};

} // namespace zuvenika
