// VaultCore members: the industry ledgers kept on the family frame (store/families/industry/).
// Each operation commits whole or changes nothing; a stored value that cannot be read is never
// written over. An empty tenant id means the current tenant, in every member below.
// Each getter below lists its records newest first, none when nothing is stored or it cannot be read.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Academy term fees.
    std::vector<AcademyFeeEnrollment> getAcademyFeeEnrollments(const QString& tenantId) const;
    // Enrols a trainee for a term, completing the enrollment in place: its number, the deposit held
    // within the net fee, and (when a net fee is owed) the "unpaid" term invoice with the deposit paid
    // on it, copied to documentOut as stored. The invoice, the payment and the audit event
    // "academy_fee_enrolled" commit with the enrollment or nothing does. False with the reason.
    bool enrollAcademyStudentTermFee(const QString& tenantId, AcademyFeeEnrollment& enrollment,
                                     const QString& paymentMethod, FinancialDocument* documentOut,
                                     QString* error = nullptr);
    // Collects an instalment (capped at the balance) on the enrollment's invoice, with the audit
    // event "academy_fee_installment", in one commit. False with the reason.
    bool recordAcademyFeeInstallment(const QString& tenantId, const QString& enrollmentId, double amount,
                                     const QString& paymentMethod, const QString& reference,
                                     QString* error = nullptr);

    // The staff welfare passbook.
    std::vector<ChamaWelfareEntry> getChamaWelfareLedger(const QString& tenantId) const;
    // Replays the passbook from its oldest line: the cash left in the pool (never below 0) and the
    // loan balances of all members together, each written when asked for.
    void computeChamaPoolSummary(const QString& tenantId, double* poolCash, double* advancesOutstanding) const;
    // Posts a contribution, an advance (refused beyond the pool's cash) or a repayment, completing
    // the entry in place with its number and the member's shares and loan balance after it, with
    // the audit event "chama_welfare_tx" in the same commit. False with the reason in error.
    bool recordChamaWelfareTransaction(const QString& tenantId, ChamaWelfareEntry& entry, QString* error = nullptr);

    // The currency bureau's counter deals.
    std::vector<FxBureauCounterDeal> getFxBureauCounterDeals(const QString& tenantId) const;
    // Numbers and keeps a deal (completed in place: id, number "FX-BUR-", "Walk-in FX Client" for a
    // blank name, base currency, time), with a paid receipt for a spread above 0.01 (copied to
    // receipt when given) and the audit event "fx_bureau_counter_deal", all in one commit. False
    // with the reason in error.
    bool executeFxBureauCounterDeal(const QString& tenantId, FxBureauCounterDeal& deal, FinancialDocument* receipt,
                                    QString* error = nullptr);

    // The partners' capital injections and dividend payouts.
    std::vector<PartnerEquityDistribution> getPartnerEquityDistributions(const QString& tenantId) const;
    // Posts a capital injection or a dividend, completing the entry in place: the partner's gross
    // share of the pool, its number and the journal's number. The journal (copied to journalOut)
    // and the audit event "partner_equity_dividend" commit with the entry or nothing does. False
    // with the reason in error.
    bool recordPartnerEquityOrDividend(const QString& tenantId, PartnerEquityDistribution& entry,
                                       JournalEntry* journalOut = nullptr, QString* error = nullptr);
