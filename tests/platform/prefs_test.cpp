/*
 * Checks a key-value settings store in three settings: in memory, with a file behind it, and
 * through its static facade. The persistent tests share a fixture that attaches a recording fake.
 * Writes and deletions mark keys as changed, then save, autosave and close hand them to the fake,
 * which logs the call and answers with a flag the test controls. The log is compared with what the
 * store reports through dirty() and committed(). Autosave takes the time as an argument, so pacing
 * is tested without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"

using platform::Prefs;
using platform::PrefsStore;
using platform::PrefType;

TEST(PrefsStore, OneValueOfOneTypePerKey) {
    PrefsStore store;
    store.setInt("k", 5);
    EXPECT_EQ(store.getInt("k"), 5);
    EXPECT_EQ(store.getString("k", "dflt"), "dflt");
    store.setString("k", "Yes");
    EXPECT_EQ(store.typeOf("k"), PrefType::String);
    // The int 5 is gone once the string is written, so the reader's own default 7 comes back and
    // not the earlier value.
    EXPECT_EQ(store.getInt("k", 7), 7);
    EXPECT_EQ(store.getString("k"), "Yes");
}

TEST(PrefsStore, ReadAsAnotherTypeGivesTheReadersDefault) {
    PrefsStore store;
    store.setInt("i", 3);
    store.setFloat("f", 2.5f);
    store.setString("s", "7");
    EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("i", "d"), "d");
    EXPECT_EQ(store.getInt("f", -1), -1);
    EXPECT_EQ(store.getString("f", "d"), "d");
    EXPECT_EQ(store.getInt("s", -1), -1);  // no conversion of "7"
    EXPECT_EQ(store.getFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.findString("i"), std::nullopt);

    // A write of another type replaces the value and its type.
    store.setFloat("i", 0.5f);
    EXPECT_EQ(store.typeOf("i"), PrefType::Float);
    EXPECT_EQ(store.getInt("i", -1), -1);
    // The float written to "i" took the place of the int, so the count stays at three keys.
    EXPECT_EQ(store.size(), 3u);
}

TEST(PrefsStore, AbsentStringDiffersFromEmpty) {
    PrefsStore store;
    EXPECT_FALSE(store.hasKey("s"));
    EXPECT_EQ(store.findString("s"), std::nullopt);
    EXPECT_EQ(store.getString("s", "fallback"), "fallback");
    store.setString("s", "");
    EXPECT_TRUE(store.hasKey("s"));
    EXPECT_EQ(store.findString("s"), std::optional<std::string>(""));
    EXPECT_EQ(store.getString("s", "fallback"), "");
    store.deleteKey("s");
    EXPECT_EQ(store.findString("s"), std::nullopt);
}

namespace {
// Records what the store asks its file to write.
struct Commit {
    // Keys passed as changed, deletions included; commits[0] in the save test lists the deleted
    // "stored".
    std::vector<std::string> keys;
    bool clearedAll;
    // Size of the whole map handed over, not the number of changed keys.
    size_t values;
    bool durable = false;
};
// Holds references to the test's log and success flag, so both must outlive the store that owns
// this object. Flipping the flag in a test changes the answer of the next commit.
class RecordingPersistence : public platform::PrefsPersistence {
  public:
    RecordingPersistence(std::vector<Commit>& log, bool& succeed) : log_(log), succeed_(succeed) {}
    platform::PrefValueMap load() override { return {{"stored", platform::PrefValue{1}}}; }
    bool commit(const platform::PrefValueMap& values, const platform::PrefKeySet& changed,
                bool cleared) override {
        // The keys are sorted so that expected lists do not depend on the iteration order of the
        // set.
        Commit c{{changed.begin(), changed.end()}, cleared, values.size()};
        std::sort(c.keys.begin(), c.keys.end());
        // Logged before the result is returned, so a failed attempt counts as a commit in the log
        // too.
        log_.push_back(std::move(c));
        return succeed_;
    }
    bool commitDurably(const platform::PrefValueMap& values, const platform::PrefKeySet& changed,
                       bool cleared) override {
        const bool ok = commit(values, changed, cleared);
        // Relies on commit() having just pushed an entry even when it fails; otherwise back()
        // would mark an older one.
        log_.back().durable = true;
        return ok;
    }

  private:
    std::vector<Commit>& log_;
    bool& succeed_;
};

struct PersistentStore : ::testing::Test {
    void SetUp() override { store.attach(std::make_unique<RecordingPersistence>(commits, succeed)); }
    // Declared before the store, as is the flag below, so that both are destroyed after it: the
    // attached fake keeps references to them.
    std::vector<Commit> commits;
    bool succeed = true;
    PrefsStore store;
};
}  // namespace

TEST_F(PersistentStore, GettersNeverWrite) {
    EXPECT_EQ(store.getInt("stored"), 1);
    EXPECT_EQ(store.getInt("absent", 4), 4);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_EQ(store.findString("absent"), std::nullopt);
    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_EQ(store.typeOf("absent"), PrefType::None);
    store.deleteKey("absent");  // nothing to delete, nothing to write
    EXPECT_EQ(store.size(), 1u);
    EXPECT_FALSE(store.dirty());
    store.save();
    EXPECT_TRUE(commits.empty());
}

TEST_F(PersistentStore, SaveWritesOnlyChangedKeysOrEverythingAfterDeleteAll) {
    store.setInt("a", 1);
    // Two writes to one key are reported as one changed key.
    store.setInt("a", 2);
    store.setString("b", "x");
    store.deleteKey("stored");
    store.save();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].keys, (std::vector<std::string>{"a", "b", "stored"}));
    EXPECT_FALSE(commits[0].clearedAll);

    store.save();  // nothing new
    EXPECT_EQ(commits.size(), 1u);

    store.setInt("c", 1);
    // Drops "stored", "a", "b" and the fresh "c"; only "d" is written afterwards, hence one value
    // in the second commit.
    store.deleteAll();
    store.setInt("d", 1);
    store.save();
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_TRUE(commits[1].clearedAll);
    EXPECT_EQ(commits[1].values, 1u);
    EXPECT_FALSE(store.dirty());
}

TEST_F(PersistentStore, AutosaveAboutOnceASecondWhileDirtyAndRetriesAfterAFailure) {
    // A clean tick at 0.0 starts the pace: the change made after it is held at 0.5 and 0.99 and
    // goes out at 1.0.
    store.autosave(0.0);
    store.setInt("a", 1);
    store.autosave(0.5);
    store.autosave(0.99);
    EXPECT_TRUE(commits.empty());
    store.autosave(1.0);
    ASSERT_EQ(commits.size(), 1u);

    store.autosave(1.5);  // clean: nothing to do
    store.setInt("b", 1);
    store.autosave(1.9);
    EXPECT_EQ(commits.size(), 1u);
    store.autosave(2.0);
    EXPECT_EQ(commits.size(), 2u);

    succeed = false;
    store.setInt("c", 1);
    store.autosave(3.0);
    EXPECT_EQ(commits.size(), 3u);
    EXPECT_TRUE(store.dirty());
    // The failed attempt at 3.0 counts for the pace as well, so the retry waits until 4.0 and does
    // not run on each tick.
    store.autosave(3.5);
    EXPECT_EQ(commits.size(), 3u);
    succeed = true;
    store.autosave(4.0);
    ASSERT_EQ(commits.size(), 4u);
    // The failed commit left "c" marked as changed, while "a" and "b" from earlier commits are not
    // sent again.
    EXPECT_EQ(commits[3].keys, (std::vector<std::string>{"c"}));
    EXPECT_FALSE(store.dirty());

    // After a long clean spell the next write goes out at the next tick.
    store.setInt("d", 1);
    store.autosave(60.0);
    EXPECT_EQ(commits.size(), 5u);
}

TEST_F(PersistentStore, ExplicitSaveCountsForTheAutosavePace) {
    store.autosave(10.0);
    store.setInt("a", 1);
    store.save();
    store.setInt("b", 1);
    // Half a second after the tick at 10.0, and with a save in between, is too early for "b"; 11.0
    // is late enough.
    store.autosave(10.5);
    EXPECT_EQ(commits.size(), 1u);
    store.autosave(11.0);
    EXPECT_EQ(commits.size(), 2u);
}

TEST_F(PersistentStore, CloseSavesAndLeavesAnInMemoryStore) {
    store.setInt("a", 1);
    EXPECT_TRUE(store.close());
    EXPECT_EQ(commits.size(), 1u);
    EXPECT_FALSE(store.persistent());
    store.setInt("b", 2);
    // With the file detached the save reaches nothing, so the log stays at one entry while the
    // value remains readable.
    store.save();
    EXPECT_EQ(commits.size(), 1u);
    EXPECT_EQ(store.getInt("b"), 2);
}

TEST_F(PersistentStore, CloseSaysWhenWritesAreLeftUnsaved) {
    platform::LogCapture cap;
    succeed = false;
    store.setInt("a", 1);
    // A deletion counts as an unsaved change like a write does, which makes the two in the message
    // below.
    store.deleteKey("stored");
    EXPECT_FALSE(store.close());
    EXPECT_EQ(commits.size(), 1u);
    EXPECT_TRUE(cap.contains("Stored settings: closing with 2 changed settings not saved"));
    EXPECT_TRUE(store.close());  // nothing attached any more

    PrefsStore cleared;
    cleared.attach(std::make_unique<RecordingPersistence>(commits, succeed));
    // A pending delete-all has its own message, because a count of changed keys would not describe
    // it.
    cleared.deleteAll();
    EXPECT_FALSE(cleared.close());
    EXPECT_TRUE(cap.contains("Stored settings: closing with the deletion of every setting not saved"));
}

TEST_F(PersistentStore, SaveSaysWhetherEverythingIsCommittedAndHeldSavesWaitForOneCommit) {
    EXPECT_TRUE(store.save());  // nothing pending: all of it is in the file
    store.holdSaves();
    store.setInt("grant", 1);
    store.setString("record", "granted");
    // While saves are held, save() reports false and commits nothing, so the two related writes
    // cannot be split over two commits.
    EXPECT_FALSE(store.save());
    store.autosave(0.0);
    store.autosave(5.0);
    EXPECT_TRUE(commits.empty());
    EXPECT_FALSE(store.committed("record"));
    // A key without pending changes counts as committed even while others wait.
    EXPECT_TRUE(store.committed("stored"));
    store.releaseSaves();
    succeed = false;
    EXPECT_FALSE(store.saveDurably());
    EXPECT_FALSE(store.committed("record"));
    succeed = true;
    EXPECT_TRUE(store.saveDurably());
    EXPECT_TRUE(store.committed("record"));
    // The first entry is the failed durable attempt, the second its retry with both keys together.
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[1].keys, (std::vector<std::string>{"grant", "record"}));
    EXPECT_TRUE(commits[1].durable);
    PrefsStore memory;
    memory.setInt("grant", 1);
    EXPECT_FALSE(memory.save());  // never on a disk
    EXPECT_FALSE(memory.committed("grant"));
}

TEST(Prefs, FacadeFallsBackWhenTheCurrentStoreGoesAway) {
    {
        // The inner scope destroys the store while it is the current one; the facade must then use
        // another store by itself.
        PrefsStore gone;
        Prefs::use(&gone);
        Prefs::SetInt("k", 1);
    }
    // Under the address sanitizer a dangling current store fails here.
    Prefs::SetInt("k", 2);
    EXPECT_EQ(Prefs::GetInt("k"), 2);
    // Removes the key from the fallback store, which outlives this test, so that later tests do
    // not find it.
    Prefs::DeleteKey("k");
}
