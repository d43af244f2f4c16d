// VaultCore members: employee numbers in use.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Staff records of the tenant, every status.
    int staffRecordCount(const QString& tenantId) const;
    // True when a staff member of the tenant holds employeeId, both compared trimmed and upper-cased.
    bool isEmployeeIdTaken(const QString& tenantId, const QString& employeeId) const;
