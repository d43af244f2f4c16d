#pragma once

#include "services/EmpNumberConfig.h"
#include "services/EmpNumberScheme.h"

#include <QDate>
#include <QList>
#include <QString>

namespace zuvenika {

class VaultCore;

// Employee numbers (staff ids): the schemes, the stored setting, formatting a number for a
// sequence, proposing the next free number and advancing the sequence once one was issued.
// A null store, or one that is not open, reads as the defaults and takes no writes.
class EmpNumberGenerator
{
public:
    EmpNumberGenerator() = delete;

    static QList<EmpNumberScheme> availableSchemes();

    static EmpNumberConfig loadConfig(const VaultCore* store);
    // Normalises a copy and stores it; false when nothing was stored.
    static bool saveConfig(VaultCore* store, const EmpNumberConfig& config);

    // Initials of the words (AND, THE and OF skipped), or the one word's first characters.
    static QString extractInitials(const QString& text, int maxLength, const QString& fallback);
    // The letters and digits, upper-cased, cut or padded with "X" to length.
    static QString extractCode(const QString& text, int length, const QString& fallback);

    // The number for one sequence; empty for the "manual" scheme. An invalid date means today.
    static QString formatSample(const EmpNumberConfig& config, int sequence, const QString& companyName,
                                const QString& country, const QString& branch, const QString& department,
                                const QString& role, const QDate& date);

    // The next number no staff member of the current tenant holds (compared trimmed, any letter
    // case), with the stored setting when config is null. Empty for the "manual" scheme, and empty
    // with *error set when no free number was found. Changes nothing.
    static QString previewNext(const VaultCore* store, const QString& department, const QString& role,
                               const QDate& date, const EmpNumberConfig* config = nullptr,
                               QString* error = nullptr);

    // After a staff member was saved with a generated number: moves the running sequence past it.
    static bool recordIssuedNumber(VaultCore* store, const QString& number);

    // How many proposals previewNext tries before it gives up.
    static constexpr int kMaxCandidates = 5000;
};

} // namespace zuvenika
