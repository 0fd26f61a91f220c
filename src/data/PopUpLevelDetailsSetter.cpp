/*
 * Turns the current ladder level into the settings of its round and supplies the caption for its
 * type. The level number picks a design number from the level sequence, and that design's row in a
 * constant table gives the type, targets, coins and time, which are written to the shared game
 * state. A last step swaps in small rewards for replays. The caption is looked up from the shared
 * mode, so the settings must be applied before the caption is asked for. The log lines on the way
 * are built in a fixed stack buffer.
 */
#include "data/PopUpLevelDetailsSetter.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "platform/log.h"

namespace {

// One table row. The member order matters, because the helpers below fill it by position with
// plain aggregate initialisation.
struct LevelDesign {
    // Ends up in GameConstants::Mode, except for designs 4 and 15, where designType may choose
    // another value.
    int type;
    bool tournament;  // no targets; the first coin entry is the prize
    // The three scores handed to SetTargetScores, rising from first to last in the rows that have
    // targets. Prize rows hold zeros here, which are not passed on.
    std::array<int, 3> targets;
    // The three rewards, matched by position with the targets and handed to SetTargetStars.
    std::array<int, 3> coins;
    int time;  // seconds; 0 means no time limit
};

// The usual rewards: c, c + 10, c + 20.
constexpr LevelDesign design(int type, std::array<int, 3> targets, int c, int time = 0) {
    // Only the first reward is given and the others follow from it: design(1, {7, 14, 20}, 30)
    // yields coins 30, 40 and 50.
    return {type, false, targets, {c, c + 10, c + 20}, time};
}
// For rows whose rewards do not rise in steps of ten. A braced list of three cannot convert to an
// int, so writing {200, 250, 300} as the third argument selects this overload, while a plain 30
// selects the one above.
constexpr LevelDesign design(int type, std::array<int, 3> targets, std::array<int, 3> coins, int time = 0) {
    return {type, false, targets, coins, time};
}
// A tournament row needs nothing but its prize: prize(1500) gives type 10, targets of zero, coins
// {1500, 0, 0} and no time limit.
constexpr LevelDesign prize(int coins) {
    return {10, true, {}, {coins, 0, 0}, 0};
}

// Fixes the array size and the bound that LevelDetailsSetter checks, so valid design numbers run
// from 0 to 308. Change it together with the rows: too many rows do not compile, but too few would
// leave zero-filled ones at the end without any warning.
constexpr int kDesignCount = 309;

// Menu side of every level design, by design number.
constexpr std::array<LevelDesign, kDesignCount> kDesigns{{
    design(44, {20, 125, 200}, {200, 250, 300}),      // 0
    design(1, {7, 14, 20}, 30),                       // 1
    design(2, {10, 15, 20}, 50),                      // 2
    design(50, {10, 15, 20}, 80),                     // 3
    design(23, {10, 15, 20}, 260),                    // 4
    design(27, {10, 15, 20}, 140),                    // 5
    design(17, {10, 15, 20}, 170),                    // 6
    design(51, {10, 15, 20}, {100, 160, 220}),        // 7
    design(19, {10, 15, 20}, 230),                    // 8
    design(48, {10, 15, 20}, 110),                    // 9
    design(23, {10, 15, 20}, 290, 60),                // 10
    design(24, {10, 15, 20}, 320),                    // 11
    design(39, {10, 15, 20}, 320),                    // 12
    design(63, {10, 15, 20}, 350, 60),                // 13
    design(6, {10, 15, 20}, 380, 90),                 // 14
    design(46, {10, 15, 20}, 410, 60),                // 15
    design(29, {10, 15, 20}, 440),                    // 16
    design(65, {10, 15, 20}, 470),                    // 17
    design(51, {10, 15, 20}, 500, 60),                // 18
    design(55, {10, 15, 20}, 530),                    // 19
    design(19, {10, 15, 20}, 560),                    // 20
    design(59, {10, 15, 20}, 590, 60),                // 21
    design(68, {10, 15, 20}, 620, 37),                // 22
    design(51, {10, 15, 20}, 650),                    // 23
    design(52, {10, 15, 20}, 710, 40),                // 24
    design(64, {10, 15, 20}, 680),                    // 25
    design(9, {50, 100, 150}, 710, 40),               // 26
    design(15, {15, 20, 40}, 740, 90),                // 27
    design(18, {150, 250, 400}, 770),                 // 28
    design(26, {10, 15, 20}, 800),                    // 29
    design(7, {10, 15, 20}, 830),                     // 30
    design(11, {100, 200, 300}, 860),                 // 31
    design(30, {10, 15, 20}, 890),                    // 32
    design(13, {40, 80, 120}, 920, 25),               // 33
    design(37, {20, 40, 60}, 950, 60),                // 34
    design(46, {30, 60, 90}, 980, 60),                // 35
    prize(1500),                                      // 36
    design(35, {30, 60, 100}, 1010),                  // 37
    design(27, {100, 200, 300}, 1040),                // 38
    design(33, {10, 15, 20}, 1070),                   // 39
    design(20, {35, 70, 100}, 1100),                  // 40
    design(21, {40, 80, 120}, 1130),                  // 41
    design(60, {15, 30, 40}, 1160),                   // 42
    design(15, {100, 150, 200}, 1190),                // 43
    design(7, {100, 200, 300}, 1220),                 // 44
    design(36, {40, 80, 120}, 1250),                  // 45
    design(34, {40, 80, 120}, 1280),                  // 46
    design(12, {125, 175, 200}, 1310),                // 47
    prize(2000),                                      // 48
    design(5, {50, 100, 150}, 1370),                  // 49
    design(38, {50, 100, 150}, 1400),                 // 50
    design(16, {150, 200, 350}, 1430),                // 51
    design(3, {300, 450, 600}, 1460),                 // 52
    design(61, {100, 140, 180}, 1490),                // 53
    design(1, {125, 225, 350}, 1520),                 // 54
    design(22, {120, 250, 350}, 1550),                // 55
    design(38, {250, 350, 450}, 1580),                // 56
    design(21, {150, 250, 400}, 1610),                // 57
    design(39, {300, 450, 500}, {1640, 1650, 1670}),  // 58
    design(31, {200, 280, 380}, 1680),                // 59
    prize(2500),                                      // 60
    design(16, {200, 400, 600}, 1740),                // 61
    design(24, {150, 250, 350}, 1770),                // 62
    design(1, {200, 300, 400}, 1800),                 // 63
    design(29, {150, 225, 300}, 1830),                // 64
    design(41, {150, 250, 350}, 1860),                // 65
    design(42, {175, 225, 300}, 1890),                // 66
    design(25, {100, 150, 250}, 1920),                // 67
    design(47, {150, 250, 350}, 1950, 60),            // 68
    design(8, {100, 150, 225}, 1980),                 // 69
    prize(3000),                                      // 70
    design(7, {100, 150, 300}, 2010, 60),             // 71
    design(6, {400, 500, 700}, 2040, 90),             // 72
    design(46, {125, 175, 225}, 2070, 60),            // 73
    design(31, {100, 200, 300}, 2100),                // 74
    design(4, {125, 250, 400}, 2130),                 // 75
    design(40, {100, 150, 250}, 2160, 60),            // 76
    design(32, {50, 100, 125}, 2190),                 // 77
    design(9, {350, 600, 825}, 2220),                 // 78
    design(19, {400, 600, 900}, 2250, 90),            // 79
    design(35, {275, 375, 475}, 2280, 37),            // 80
    design(28, {200, 250, 300}, 2310),                // 81
    prize(3500),                                      // 82
    design(36, {275, 350, 400}, 2340),                // 83
    design(23, {200, 275, 350}, 2370, 40),            // 84
    design(31, {150, 250, 350}, 2400, 90),            // 85
    design(18, {450, 700, 1000}, 2430),               // 86
    design(33, {125, 175, 200}, 2460),                // 87
    design(16, {225, 275, 325}, 2490),                // 88
    design(12, {150, 250, 325}, 2520),                // 89
    design(34, {250, 325, 400}, 2550),                // 90
    design(13, {150, 200, 300}, 2580, 25),            // 91
    design(37, {225, 300, 375}, 2610, 60),            // 92
    design(14, {225, 275, 325}, 2640, 60),            // 93
    prize(4000),                                      // 94
    design(38, {225, 275, 325}, 2670),                // 95
    design(27, {225, 275, 325}, 2700),                // 96
    design(15, {225, 275, 325}, 2730),                // 97
    design(21, {225, 275, 325}, 2760),                // 98
    design(20, {225, 275, 325}, 2790),                // 99
    design(18, {500, 700, 1050}, 2820),               // 100
    design(39, {75, 150, 225}, 2850),                 // 101
    design(24, {100, 150, 200}, 2880),                // 102
    design(1, {125, 225, 325}, 2910),                 // 103
    design(29, {100, 150, 300}, 2940),                // 104
    design(41, {150, 250, 350}, 2970),                // 105
    design(42, {175, 225, 300}, 3000),                // 106
    design(25, {100, 150, 250}, 3030),                // 107
    design(45, {100, 150, 250}, 3060, 60),            // 108
    design(8, {100, 150, 225}, 3090),                 // 109
    prize(4500),                                      // 110
    design(7, {100, 150, 300}, 3120, 60),             // 111
    design(6, {250, 400, 550}, 3150, 90),             // 112
    design(46, {125, 175, 225}, 3180, 60),            // 113
    design(30, {100, 200, 300}, 3210),                // 114
    design(4, {125, 250, 400}, 3240),                 // 115
    design(40, {100, 150, 250}, 3270, 60),            // 116
    design(32, {50, 100, 125}, 3300),                 // 117
    design(9, {150, 250, 450}, 3330),                 // 118
    design(19, {200, 300, 450}, 3360, 60),            // 119
    design(35, {275, 375, 475}, 3370, 37),            // 120
    design(28, {200, 250, 300}, 3400),                // 121
    prize(5000),                                      // 122
    design(36, {275, 350, 400}, 3430),                // 123
    design(23, {200, 275, 350}, 3460, 40),            // 124
    design(31, {150, 250, 350}, 3490, 90),            // 125
    design(18, {250, 700, 1000}, 3520),               // 126
    design(33, {125, 175, 300}, 3550),                // 127
    design(47, {225, 275, 325}, 3580),                // 128
    design(11, {200, 350, 600}, 3610),                // 129
    design(34, {250, 325, 400}, 3640),                // 130
    design(13, {150, 200, 300}, 3670, 25),            // 131
    design(37, {225, 300, 375}, 3700, 60),            // 132
    design(14, {225, 275, 325}, 3730, 60),            // 133
    design(38, {225, 275, 400}, 3760),                // 134
    prize(5500),                                      // 135
    design(27, {200, 275, 450}, 3790),                // 136
    design(15, {150, 250, 400}, 3820),                // 137
    design(20, {200, 250, 350}, 3850),                // 138
    design(21, {225, 275, 325}, 3880),                // 139
    design(18, {225, 350, 600}, 3910),                // 140
    design(19, {225, 275, 450}, 3940),                // 141
    design(7, {400, 550, 700}, 3970),                 // 142
    design(8, {300, 450, 700}, 4000),                 // 143
    design(9, {250, 400, 600}, 4030),                 // 144
    design(12, {125, 175, 200}, 4060),                // 145
    prize(6000),                                      // 146
    design(5, {125, 200, 350}, 4090),                 // 147
    design(15, {150, 250, 400}, 4120),                // 148
    design(16, {150, 200, 350}, 4150),                // 149
    design(3, {300, 450, 700}, 4180),                 // 150
    design(19, {250, 350, 450}, 4210),                // 151
    design(1, {125, 225, 350}, 4240),                 // 152
    design(22, {200, 310, 450}, 4270),                // 153
    design(38, {250, 350, 450}, 4300),                // 154
    design(21, {150, 250, 400}, 4330),                // 155
    design(39, {300, 450, 500}, 4360),                // 156
    design(31, {200, 280, 380}, 4390),                // 157
    design(16, {200, 400, 600}, 4420),                // 158
    prize(6500),                                      // 159
    design(24, {150, 250, 350}, 4450),                // 160
    design(1, {200, 300, 400}, 4480),                 // 161
    design(29, {150, 225, 300}, 4510),                // 162
    design(41, {150, 250, 350}, 4540),                // 163
    design(42, {175, 225, 300}, 4570),                // 164
    design(25, {100, 150, 250}, 4600),                // 165
    design(47, {150, 250, 350}, 4630, 60),            // 166
    design(8, {100, 150, 225}, 4660),                 // 167
    prize(7000),                                      // 168
    design(7, {100, 150, 300}, 4690, 60),             // 169
    design(6, {400, 500, 700}, 4720, 90),             // 170
    design(46, {125, 175, 225}, 4750, 60),            // 171
    design(30, {100, 200, 300}, 4780),                // 172
    design(4, {125, 250, 400}, 4810),                 // 173
    design(40, {100, 150, 250}, 4840, 60),            // 174
    design(32, {50, 100, 125}, 4870),                 // 175
    design(9, {350, 600, 825}, 4900),                 // 176
    design(19, {400, 600, 900}, 4930, 90),            // 177
    design(35, {275, 375, 475}, 4960, 37),            // 178
    design(28, {200, 250, 300}, 4990),                // 179
    prize(7500),                                      // 180
    design(36, {275, 350, 400}, 5020),                // 181
    design(23, {200, 275, 350}, 5050, 40),            // 182
    design(31, {150, 250, 350}, 5080, 90),            // 183
    design(18, {450, 700, 1000}, 5110),               // 184
    design(33, {125, 175, 200}, 5140),                // 185
    design(16, {225, 275, 325}, 5170),                // 186
    design(12, {150, 250, 325}, 5200),                // 187
    design(34, {250, 325, 400}, 5230),                // 188
    design(13, {150, 200, 300}, 5260, 25),            // 189
    design(37, {225, 300, 375}, 5290, 60),            // 190
    design(14, {225, 275, 325}, 5320, 60),            // 191
    prize(8000),                                      // 192
    design(38, {225, 275, 325}, 5350),                // 193
    design(27, {225, 275, 325}, 5380),                // 194
    design(15, {225, 275, 325}, 5410),                // 195
    design(21, {225, 275, 325}, 5440),                // 196
    design(20, {225, 275, 325}, 5470),                // 197
    design(18, {500, 700, 1050}, 5500),               // 198
    design(39, {75, 150, 225}, 5530),                 // 199
    design(24, {100, 150, 200}, 5560),                // 200
    design(39, {75, 150, 225}, 5590),                 // 201
    design(24, {100, 150, 200}, 5620),                // 202
    design(1, {125, 225, 325}, 5650),                 // 203
    design(29, {100, 150, 300}, 5680),                // 204
    design(41, {150, 250, 350}, 5710),                // 205
    design(42, {175, 225, 300}, 5740),                // 206
    design(25, {100, 150, 250}, 5770),                // 207
    design(45, {100, 150, 250}, 5800, 60),            // 208
    design(8, {100, 150, 225}, 5830),                 // 209
    prize(8500),                                      // 210
    design(7, {100, 150, 300}, 5860, 60),             // 211
    design(6, {250, 400, 550}, 5890, 90),             // 212
    design(46, {125, 175, 225}, 5920, 60),            // 213
    design(30, {100, 200, 300}, 5950),                // 214
    design(4, {125, 250, 400}, 5980),                 // 215
    design(40, {100, 150, 250}, 6010, 60),            // 216
    design(32, {50, 100, 125}, 6040),                 // 217
    design(9, {150, 250, 450}, 6070),                 // 218
    design(19, {200, 300, 450}, 6100, 60),            // 219
    design(35, {275, 375, 475}, 6130, 37),            // 220
    design(28, {200, 250, 300}, {6160, 6180, 6170}),  // 221
    prize(9000),                                      // 222
    design(36, {275, 350, 400}, 6190),                // 223
    design(23, {200, 275, 350}, 6220, 40),            // 224
    design(31, {150, 250, 350}, 6250, 90),            // 225
    design(18, {250, 700, 1000}, 6280),               // 226
    design(33, {125, 175, 300}, 6310),                // 227
    design(47, {225, 275, 325}, 6340),                // 228
    design(11, {200, 350, 600}, 6370),                // 229
    design(34, {250, 325, 400}, 6400),                // 230
    design(13, {150, 200, 300}, 6430, 25),            // 231
    design(37, {225, 300, 375}, 6460, 60),            // 232
    design(14, {225, 275, 325}, 6490, 60),            // 233
    prize(9500),                                      // 234
    design(38, {225, 275, 400}, 6520),                // 235
    design(27, {200, 275, 450}, 6550),                // 236
    design(15, {150, 250, 400}, 6580),                // 237
    design(20, {200, 250, 350}, 6610),                // 238
    design(21, {225, 275, 325}, 6640),                // 239
    design(18, {225, 350, 600}, 6670),                // 240
    design(19, {225, 275, 450}, 6700),                // 241
    design(7, {400, 550, 700}, 6730),                 // 242
    design(8, {300, 450, 700}, 6760),                 // 243
    design(9, {250, 400, 600}, 6790),                 // 244
    design(12, {125, 175, 200}, 6820),                // 245
    prize(10000),                                     // 246
    design(5, {125, 200, 350}, 6850),                 // 247
    design(15, {150, 250, 400}, 6880),                // 248
    design(16, {150, 200, 350}, 6910),                // 249
    design(3, {300, 450, 700}, 6940),                 // 250
    design(19, {250, 350, 450}, 6970),                // 251
    design(1, {125, 225, 350}, 7000),                 // 252
    design(22, {200, 310, 450}, 7030),                // 253
    design(38, {250, 350, 450}, 7060),                // 254
    design(21, {150, 250, 400}, 7090),                // 255
    design(39, {300, 450, 500}, 7120),                // 256
    design(31, {200, 280, 380}, 7150),                // 257
    prize(10500),                                     // 258
    design(16, {200, 400, 600}, 7180),                // 259
    design(24, {150, 250, 350}, 7210),                // 260
    design(1, {200, 300, 400}, 7240),                 // 261
    design(29, {150, 225, 300}, 7270),                // 262
    design(41, {150, 250, 350}, 7300),                // 263
    design(42, {175, 225, 300}, 7330),                // 264
    design(25, {100, 150, 250}, 7360),                // 265
    design(47, {150, 250, 350}, 7390, 60),            // 266
    design(8, {100, 150, 225}, 7420),                 // 267
    prize(11000),                                     // 268
    design(7, {100, 150, 300}, 7450, 60),             // 269
    design(6, {400, 500, 700}, 7480, 90),             // 270
    design(46, {125, 175, 225}, 7510, 60),            // 271
    design(30, {100, 200, 300}, 7540),                // 272
    design(4, {125, 250, 400}, 7570),                 // 273
    design(40, {100, 150, 250}, 7600, 60),            // 274
    design(32, {50, 100, 125}, 7630),                 // 275
    design(9, {350, 600, 825}, 7660),                 // 276
    design(19, {400, 600, 900}, 7690, 90),            // 277
    design(35, {275, 375, 475}, 7720, 37),            // 278
    design(28, {200, 250, 300}, 7750),                // 279
    prize(11500),                                     // 280
    design(36, {275, 350, 400}, 7780),                // 281
    design(23, {200, 275, 350}, 7810, 40),            // 282
    design(31, {150, 250, 350}, 7840, 90),            // 283
    design(18, {450, 700, 1000}, 7870),               // 284
    design(33, {125, 175, 200}, 7900),                // 285
    design(16, {225, 275, 325}, 7930),                // 286
    design(12, {150, 250, 325}, 7960),                // 287
    design(34, {250, 325, 400}, 7990),                // 288
    design(13, {150, 200, 300}, 8020, 25),            // 289
    design(37, {225, 300, 375}, 8050, 60),            // 290
    design(14, {225, 275, 325}, 8080, 60),            // 291
    prize(12000),                                     // 292
    design(38, {225, 275, 325}, 8110),                // 293
    design(27, {225, 275, 325}, 8140),                // 294
    design(15, {225, 275, 325}, 8170),                // 295
    design(21, {225, 275, 325}, 8200),                // 296
    design(20, {225, 275, 325}, 8230),                // 297
    design(18, {500, 700, 1050}, 8260),               // 298
    design(39, {75, 150, 225}, 8290),                 // 299
    design(24, {100, 150, 200}, 8320),                // 300
    design(50, {100, 150, 250}, {150, 300, 350}),     // 301
    design(51, {150, 250, 350}, {100, 250, 350}),     // 302
    design(52, {150, 250, 350}, {100, 250, 350}),     // 303
    design(52, {200, 250, 350}, {150, 250, 350}),     // 304
    design(54, {150, 200, 400}, {150, 250, 400}),     // 305
    design(55, {250, 350, 500}, {150, 200, 300}),     // 306
    design(56, {150, 250, 550}, {150, 200, 300}),     // 307
    design(57, {200, 350, 600}, {150, 250, 400}),     // 308
}};

// The type of design 0. LevelDetailsSetter compares the mode with it to exempt that design from
// the replay rewards.
constexpr int kBonusType = 44;

// Designs whose type depends on the ladder level they are played at.
int designType(int design, int levelNumber) {
    // The table holds 23 for design 4, and ladder level 10 alone turns it into 3. Only the type
    // changes: targets 10, 15, 20 and coins 260, 270, 280 apply either way.
    if (design == 4) return levelNumber == 10 ? 3 : 23;
    // Likewise design 15 is type 54 at ladder level 23 and type 46, as in the table, at other
    // levels.
    if (design == 15) return levelNumber == 23 ? 54 : 46;
    // The index is not checked here, so callers must have made sure that the design lies between 0
    // and 308.
    return kDesigns[static_cast<std::size_t>(design)].type;
}

// A log line of a fixed text and a number, composed on the stack.
class NumberedLine {
  public:
    // Joins text, number and tail in that order. Whatever does not fit in the buffer is cut off
    // rather than written past the end, so an overlong line comes out short but the code stays
    // within bounds.
    NumberedLine(std::string_view text, int n, std::string_view tail = {}) {
        append(text);
        // to_chars writes the digits straight after the text, with no allocation and no
        // terminating zero. It is given the end of the buffer as its limit.
        auto res = std::to_chars(buf_ + len_, buf_ + sizeof(buf_), n);
        // When the digits do not fit, to_chars reports an error and the length stays put, which
        // leaves the number out as a whole. On success res.ptr is one past the last digit, so its
        // distance from the start is the new length.
        if (res.ec == std::errc()) len_ = static_cast<std::size_t>(res.ptr - buf_);
        append(tail);
    }
    // The view points into this object's own buffer and must not outlive it. A temporary passed
    // directly to a log call lives until that call has returned, which is how the class is used
    // here.
    operator std::string_view() const { return {buf_, len_}; }

