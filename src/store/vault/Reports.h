// VaultCore members: the reports read across the records without keeping any of their own
// (store/reports/): due-payment reminders, staff commission, profit by category, the sales
// leaderboard, dead stock, the reorder forecast with the purchase orders raised from it, and the
// picking order.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // An empty tenant id means the current tenant, in every member below.

    // Reminders of what customers owe on credit invoices (drafts are no debt) and active layaway
    // plans, invoices first, each with its message text.
    std::vector<DuePaymentReminder> buildDuePaymentReminders(const QString& tenantId) const;

    // A staff member's commission on the sales attributed to them (by id or name) and the repair
    // jobs they collected, in the month prefix (empty: every period); count and sales go out too.
    double computeStaffCommissionEarned(const QString& tenantId, const StaffMember& member,
                                        const QString& monthPrefix, int* countOut, double* salesOut) const;
    // The same for many members over one read of the documents and job cards, in the members'
    // order; counts and sales go out beside.
    std::vector<double> computeStaffCommissionsEarned(const QString& tenantId, const QList<StaffMember>& members,
                                                      const QString& monthPrefix, std::vector<int>* countsOut,
                                                      std::vector<double>* salesOut) const;
    // Sales by stock category, most profitable first.
    std::vector<CategoryProfitMargin> computeCategoryProfitMargins(const QString& tenantId) const;
    // Sales by salesperson, largest total first.
    std::vector<StaffSalesLeaderboardEntry> computeStaffSalesLeaderboard(const QString& tenantId) const;
    // Stocked items unsold for at least that many days, largest stock value first.
    std::vector<DeadStockItem> computeDeadStockReport(const QString& tenantId, int minDaysWithoutSale) const;

    // Items with a bin first, by bin then name (both ignoring case); rows without a bin by name.
    static std::vector<PickingListEntry> buildSortedPickingList(const std::vector<PickingListEntry>& entries);

    // Items low or running out within the look-back window's sales, soonest first.
    std::vector<ReorderForecastItem> computeReorderForecast(const QString& tenantId, int lookbackDays,
                                                            int coverDays) const;
    // One untaxed purchase order per supplier; returns how many were saved.
    int generateAutoPurchaseOrders(const QString& tenantId, const std::vector<ReorderForecastItem>& lines,
                                   const QString& defaultSupplier, QList<QString>* createdNumbers);
