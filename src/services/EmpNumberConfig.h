#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// How the tenant's employee numbers look, kept as JSON under "emp_num_config".
struct EmpNumberConfig
{
    QString scheme = QStringLiteral("prefix_seq"); // an unknown key formats like "prefix_seq"
    QString prefix = QStringLiteral("EMP");
    QString separator = QStringLiteral("-");       // may be empty
    int paddingDigits = 4;                          // 2 to 8
    int startNumber = 1;                            // at least 1
    int nextSequence = 1;                           // at least startNumber
    QString customPattern = QStringLiteral("{PREFIX}-{DEPT}-{YYYY}-{SEQ}");
    bool allowManualOverride = true;                // read by the staff form only

    // Brings the numbers into their bounds.
    void normalise();

    // The eight keys with the values as held.
    QJsonObject toJson() const;
    // Missing keys and values of the wrong JSON type take the defaults; the result is normalised.
    static EmpNumberConfig fromJson(const QJsonObject& object);
};

} // namespace zuvenika
