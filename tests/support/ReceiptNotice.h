#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika::test {

// The line a step's notice ends with when it issued a receipt and no receipt printer is set up
// (every page fixture without the main window's hardware).
inline QString receiptNotPrinted()
{
    return QStringLiteral("\nReceipt not printed: no receipt printer is set up; reprint it from Documents");
}

// A step's toast (title, detail) as it reads once the step posted `posted`: a receipt's ends
// with the line above.
inline QStringList withReceiptNotice(QStringList toast, const QString& posted)
{
    if (!posted.startsWith(QLatin1String("RCP-")) || toast.isEmpty())
        return toast;
    if (toast.size() < 2)
        toast << QString();
    toast[1] += toast[1].isEmpty() ? receiptNotPrinted().mid(1) : receiptNotPrinted();
    return toast;
}

// The same for a toast whose detail names the receipt its step posted.
inline QStringList withNamedReceiptNotice(const QStringList& toast)
{
    return withReceiptNotice(toast, toast.value(1).contains(QLatin1String("RCP-")) ? QStringLiteral("RCP-") : QString());
}

} // namespace zuvenika::test
