// VaultCore members: held carts, hospitality tabs, Z reports and exchange rates.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Held carts of the tenant, newest park first. A park replaces the entry with the same id in its
    // place (a new one goes to the front); a blank cart is refused. False when nothing was stored.
    QList<ParkedCartSummary> getParkedPosCarts(const QString& tenantId) const;
    bool parkPosCart(const QString& tenantId, const ParkedCartSummary& cart);
    bool removeParkedPosCart(const QString& tenantId, const QString& id);

    // Service spaces with their open tabs; the built-in spaces until anything is stored. Every
    // writer emits dataChanged() once its change is stored, and returns false when it is not.
    QList<HospitalityTab> getHospitalityTabs(const QString& tenantId) const;
    bool upsertHospitalityTab(const QString& tenantId, const HospitalityTab& tab);
    // Empties a paid tab; the space stays.
    bool clearHospitalityTab(const QString& tenantId, const QString& tabId);
    // Takes the lines a sale paid off the tab (each matched by item and price, up to its quantity;
    // lines ordered since stay; none named: every line); a tab left without lines is emptied as above.
    bool clearHospitalityTabLines(const QString& tenantId, const QString& tabId,
                                  const QList<HospitalityTabItem>& paid);
    // Refused while the space has lines.
    bool deleteHospitalitySpace(const QString& tenantId, const QString& spaceId);
    // Moves every line of the source onto the target (equal lines add up) and frees the source.
    bool mergeHospitalityTabs(const QString& tenantId, const QString& sourceId, const QString& targetId);
    // Marks the unsent lines of a station (all stations when blank) as sent to it; the number
    // marked, -1 when the change could not be stored.
    int markHospitalityTabKotPrinted(const QString& tenantId, const QString& tabId, const QString& station);

    // The tenant's Z reports (bound as given), highest sequence first.
    std::vector<ZReportRecord> getZReports(const QString& tenantId) const;
    // Where the open register period starts: the newest closure's end, else today's local midnight.
    QString lastZClosureIso(const QString& tenantId) const;
    // Seals a new report: the store numbers it after the newest one and carries that one's grand
    // total forward, writing both back into report. Refused while the newest report is unreadable.
    bool saveZReport(ZReportRecord& report, bool queueSync, QString* error = nullptr);

    // Cached exchange rates, shared by all tenants; an empty base lists every pair.
    std::vector<FxRate> getFxRates(const QString& baseCurrency) const;
    bool upsertFxRate(const FxRate& fxRate);
    // What one unit of `fromCurrency` is worth in `toCurrency`: 1 for the same code, else the
    // direct pair's rate, else the inverse of the reverse pair's; false without a usable (positive)
    // stored rate, factor then untouched.
    bool findExchangeRate(const QString& fromCurrency, const QString& toCurrency, double* factor) const;
    // By the direct pair, else the inverse of the reverse pair; unchanged without a usable rate.
    double convertCurrency(double amount, const QString& fromCurrency, const QString& toCurrency) const;
