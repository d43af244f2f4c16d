/*
 * Drives an integration gateway through one charge prompt or one payment check at a time. The
 * constructor swaps in a canned network and then stores the settings the requests depend on. After
 * that, answer() chooses the reply, and prompt() or verify() starts a request and turns the event
 * loop until its callback has run.
 */
#include "FuzzGateway.h"

#include "FuzzRuntime.h"
#include "GatewayFixture.h"
#include "IntegrationGatewayTestAccess.h"

#include "services/integrations/MpesaChargeResult.h"
#include "services/integrations/MpesaVerifyResult.h"
#include "store/settings/TenantConfig.h"

#include <memory>

namespace zuvenika::fuzz {

namespace {

const QString kLocal = QStringLiteral("http://127.0.0.1:9");

} // namespace

FuzzGateway::FuzzGateway(const QString& provider)
    : cloud(store.db())
    , gateway(&store.db(), &cloud.client())
{
    auto canned = std::make_unique<CannedNetwork>();
    // Taken before the move, because afterwards the gateway holds the network and this pointer is
    // the way to reach it.
    direct = canned.get();
    IntegrationGatewayTestAccess::replaceNetwork(gateway, std::move(canned));
    VaultCore& db = store.db();
    TenantConfig tenant = db.tenantConfig();
    tenant.name = QStringLiteral("Mama Mboga Stores");
    tenant.email = QStringLiteral("owner@mamamboga.example");
    tenant.country_code = QStringLiteral("KE");
    db.saveTenantConfig(tenant);
    db.setSecret(QStringLiteral("paystack_api_base_url"), kLocal);
    db.setSecret(QStringLiteral("daraja_live_base_url"), kLocal);
    db.setSecret(QStringLiteral("daraja_sandbox_base_url"), kLocal + QStringLiteral("/sandbox"));

    gateway.savePaystackConfig(test::checkedPaystack());
    gateway.saveDarajaConfig(test::checkedDaraja());
    gateway.setManagedMpesaVerified(true, QStringLiteral("Verified"));
    gateway.setActiveMpesaProvider(provider);
}

void FuzzGateway::answer(const FuzzReply& reply)
{
    cloud.network().setResponder([reply](const QString&) { return reply; });
    // Matching the end of the path covers both Daraja addresses: a sandbox path begins with
    // /sandbox but ends the same way. The reply is captured by value, so it outlasts the caller's
    // argument.
    direct->setResponder([reply](const QString& path) {
        if (path.endsWith(QLatin1String("/oauth/v1/generate")))
            return FuzzReply{200, QByteArrayLiteral(R"({"access_token":"tok-5f2a","expires_in":"3599"})")};
        return reply;
    });
}

void FuzzGateway::prompt()
{
    // The callback writes to this local by reference, so the method must not return before it has
    // run; runUntil() returns only once it is set.
    bool called = false;
    gateway.promptCustomerMpesa(1250, QStringLiteral("KES"), QStringLiteral("0712 345 678"),
                                QStringLiteral("amina@example.com"), QStringLiteral("Sale INV-0042"),
                                [&called](const MpesaChargeResult&) { called = true; });
    FuzzRuntime::runUntil([&called] { return called; });
}

void FuzzGateway::verify(const QString& reference)
{
    bool called = false;
    gateway.verifyPaystackTransaction(reference, 1250, QStringLiteral("KES"),
                                      [&called](const MpesaVerifyResult&) { called = true; });
    FuzzRuntime::runUntil([&called] { return called; });
}

} // namespace zuvenika::fuzz
