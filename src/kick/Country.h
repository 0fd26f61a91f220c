/*
 * Numbers the nations from 0 and turns such a number back into text through a table indexed by the
 * enumerator's value. Only position ties a name to its value, so the table has to follow the enum
 * entry for entry.
 */
#pragma once
// The nations whose kits dress the keeper and the wall; the kit texture is "Uniform/UniformFootball_"
// followed by the name.
#include <array>
#include <string_view>

// The values run without gaps from Brazil at 0 to Korea at 31, with None at 32. A nation inserted
// in the middle shifts every later number, so its name must go in at the same place in the table.
enum class Country : int {
    Brazil = 0,
    Croatia,
    Mexico,
    Cameroon,
    Spain,
    Netherlands,
    Chile,
    Australia,
    Colombia,
    Greece,
    CoteDivoire,
    Japan,
    Uruguay,
    CostaRica,
    England,
    Italy,
    Switzerland,
    Ecuador,
    France,
    Honduras,
    Argentina,
    BosniaAndHerzegovina,
    Iran,
    Nigeria,
    Germany,
    Portugal,
    Ghana,
    USA,
    Belgium,
    Algeria,
    Russia,
    Korea,
    None
};

// The enumerator's own name ("Brazil", ..., "None"); empty for a value outside the list.
inline std::string_view countryName(Country c) {
    // One entry for each value from 0 to 32. The size must grow with the enum: one name too many
    // does not compile, while one too few leaves an empty view at the end.
    static constexpr std::array<std::string_view, 33> kNames{"Brazil",      "Croatia",
                                                             "Mexico",      "Cameroon",
                                                             "Spain",       "Netherlands",
                                                             "Chile",       "Australia",
                                                             "Colombia",    "Greece",
                                                             "CoteDivoire", "Japan",
                                                             "Uruguay",     "CostaRica",
                                                             "England",     "Italy",
                                                             "Switzerland", "Ecuador",
                                                             "France",      "Honduras",
                                                             "Argentina",   "BosniaAndHerzegovina",
                                                             "Iran",        "Nigeria",
                                                             "Germany",     "Portugal",
                                                             "Ghana",       "USA",
                                                             "Belgium",     "Algeria",
                                                             "Russia",      "Korea",
                                                             "None"};
    const auto i = static_cast<std::size_t>(c);
    // A negative value turns into a huge unsigned index, so this single comparison rejects it
    // together with 33 and above; 20 gives "Argentina".
    return i < kNames.size() ? kNames[i] : std::string_view{};
}
