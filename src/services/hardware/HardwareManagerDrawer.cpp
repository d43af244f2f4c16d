// The cash drawer: the kick bytes, and opening the drawer by the path the settings choose.
#include "services/hardware/HardwareManager.h"

#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/SpooledJob.h"

#include <QDir>
#include <QTemporaryFile>

namespace zuvenika {

QByteArray HardwareManager::buildEscPosDrawerKickPayload()
{
    // ESC @; ESC p 0 25 250 (pin 2: on 50 ms, off 500 ms); ESC p 1 25 250 (pin 5).
    static const char kick[] = {0x1B, 0x40, 0x1B, 0x70, 0x00, 0x19, char(0xFA), 0x1B, 0x70, 0x01, 0x19, char(0xFA)};
    return QByteArray(kick, sizeof kick);
}

bool HardwareManager::openCashDrawerNow(QString* message)
{
    const auto report = [message](bool ok, const QString& text) {
        if (message)
            *message = text;
        return ok;
    };
    const HardwareRoleConfig config = loadConfig();
    const QString& mode = config.cash_drawer_mode;
    if (mode == QLatin1String("disabled"))
        return report(false, QStringLiteral("Cash drawer trigger is disabled in Settings."));
    const QByteArray kick = buildEscPosDrawerKickPayload();
    const QByteArray standalone = QByteArray(1, '\x07') + kick; // BEL first, for a drawer's own trigger box
    QString error;

    if (mode == QLatin1String("direct_port") || mode == QLatin1String("network_escpos")) {
        const QString uri = config.cash_drawer_uri.trimmed();
        if (uri.isEmpty())
            return report(false, QStringLiteral("Select a Serial/USB/Network target for your Money Box in Settings."));
        if (sendRawBytesToUri(uri, standalone, &error))
            return report(true, QStringLiteral("Cash drawer opened via ") + uri);
        return report(false, error);
    }

    const QString printer = resolveBestPrinterUri(true);
    QString spoolFailure; // a pulse that did not reach the printer in time (withdrawn)
    if (isRawTransportUri(printer)) {
        if (sendRawBytesToUri(printer, kick, &error))
            return report(true, QStringLiteral("Cash drawer pulse sent via ") + printer);
        return report(false, error); // the receipt printer is the drawer's path: nothing else is tried
    }
    if (printer.startsWith(QLatin1String("spool://"))) {
        const QString queue = printer.mid(8);
        const bool chosenByUser = !config.receipt_printer_uri.trimmed().isEmpty()
                                  && config.receipt_printer_uri != QLatin1String("auto");
        if ((chosenByUser || isThermalPrinterText(queueKeywordText(queue, HardwarePlatform::current())))) {
            if (sendKickThroughSpooler(queue, &spoolFailure))
                return report(true, QStringLiteral("Cash drawer RJ11 pulse sent to printer queue ") + queue);
        }
    }
    // A copy: a scan finishing while a send runs replaces the device list.
    const PeripheralList candidates = deviceList;
    for (const DiscoveredPeripheral& p : candidates)
        if (p.category == QLatin1String("cash_drawer") && isRawTransportUri(p.id) && sendRawBytesToUri(p.id, standalone))
            return report(true, QStringLiteral("Cash drawer opened via standalone trigger ") + p.id);
    if (!spoolFailure.isEmpty())
        return report(false, spoolFailure);
    return report(false, QStringLiteral("Drawer pulse ready (connect a USB, Serial, Bluetooth, LAN, or CUPS/Windows "
                                        "POS thermal printer to trigger RJ11 Pin 2/5)."));
}

bool HardwareManager::sendKickThroughSpooler(const QString& queue, QString* why) const
{
    // Created owner-only; removed when this object goes, whatever the spooler did.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/zuvenika_drawer_XXXXXX.bin"));
    if (!file.open() || file.write(buildEscPosDrawerKickPayload()) != 12 || !file.flush())
        return false;
    file.close();
    // A pulse that has not reached the drawer in time is cancelled: the drawer never springs
    // open later with nobody at the till.
    const PrintJobEnd end = SpooledJob::send(SpooledJob::spoolerProgram(store), queue, file.fileName(), true, true);
    if (end.stage == PrintJobEnd::Stage::Completed)
        return true;
    // Only a pulse that waited is worth naming; any other failure of this path leaves the next
    // paths to try and their own message.
    if (why && end.stage == PrintJobEnd::Stage::Waiting)
        *why = QStringLiteral("Cash drawer NOT opened: the pulse did not reach the printer on %1 in time (%2).")
                   .arg(queue, end.reason.isEmpty() ? QStringLiteral("the printer did not answer") : end.reason);
    return false;
}

} // namespace zuvenika
