#pragma once
// A register's runner, defined beside its description: a page list's opener runs the description
// under its row's title through it, so the page's openers file reads neither the description's type
// nor its record's (and is not rebuilt when a member's record changes).
//
//     ZUVENIKA_REGISTER_RUN(kScrapMetalWeighInRegister);  // after the description, in zuvenika
//
// declares and defines runs::kScrapMetalWeighInRegister(db, page, title); the openers file declares
// the runners of its list's rows with ZUVENIKA_REGISTER_RUN_DECLARE.
#include "pages/industry/TitledDescription.h"

class QWidget;

namespace zuvenika {
class VaultDatabase;
} // namespace zuvenika

#define ZUVENIKA_REGISTER_RUN_DECLARE(description)                                                                     \
    namespace runs {                                                                                                   \
    int description(VaultDatabase* db, QWidget* page, const char* title);                                              \
    }                                                                                                                  \
    static_assert(true, "")

#define ZUVENIKA_REGISTER_RUN(description)                                                                             \
    ZUVENIKA_REGISTER_RUN_DECLARE(description);                                                                        \
    int runs::description(VaultDatabase* db, QWidget* page, const char* title)                                         \
    {                                                                                                                  \
        return runRecordRegister(titledAs(::zuvenika::description, title), db, page);                                  \
    }                                                                                                                  \
    static_assert(true, "")
