// The shop reset: for the owner only, confirmed by word and password, the cloud's copy first and
// this computer's only after the cloud took it.
#include "pages/settings/SettingsPage.h"

#include "dialogs/ResetShopDialog.h"
#include "services/ApiClient.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"

#include <QJsonObject>
#include <QPointer>

namespace zuvenika {

// Asks for scope, confirmation word and password, and passes them on unchecked. The owner check
// here merely spares others the dialog; runShopReset repeats it along with the remaining checks.
void SettingsPage::openResetShopDialog()
{
    ensureBuilt();
    if (!operatorIsOwner()) {
        UiKit::showToast(this, QStringLiteral("Owner Only"), QStringLiteral("Only the Shop Owner can reset shop data."), true);
        return;
    }
    ResetShopDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    runShopReset(dialog.scope(), dialog.confirmation(), dialog.password());
}

// The checks run from role to write access, confirmation word, password and cloud sign-in, and
// each one returns before anything is changed. Only then is the cloud asked, and this computer's
// records are touched in its reply.
void SettingsPage::runShopReset(const QString& scope, const QString& confirmation, const QString& password)
{
    ensureBuilt();
    if (!operatorIsOwner()) {
        UiKit::showToast(this, QStringLiteral("Owner Only"), QStringLiteral("Only the Shop Owner can reset shop data."), true);
        return;
    }
    if (!writeAllowed(Security))
        return;
    // Spaces around the word are forgiven, but its letters must match exactly, including case.
    if (confirmation.trimmed() != QLatin1String(ResetShopDialog::kConfirmationWord)) {
        UiKit::showToast(this, QStringLiteral("Nothing was reset"),
                         QStringLiteral("Type %1 to confirm the reset.").arg(QString::fromLatin1(ResetShopDialog::kConfirmationWord)),
                         true);
        return;
    }
    // With no stored owner credential there is nothing to compare against, so an empty value
    // refuses the reset instead of letting it pass.
    const QString storedCredential = core->getSecret(SettingKeys::localOwnerPassHash).trimmed();
    if (storedCredential.isEmpty() || !CryptoVault::verifyPin(password, storedCredential)) {
        UiKit::showToast(this, QStringLiteral("Nothing was reset"), QStringLiteral("The owner password is not correct."), true);
        return;
    }
    const QString token = core->authToken().trimmed();
    if (!api || token.isEmpty() || ApiClient::isLocalSessionToken(token)) {
        // The cloud would send the old records back: both copies are reset, or neither.
        UiKit::showToast(this, QStringLiteral("Cloud sign-in needed"),
                         QStringLiteral("Resetting the shop needs a cloud sign-in, so the cloud copy is reset too. "
                                        "Nothing was changed."),
                         true);
        return;
    }
    // Anything but the exact text "full" becomes the smaller reset: "FULL" or an empty scope
    // clears transactions only. The same cleaned value goes to the cloud and to the local reset,
    // so both clear the same scope.
    const QString cleanScope = scope == QLatin1String("full") ? QStringLiteral("full") : QStringLiteral("transactions_only");
    // The reply can arrive after the page is gone. The guarded pointer turns null then, and the
    // handler returns without touching it.
    QPointer<SettingsPage> self(this);
    api->post(QStringLiteral("/tenant/reset"), QJsonObject{{QStringLiteral("scope"), cleanScope}},
              [self, cleanScope](const ApiResponse& reply) {
                  if (!self)
                      return;
                  if (!reply.ok) {
                      UiKit::showToast(self, QStringLiteral("Reset refused"),
                                       (reply.error.isEmpty() ? QStringLiteral("The cloud did not reset the shop.") : reply.error)
                                           + QStringLiteral(" Nothing was reset."),
                                       true);
                      return;
                  }
                  QString error;
                  // The cloud has already been reset at this point, so a failure here is worded as
                  // concerning this computer alone.
                  if (!self->core->resetShopData(QString(), cleanScope, &error)) {
                      UiKit::showToast(self, QStringLiteral("Reset not completed here"),
                                       error.isEmpty() ? QStringLiteral("This computer's records could not be reset.") : error,
                                       true);
                      return;
                  }
                  // The page reads the cleared records before the signal goes out, so listeners
                  // find it up to date.
                  self->reloadFromDatabase();
                  UiKit::showToast(self, QStringLiteral("Shop Reset Complete"),
                                   cleanScope == QLatin1String("full") ? QStringLiteral("Every record was cleared.")
                                                                       : QStringLiteral("Sales and transactions were cleared."));
                  emit self->shopResetCompleted();
              });
}

} // namespace zuvenika
