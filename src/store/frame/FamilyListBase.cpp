#include "store/frame/FamilyListBase.h"

#include "store/VaultCore.h"

#include <algorithm>

namespace zuvenika {

QString FamilyListBase::nextNumber(const QString& code)
{
    if (base->highestHeld < 0) {
        // Counted once for records that stay as they are (the cached ones are never changed in
        // place), so writing the count into them changes nothing a reader sees.
        qint64 held = 0;
        for (std::size_t i = 0, n = kind.count(*base); i < n; ++i)
            if (const QString* number = kind.numberAt(*this, i))
                held = std::max(held, frame.counterOf(*number));
        base->highestHeld = held;
    }
    issued = frame.nextCounter(std::max(base->highestHeld, issued));
    return frame.number(code, issued);
}

bool FamilyListBase::save(VaultCore& writable, QString* error)
{
    if (unreadable())
        return frame.refuseUnreadable(error);
    own();
    std::vector<QByteArray>& encoded = base->encoded;
    qsizetype size = 2;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i].isEmpty()) {
            bool renumbered = false;
            encoded[i] = kind.encodeAt(*this, i, &renumbered);
            if (renumbered)
                base->highestHeld = -1;
        }
        size += encoded[i].size() + 1;
    }
    QByteArray json;
    json.reserve(size);
    json += '[';
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (i)
            json += ',';
        json += encoded[i];
    }
    json += ']';
    if (issued > 0 && !frame.keepCounter(writable, issued, error))
        return false;
    return frame.write(writable, json, base, error);
}

void FamilyListBase::own()
{
    if (owned)
        return;
    frame.detach();
    if (base.use_count() > 1)
        base = kind.copy(*base);
    owned = true;
}

void FamilyListBase::hold(const QString* number)
{
    if (base->highestHeld >= 0)
        base->highestHeld = number ? std::max(base->highestHeld, frame.counterOf(*number)) : -1;
}

bool FamilyListBase::audit(VaultCore& store, const char* type, const char* severity, const QString& summary,
                           QString* error)
{
    return !type
        || FamilyFrame::audit(store, tenant(), QLatin1String(type), QLatin1String(severity), summary, error);
}

bool FamilyListBase::finish(VaultCore& store, const QString* notice, QString* error)
{
    if (!save(store, error))
        return false;
    if (notice)
        FamilyFrame::notice(store, *notice);
    return true;
}

QString FamilyListBase::nowText()
{
    return VaultCore::nowIsoUtc();
}

QString FamilyListBase::newId()
{
    return VaultCore::newUuid();
}

QString FamilyListBase::operatorName(const VaultCore& store)
{
    return store.activeOperatorDisplayName();
}

bool FamilyListBase::refuse(QString* error, const char* message)
{
    if (error && message)
        *error = QString::fromUtf8(message);
    return false;
}

bool FamilyListBase::refuseRepeat(QString* error, const char* message, const QString* number)
{
    QString text = QString::fromUtf8(message ? message : "");
    if (number && text.contains(QLatin1String("%1")))
        text = text.arg(*number);
    if (error && message)
        *error = text;
    return false;
}

} // namespace zuvenika
