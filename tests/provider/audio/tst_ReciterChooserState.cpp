#include "provider/audio/ReciterChooserState.h"
#include "support/PrintQString.h"
#include "support/WaitFor.h"

#include "ReciterServerFixture.h"

#include <QDir>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
const QString kMaxOne = u"Maximum 1 reciters can be selected simultaneously"_s;

QList<int> ids(const ReciterListModel &list)
{
    QList<int> out;
    for (const ReciterListModel::Row &row : list.rows())
        out.append(row.id);
    return out;
}

QStringList storedChoice(PreferenceStore &prefs)
{
    return prefs.getStringList(QLatin1String(ReciterCatalogue::kSelectionKey)).value_or(QStringList {u"unset"_s});
}

class ReciterChooserStateTest : public ReciterServerFixture
{
protected:
    // The chooser as the sheet makes it and opens it: loaded, its loading over.
    void open(bool online = true)
    {
        startEngine(online);
        chooser.setAudioProvider(&engine);
        chooser.setLocalization(&l10n);
        chooser.load();
        ASSERT_TRUE(waitFor([&] { return !chooser.loading(); }));
    }

    ReciterChooserState chooser;
    QSignalSpy notices {&chooser, &ReciterChooserState::notice};
};
} // namespace

// At most one reciter is chosen: checking a second only says so; unchecking the one warns
// (no save) until another is checked, and only save stores the choice.
TEST_F(ReciterChooserStateTest, OneReciterAtATimeAndOnlySaveStoresIt)
{
    open();
    ASSERT_EQ(ids(*chooser.available()), (QList<int> {1, 2})) << "the verse-by-verse demo reciter is not offered";
    EXPECT_EQ(ids(*chooser.current()), QList<int> {1}) << "reciter 1 when nothing was stored";
    EXPECT_TRUE(chooser.canSave());

    chooser.toggle(2);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first().toString(), kMaxOne);
    EXPECT_EQ(ids(*chooser.current()), QList<int> {1});
    EXPECT_EQ(catalogue->selectedQariIds(), QList<int> {1}) << "the choice is left as it was";

    chooser.toggle(1);
    EXPECT_TRUE(ids(*chooser.current()).isEmpty());
    EXPECT_FALSE(chooser.available()->rows().at(0).chosen);
    EXPECT_FALSE(chooser.canSave()) << "the warning shows and save is off";
    EXPECT_FALSE(chooser.save());
    EXPECT_EQ(storedChoice(prefs), QStringList {u"unset"_s});

    chooser.toggle(2);
    EXPECT_EQ(notices.size(), 1) << "nothing was chosen, so no notice";
    EXPECT_EQ(ids(*chooser.current()), QList<int> {2});
    EXPECT_TRUE(chooser.canSave());
    EXPECT_EQ(storedChoice(prefs), QStringList {u"unset"_s}) << "a check alone stores nothing";
    ASSERT_TRUE(chooser.save());
    EXPECT_EQ(storedChoice(prefs), QStringList {u"2"_s});

    // The close button of the chosen reciter removes it as unchecking does.
    chooser.remove(2);
    EXPECT_TRUE(ids(*chooser.current()).isEmpty());
    EXPECT_FALSE(chooser.canSave());
}

// A stored choice the catalogue no longer has is shown as no choice; checking a reciter
// then replaces it rather than counting it towards the one allowed.
TEST_F(ReciterChooserStateTest, AStoredReciterThatIsGoneIsReplacedByTheNextCheck)
{
    prefs.setStringList(QLatin1String(ReciterCatalogue::kSelectionKey), {u"77"_s});
    open();
    EXPECT_TRUE(ids(*chooser.current()).isEmpty());
    EXPECT_FALSE(chooser.canSave());

    chooser.toggle(1);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(catalogue->selectedQariIds(), QList<int> {1});
    ASSERT_TRUE(chooser.save());
    EXPECT_EQ(storedChoice(prefs), QStringList {u"1"_s});
}

// A reciter is named by the localised text of its timing database's name when the
// interface language has one, else by its catalogue name; its tags come with it.
TEST_F(ReciterChooserStateTest, NamesComeFromTheLocalisationElseTheCatalogue)
{
    QTemporaryDir texts;
    QFile arb(QDir(texts.path()).filePath(u"en.arb"_s));
    ASSERT_TRUE(arb.open(QIODevice::WriteOnly));
    arb.write(R"json({"demo_timing_partial": "Partial timing signal (localised)"})json");
    arb.close();
    Localization local(texts.path(), &prefs);
    local.start(u"en_US"_s);

    open();
    chooser.setLocalization(&local);
    struct Case {
        int id;
        QString name;
        QStringList tags;
    };
    const Case cases[] = {
        {1, u"Demo Timing Signal"_s, {u"MURATTAL"_s, u"WBW"_s}},
        {2, u"Partial timing signal (localised)"_s, {u"MURATTAL"_s}},
    };
    const QList<ReciterListModel::Row> &rows = chooser.available()->rows();
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).id, cases[i].id);
        EXPECT_EQ(rows.at(i).name, cases[i].name);
        EXPECT_EQ(rows.at(i).tags, cases[i].tags);
        const QModelIndex index = chooser.available()->index(int(i));
        EXPECT_EQ(index.data(ReciterListModel::NameRole).toString(), cases[i].name) << "what the view reads";
    }
    EXPECT_EQ(chooser.current()->rows().at(0).name, cases[0].name) << "the chosen list names it alike";
}

// A refresh without a connection leaves the list as it was and says it could not refresh.
TEST_F(ReciterChooserStateTest, AnOfflineRefreshKeepsTheList)
{
    open();
    const QList<ReciterListModel::Row> before = chooser.available()->rows();
    ASSERT_FALSE(before.isEmpty());
    server.stop();

    chooser.refresh();
    EXPECT_TRUE(chooser.refreshing());
    ASSERT_TRUE(waitFor([&] { return !chooser.refreshing(); }));
    EXPECT_EQ(chooser.available()->rows(), before);
    EXPECT_EQ(ids(*chooser.current()), QList<int> {1});
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(chooser.errorText().isEmpty()) << "the list is still there to choose from";
}

// With neither a stored catalogue nor a server the first load still ends: an empty list
// and a reason, never an endless spinner.
TEST_F(ReciterChooserStateTest, AFailedFirstLoadEndsLoadingWithAReason)
{
    open(false);
    EXPECT_FALSE(chooser.loading());
    EXPECT_EQ(chooser.available()->count(), 0);
    EXPECT_FALSE(chooser.canSave());
    EXPECT_FALSE(chooser.errorText().isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first().toString(), chooser.errorText());
}
