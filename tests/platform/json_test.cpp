/*
 * Checks the JSON helpers: parse gives an empty optional for text that is not one whole document,
 * and the getters return a field's value or the caller's fallback. A getter also takes an optional
 * flag, raised when a field is present with the wrong type and left alone when it is missing. A
 * good read does not lower the flag, so one can serve a whole record.
 */
#include <gtest/gtest.h>

#include "platform/json.h"

namespace json = platform::json;

TEST(Json, TextThatIsNotOneDocumentIsNoRecord) {
    // Covers empty and cut-off text, a second document or stray letter after the first, single
    // quotes, a trailing comma, and the byte 0xff, which is not valid UTF-8.
    for (const char* text :
         {"", " ", "{", "{\"a\":1} {", "{\"a\":1}x", "nul", "{'a':1}", "\"\xff\"", "[1,]"}) {
        EXPECT_EQ(json::parse(text), std::nullopt) << text;
    }
    const auto doc = json::parse(" {\"a\": [1, 2]} \n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(json::getIntArray(*doc, "a"), (std::vector<int>{1, 2}));
}

TEST(Json, FieldReadersFallBackAndFlagWrongTypes) {
    const auto doc = json::parse(R"({"i": 5, "neg": -3, "big": 3000000000, "f": 1.5, "whole": 2.0, "b": true,
        "s": "x", "arr": [1, -2, 3], "mixed": [1, "2"], "huge": 1e300, "n": null})");
    ASSERT_TRUE(doc);
    struct Case {
        const char* what;
        // Called twice per case, with and without a flag, so it must not change anything.
        std::function<bool(bool*)> read;  // true when the value is the expected one
        bool wrongType;
    };
    // The int reader goes by the stored type as well as the value: 2.0 is refused although it is
    // whole, and 3000000000 because it exceeds 2147483647. The float reader takes the integer 5
    // but not 1e300, far beyond the largest float of about 3.4e38. A null field counts as present
    // with the wrong type. One bad element rejects a whole array, so the fallback {7} comes back
    // instead of {1}.
    const Case cases[] = {
        {"int", [&](bool* w) { return json::getInt(*doc, "i", 0, w) == 5; }, false},
        {"negative int", [&](bool* w) { return json::getInt(*doc, "neg", 0, w) == -3; }, false},
        {"missing int", [&](bool* w) { return json::getInt(*doc, "none", 9, w) == 9; }, false},
        {"int beyond range", [&](bool* w) { return json::getInt(*doc, "big", 9, w) == 9; }, true},
        {"int from fraction", [&](bool* w) { return json::getInt(*doc, "f", 9, w) == 9; }, true},
        {"int from 2.0", [&](bool* w) { return json::getInt(*doc, "whole", 9, w) == 9; }, true},
        {"int from text", [&](bool* w) { return json::getInt(*doc, "s", 9, w) == 9; }, true},
        {"int from null", [&](bool* w) { return json::getInt(*doc, "n", 9, w) == 9; }, true},
        {"float", [&](bool* w) { return json::getFloat(*doc, "f", 0, w) == 1.5f; }, false},
        {"float from int", [&](bool* w) { return json::getFloat(*doc, "i", 0, w) == 5.0f; }, false},
        {"float beyond range", [&](bool* w) { return json::getFloat(*doc, "huge", 4, w) == 4.0f; }, true},
        {"float from bool", [&](bool* w) { return json::getFloat(*doc, "b", 4, w) == 4.0f; }, true},
        {"bool", [&](bool* w) { return json::getBool(*doc, "b", false, w); }, false},
        {"bool from int", [&](bool* w) { return !json::getBool(*doc, "i", false, w); }, true},
        {"string", [&](bool* w) { return json::getString(*doc, "s", "d", w) == "x"; }, false},
        {"string from int", [&](bool* w) { return json::getString(*doc, "i", "d", w) == "d"; }, true},
        {"int array",
         [&](bool* w) {
             return json::getIntArray(*doc, "arr", {}, w) == std::vector<int>{1, -2, 3};
         },
         false},
        {"mixed array",
         [&](bool* w) { return json::getIntArray(*doc, "mixed", {7}, w) == std::vector<int>{7}; }, true},
        {"array from int",
         [&](bool* w) { return json::getIntArray(*doc, "i", {7}, w) == std::vector<int>{7}; }, true},
    };
    for (const auto& c : cases) {
        bool wrong = false;
        EXPECT_TRUE(c.read(&wrong)) << c.what;
        EXPECT_EQ(wrong, c.wrongType) << c.what;
        EXPECT_TRUE(c.read(nullptr)) << c.what;  // no flag to raise is fine
    }
}

TEST(Json, TheFlagCollectsAWholeRecordAndNonObjectsHaveNoFields) {
    const auto doc = json::parse(R"({"a": "x", "b": 2})");
    bool wrong = false;
    json::getInt(*doc, "a", 0, &wrong);
    EXPECT_EQ(json::getInt(*doc, "b", 0, &wrong), 2);
    EXPECT_TRUE(wrong);

    // These parse as documents but are no objects, so a lookup counts as a missing field:
    // fallback, no flag.
    for (const char* text : {"[1, 2]", "3", "\"text\"", "null"}) {
        const auto other = json::parse(text);
        ASSERT_TRUE(other) << text;
        bool flag = false;
        EXPECT_EQ(json::getInt(*other, "a", 4, &flag), 4);
        EXPECT_EQ(json::getString(*other, "a", "d", &flag), "d");
        EXPECT_FALSE(flag) << text;
    }
}

TEST(Json, DumpNeverThrowsOnBadText) {
    json::Json record = {{"name", std::string("bad \xff byte")}, {"n", 1}};
    std::string text;
    ASSERT_NO_THROW(text = json::dump(record));
    const auto back = json::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(json::getInt(*back, "n", 0), 1);
    // The bad byte is replaced by U+FFFD, which is ef bf bd in UTF-8, and the rest of the text
    // survives.
    EXPECT_EQ(json::getString(*back, "name", ""), "bad \xef\xbf\xbd byte");
}
