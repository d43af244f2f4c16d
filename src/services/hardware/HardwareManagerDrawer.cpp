// The cash drawer: the kick bytes, and opening the drawer by the path the settings choose.
#include "services/hardware/HardwareManager.h"

#include "services/hardware/DrawerPulse.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/SpooledJob.h"

namespace zuvenika {

QByteArray HardwareManager::buildEscPosDrawerKickPayload()
{
    // ESC @; ESC p 0 25 250 (pin 2: on 50 ms, off 500 ms); ESC p 1 25 250 (pin 5).
    static const char kick[] = {0x1B, 0x40, 0x1B, 0x70, 0x00, 0x19, char(0xFA), 0x1B, 0x70, 0x01, 0x19, char(0xFA)};
    return QByteArray(kick, sizeof kick);
}

bool HardwareManager::openCashDrawerNow(QString* message)
{
    DrawerPulse pulse = startCashDrawerPulse();
    pulse.settle();
    if (message)
        *message = pulse.message();
    return pulse.opened();
}

DrawerPulse HardwareManager::startCashDrawerPulse(std::optional<QDeadlineTimer> answerBy)
{
    const HardwareRoleConfig config = loadConfig();
    const QString& mode = config.cash_drawer_mode;
    if (mode == QLatin1String("disabled"))
        return DrawerPulse::finished(false, QStringLiteral("Cash drawer trigger is disabled in Settings."));
    const QByteArray kick = buildEscPosDrawerKickPayload();
    const QByteArray standalone = QByteArray(1, '\x07') + kick; // BEL first, for a drawer's own trigger box
    QString error;

    if (mode == QLatin1String("direct_port") || mode == QLatin1String("network_escpos")) {
        const QString uri = config.cash_drawer_uri.trimmed();
        if (uri.isEmpty())
            return DrawerPulse::finished(false,
                                         QStringLiteral("Select a Serial/USB/Network target for your Money Box in Settings."));
        if (sendRawBytesToUri(uri, standalone, &error, nullptr, answerBy))
            return DrawerPulse::finished(true, QStringLiteral("Cash drawer opened via ") + uri);
        return DrawerPulse::finished(false, error);
    }

    const QString printer = resolveBestPrinterUri(true);
    if (isRawTransportUri(printer)) {
        if (sendRawBytesToUri(printer, kick, &error, nullptr, answerBy))
            return DrawerPulse::finished(true, QStringLiteral("Cash drawer pulse sent via ") + printer);
        return DrawerPulse::finished(false, error); // the receipt printer is the drawer's path: nothing else is tried
    }
    // A copy: a scan finishing while a send runs replaces the device list.
    const PeripheralList candidates = deviceList;
    const auto standaloneDrawers = [candidates, standalone, answerBy] {
        for (const DiscoveredPeripheral& p : candidates)
            if (p.category == QLatin1String("cash_drawer") && isRawTransportUri(p.id)
                && sendRawBytesToUri(p.id, standalone, nullptr, nullptr, answerBy))
                return DrawerPulse::finished(true, QStringLiteral("Cash drawer opened via standalone trigger ") + p.id);
        return DrawerPulse::finished(false, QStringLiteral("Drawer pulse ready (connect a USB, Serial, Bluetooth, LAN, "
                                                           "or CUPS/Windows POS thermal printer to trigger RJ11 Pin 2/5)."));
    };
    if (printer.startsWith(QLatin1String("spool://"))) {
        const QString queue = printer.mid(8);
        const bool chosenByUser = !config.receipt_printer_uri.trimmed().isEmpty()
                                  && config.receipt_printer_uri != QLatin1String("auto");
        if (chosenByUser || isThermalPrinterText(queueKeywordText(queue, HardwarePlatform::current()))) {
            // The kick as a raw job of its own, followed to its end; one not delivered in time is
            // withdrawn: the drawer never springs open later with nobody at the till.
            std::shared_ptr<SpooledJob> job = SpooledJob::start(SpooledJob::spoolerProgram(store), queue, kick, true,
                                                                SpooledJob::Kind::DrawerPulse, {}, answerBy);
            return DrawerPulse::onQueue(std::move(job), standaloneDrawers);
        }
    }
    return standaloneDrawers();
}

} // namespace zuvenika