  private:
    // Copies as much of s as there is room for and advances the length by that amount. With 90
    // characters already held, a text of 10 adds only its first 6.
    void append(std::string_view s) {
        // len_ never exceeds the buffer size, so this unsigned subtraction cannot wrap around.
        // Keep that true if another way of appending is added.
        std::size_t n = s.size() < sizeof(buf_) - len_ ? s.size() : sizeof(buf_) - len_;
        s.copy(buf_ + len_, n);
        len_ += n;
    }
    // Left uninitialised on purpose of speed or not, only the first len_ characters hold text, and
    // no terminating zero follows them, so read it through the view and not as a C string.
    char buf_[96];
    std::size_t len_ = 0;
};

// Only logs and changes no state. The design must already be known to lie inside the table,
// because the tournament test indexes it. The order of the branches matters: the special design
// numbers are tested first and the general form comes last.
void writeDesignLabel(int design, int levelNumber) {
    // Design 12 gets no label line, although its settings are applied like those of other designs.
    if (design == 12) return;
    if (design == 0) {
        platform::Log::debug("level 0 Bonus");
    } else if (design == 4) {
        // The number appended here is the ladder level and not the design, unlike in the branches
        // below. It is also the value on which the type of design 4 depends.
        platform::Log::debug(NumberedLine("level 4", levelNumber));
    } else if (design > 300) {
        // Covers designs 301 to 308, whose label starts with a capital letter.
        platform::Log::debug(NumberedLine("Level ", design));
    } else if (kDesigns[static_cast<std::size_t>(design)].tournament) {
        // Prize rows carry a tail after the number, so design 36 logs "level 36 Tournament".
        platform::Log::debug(NumberedLine("level ", design, " Tournament"));
    } else {
        platform::Log::debug(NumberedLine("level ", design));
    }
}

}  // namespace

