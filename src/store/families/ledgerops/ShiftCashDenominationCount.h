#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One end-of-shift count of the drawer, note by note, against the cash the system expected.
struct ShiftCashDenominationCount
{
    ShiftCashDenominationCount();

    QString id;
    QString tenant_id;
    QString count_number;
    QString cashier_name;
    QString supervisor_name;
    int n1000;
    int n500;
    int n200;
    int n100;
    int n50;
    int c40;
    int c20;
    int c10;
    int c5;
    int c1;
    double system_expected_cash;
    QString notes;
    QString currency;
    QString created_at;

    // The sum of each count times its face value.
    double countedTotal() const;
    double variance() const { return countedTotal() - system_expected_cash; }
    // "BALANCED" within half a unit, else "OVER" or "SHORT".
    static QString varianceStatus(double variance);
};

ShiftCashDenominationCount shiftCashDenominationCountFromJson(const QJsonObject& obj);
QJsonObject shiftCashDenominationCountToJson(const ShiftCashDenominationCount& record);

} // namespace zuvenika
