#include "pages/inventory/industry/warehouse/ColdChainTempLogRegister.h"

#include "core/Clock.h"
#include "core/StoredTime.h"
#include "pages/industry/RegisterRun.h"
#include "pages/inventory/industry/warehouse/ColdChainComplianceExport.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QInputDialog>

namespace zuvenika {

namespace cold_chain_register {

using Log = ColdChainTempLog;
enum Field { Unit, Min, Max, Reading, Notes, LogReading };

QString statusWord(const Log& l)
{
    return coldChainExcursion(l) ? QStringLiteral("EXCURSION ALERT") : QStringLiteral("COMPLIANT");
}

// An excursion is logged with what was done about it: with no note typed, it is asked for, and
// nothing is stored without one. A band typed upside down is left for the store to refuse.
bool correctiveActionTaken(RegisterDialog& d, Log& l)
{
    l.corrective_action = l.corrective_action.trimmed();
    if (!coldChainExcursion(l) || !l.corrective_action.isEmpty() || l.min_allowed_temp_c > l.max_allowed_temp_c)
        return true;
    bool ok = false;
    const QString typed = QInputDialog::getText(
        &d, QStringLiteral("Excursion \u2014 Corrective Action"),
        QStringLiteral("%1\u00B0C is outside %2\u00B0C to %3\u00B0C. Corrective action taken:")
            .arg(industry::fixed(l.recorded_temp_c, 1), industry::fixed(l.min_allowed_temp_c, 1),
                 industry::fixed(l.max_allowed_temp_c, 1)),
        QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return false;
    l.corrective_action = typed.trimmed();
    if (!l.corrective_action.isEmpty())
        return true;
    d.warn(QStringLiteral("Corrective Action Required"),
           QStringLiteral("An excursion is logged with the corrective action taken. Nothing was saved."));
    return false;
}

// The whole register as it is stored now, written where the user says and opened once written
// whole; a file that could not be written is said, and nothing is opened.
void exportCompliancePdf(RegisterDialog& d, const Log&)
{
    const QString path = RegisterDialog::askSavePath(
        &d, QStringLiteral("Export HACCP Cold-Chain Compliance Log PDF"),
        QStringLiteral("HACCP_Cold_Chain_Log_") + Clock::today().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral(".pdf"),
        QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writeColdChainCompliancePdf(path, d.face<VaultCore>().tenantConfig().name, d.face<WarehouseVault>().getColdChainTempLogs(d.tenant()))) {
        d.warn(QStringLiteral("Export Failed"), QStringLiteral("Could not write %1.").arg(path));
        return;
    }
    WrittenFileOpener::open(path);
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log \u00B0C Reading", .glyph = 0xF067};
// Read-only: the register may be exported by every role that may open it.
constexpr RegisterAction kHeaderActions[] = {{.text = "  Export HACCP Compliance PDF", .glyph = 0xF1C1, .glyphSize = 13,
                                              .glyphColour = "#0284C7", .look = RegisterAction::Look::Plain,
                                              .writes = false}};
constexpr RegisterChoice kUnits[] = {
    {"Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"}, {"Dairy / Fresh Milk Cooler (+1..+4\u00B0C)"},
    {"Butchery Blast Freezer (-22..-18\u00B0C)"}};
constexpr RegisterField kInputs[] = {
    // Wide enough for the longest unit of the list, band and all.
    {.kind = FieldKind::Editable, .label = "Cold Unit:", .stretch = 2, .choices = kUnits, .minimumWidth = 372},
    {.kind = FieldKind::Number, .text = "Minimum ", .minimum = -60, .maximum = 40, .start = 2, .decimals = 1, .suffix = "\u00B0C"},
    {.kind = FieldKind::Number, .text = "Maximum ", .minimum = -60, .maximum = 40, .start = 8, .decimals = 1, .suffix = "\u00B0C"},
    // Taken for each log: it opens, and returns after each one, unmeasured.
    {.kind = FieldKind::Measured, .label = "Reading:", .minimum = -60, .maximum = 50, .decimals = 1, .step = 0.1,
     .suffix = "\u00B0C"},
    {.text = "Corrective action / notes (optional)", .stretch = 1, .minimumWidth = 240, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Log> kBindings[] = {
    {Unit, &Log::unit_name, RecordRead::Shown}, {Min, &Log::min_allowed_temp_c}, {Max, &Log::max_allowed_temp_c},
    {Reading, &Log::recorded_temp_c}, {Notes, &Log::corrective_action}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Log #"}, {.member = &Log::log_number, .look = CellLook::Number}},
    {{"Cold Unit & Timestamp", ColumnFit::Stretch}, {.text = [](const Log& l) {
         return l.unit_name + u'\n' + StoredTime::localMinute(l.recorded_at) + QStringLiteral(" \u00B7 ") + l.inspector_name; }}},
    {{"Allowed Band"}, {.text = [](const Log& l) {
         return QStringLiteral("%1\u00B0C to %2\u00B0C")
             .arg(industry::fixed(l.min_allowed_temp_c, 1), industry::fixed(l.max_allowed_temp_c, 1)); }}},
    {{"Recorded \u00B0C"}, {.text = [](const Log& l) { return industry::fixed(l.recorded_temp_c, 1) + QStringLiteral("\u00B0C"); }}},
    {{"HACCP Status & Corrective Action"}, {.text = [](const Log& l) {
         return l.corrective_action.isEmpty() ? statusWord(l) : statusWord(l) + u'\n' + l.corrective_action; },
     .look = CellLook::Status,
     .colourOf = [](const Log& l) { return coldChainExcursion(l) ? "#DC2626" : "#059669"; }}}};
constexpr RecordAction<Log> kActions[] = {
    {.button = &kLog, .prepare = &correctiveActionTaken, .saveWithError = &WarehouseVault::recordColdChainTempLog,
     .refusedTitle = "Cold-Chain Error",
     .doneTitle = {"Cold-Chain Reading Logged \u2014 %1", &Log::log_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Log& l) {
         return statusWord(l) + QStringLiteral(" (") + industry::fixed(l.recorded_temp_c, 1) + QStringLiteral("\u00B0C)"); }},
     // Tested on the log as stored (a band typed upside down is refused by the store).
     .warnsWhen = &coldChainExcursion},
    {.button = &kHeaderActions[0], .own = &exportCompliancePdf}};

constinit const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::cardFrame({
        // Opened as wide as a laptop's screen allows, so that the unit's name and the notes' hint
        // show whole.
        .minimum = {940, 620}, .open = {1366, 620},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Pharmacy Vaccine Fridge, Dairy Cooler & Butchery Chiller \u00B0C HACCP Log",
        .headerName = "CardTitle",
        .headerActions = kHeaderActions,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::coldChainTempLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getColdChainTempLogs},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace cold_chain_register

const industry::DialogSpec<ColdChainTempLog>& kColdChainTempLogRegister = cold_chain_register::kSpec;

ZUVENIKA_REGISTER_RUN(kColdChainTempLogRegister);

} // namespace zuvenika
