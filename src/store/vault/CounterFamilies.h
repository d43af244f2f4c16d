// VaultDatabase members: the counter's record families kept on the family frame
// (store/families/counter/): cash drawer movements.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Cash moved into or out of the till drawer outside a sale, newest first. An empty tenant id
    // means the current tenant, in every member below.
    std::vector<CashDrawerMovement> getCashDrawerMovements(const QString& tenantId) const;
    // Every writer that moves drawer cash (the drawer desk, deposits and refunds, advances,
    // reimbursements, bank deposits) records it here, inside its own transaction when it has one.
    // Fills the id, tenant, currency, operator and, when empty, the slip number (one counter for
    // every type); the time is always now. The audit event, of the movement's type, follows the
    // list write in the same transaction. False, with nothing stored, for an amount of 0.005 or
    // less, a list that cannot be read or a failed write; the movement is completed only on success.
    bool recordCashDrawerMovement(const QString& tenantId, CashDrawerMovement& movement);
    // The drawer effect (+ cash in, - cash out) of the movements after the last Z closure (today's
    // local midnight when there was none); a movement whose time does not read counts too.
    double computeOpenPeriodCashMovementNet(const QString& tenantId) const;
