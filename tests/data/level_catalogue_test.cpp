/*
 * Runs PopUpLevelDetailsSetter over the level designs and compares what it leaves in GameConstants
 * with a table written out as text. The text is parsed into Expected rows, designs 201 to 300 are
 * derived from those, and the threshold rule is repeated here, so the expected side does not lean
 * on the code under test. Level number and frontier have to be set before the setter runs: a level
 * equal to the frontier gets its design's coins, another level the replay coins, except for type
 * 44. Values that a design does not set carry over from the call before.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace gc = GameConstants;
using platform::LogCapture;
using platform::Prefs;
using platform::PrefsStore;
using platform::ScopedPrefs;

namespace {

// Designs 0 to 200 and 301 to 308 as the designers wrote them down: design | type | targets | coins | time.
// One coin number c means c, c + 10, c + 20; "prize" is a tournament's first coin entry only.
constexpr const char* kDesignRows = R"(
| 0 | 44 | 20/125/200 | 200/250/300 |  |
| 1 | 1 | 7/14/20 | 30 |  |
| 2 | 2 | 10/15/20 | 50 |  |
| 3 | 50 | 10/15/20 | 80 |  |
| 4 | 23 | 10/15/20 | 260 |  |
| 5 | 27 | 10/15/20 | 140 |  |
| 6 | 17 | 10/15/20 | 170 |  |
| 7 | 51 | 10/15/20 | 100/160/220 |  |
| 8 | 19 | 10/15/20 | 230 |  |
| 9 | 48 | 10/15/20 | 110 |  |
| 10 | 23 | 10/15/20 | 290 | 60 |
| 11 | 24 | 10/15/20 | 320 |  |
| 12 | 39 | 10/15/20 | 320 |  |
| 13 | 63 | 10/15/20 | 350 | 60 |
| 14 | 6 | 10/15/20 | 380 | 90 |
| 15 | 46 | 10/15/20 | 410 | 60 |
| 16 | 29 | 10/15/20 | 440 |  |
| 17 | 65 | 10/15/20 | 470 |  |
| 18 | 51 | 10/15/20 | 500 | 60 |
| 19 | 55 | 10/15/20 | 530 |  |
| 20 | 19 | 10/15/20 | 560 |  |
| 21 | 59 | 10/15/20 | 590 | 60 |
| 22 | 68 | 10/15/20 | 620 | 37 |
| 23 | 51 | 10/15/20 | 650 |  |
| 24 | 52 | 10/15/20 | 710 | 40 |
| 25 | 64 | 10/15/20 | 680 |  |
| 26 | 9 | 50/100/150 | 710 | 40 |
| 27 | 15 | 15/20/40 | 740 | 90 |
| 28 | 18 | 150/250/400 | 770 |  |
| 29 | 26 | 10/15/20 | 800 |  |
| 30 | 7 | 10/15/20 | 830 |  |
| 31 | 11 | 100/200/300 | 860 |  |
| 32 | 30 | 10/15/20 | 890 |  |
| 33 | 13 | 40/80/120 | 920 | 25 |
| 34 | 37 | 20/40/60 | 950 | 60 |
| 35 | 46 | 30/60/90 | 980 | 60 |
| 36 | 10 |  | 1500 prize |  |
| 37 | 35 | 30/60/100 | 1010 |  |
| 38 | 27 | 100/200/300 | 1040 |  |
| 39 | 33 | 10/15/20 | 1070 |  |
| 40 | 20 | 35/70/100 | 1100 |  |
| 41 | 21 | 40/80/120 | 1130 |  |
| 42 | 60 | 15/30/40 | 1160 |  |
| 43 | 15 | 100/150/200 | 1190 |  |
| 44 | 7 | 100/200/300 | 1220 |  |
| 45 | 36 | 40/80/120 | 1250 |  |
| 46 | 34 | 40/80/120 | 1280 |  |
| 47 | 12 | 125/175/200 | 1310 |  |
| 48 | 10 |  | 2000 prize |  |
| 49 | 5 | 50/100/150 | 1370 |  |
| 50 | 38 | 50/100/150 | 1400 |  |
| 51 | 16 | 150/200/350 | 1430 |  |
| 52 | 3 | 300/450/600 | 1460 |  |
| 53 | 61 | 100/140/180 | 1490 |  |
| 54 | 1 | 125/225/350 | 1520 |  |
| 55 | 22 | 120/250/350 | 1550 |  |
| 56 | 38 | 250/350/450 | 1580 |  |
| 57 | 21 | 150/250/400 | 1610 |  |
| 58 | 39 | 300/450/500 | 1640/1650/1670 |  |
| 59 | 31 | 200/280/380 | 1680 |  |
| 60 | 10 |  | 2500 prize |  |
| 61 | 16 | 200/400/600 | 1740 |  |
| 62 | 24 | 150/250/350 | 1770 |  |
| 63 | 1 | 200/300/400 | 1800 |  |
| 64 | 29 | 150/225/300 | 1830 |  |
| 65 | 41 | 150/250/350 | 1860 |  |
| 66 | 42 | 175/225/300 | 1890 |  |
| 67 | 25 | 100/150/250 | 1920 |  |
| 68 | 47 | 150/250/350 | 1950 | 60 |
| 69 | 8 | 100/150/225 | 1980 |  |
| 70 | 10 |  | 3000 prize |  |
| 71 | 7 | 100/150/300 | 2010 | 60 |
| 72 | 6 | 400/500/700 | 2040 | 90 |
| 73 | 46 | 125/175/225 | 2070 | 60 |
| 74 | 31 | 100/200/300 | 2100 |  |
| 75 | 4 | 125/250/400 | 2130 |  |
| 76 | 40 | 100/150/250 | 2160 | 60 |
| 77 | 32 | 50/100/125 | 2190 |  |
| 78 | 9 | 350/600/825 | 2220 |  |
| 79 | 19 | 400/600/900 | 2250 | 90 |
| 80 | 35 | 275/375/475 | 2280 | 37 |
| 81 | 28 | 200/250/300 | 2310 |  |
| 82 | 10 |  | 3500 prize |  |
| 83 | 36 | 275/350/400 | 2340 |  |
| 84 | 23 | 200/275/350 | 2370 | 40 |
| 85 | 31 | 150/250/350 | 2400 | 90 |
| 86 | 18 | 450/700/1000 | 2430 |  |
| 87 | 33 | 125/175/200 | 2460 |  |
| 88 | 16 | 225/275/325 | 2490 |  |
| 89 | 12 | 150/250/325 | 2520 |  |
| 90 | 34 | 250/325/400 | 2550 |  |
| 91 | 13 | 150/200/300 | 2580 | 25 |
| 92 | 37 | 225/300/375 | 2610 | 60 |
| 93 | 14 | 225/275/325 | 2640 | 60 |
| 94 | 10 |  | 4000 prize |  |
| 95 | 38 | 225/275/325 | 2670 |  |
| 96 | 27 | 225/275/325 | 2700 |  |
| 97 | 15 | 225/275/325 | 2730 |  |
| 98 | 21 | 225/275/325 | 2760 |  |
| 99 | 20 | 225/275/325 | 2790 |  |
| 100 | 18 | 500/700/1050 | 2820 |  |
| 101 | 39 | 75/150/225 | 2850 |  |
| 102 | 24 | 100/150/200 | 2880 |  |
| 103 | 1 | 125/225/325 | 2910 |  |
| 104 | 29 | 100/150/300 | 2940 |  |
| 105 | 41 | 150/250/350 | 2970 |  |
| 106 | 42 | 175/225/300 | 3000 |  |
| 107 | 25 | 100/150/250 | 3030 |  |
| 108 | 45 | 100/150/250 | 3060 | 60 |
| 109 | 8 | 100/150/225 | 3090 |  |
| 110 | 10 |  | 4500 prize |  |
| 111 | 7 | 100/150/300 | 3120 | 60 |
| 112 | 6 | 250/400/550 | 3150 | 90 |
| 113 | 46 | 125/175/225 | 3180 | 60 |
| 114 | 30 | 100/200/300 | 3210 |  |
| 115 | 4 | 125/250/400 | 3240 |  |
| 116 | 40 | 100/150/250 | 3270 | 60 |
| 117 | 32 | 50/100/125 | 3300 |  |
| 118 | 9 | 150/250/450 | 3330 |  |
| 119 | 19 | 200/300/450 | 3360 | 60 |
| 120 | 35 | 275/375/475 | 3370 | 37 |
| 121 | 28 | 200/250/300 | 3400 |  |
| 122 | 10 |  | 5000 prize |  |
| 123 | 36 | 275/350/400 | 3430 |  |
| 124 | 23 | 200/275/350 | 3460 | 40 |
| 125 | 31 | 150/250/350 | 3490 | 90 |
| 126 | 18 | 250/700/1000 | 3520 |  |
| 127 | 33 | 125/175/300 | 3550 |  |
| 128 | 47 | 225/275/325 | 3580 |  |
| 129 | 11 | 200/350/600 | 3610 |  |
| 130 | 34 | 250/325/400 | 3640 |  |
| 131 | 13 | 150/200/300 | 3670 | 25 |
| 132 | 37 | 225/300/375 | 3700 | 60 |
| 133 | 14 | 225/275/325 | 3730 | 60 |
| 134 | 38 | 225/275/400 | 3760 |  |
| 135 | 10 |  | 5500 prize |  |
| 136 | 27 | 200/275/450 | 3790 |  |
| 137 | 15 | 150/250/400 | 3820 |  |
| 138 | 20 | 200/250/350 | 3850 |  |
| 139 | 21 | 225/275/325 | 3880 |  |
| 140 | 18 | 225/350/600 | 3910 |  |
| 141 | 19 | 225/275/450 | 3940 |  |
| 142 | 7 | 400/550/700 | 3970 |  |
| 143 | 8 | 300/450/700 | 4000 |  |
| 144 | 9 | 250/400/600 | 4030 |  |
| 145 | 12 | 125/175/200 | 4060 |  |
| 146 | 10 |  | 6000 prize |  |
| 147 | 5 | 125/200/350 | 4090 |  |
| 148 | 15 | 150/250/400 | 4120 |  |
| 149 | 16 | 150/200/350 | 4150 |  |
| 150 | 3 | 300/450/700 | 4180 |  |
| 151 | 19 | 250/350/450 | 4210 |  |
| 152 | 1 | 125/225/350 | 4240 |  |
| 153 | 22 | 200/310/450 | 4270 |  |
| 154 | 38 | 250/350/450 | 4300 |  |
| 155 | 21 | 150/250/400 | 4330 |  |
| 156 | 39 | 300/450/500 | 4360 |  |
| 157 | 31 | 200/280/380 | 4390 |  |
| 158 | 16 | 200/400/600 | 4420 |  |
| 159 | 10 |  | 6500 prize |  |
| 160 | 24 | 150/250/350 | 4450 |  |
| 161 | 1 | 200/300/400 | 4480 |  |
| 162 | 29 | 150/225/300 | 4510 |  |
| 163 | 41 | 150/250/350 | 4540 |  |
| 164 | 42 | 175/225/300 | 4570 |  |
| 165 | 25 | 100/150/250 | 4600 |  |
| 166 | 47 | 150/250/350 | 4630 | 60 |
| 167 | 8 | 100/150/225 | 4660 |  |
| 168 | 10 |  | 7000 prize |  |
| 169 | 7 | 100/150/300 | 4690 | 60 |
| 170 | 6 | 400/500/700 | 4720 | 90 |
| 171 | 46 | 125/175/225 | 4750 | 60 |
| 172 | 30 | 100/200/300 | 4780 |  |
| 173 | 4 | 125/250/400 | 4810 |  |
| 174 | 40 | 100/150/250 | 4840 | 60 |
| 175 | 32 | 50/100/125 | 4870 |  |
| 176 | 9 | 350/600/825 | 4900 |  |
| 177 | 19 | 400/600/900 | 4930 | 90 |
| 178 | 35 | 275/375/475 | 4960 | 37 |
| 179 | 28 | 200/250/300 | 4990 |  |
| 180 | 10 |  | 7500 prize |  |
| 181 | 36 | 275/350/400 | 5020 |  |
| 182 | 23 | 200/275/350 | 5050 | 40 |
| 183 | 31 | 150/250/350 | 5080 | 90 |
| 184 | 18 | 450/700/1000 | 5110 |  |
| 185 | 33 | 125/175/200 | 5140 |  |
| 186 | 16 | 225/275/325 | 5170 |  |
| 187 | 12 | 150/250/325 | 5200 |  |
| 188 | 34 | 250/325/400 | 5230 |  |
| 189 | 13 | 150/200/300 | 5260 | 25 |
| 190 | 37 | 225/300/375 | 5290 | 60 |
| 191 | 14 | 225/275/325 | 5320 | 60 |
| 192 | 10 |  | 8000 prize |  |
| 193 | 38 | 225/275/325 | 5350 |  |
| 194 | 27 | 225/275/325 | 5380 |  |
| 195 | 15 | 225/275/325 | 5410 |  |
| 196 | 21 | 225/275/325 | 5440 |  |
| 197 | 20 | 225/275/325 | 5470 |  |
| 198 | 18 | 500/700/1050 | 5500 |  |
| 199 | 39 | 75/150/225 | 5530 |  |
| 200 | 24 | 100/150/200 | 5560 |  |
| 301 | 50 | 100/150/250 | 150/300/350 |  |
| 302 | 51 | 150/250/350 | 100/250/350 |  |
| 303 | 52 | 150/250/350 | 100/250/350 |  |
| 304 | 52 | 200/250/350 | 150/250/350 |  |
| 305 | 54 | 150/200/400 | 150/250/400 |  |
| 306 | 55 | 250/350/500 | 150/200/300 |  |
| 307 | 56 | 150/250/550 | 150/200/300 |  |
| 308 | 57 | 200/350/600 | 150/250/400 |  |
)";

// Holds the raw design, before any cap or replay rule. For a tournament the targets stay zero and
// must not be compared with the stored scores, which are expected to keep their earlier values.
struct Expected {
    int type = 0;
    bool tournament = false;
    std::array<int, 3> targets{};
    std::array<int, 3> coins{};
    float time = 0.0f;  // 0 = untimed
};

// Without the npos check, substr on a cell of nothing but spaces, such as a blank time, would
// throw std::out_of_range.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// An empty cell gives an empty vector, so a caller must know that the cell is filled before it
// indexes the result. Tournament rows, whose targets are blank, take the branch that does not call
// this.
std::vector<int> numbers(const std::string& cell) {
    std::vector<int> out;
    std::stringstream ss(cell);
    std::string part;
    while (std::getline(ss, part, '/'))
        out.push_back(std::stoi(part));
    return out;
}

std::map<int, Expected> writtenRows() {
    std::map<int, Expected> rows;
    std::stringstream text(kDesignRows);
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream ls(line);
        std::string cell;
        std::getline(ls, cell, '|');  // before the first bar
        // Leaves five cells per row: design, type, targets, coins, time. A blank time still counts
        // as a cell because a bar follows it, so cells[4] exists in untimed rows too.
        while (std::getline(ls, cell, '|'))
            cells.push_back(trim(cell));
        Expected e;
        int design = std::stoi(cells[0]);
        e.type = std::stoi(cells[1]);
        std::string coins = cells[3];
        if (coins.ends_with(" prize")) {
            e.tournament = true;
            // stoi stops at the first character that is not part of the number, so "1500 prize"
            // gives 1500.
            e.coins = {std::stoi(coins), 0, 0};
        } else {
            auto t = numbers(cells[2]);
            e.targets = {t[0], t[1], t[2]};
            auto c = numbers(coins);
            e.coins = c.size() == 1 ? std::array<int, 3>{c[0], c[0] + 10, c[0] + 20}
                                    : std::array<int, 3>{c[0], c[1], c[2]};
        }
        if (!cells[4].empty()) e.time = static_cast<float>(std::stoi(cells[4]));
        rows[design] = e;
    }
    return rows;
}

// Designs 201 to 300 repeat 101 to 200 with higher coins, apart from a few.
std::map<int, Expected> allDesigns() {
    // Has to come first, because the loop below copies from designs 101 to 200.
    std::map<int, Expected> all = writtenRows();
    const std::map<int, int> prizes = {{210, 8500},  {222, 9000},  {234, 9500},  {246, 10000},
                                       {258, 10500}, {268, 11000}, {280, 11500}, {292, 12000}};
    for (int d = 201; d <= 300; ++d) {
        if (auto p = prizes.find(d); p != prizes.end()) {
            all[d] = Expected{10, true, {}, {p->second, 0, 0}, 0.0f};
            continue;
        }
        // The tournaments at 135 and 159 come one place earlier in the second round, at 234 and
        // 258. So 235 cannot copy 135 and takes 134, the ordinary design that 234 passed over; 259
        // takes 158 in the same way.
        int from = d == 235 ? 134 : d == 259 ? 158 : d - 100;
        Expected e = all.at(from);
        // Coins rise by 2740 up to design 219 and by 2760 from 220 on: 219 gets 3360 + 2740 =
        // 6100, and 220 gets 3370 + 2760 = 6130. The fixed 6520 and 7180 agree with that rule,
        // being 3760 + 2760 and 4420 + 2760.
        int first = d == 235 ? 6520 : d == 259 ? 7180 : e.coins[0] + (d <= 219 ? 2740 : 2760);
        e.coins = {first, first + 10, first + 20};
        // The second and third coin of this design stand the other way round from the usual rise
        // of 10, and the order counts in the comparison.
        if (d == 221) e.coins = {6160, 6180, 6170};
        all[d] = e;
    }
    return all;
}

// How the stored thresholds come out of the raw ones.
std::array<int, 3> capped(std::array<int, 3> t) {
    // Design 307 with 150/250/550 shows each step: 150 is cut to 50 and 550 to 100, and 250 * 100
    // / 550 = 45.45 rounds to 45, which is below the first threshold and so becomes 50.
    int s1 = std::min(t[0], 50);
    int s3 = std::min(t[2], 100);
    int t2 = t[1];
    if (t[2] > 100) {
        float product = (100.0f / static_cast<float>(t[2])) * static_cast<float>(t[1]);
        // nearbyint takes a half to the even number in the default rounding mode: the 62.5 of
        // 20/125/200 becomes 62, where std::round would give 63.
        t2 = static_cast<int>(std::nearbyint(product));
    }
    int s2 = t2 < s1 ? s1 : std::min(t2, s3);
    return {s1, s2, s3};
}

struct Catalogue : public GameTest {
    // Plays `level` with the frontier at `frontier`, through a fresh setter unless one is given.
    void play(int level, int frontier, PopUpLevelDetailsSetter* reused = nullptr) {
        // The setter reads both values when it runs, so they are set first. A fresh setter has no
        // coins from an earlier level; pass one in to see what carries over.
        gc::SetLevelNumber(level);
        GenericVariables::setTotalLevelsPassed(frontier);
        PopUpLevelDetailsSetter fresh;
        (reused ? *reused : fresh).LevelDetailsSetter();
    }
};

}  // namespace

TEST_F(Catalogue, EveryDesignAtTheFrontierAndReplayed) {
    const std::map<int, Expected> designs = allDesigns();
    ASSERT_EQ(designs.size(), 309u);
    // Makes level d play design d. With the built-in ladder design 44 would not be reached, and
    // six levels would play an earlier design than their own.
    for (int d = 0; d < 309; ++d)
        gc::LevelSequence()[d] = d;  // every design at its own ladder level

    // Small enough to pass the score caps unchanged and unlike the thresholds of any design, so
    // finding them afterwards proves that a tournament wrote no scores.
    const std::array<int, 3> untouchedTargets{1, 2, 3};
    for (const auto& [d, e] : designs) {
        for (bool replay : {false, true}) {
            SCOPED_TRACE("design " + std::to_string(d) + (replay ? " replayed" : " at the frontier"));
            gc::SetTargetScores(untouchedTargets);
            // No design has a negative time or type, so these marks show whether the setter wrote
            // the field. They are renewed each round, because an earlier design's time would
            // otherwise remain.
            gc::timer() = -1.0f;
            gc::Mode() = -1;
            PopUpLevelDetailsSetter setter;
            gc::SetLevelNumber(d);
            GenericVariables::setTotalLevelsPassed(replay ? d + 1 : d);
            setter.LevelDetailsSetter();

            EXPECT_EQ(gc::Mode(), e.type);
            EXPECT_EQ(gc::GetTargetScores(), e.tournament ? untouchedTargets : capped(e.targets));
            // A replay pays a flat 10/15/20, tournaments included; type 44 keeps its own coins.
            std::array<int, 3> coins = replay && e.type != 44 ? std::array<int, 3>{10, 15, 20} : e.coins;
            EXPECT_EQ(gc::GetTargetStars(), coins);
            EXPECT_EQ(gc::timer(), e.time > 0 ? e.time : -1.0f);
            EXPECT_EQ(setter.timerbool, e.time > 0);
        }
    }
}

TEST_F(Catalogue, BuiltInLadderCases) {
    struct Case {
        int level, frontier, type;
        std::array<int, 3> targets, coins;
        float time;  // -1: left as it was
    };
    // The type can depend on the level as well as on the design: design 4 has type 23 at level 4
    // and type 3 at level 10, while targets and coins stay those of design 4. Level 306 lies above
    // its frontier and still gets the replay coins, so the rule asks whether the two are equal,
    // not whether the level is lower.
    const std::vector<Case> cases = {
        {1, 1, 1, {7, 14, 20}, {30, 40, 50}, -1},
        {1, 5, 1, {7, 14, 20}, {10, 15, 20}, -1},  // replayed below the frontier
        {4, 4, 23, {10, 15, 20}, {260, 270, 280}, -1},
        {10, 10, 3, {10, 15, 20}, {260, 270, 280}, -1},   // design 4 again, another type
        {23, 23, 54, {10, 15, 20}, {410, 420, 430}, 60},  // design 15 with its level-23 type
        {306, 300, 55, {50, 70, 100}, {10, 15, 20}, -1},  // practice never sits at the frontier
        {0, 7, 44, {20, 62, 100}, {200, 250, 300}, -1},   // the bonus level keeps its coins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Level 23 sets 60 s; without the reset the untimed rows after it would find that value
        // instead of -1.
        gc::timer() = -1.0f;
        play(c.level, c.frontier);
        EXPECT_EQ(gc::Mode(), c.type);
        EXPECT_EQ(gc::GetTargetScores(), c.targets);
        EXPECT_EQ(gc::GetTargetStars(), c.coins);
        EXPECT_EQ(gc::timer(), c.time);
    }
}

TEST_F(Catalogue, TournamentSetsOnlyThePrize) {
    PopUpLevelDetailsSetter reused;
    play(1, 1, &reused);
    play(36, 36, &reused);
    EXPECT_EQ(gc::Mode(), 10);
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{1500, 40, 50}));  // the rest from the last call
    EXPECT_EQ(gc::GetTargetScores(), (std::array<int, 3>{7, 14, 20}));    // the previous level's

    // With a fresh setter the two coins that a tournament does not set are 0, where the reused one
    // still had 40 and 50 from level 1.
    play(36, 36);
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{1500, 0, 0}));
    play(36, 40);
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{10, 15, 20}));
}

TEST_F(Catalogue, AnUntimedDesignLeavesTheLastTime) {
    play(15, 15);  // design 10: 60 s
    EXPECT_EQ(gc::timer(), 60.0f);
    // Level 16 has no time of its own, so the 60 s stay. The timer alone does not tell whether the
    // current level is timed; timerbool does.
    play(16, 16);
    EXPECT_EQ(gc::timer(), 60.0f);
}

// LevelTypeName chooses by Mode and also writes LevelName when the type has a caption. For a type
// without one it returns what LevelName already holds, so the same type 44 gives "LEVEL" first and
// "BULLSEYE" later.
TEST_F(Catalogue, LevelTypeNameKeepsTheLastCaptionForTypesWithoutOne) {
    PopUpLevelDetailsSetter setter;
    setter.LevelName = "LEVEL";
    gc::Mode() = 44;
    EXPECT_EQ(setter.LevelTypeName(), "LEVEL");
    gc::Mode() = 13;
    EXPECT_EQ(setter.LevelTypeName(), "BULLSEYE");
    EXPECT_EQ(setter.LevelName, "BULLSEYE");
    gc::Mode() = 44;
    EXPECT_EQ(setter.LevelTypeName(), "BULLSEYE");
}

TEST_F(Catalogue, LevelNumberOutsideTheSequenceAppliesNothing) {
    play(15, 20);  // something to keep: type 23, 60 s, replay coins
    for (int level : {-1, 309, 100000}) {
        SCOPED_TRACE(level);
        PopUpLevelDetailsSetter setter;
        LogCapture cap;
        gc::SetLevelNumber(level);
        setter.LevelDetailsSetter();
        EXPECT_TRUE(cap.contains("PopUpLevelDetailsSetter.LevelDetailsSetter: level number out of range: " +
                                 std::to_string(level)));
        EXPECT_EQ(gc::Mode(), 23);
        EXPECT_EQ(gc::timer(), 60.0f);
        EXPECT_EQ(gc::GetTargetScores(), (std::array<int, 3>{10, 15, 20}));
        EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{10, 15, 20}));
        // The stars stored before are already the replay coins, so they would look the same if the
        // replay rule had run. The zeros in the new setter show that it stopped before touching
        // its coins.
        EXPECT_EQ(setter.CoinsArray, (std::array<int, 3>{0, 0, 0}));
    }
}

TEST_F(Catalogue, UnknownDesignRunsOnlyTheReplayRule) {
    play(1, 1);
    // One past the last design, 308. The level number itself is valid, so this gets through the
    // range check and fails only when the design is looked up.
    gc::LevelSequence()[7] = 309;
    LogCapture cap;
    play(7, 7);
    EXPECT_TRUE(cap.contains("For Setting Sequence... Level Index = 7"));
    EXPECT_TRUE(cap.contains("For Setting Sequence... Level = 309"));
    EXPECT_EQ(gc::Mode(), 1);
    // The setter used here is fresh and holds zero coins, yet the stored 30/40/50 remain: at the
    // frontier an unknown design must not store stars.
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{30, 40, 50}));
    // Off the frontier the replay coins are stored even though the design is unknown, while the
    // targets stay those of level 1.
    play(7, 9);
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{10, 15, 20}));
    EXPECT_EQ(gc::GetTargetScores(), (std::array<int, 3>{7, 14, 20}));
}
