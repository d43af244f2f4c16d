#include "FuzzCloud.h"

#include "ApiClientTestAccess.h"

#include "store/VaultCore.h"

#include <cstdio>
#include <cstdlib>

namespace zuvenika::fuzz {

FuzzCloud::FuzzCloud(VaultCore& db)
    : api(&db)
    , canned(new CannedNetwork)
{
    ApiClientTestAccess::replaceNetwork(api, canned);
    api.setBaseUrl(QStringLiteral("https://127.0.0.1:9/zuvenika/api"));
    if (!db.setAuthToken(kToken)) {
        std::fprintf(stderr, "fuzz: the store took no session token\n");
        std::abort();
    }
}

void FuzzCloud::answer(const QString& path, const FuzzReply& reply)
{
    canned->setResponder([path, reply](const QString& asked) {
        return asked.endsWith(path) ? reply : FuzzReply{503, QByteArrayLiteral("{}")};
    });
}

} // namespace zuvenika::fuzz
