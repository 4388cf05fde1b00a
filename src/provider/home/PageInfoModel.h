#pragma once

#include "provider/content/DataProvider.h"

#include "model/QuranScript.h"
#include "model/SuraAyahPageInfo.h"

#include "platform/l10n/Localization.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QuranData;

// The mushaf pages of the current script as the page grid and the page list show them.
// Loads the page facts from the content state in the background and loads them again
// whenever the script changes; the IndoPak cover page, which repeats the first verse,
// is left out. Only the answer to the newest request is ever shown: while a request is
// pending the list is empty, and an answer that a newer request overtook is dropped, so
// the list never shows the pages of a script that is no longer chosen.
class PageInfoModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    // The interface language the names and digits come from; rows follow its changes.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the pages could not be read, in words; empty while they can.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int script READ scriptValue NOTIFY countChanged)

public:
    enum Role {
        PageRole = Qt::UserRole + 1,
        PageIndexRole,
        PageTextRole, // the page number in the interface language's digits
        LabelRole, // sura name and first verse, ordered for the interface language
        PreviewRole, // the first characters of the page's first verse
        StartSuraIndexRole,
        StartAyahIndexRole,
        PageLabelRole, // "Page n", in the interface language
    };
    Q_ENUM(Role)

    static constexpr int kPreviewLength = 15;

    // Fetches the page facts of the script in force; by default DataProvider's.
    using Loader = std::function<QFuture<QList<SuraAyahPageInfo>>()>;

    explicit PageInfoModel(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(DataProvider *provider);
    // Replaces the fetch (tests); the script is then the one layout has installed.
    void setLoader(Loader loader, const QuranData *layout);

    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] int count() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] QuranScript script() const { return m_script; }
    [[nodiscard]] int scriptValue() const { return static_cast<int>(m_script); }
    [[nodiscard]] const QList<SuraAyahPageInfo> &pages() const { return m_pages; }

    // The row that shows page index p (page p + 1), or -1 when the page is not listed.
    Q_INVOKABLE int rowOfPageIndex(int pageIndex) const;
    // The sura name and the page's first verse, the address ordered for the interface
    // language's direction.
    [[nodiscard]] QString labelFor(const SuraAyahPageInfo &info) const;
    // Starts a new request for the script in force, dropping any pending one.
    Q_INVOKABLE void reload();
    // After a failure: opens the content's stores again, then reads the pages again.
    Q_INVOKABLE void retry();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void dataProviderChanged();
    void localizationChanged();
    void loadingChanged();
    void errorChanged();
    void countChanged();
    // The content state switched to the IndoPak script (its page list starts at page 2).
    void switchedToIndoPak();

private:
    void repaintTexts();
    void onDataChanged();
    void setLoading(bool loading);
    void setError(const QString &error);
    void apply(quint64 generation, QuranScript script, const QList<SuraAyahPageInfo> &infos);

    QPointer<DataProvider> m_dataProvider;
    Loader m_loader;
    const QuranData *m_loaderLayout = nullptr;
    QPointer<Localization> m_localization;
    QList<SuraAyahPageInfo> m_pages;
    QuranScript m_script = QuranScript::uthmani;
    quint64 m_generation = 0;
    bool m_loading = false;
    QString m_error;
    bool m_requested = false;
};
