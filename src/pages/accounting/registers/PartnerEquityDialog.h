#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct PartnerEquityDistribution;
class RegisterDialog;
class VaultDatabase;

// The partner equity register: a partner's share of a capital call booked into the owner's capital,
// or of a dividend pool paid out of the drawings less withholding tax, each posted at once.
class PartnerEquityDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `posted` runs after every posting (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& posted);

    // The table's amount cells: the gross share (with the tax withheld on a second line) and the
    // net cash with the journal's number.
    static QString grossCell(const PartnerEquityDistribution& entry);
    static QString netCell(const PartnerEquityDistribution& entry);

private:
    PartnerEquityDialog(RegisterDialog& dialog, std::function<void()> posted);
    void fill();
    void post();

    RegisterDialog& dialog;
    std::function<void()> posted;
};

} // namespace zuvenika
