// VaultCore members: roles, departments and positions.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    QList<RoleDefinition> getRoles(const QString& tenantId) const;
    bool upsertRole(const RoleDefinition& role, bool queueSync);
    bool deleteRole(const QString& tenantId, const QString& roleId);
    QList<Department> getDepartments(const QString& tenantId) const;
    QList<Position> getPositions(const QString& tenantId) const;
    // One row of the tenant by exact id.
    bool findRole(const QString& tenantId, const QString& roleId, RoleDefinition* out) const;
    bool findDepartment(const QString& tenantId, const QString& departmentId, Department* out) const;
    bool findPosition(const QString& tenantId, const QString& positionId, Position* out) const;
    bool upsertDepartment(const Department& department, bool queueSync);
    bool upsertPosition(const Position& position, bool queueSync);
    bool deleteDepartment(const QString& tenantId, const QString& departmentId);
    // Seeds the eight default roles and departments of a tenant once; see the marker rules there.
    bool ensureDefaultRolesAndDepartments(const QString& tenantId);
    // The role whose permissions an owner previews; only an owner-account session may start one
    // (false otherwise). An empty id ends the preview.
    QString roleOverrideId() const;
    bool setRoleOverrideId(const QString& roleId);
