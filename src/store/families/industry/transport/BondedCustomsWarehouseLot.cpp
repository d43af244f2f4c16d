// Bonded warehouse lots: taken into bond without posting, then released in parts against a paid
// ex-bond entry, each release's handling fee invoiced with the lot's change in one commit.
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using BondedLot = BondedCustomsWarehouseLot;

ZUVENIKA_RECORD_DEFINE(BondedCustomsWarehouseLot, ZUVENIKA_BONDED_CUSTOMS_WAREHOUSE_LOT);

// The duty per unit is required on registration although it enters no amount in this file. The
// three checks share one message, so it has to name all the fields they cover.
const FamilySpec<BondedLot> kBondedWarehouseLots{
    .family = FamilyRegistry::bondedWarehouseLots,
    .initialStatus = kBondedCustomsWarehouseLotUnderCustomsBond,
    .notFound = "Bonded customs warehouse lot not found.",
    .require = {{.texts = {&BondedLot::importer_name, &BondedLot::customs_entry_c_number},
                 .above = {{&BondedLot::total_bonded_units, 0.01}, {&BondedLot::deferred_duty_per_unit, 0.01}},
                 .message = "Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit."}},
    .audit = {.type = "bonded_lot_registered", .summary = [](const BondedLot& l) {
                  return QStringLiteral("Registered %1 (%2 · %3)")
                      .arg(l.bond_lot_number, l.customs_entry_c_number, l.importer_name);
              }}};
// No amount, gate or variant is set here: the release method checks the entry reference, reckons
// the fee and builds the invoice itself.
const Policy<BondedLot> industry::kBondedLotPolicy{
    .spec = kBondedWarehouseLots, .party = &BondedLot::importer_name, .document = &BondedLot::last_invoice_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getBondedCustomsWarehouseLots, kBondedWarehouseLots);
SharedRecords<BondedLot> sharedBondedCustomsWarehouseLots(const VaultCore& store, const QString& tenantId)
{
    return FamilyList<BondedLot>::shared(store, kBondedWarehouseLots, tenantId);
}

// The floor at 0 matters because a release may exceed the remainder by the small tolerance,
// leaving the released sum slightly above the total.
double bondedUnitsRemaining(const BondedLot& l)
{
    return std::max(l.total_bonded_units - l.released_ex_bond_units, 0.0);
}

bool TransportVault::registerBondedCustomsWarehouseLot(const QString& tenantId, BondedLot& lot, QString* error)
{
    // A new lot starts with all its units under bond, whatever released figure the caller passed
    // in.
    const auto intoBond = [](FamilyList<BondedLot>&, BondedLot& l) {
        l.released_ex_bond_units = 0;
        return true;
    };
    return FamilyList<BondedLot>::create(core(), kBondedWarehouseLots, tenantId, lot, error, {.step = intoBond});
}

bool TransportVault::releasePartialExBondCargoAndBill(const QString& tenantId, const QString& lotId,
                                                      double releaseUnits, const QString& exBondEntryRef,
                                                      FinancialDocument* invoiceOut, QString* error)
{
    // A reference of spaces alone counts as missing, and this is settled before the lot is looked
    // up. The trimmed text is what goes on the invoice, the lot and the audit entry.
    const QString entry = exBondEntryRef.trimmed();
    if (entry.isEmpty())
        return failWith(error,
                        QStringLiteral("Ex-Bond Release Blocked: Paid Customs Ex-Bond Entry Ref is mandatory "
                                       "before cargo gate-out."));
    // The step fills this local document, so the caller's pointer isn't touched while the update
    // is still running.
    FinancialDocument invoice;
    // Runs inside the update on the loaded lot, so the remaining units are judged on the stored
    // record. Returning false refuses the change. The first test is written as a negation so that
    // a release that is not a number is refused too.
    const auto release = [&](FamilyList<BondedLot>& list, BondedLot& l) {
        // The tolerance is the unit's ten-thousandth, and no rounding of the sum beyond it.
        if (!(releaseUnits > 0.01) || releaseUnits > bondedUnitsRemaining(l) + 0.0001 + 1e-9)
            return failWith(error,
                            QStringLiteral("Ex-Bond Release Blocked: Requested release exceeds remaining cargo "
                                           "under customs bond."));
        // A negative fee bills nothing, on the line as in the total.
        const double fee = std::max(l.bonded_storage_fee_per_unit_released, 0.0);
        // The line gets units and fee while the total is multiplied separately, so both must use
        // the same two values. Releasing 50 units at 650 gives 32500. A fee of 0 still goes
        // through with a total of 0.
        const Issue doc{
            .variant = Variant::Invoice,
            .currency = l.currency,
            .customer = l.importer_name,
            .notes = QStringLiteral("Ex-Bond Partial Release %1 (Bond %2 · Ex-Bond %3)")
                         .arg(l.bond_lot_number, l.customs_entry_c_number, entry),
            .lines = {FamilyPostings::line(
                QStringLiteral("%1 — Bonded Warehouse Handling & Ex-Bond Gate-Out (%2)").arg(l.bond_lot_number, entry),
                QStringLiteral("units"), releaseUnits, fee)},
            .total = releaseUnits * fee,
            .failure = QStringLiteral("Failed to issue bonded warehouse ex-bond invoice.")};
        // The invoice comes before the lot's changes: a failure leaves the lot's fields as they
        // were, and the document number stored below is known only afterwards.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        l.released_ex_bond_units += releaseUnits;
        l.last_ex_bond_entry_ref = entry;
        l.last_invoice_doc_number = invoice.doc_number;
        // A remainder of 0.01 or less closes the lot. With 199.995 of 200 units released, 0.005 is
        // left, which no later release could take, since a release must be above 0.01. Otherwise
        // the status stays as it is.
        if (!(bondedUnitsRemaining(l) > 0.01))
            l.status = QString::fromLatin1(kBondedCustomsWarehouseLotFullyExBonded);
        // The audit's result is the step's result, so a failed audit entry fails the release as
        // well.
        return FamilyPostings::audit(
            core(), list.tenant(), QStringLiteral("bonded_cargo_ex_released"), QStringLiteral("info"),
            QStringLiteral("Released %1 units on %2 (%3)").arg(fixed(releaseUnits, 1), l.bond_lot_number, entry),
            error);
    };
    // The update's outcome is passed on together with the local invoice, tying what the caller
    // receives to the whole operation and not to the invoice step alone.
    return postedOut(
        FamilyList<BondedLot>::update(core(), kBondedWarehouseLots, tenantId, lotId, nullptr, error, {.step = release}),
        invoiceOut, invoice);
}

} // namespace zuvenika