// Gives up the place requested in Awake, so that the shared lookup is not left pointing at a
// destroyed object.
PopUpLevelDetailsSetter::~PopUpLevelDetailsSetter() {
    releaseSingleton(*this);
}

// Asks for the singleton place under the rule that the first instance keeps it, and hands the
// outcome of the registration back to the caller.
bool PopUpLevelDetailsSetter::Awake() {
    return registerSingleton(*this, SingletonRule::FirstWins);
}

// Works in three steps: find the design for the level, write its settings to the shared state,
// then replace the coins if this is a replay. The mode has to be written before the last step,
// which reads it again to recognise the bonus level.
void PopUpLevelDetailsSetter::LevelDetailsSetter() {
    // Read once, so the sequence lookup, the type choice and the replay test all work on the same
    // level.
    const int levelNumber = GameConstants::GetLevelNumber();
    // A damaged stored level number must not read past the sequence: apply nothing at all.
    if (levelNumber < 0 || levelNumber >= static_cast<int>(GameConstants::LevelSequence().size())) {
        platform::Log::error(NumberedLine(
            "PopUpLevelDetailsSetter.LevelDetailsSetter: level number out of range: ", levelNumber));
        // Nothing has been written yet at this point, so mode, targets, coins and timer all keep
        // their earlier values.
        return;
    }
    // The level number is a position on the ladder and the design number a row of the table. The
    // two are separate, so moving a level means editing the sequence and not the rows.
    const int design = GameConstants::LevelSequence()[static_cast<std::size_t>(levelNumber)];
    platform::Log::debug(NumberedLine("For Setting Sequence... Level Index = ", levelNumber));
    platform::Log::debug(NumberedLine("For Setting Sequence... Level = ", design));

    // The cast turns a negative design into a very large number, for example -1 into 4294967295
    // with 32-bit integers, so one comparison rejects both ends. A design outside the table
    // applies no row, but the replay step below still runs.
    if (static_cast<unsigned>(design) < static_cast<unsigned>(kDesignCount)) {
        // A reference is enough, since the table is constant and lasts as long as the program.
        const LevelDesign& d = kDesigns[static_cast<std::size_t>(design)];
        writeDesignLabel(design, levelNumber);
        // Goes through designType rather than d.type, because designs 4 and 15 change type with
        // the ladder level.
        GameConstants::Mode() = designType(design, levelNumber);
        if (!d.tournament) {
            // The member is filled first and then passed on, so this object and the shared target
            // scores agree. A prize row skips both, and the earlier targets stay in place.
            TargetsArray = d.targets;
            GameConstants::SetTargetScores(TargetsArray);
        }
        if (d.time > 0) {
            // Reached only by rows with a limit. Design 10, for instance, raises the flag and sets
            // the timer to 60 seconds.
            timerbool = true;
            GameConstants::timer() = static_cast<float>(d.time);
        }
        if (d.tournament) {
            // The prize only: the other two entries keep whatever this setter held.
            CoinsArray[0] = d.coins[0];
        } else {
            CoinsArray = d.coins;
        }
        // Called after the array has been filled by either branch. On a replay the call further
        // down overrides these values.
        GameConstants::SetTargetStars(CoinsArray);
    }

    // Replaying below the frontier pays the small rewards; the bonus level keeps its own.
    if (levelNumber != GenericVariables::getTotalLevelsPassed() && GameConstants::Mode() != kBonusType) {
        // The test is for inequality, so a level gets these coins whenever its number differs from
        // the count of levels passed. A replay of design 1 pays 10, 15 and 20 in place of 30, 40
        // and 50, and a replayed tournament loses its prize in the same way. Targets and time are
        // not affected.
        CoinsArray = {10, 15, 20};
        GameConstants::SetTargetStars(CoinsArray);
    }
}

