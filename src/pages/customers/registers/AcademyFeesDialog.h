#pragma once

#include <functional>

class QWidget;

namespace zuvenika {

struct AcademyFeeEnrollment;
class RegisterDialog;
class VaultDatabase;

// The academy term fee register: a trainee enrolled for one term of a course with the net fee
// invoiced and the deposit taken, every enrollment with its paid share and exam clearance, and an
// instalment collected on a row.
class AcademyFeesDialog
{
public:
    // Runs the register over the page (nothing at no access to its key, after the "Restricted"
    // warning); `changed` runs after every enrolment and instalment (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed);

private:
    AcademyFeesDialog(RegisterDialog& dialog, std::function<void()> changed);
    void fill();
    void enrol();
    void collect(const AcademyFeeEnrollment& row);

    RegisterDialog& dialog;
    std::function<void()> changed;
};

} // namespace zuvenika
