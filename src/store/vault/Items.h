// VaultCore members: inventory items, variants and categories.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    QList<InventoryItem> getInventoryItems(const QString& tenantId, bool activeOnly) const;
    QList<InventoryItem> getLowStockItems(const QString& tenantId) const;
    // One item of the tenant by exact id, inactive ones included.
    bool findInventoryItem(const QString& tenantId, const QString& itemId, InventoryItem* out) const;
    bool upsertInventoryItem(const InventoryItem& item, bool queueSync, QString* error = nullptr);
    // Every item or none, in one transaction with one change announcement (a whole import file);
    // the error is the first refused item's.
    bool upsertInventoryItems(const QList<InventoryItem>& items, bool queueSync, QString* error = nullptr);
    bool deleteInventoryItem(const QString& tenantId, const QString& itemId);

    // Categories in display order: each top-level category followed by its direct children, then
    // everything else (deeper levels, missing parents), each group in name order.
    QList<Category> getCategories(const QString& tenantId) const;
    // One category of the tenant by exact id.
    bool findCategory(const QString& tenantId, const QString& categoryId, Category* out) const;
    bool upsertCategory(const Category& category, bool queueSync);
    // Children become top-level and the category's items uncategorised.
    bool deleteCategory(const QString& tenantId, const QString& categoryId, bool queueSync);
    // "Parent › Child" when the direct parent is in the list, otherwise the plain name.
    static QString formatCategoryPath(const Category& category, const QList<Category>& all);
    // True for a blank filter, the filter category itself and its direct children.
    static bool categoryMatchesFilter(const QString& categoryId, const QString& filterCategoryId,
                                      const QList<Category>& all);
