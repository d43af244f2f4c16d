// The pull of the cloud's changes with the tenant's marker, and the exchange-rate step that ends
// the chain.
#include "services/sync/SyncEngine.h"

#include "core/Clock.h"
#include "services/ApiClient.h"
#include "services/sync/PullSections.h"
#include "services/sync/PulledValue.h"
#include "services/sync/SyncLog.h"
#include "store/counter/FxRate.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QPointer>

#include <limits>

namespace zuvenika {

namespace {

// Each tenant resumes from its own marker. afterPush clears the marker under the same spelled-out
// key, so the two prefixes must stay identical or a flushed tenant would go on pulling only the
// changes since its old marker.
QString pullMarkerKey(const QString& tenantId)
{
    return QStringLiteral("last_sync_at:") + tenantId;
}

} // namespace

// Runs once the push has ended, whether or not it was complete; pushComplete carries that result
// on to the end of the chain. The token travels with the request so that the reply is judged
// against the token it was sent with, not one obtained in the meantime.
void SyncEngine::sendPull(const QString& tenantId)
{
    const QString token = cloudSessionToken();
    if (token.isEmpty()) {
        endChain(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    QMap<QString, QString> query;
    const QString marker = store->getSecret(pullMarkerKey(tenantId));
    // Without a marker the parameter is left out altogether, which asks for everything; that is
    // the case before the first pull and after afterPush has emptied the marker.
    if (!marker.isEmpty())
        query.insert(QStringLiteral("last_synced_at"), marker);
    // The reply can arrive after the engine is gone; the guarded pointer then reads as null and
    // the reply is dropped.
    QPointer<SyncEngine> self(this);
    api->get(QStringLiteral("/sync/pull"), query, [self, tenantId, token](const ApiResponse& response) {
        if (self)
            self->applyPulledChanges(response, tenantId, token);
    });
}

// The refused token is looked at before the general failure, so the chain then ends Offline and
// not Paused. Either way it ends before the marker is touched, and the next pull asks from the
// same point.
void SyncEngine::applyPulledChanges(const ApiResponse& response, const QString& tenantId, const QString& token)
{
    if (noteRefusedToken(response, token)) {
        endChain(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    if (!response.ok) {
        endChain(State::Paused, QStringLiteral("Sync paused"));
        return;
    }
    const PullSummary summary = PullSections::apply(*store, response.data, tenantId, sections);
    // Kept in a member because the chain usually ends later, in the reply to sendFx, where
    // withRefusedCount reads it. Refused records do not hold the marker back; only failed ones do.
    refusedInPull = summary.refused;
    if (summary.failed > 0) {
        // The marker stays where it was, so the next pull brings the records that did not store.
        qCWarning(lcSync) << summary.failed << "pulled record(s) could not be stored; the pull is asked again.";
        endChain(State::Paused, withRefusedCount(QStringLiteral("Sync paused")));
        return;
    }
    // The marker moves to the cloud's own time only; without one it stays.
    const QString serverTime = PulledValue::string(response.data.value(QStringLiteral("server_time")));
    // Written only after the sections were applied without a failure. Moving it earlier would let
    // a record that did not store drop out of the next pull.
    if (!serverTime.isEmpty())
        store->setSecret(pullMarkerKey(tenantId), serverTime);
    sendFx(store->tenantConfig().base_currency);
}

// The last request of the chain. The base currency is captured with it, so the rates are stored
// under the base they were asked for.
void SyncEngine::sendFx(const QString& baseCurrency)
{
    const QString token = cloudSessionToken();
    if (token.isEmpty()) {
        endChain(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    QPointer<SyncEngine> self(this);
    const QMap<QString, QString> query{{QStringLiteral("base"), baseCurrency}};
    api->get(QStringLiteral("/sync/fx-rates"), query, [self, baseCurrency, token](const ApiResponse& response) {
        if (!self)
            return;
        if (self->noteRefusedToken(response, token)) {
            self->endChain(State::Offline, QStringLiteral("Working offline"));
            return;
        }
        // A failed reply stores nothing and falls through to the outcome below, leaving the rates
        // already stored untouched.
        if (response.ok) {
            // Taken once before the loop, so the rates of one reply share the same time.
            const QString cachedAt = Clock::nowUtc().toUTC().toString(Qt::ISODate);
            const QJsonArray rates = response.data.value(QStringLiteral("rates")).toArray();
            for (const QJsonValue& value : rates) {
                const QJsonObject element = value.toObject();
                FxRate rate;
                rate.base_currency = baseCurrency;
                rate.target_currency = PulledValue::string(element.value(QStringLiteral("target_currency")));
                // NaN stands for a missing rate because no comparison with it is true: the test
                // below is written !(rate > 0), which catches NaN as well as 0 and -1, whereas
                // rate <= 0 would let NaN through.
                rate.rate = jsonNumberOrString(element.value(QStringLiteral("rate")),
                                               std::numeric_limits<double>::quiet_NaN());
                rate.cached_at = cachedAt;
                // A rate the cloud did not really give is skipped; it is never stored as 1.
                if (rate.target_currency.trimmed().isEmpty() || !(rate.rate > 0)) {
                    qCWarning(lcSync).noquote()
                        << QStringLiteral("Exchange rate %1 to \"%2\" skipped: no usable rate or target currency.")
                               .arg(baseCurrency, rate.target_currency);
                    // Only this rate is dropped; the rest of the reply is still stored.
                    continue;
                }
                self->store->upsertFxRate(rate);
            }
        }
        // The rates alone never spoil the outcome; an incomplete push does.
        if (self->pushComplete)
            self->endChain(State::Synced,
                           self->withRefusedCount(QStringLiteral("Synced ")
                                                  + Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm"))));
        else
            self->endChain(State::Paused, self->withRefusedCount(QStringLiteral("Sync incomplete")));
    });
}

// Adds the count of the latest pull to a status text: with 0 refused "Synced 14:05" stays as it
// is, with 1 it becomes "Synced 14:05 · 1 record refused", with 3 "Synced 14:05 · 3 records
// refused".
QString SyncEngine::withRefusedCount(const QString& message) const
{
    if (refusedInPull <= 0)
        return message;
    return message
        + (refusedInPull == 1 ? QStringLiteral(" \u00B7 1 record refused")
                              : QStringLiteral(" \u00B7 %1 records refused").arg(refusedInPull));
}

} // namespace zuvenika
