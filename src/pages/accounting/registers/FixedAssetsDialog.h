#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace zuvenika {

struct FixedAssetRecord;
class RegisterDialog;
class RegisterFormFields;
class VaultDatabase;

// The fixed-asset register: the assets with cost, accumulated depreciation and net book value,
// a form that registers one, removal after asking, and the month's depreciation of every active
// asset posted to the ledger with one button. The posting month is the month it opened in.
class FixedAssetsDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `posted` runs after every posting (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& posted);

    // What the asset is worth on the books: cost less depreciation, never below its salvage value.
    static double netBookValue(const FixedAssetRecord& asset);
    // "Reducing 25.0%/yr" or "Straight-Line (60m)".
    static QString methodText(const FixedAssetRecord& asset);

private:
    FixedAssetsDialog(RegisterDialog& dialog, std::function<void()> posted);
    void fill();
    void registerAsset();
    bool saveFrom(const RegisterFormFields& form, QWidget* over);
    void postDepreciation();
    void remove(const QString& id, const QString& code, const QString& name);

    RegisterDialog& dialog;
    std::function<void()> posted;
    QString month;
    QLabel* totals = nullptr;
};

} // namespace zuvenika
