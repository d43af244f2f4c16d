#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

struct PayrollRecord;
struct ShiftCashDenominationCount;
struct StaffMember;
struct StatutoryPayrollBreakdown;

// The payslip of one pay, the annual tax deduction card of one member and the handover sheet of a
// shift's cash count, as HTML laid out for an A4 PDF; every value is escaped and filled in one pass, so a value holding "%5" or "<b>"
// prints as typed.
class StaffPayDocuments
{
public:
    StaffPayDocuments() = delete;

    // member: the profile found for the record, null when there is none.
    static QString payslipHtml(const PayrollRecord& record, const StatutoryPayrollBreakdown& breakdown,
                               const StaffMember* member, const QString& businessName, const QString& currency);

    // One month's row of the card.
    struct CardMonth
    {
        QString period;
        double gross = 0;
        double pension = 0;
        double health = 0;
        double housingLevy = 0;
        double paye = 0;
    };
    static QString p9CardHtml(const QList<CardMonth>& months, const QString& businessName, const QString& year,
                              const QString& staffName, const QString& currency);

    // The signed denomination sheet of one recorded count, amounts in the sheet's own currency.
    static QString handoverSheetHtml(const ShiftCashDenominationCount& count, const QString& businessName);

    // Writes the HTML as an A4 PDF through the one PDF writer; false when no whole file was written.
    static bool writePdf(const QString& path, const QString& html);

    // Replaces %1 .. %n (two digits read as one placeholder where there are that many values)
    // in one pass; everything else stays as written.
    static QString fill(const QString& layout, const QStringList& values);
};

} // namespace zuvenika
