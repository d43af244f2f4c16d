// Printer choice: the receipt and invoice printer addresses, raw and virtual printers.
#include "services/hardware/HardwareManager.h"

#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/PrintingSystem.h"

namespace zuvenika {

// The settings come first, then the automatic search. Receipts look for a thermal printer before
// falling back to the ordinary queues; invoices go straight to those. It reads the device list, so
// it belongs on the GUI thread.
QString HardwareManager::resolveBestPrinterUri(bool receipt) const
{
    const HardwareRoleConfig config = loadConfig();
    const QString chosen = (receipt ? config.receipt_printer_uri : config.invoice_printer_uri).trimmed();
    if (chosen == QLatin1String("disabled"))
        return {};
    // A chosen address is returned as it stands, without a check that the device exists. Blank and
    // "auto" both lead to the search.
    if (!chosen.isEmpty() && chosen != QLatin1String("auto"))
        return chosen;

    // Held in a local for the whole search, because `printing` below refers into it.
    const HardwarePlatform platform = HardwarePlatform::current();
    const PrintingSystem& printing = *platform.printing;
    const auto knownRealQueue = [&printing](const QString& queue) {
        return !isVirtualPrinterName(queue) && printing.describe(queue).has_value();
    };
    if (receipt) {
        // Raw printers win over print queues, in list order.
        for (const DiscoveredPeripheral& p : deviceList)
            if (p.category == QLatin1String("thermal_printer") && p.online && isRawTransportUri(p.id))
                return p.id;
        // The list may be older than the system's queues, so each queue is looked up again before
        // it is chosen.
        for (const DiscoveredPeripheral& p : deviceList)
            if (p.category == QLatin1String("thermal_printer") && p.id.startsWith(QLatin1String("spool://"))
                && knownRealQueue(p.id.mid(8)))
                return p.id;
        // Asks the system directly, which also finds a thermal queue when no scan has filled the
        // list yet.
        for (const QString& queue : printing.queueNames())
            if (!isVirtualPrinterName(queue) && isThermalPrinterText(queueKeywordText(queue, platform)))
                return QStringLiteral("spool://") + queue;
    }
    // For receipts this can be an office printer; startCashDrawerPulse therefore applies the
    // thermal test again before it kicks an automatically chosen queue.
    const QString defaultQueue = printing.defaultQueueName().trimmed();
    if (!defaultQueue.isEmpty() && knownRealQueue(defaultQueue))
        return QStringLiteral("spool://") + defaultQueue;
    for (const QString& queue : printing.queueNames())
        if (knownRealQueue(queue))
            return QStringLiteral("spool://") + queue;
    return {};
}

QString HardwareManager::queueKeywordText(const QString& queue, const HardwarePlatform& platform)
{
    QString text = queue + u' ';
    if (const std::optional<PrintQueueInfo> info = platform.printing->describe(queue))
        text += info->description + u' ' + info->makeAndModel;
    return text;
}

bool HardwareManager::isRawTransportUri(const QString& uri)
{
    return uri.startsWith(QLatin1String("tcp://")) || uri.startsWith(QLatin1String("usb:///dev/"))
           || uri.startsWith(QLatin1String("serial://")) || uri.startsWith(QLatin1String("bt://"));
}

bool HardwareManager::isVirtualPrinterName(const QString& queue)
{
    static const char* const keywords[] = {"print to pdf", "save as pdf", "cups-pdf",   "cups_pdf",
                                           "adobe pdf",    "foxit",       "cutepdf",    "bullzip",
                                           "novapdf",      "pdfcreator",  "pdf24",      "xps document",
                                           "onenote",      "fax",         "snagit",     "evernote"};
    const QString name = queue.trimmed().toLower();
    // A blank name counts as virtual, so it is never picked as a printer.
    if (name.isEmpty())
        return true;
    if (std::any_of(std::begin(keywords), std::end(keywords),
                    [&name](const char* k) { return name.contains(QLatin1String(k)); }))
        return true;
    // "pdf" counts only as the whole name or a separate last word: "Office_PDF" is virtual,
    // "pdf-laser" is not.
    return name == QLatin1String("pdf") || name.endsWith(QLatin1String("_pdf")) || name.endsWith(QLatin1String("-pdf"))
           || name.endsWith(QLatin1String(" pdf"));
}

} // namespace zuvenika
