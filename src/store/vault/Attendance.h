// VaultCore members: attendance and shifts.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Newest check-in first; the tenant id is used as given.
    QList<AttendanceRecord> getAttendances(const QString& tenantId) const;
    // The same shifts in the same order as a log shows them: the name, the two times and the status
    // only (the ids and the approval are not read and stay blank).
    QList<AttendanceRecord> getAttendanceLog(const QString& tenantId) const;
    bool findAttendance(const QString& tenantId, const QString& attendanceId, AttendanceRecord* out) const;
    // Inserts the record as it comes; for an existing id only the closing fields change.
    bool upsertAttendance(const AttendanceRecord& record, bool queueSync);
    // The open shift of this installation (the remembered one), else today's open shift of the
    // signed-in user.
    bool activeShiftForSession(AttendanceRecord* out) const;
    bool hasCheckedInToday() const;
    // Opens a shift (and stores the opening float when it is 0 or more) in one transaction; the
    // record is handed back even when nothing could be stored, ok then tells the failure.
    AttendanceRecord startShiftCheckIn(const QString& staffMemberId, const QString& staffName, double openingFloat,
                                       bool* ok = nullptr);
    // Closes this session's own open shift; a non-empty id must name that shift. A staff operator
    // closes only a shift of their own: another's needs approverPin, the owner's screen-lock PIN or
    // the own PIN of a supervisor or manager, and the audit trail then names both. refusal
    // (optional) says why nothing was closed.
    bool finishShiftCheckOut(const QString& attendanceId, const QString& approverPin = QString(),
                             QString* refusal = nullptr);
    bool setOpeningFloatAmount(double amount);
    double openingFloatAmount() const;
