// VaultCore members: staff members, credentials, local sign-in, the active operator and permissions.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    QList<StaffMember> getStaffMembers(const QString& tenantId) const;
    // One member of the tenant by exact id.
    bool findStaffMember(const QString& tenantId, const QString& staffId, StaffMember* out) const;
    bool upsertStaffMember(const StaffMember& member, bool queueSync);
    bool deleteStaffMember(const QString& tenantId, const QString& staffId);
    // Salted PBKDF2 credential of a PIN or password; empty for a blank one.
    static QString hashStaffCredential(const QString& pin);
    // Checks the current form and the older "s1$" and plain values, in constant time.
    static bool verifyStaffCredential(const QString& pin, const QString& stored);
    static bool staffCredentialIsCurrent(const QString& stored);
    // Finds the active, unrevoked member with a credential whose identifier (employee id, e-mail,
    // name or phone ending) and PIN match. Repeated failures for one identifier make it wait;
    // retryAfterSeconds (optional) tells how long, 0 when no wait applies.
    bool authenticateLocalStaff(const QString& loginId, const QString& pin, StaffMember* matchedMember,
                                QString* matchedTenantId, int* retryAfterSeconds = nullptr);
    QString activeOperatorStaffId() const;
    void setActiveOperatorStaffId(const QString& staffId);
    bool isOwnerAccountSession() const;
    QString activeOperatorDisplayName() const;
    // The name papers and greetings carry: the staff operator working now, else the signed-in
    // user's name; empty when neither has one.
    QString activeOperatorName() const;
    QString activeOperatorSubLabel() const;
    PermissionMatrix activePermissions() const;
    QString activeRoleSlug() const;
    QString activeRoleDisplayName() const;
