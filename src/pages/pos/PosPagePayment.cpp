// The payment chips: which methods the business offers, where their chips sit, which one is
// selected and what the selection shows.
#include "pages/pos/PosPage.h"

#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PosPaymentMethodsConfig.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLayoutItem>
#include <QPushButton>

#include <utility>

namespace zuvenika {

void PosPage::refreshActivePaymentMethods()
{
    PosPaymentMethodsConfig config;
    if (integrationGateway)
        config = integrationGateway->loadPosPaymentMethodsConfig();
    const bool stkVerified = config.mpesaStk && integrationGateway && integrationGateway->isActiveMpesaStkVerified();
    walletChip->setVisible(config.wallet);
    splitChip->setVisible(config.splitTender);

    const std::pair<QString, bool> methods[] = {
        {QStringLiteral("Cash"), config.cash},
        {QStringLiteral("M-Pesa"), stkVerified},
        {QStringLiteral("M-Pesa Manual"), config.mpesaManual},
        {QStringLiteral("Card"), config.card},
        {QStringLiteral("Bank Transfer"), config.bankTransfer},
        {QStringLiteral("Credit"), config.credit},
    };
    while (QLayoutItem* item = paymentChipGrid->takeAt(0))
        delete item;
    for (int c = 0; c < 6; ++c)
        paymentChipGrid->setColumnStretch(c, 0);
    QList<QPushButton*> offered;
    for (const auto& [key, on] : methods) {
        QPushButton* chip = paymentChips.value(key);
        if (!chip)
            continue;
        chip->setVisible(on);
        if (on)
            offered << chip;
    }
    const int n = int(offered.size());
    const int columns = n <= 1 ? 1 : n <= 4 ? n : 3;
    for (int k = 0; k < n; ++k) {
        paymentChipGrid->addWidget(offered.at(k), k / columns, k % columns);
        paymentChipGrid->setColumnStretch(k % columns, 1);
    }
    if (integrationGateway)
        stkPromptButton->setText(
            QStringLiteral("  Prompt Customer on M-Pesa (%1)").arg(integrationGateway->activeMpesaProviderDisplayName()));

    const auto isOffered = [&](const QString& method) {
        if (method.compare(QLatin1String("Wallet"), Qt::CaseInsensitive) == 0)
            return config.wallet;
        if (method.compare(QLatin1String("Split"), Qt::CaseInsensitive) == 0)
            return config.splitTender;
        for (const auto& [key, on] : methods)
            if (method.compare(key, Qt::CaseInsensitive) == 0)
                return on;
        return false;
    };
    if (isOffered(currentPaymentMethod)) {
        setPaymentMethod(currentPaymentMethod);
        return;
    }
    QString replacement = config.wallet ? QStringLiteral("Wallet")
        : config.splitTender            ? QStringLiteral("Split")
                                        : QStringLiteral("Cash");
    for (const auto& [key, on] : methods) {
        if (on) {
            replacement = key;
            break;
        }
    }
    setPaymentMethod(replacement);
}

void PosPage::setPaymentMethod(const QString& method)
{
    QAbstractButton* first = nullptr;
    QAbstractButton* match = nullptr;
    for (QAbstractButton* chip : paymentGroup->buttons()) {
        if (chip->isHidden())
            continue;
        if (!first)
            first = chip;
        if (chip->property("payMethod").toString().compare(method, Qt::CaseInsensitive) == 0)
            match = chip;
    }
    QAbstractButton* chosen = match ? match : first;
    if (chosen) {
        currentPaymentMethod = chosen->property("payMethod").toString();
        chosen->setChecked(true);
    } else {
        currentPaymentMethod = method;
    }
    const auto is = [this](const char* key) {
        return currentPaymentMethod.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
    };
    cashPanel->setVisible(is("Cash"));
    changeRow->setVisible(is("Cash"));
    stkPromptButton->setVisible(is("M-Pesa"));
    manualMpesaButton->setVisible(is("M-Pesa Manual"));
    updateCashChangeSummary();
}

void PosPage::updateCashChangeSummary()
{
    // Placeholder: stands in for the change summary (change or balance owed as cash is typed, the
    // quick-cash amounts) until the payment-methods work builds it; the change line keeps its
    // starting text meanwhile.
}

} // namespace zuvenika
