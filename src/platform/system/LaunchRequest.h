#pragma once

#include <QJsonObject>
#include <QString>

// What one start of the app asks it to open: the verse list of a sura at a verse (with a
// text marked in every verse), or the mushaf page view at a page, and whether tajweed
// colours start on. The first start on a profile opens it itself; a later start on the
// same profile sends it to the running app as JSON.
class LaunchRequest
{
public:
    LaunchRequest() = default;
    // sura 1..114, else none; ayah 1..the sura's verse count, else its first verse; page
    // 1 or more, else none (the page view clamps a page past the script's last).
    LaunchRequest(int sura, int ayah, int page, const QString &searchText, bool tajweed);

    [[nodiscard]] int sura() const { return m_sura; }
    [[nodiscard]] int ayah() const { return m_ayah; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] bool tajweed() const { return m_tajweed; }
    [[nodiscard]] bool opensSura() const { return m_sura > 0; }
    [[nodiscard]] bool opensPage() const { return m_page > 0; }

    [[nodiscard]] QJsonObject toJson() const;
    // Missing or unusable fields fall back as in the constructor: a message from another
    // process never points past the text.
    [[nodiscard]] static LaunchRequest fromJson(const QJsonObject &json);

    bool operator==(const LaunchRequest &other) const = default;

private:
    int m_sura = 0;
    int m_ayah = 1;
    int m_page = 0;
    QString m_searchText;
    bool m_tajweed = false;
};
