// VaultCore members: settings and the session (the encrypted key-value table); tenant configuration and user profile.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    bool setSecret(const QString& key, const QString& value);
    QString getSecret(const QString& key, const QString& defaultValue = QString()) const;
    bool removeSecret(const QString& key);
    // Writes every pair in one transaction, all or nothing (a null value removes its key), and
    // announces dataChanged once after the commit, so the windows showing them follow at once.
    bool setSecrets(const QList<QPair<QString, QString>>& values);
    // One dataChanged for settings a service wrote through its own saves.
    void announceSettingsChanged() { emit dataChanged(); }
    QString authToken() const;
    bool setAuthToken(const QString& token);
    QString deviceId();
    // Ends the session. The remembered owner's workspace (tenant configuration and profile) is kept
    // aside first, so the owner's next offline sign-in lands in the same tenant.
    void clearSession();
    // Keeps a copy of the current tenant configuration and profile for the remembered owner
    // (local_owner_email): the profile only when it is that owner's.
    void rememberOwnerWorkspace();
    // Puts the kept copy back where the current one is missing or belongs to someone else.
    bool restoreRememberedOwnerWorkspace();

    TenantConfig tenantConfig() const;
    bool saveTenantConfig(const TenantConfig& config);
    UserProfile userProfile() const;
    bool saveUserProfile(const UserProfile& profile);
