// VaultDatabase members: the contract families kept on the family frame (store/families/contracts/):
// equipment rentals, project milestone contracts, insurance split claims, annual maintenance
// contracts and utility sub-meter readings. Each operation commits whole or changes nothing; a
// stored value that cannot be read is never written over.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Hire contracts, newest first. An empty tenant id means the current tenant, in every member below.
    std::vector<EquipmentRentalContract> getEquipmentRentals(const QString& tenantId) const;
    // Takes a stock-tracked item's quantity out of stock, issues one paid receipt for the hire and
    // the deposit (copied to outDocument) and registers the contract, completed in place.
    bool checkoutEquipmentRental(const QString& tenantId, EquipmentRentalContract& contract,
                                 const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                 QString* error = nullptr);
    // Returns the goods of a stock-tracked item, charges late days and damage against the deposit
    // and pays back the rest on a credit note. returnDate "yyyy-MM-dd"; empty: today.
    bool checkinEquipmentRental(const QString& tenantId, const QString& rentalId, double damageDeduction,
                                const QString& returnDate, EquipmentRentalContract* outContract = nullptr,
                                QString* error = nullptr);