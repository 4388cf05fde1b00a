#pragma once

#include "util/search/LatestRequest.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class CorpusAnalysisModel;
class DataProvider;

// The dictionary of roots: the 28 letters, the roots that begin with the chosen one, and
// the places of the chosen root grouped by derived form. While a letter's roots or a
// root's places are read the page keeps showing the previous ones; the answer to the
// latest choice wins.
class DictionaryState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("provider/wordstudy/CorpusAnalysisModel.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QStringList letters READ letters CONSTANT)
    Q_PROPERTY(int letterIndex READ letterIndex NOTIFY letterChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY letterChanged)
    Q_PROPERTY(QStringList roots READ roots NOTIFY letterChanged)
    Q_PROPERTY(int rootIndex READ rootIndex NOTIFY rootChanged)
    // Empty when the letter has no roots.
    Q_PROPERTY(QString root READ root NOTIFY rootChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY loadingChanged)
    // Where the root's places go; the page hands in its own list (one is made otherwise).
    Q_PROPERTY(CorpusAnalysisModel *analysis READ analysis WRITE setAnalysis NOTIFY analysisChanged)

public:
    explicit DictionaryState(QObject *parent = nullptr);
    ~DictionaryState() override;

    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] static QStringList alphabet();
    [[nodiscard]] QStringList letters() const { return alphabet(); }
    [[nodiscard]] int letterIndex() const { return m_letterIndex; }
    [[nodiscard]] QString letter() const { return alphabet().value(m_letterIndex); }
    [[nodiscard]] QStringList roots() const { return m_roots; }
    [[nodiscard]] int rootIndex() const { return m_rootIndex; }
    [[nodiscard]] QString root() const { return m_roots.value(m_rootIndex); }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] CorpusAnalysisModel *analysis() const;
    void setAnalysis(CorpusAnalysisModel *analysis);

    // The letter at index (0..27): its roots, then the root at the current root index
    // when it has one there, else its first.
    Q_INVOKABLE void loadLetter(int index);
    // The root at index among the letter's roots.
    Q_INVOKABLE void loadRoot(int index);

    // The picker's grid for a window width: three columns for every 600 px begun, and the
    // gap between cells.
    [[nodiscard]] Q_INVOKABLE static int pickerColumns(qreal width);
    [[nodiscard]] Q_INVOKABLE static qreal pickerSpacing(qreal width);

Q_SIGNALS:
    void dataProviderChanged();
    void letterChanged();
    void rootChanged();
    void loadingChanged();
    void analysisChanged();

private:
    void setLoading(bool loading, const QString &error = {});

    QPointer<DataProvider> m_data;
    QPointer<CorpusAnalysisModel> m_analysis;
    int m_letterIndex = 0;
    QStringList m_roots;
    int m_rootIndex = 0;
    bool m_loading = false;
    QString m_error;
    LatestRequest m_letterRequest;
    LatestRequest m_rootRequest;
};
