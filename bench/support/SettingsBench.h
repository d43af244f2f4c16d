#pragma once

#include <QString>

namespace zuvenika::bench {

// getSecret/setSecret per call against a bare SQLite select/insert of one row on a file with the same
// connection settings.
struct SettingsBenchResult
{
    double storeUs = 0;
    double bareUs = 0;
};

class SettingsBench
{
public:
    static SettingsBenchResult run(bool writes, int calls);
};

} // namespace zuvenika::bench
