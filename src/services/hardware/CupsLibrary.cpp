/*
 * Binds the libcups functions at run time and hands them out as one shared table. The first call
 * of get() builds the table through load(), and later calls return the same result. A missing
 * library or a single missing function makes that result null for the rest of the run, and
 * loadError() then tells why.
 */
#include "services/hardware/CupsLibrary.h"

#include <QLibrary>

#include <type_traits>

namespace zuvenika {

namespace {

QString& loadErrorText()
{
    static QString text;
    return text;
}

} // namespace

bool CupsLibrary::load(QString* error)
{
    // The 2 asks for that major version of the library, libcups.so.2 on Linux.
    QLibrary lib(QStringLiteral("cups"), 2);
    if (!lib.load()) {
        *error = QStringLiteral("The printing system's library could not be loaded: ") + lib.errorString();
        return false;
    }
    bool all = true;
    // Casts each address to the member's own pointer type. After a miss the binding goes on, but
    // only the first missing name is reported.
    const auto bind = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
        if (!fn && all) {
            *error = QStringLiteral("The printing system's library lacks %1.").arg(QLatin1String(name));
            all = false;
        }
    };
    bind(cupsDoRequest, "cupsDoRequest");
    bind(cupsCancelJob2, "cupsCancelJob2");
    bind(cupsLastError, "cupsLastError");
    bind(cupsLastErrorString, "cupsLastErrorString");
    bind(httpAssembleURIf, "httpAssembleURIf");
    bind(ippNewRequest, "ippNewRequest");
    bind(ippDelete, "ippDelete");
    bind(ippAddString, "ippAddString");
    bind(ippAddStrings, "ippAddStrings");
    bind(ippFindAttribute, "ippFindAttribute");
    bind(ippGetStatusCode, "ippGetStatusCode");
    bind(ippGetString, "ippGetString");
    bind(ippGetInteger, "ippGetInteger");
    bind(ippGetBoolean, "ippGetBoolean");
    bind(ippGetCount, "ippGetCount");
    bind(ippContainsString, "ippContainsString");
    // The library stays loaded for the rest of the run (QLibrary unloads only when asked).
    return all;
}

const CupsLibrary* CupsLibrary::get()
{
    // A function-local static is initialised once even when threads race here.
    static const CupsLibrary* const library = []() -> const CupsLibrary* {
        auto* l = new CupsLibrary; // kept for the rest of the run, as the library itself
        QString error;
        if (l->load(&error))
            return l;
        delete l;
        loadErrorText() = error;
        return nullptr;
    }();
    return library;
}

QString CupsLibrary::loadError()
{
    get();
    // Runs the load if nothing has yet, so the text is settled before it is read.
    return loadErrorText();
}

} // namespace zuvenika
