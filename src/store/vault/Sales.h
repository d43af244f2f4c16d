// VaultCore members: drafts, serial units and the point-of-sale sale commit.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // tabLink: the hospitality tab the sale came from, as the counter keeps it (empty for none),
    // so that a sale restored after a restart still settles its tab.
    bool savePosCartDraft(const QList<PosCartItem>& lines, const QString& customerName, const QString& customerPhone,
                          const QString& paymentMethod, const QJsonObject& tabLink = QJsonObject());
    QList<PosCartItem> loadPosCartDraft(QString* customerName, QString* customerPhone, QString* paymentMethod,
                                        QJsonObject* tabLink = nullptr) const;
    bool clearPosCartDraft();
    bool saveDocumentDraft(const QJsonObject& draft);
    QJsonObject loadDocumentDraft() const;
    bool clearDocumentDraft();

    QList<SerialUnitRecord> getSerialUnits(const QString& tenantId, const QString& itemId, const QString& status) const;
    bool findSerialUnit(const QString& tenantId, const QString& serialNumber, SerialUnitRecord* unitOut) const;
    int registerSerialUnits(const QString& tenantId, const QString& itemId, const QString& variantId,
                            const QList<QString>& serialNumbers, int warrantyMonths, bool addToStock);

    // Commits a finished cart as a receipt (or an invoice on credit) in one transaction and links
    // the sale's customer; the side records of settlement (may be null) are written in the same
    // transaction. False with a reason in error when nothing was stored.
    bool completePosSale(FinancialDocument& doc, const std::vector<PosCartItem>& cart, QString* error = nullptr,
                         const PosSaleSettlement* settlement = nullptr);