// Translates the shared mode into a caption and remembers it in LevelName. It reads the mode as it
// is now, so LevelDetailsSetter must have run for the current level first.
std::string PopUpLevelDetailsSetter::LevelTypeName() {
    // Points at string literals, which last for the whole program. Each case sets it before its
    // break, so it is not empty when it is copied below.
    std::string_view caption;
    switch (GameConstants::Mode()) {
        case 1:
            caption = "PENALTY";
            break;
        case 2:
        case 4:
            caption = "FREEKICKS";
            break;
        case 3:
        case 5:
        case 13:
            caption = "BULLSEYE";
            break;
        case 6:
            caption = "HIT THE BOXES";
            break;
        case 7:
            caption = "GOALSPOT";
            break;
        case 8:
            caption = "HIT THE POLE";
            break;
        case 9:
        case 11:
            caption = "CIRCLES";
            break;
        case 10:
            // Type 10 is the one that prize gives to its rows, so this caption goes with the
            // levels that have no targets.
            caption = "TOURNAMENT";
            break;
        case 12:
        case 14:
        case 15:
        case 16:
            caption = "HURDLES";
            break;
        case 17:
            caption = "HOOPS";
            break;
        case 18:
            caption = "HIT THE DRUMS";
            break;
        default:
            // Types without a case, such as 19 or 44, return LevelName as it stands and leave it
            // unchanged. A new type that needs its own caption must be added to the switch.
            return LevelName;
    }
    // Stores the caption before returning, which makes it the name that a later call with an
    // unlisted type gives back. The caller receives its own copy.
    LevelName = caption;
    return LevelName;
}
