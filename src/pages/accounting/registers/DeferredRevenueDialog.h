#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct DeferredRevenueSchedule;
class RegisterDialog;
class VaultDatabase;

// The deferred revenue register: a retainer paid upfront held as unearned (2400) with its paid
// receipt, then earned into service income (4100) one month's slice at a press.
class DeferredRevenueDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `changed` runs after every recording or recognition (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed);

    // The table's amount cells: the total with the months recognised, the month's slice, and what
    // is still unearned.
    static QString collectedCell(const DeferredRevenueSchedule& schedule);
    static QString sliceCell(const DeferredRevenueSchedule& schedule);
    static QString unearnedCell(const DeferredRevenueSchedule& schedule);
    // Whether a slice is left to recognise (else the row reads "Fully Earned").
    static bool earning(const DeferredRevenueSchedule& schedule);

private:
    DeferredRevenueDialog(RegisterDialog& dialog, std::function<void()> changed);
    void fill();
    void record();
    void recognize(const DeferredRevenueSchedule& schedule);

    RegisterDialog& dialog;
    std::function<void()> changed;
};

} // namespace zuvenika
