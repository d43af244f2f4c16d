// VaultCore members: tasks, leave and payroll.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // The tenant is bound as given; the id is the caller's and may not be blank.
    QList<TaskItem> getTasks(const QString& tenantId) const; // newest first
    bool findTask(const QString& tenantId, const QString& taskId, TaskItem* out) const;
    // An existing task keeps its tenant, assignee and creation time (filled in when empty).
    bool upsertTask(const TaskItem& record, bool queueSync, QString* error = nullptr);
    QList<LeaveRequest> getLeaveRequests(const QString& tenantId) const; // latest start date first
    bool findLeaveRequest(const QString& tenantId, const QString& requestId, LeaveRequest* out) const;
    // An existing request changes only its status and reason.
    bool upsertLeaveRequest(const LeaveRequest& record, bool queueSync, QString* error = nullptr);
    QList<PayrollRecord> getPayrollRecords(const QString& tenantId) const; // latest pay period first
    bool findPayrollRecord(const QString& tenantId, const QString& recordId, PayrollRecord* out) const;
    // The figures are stored encrypted; an existing record keeps who was paid and for which period.
    bool upsertPayrollRecord(const PayrollRecord& record, bool queueSync, QString* error = nullptr);
