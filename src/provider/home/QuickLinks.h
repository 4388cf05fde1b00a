#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The fixed shortcuts of the home page, in display order: a localisation key for the
// label and the verse the link opens (sura and ayah index, both from 0).
class QuickLinks : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Link {
        const char *labelKey;
        int suraIndex;
        int ayahIndex;
    };

    enum Role { LabelKeyRole = Qt::UserRole + 1, SuraIndexRole, AyahIndexRole };
    Q_ENUM(Role)

    explicit QuickLinks(QObject *parent = nullptr);

    [[nodiscard]] static const QList<Link> &links();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};
