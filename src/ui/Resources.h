#pragma once

namespace zuvenika {

// Registers the resources built into the program (fonts, licences, style sheet, icons). The ui
// library is static, so the resource data is pulled in through this call; safe to call often.
void ensureResources();

} // namespace zuvenika
