// VaultCore members: what the record-family frame (store/frame/) answers for every family.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Whether the tenant's value of the family with this key prefix is stored but cannot be read
    // (damaged, not JSON, or of the wrong kind): its getter then answers empty and every write is
    // refused, and a desk listing it warns. False for an unknown prefix.
    bool familyValueUnreadable(const QString& keyPrefix, const QString& tenantId) const;
