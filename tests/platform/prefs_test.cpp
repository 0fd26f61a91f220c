#include <gtest/gtest.h>

#include "platform/prefs.h"

using platform::PrefsStore;
using platform::PrefType;

TEST(PrefsStore, OneValueOfOneTypePerKey) {
    PrefsStore store;
    store.setInt("k", 5);
    EXPECT_EQ(store.getInt("k"), 5);
    EXPECT_EQ(store.getString("k", "dflt"), "dflt");
    store.setString("k", "Yes");
    EXPECT_EQ(store.typeOf("k"), PrefType::String);
    EXPECT_EQ(store.getInt("k", 7), 7);
    EXPECT_EQ(store.getString("k"), "Yes");
}
