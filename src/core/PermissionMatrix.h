#pragma once

#include "core/AccessLevel.h"
#include "core/PermissionCatalogEntry.h"
#include "core/RoleDefinition.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace zuvenika {

// Maps dotted permission keys ("pos", "pos.checkout", ...) to access levels. Deny by default: a
// key with no stored level is Locked, and so is everything in a matrix read from empty or
// unreadable JSON. Full access comes only from explicit levels (the owner preset).
class PermissionMatrix
{
public:
    PermissionMatrix(); // every catalogue key Locked
    explicit PermissionMatrix(AccessLevel level);

    void setAll(AccessLevel level);
    AccessLevel rawLevel(const QString& key) const;
    void setLevel(const QString& key, AccessLevel level, bool cascade);
    AccessLevel effectiveLevel(const QString& key) const;
    bool isStored(const QString& key) const { return levels.contains(key); }

    QJsonObject toJsonObject() const;
    QString toJsonString() const;
    static PermissionMatrix fromJsonObject(const QJsonObject& object);
    static PermissionMatrix fromJsonString(const QString& json);
    // Whether the JSON text was written before a page could stand open with all its submenus
    // hidden (such text reads every such menu as hidden, as it always did).
    static bool isOlderForm(const QString& json);

    static const QList<PermissionCatalogEntry>& catalog();
    static QList<PermissionCatalogEntry> submenusFor(const QString& menuKey);
    static QString accessLevelLabel(AccessLevel level);
    static QString slugify(const QString& name);

    // Role presets (PermissionMatrixPresets.cpp).
    static PermissionMatrix presetForSlug(const QString& text);
    static QList<RoleDefinition> defaultSeededRoles(const QString& tenantId);
    static QStringList defaultSeededDepartments();

    bool operator==(const PermissionMatrix& other) const { return levels == other.levels; }
    bool operator!=(const PermissionMatrix& other) const { return levels != other.levels; }

private:
    QMap<QString, AccessLevel> levels;
};

} // namespace zuvenika
