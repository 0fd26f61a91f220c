/*
 * Runs the store command of a script: cmdStore finds the simulated store, then picks the
 * subcommand by the second word. next, approve and decline act on the store alone; products also
 * goes through the purchase wrapper, and crash leaves a hook in the purchase ledger that ends the
 * process later. Failures come back as text for the runner to print.
 */
#include "store_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/simulated_store.h"
#include "script.h"
#include "services/PurchaseLedger.h"
#include "services/Purchaser.h"

namespace app {

namespace {
constexpr const char* kUsage =
    "usage: store next confirmed|cancelled|failed|pending|duplicate | store products "
    "consumable|nonconsumable "
    "ID ... | store approve|decline | store crash before-grant|before-ack";

// Null when the current purchase service is of another kind.
platform::SimulatedStore* simulatedStore(Runner& r) {
    return dynamic_cast<platform::SimulatedStore*>(&platform::PurchaseService::current(r.app().engine()));
}

CommandResult next(platform::SimulatedStore& store, const ScriptLine& line) {
    using Outcome = platform::SimulatedStore::BuyOutcome;
    static constexpr std::pair<std::string_view, Outcome> kOutcomes[] = {{"confirmed", Outcome::Confirmed},
                                                                         {"cancelled", Outcome::Cancelled},
                                                                         {"failed", Outcome::Failed},
                                                                         {"pending", Outcome::Pending},
                                                                         {"duplicate", Outcome::Duplicate}};
    if (line.words.size() != 3) return kUsage;
    const auto* found = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                     [&](const auto& o) { return o.first == line.words[2]; });
    if (found == std::end(kOutcomes)) return "store: unknown outcome '" + line.words[2] + "'; " + kUsage;
    store.queueOutcome(found->second);
    return {};
}

// Checks everything before it changes anything, so a refused line leaves both the store and the
// wrapper as they were.
CommandResult products(platform::SimulatedStore& store, const ScriptLine& line) {
    if (line.words.size() < 3) return kUsage;
    const auto type = platform::parseProductType(line.words[2]);
    if (!type || *type == platform::ProductType::Subscription)
        return "store: '" + line.words[2] + "' is not consumable or nonconsumable; " + kUsage;
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) return "store: no purchase wrapper lives";
    // May be empty: with no ID after the type, the wrapper gets an empty list.
    std::vector<std::string> ids(line.words.begin() + 3, line.words.end());
    // Looks for each ID among those before it. For a b a, the third is found at index 0 instead of
    // at the end of the searched range, index 2, and is refused.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i))
            return "store: '" + ids[i] + "' is listed twice";
    // The store gets the products before the wrapper is told of them, so the wrapper's list names
    // nothing the store has yet to be given.
    for (const std::string& id : ids)
        store.list({id, *type, "0.99", "$0.99", "USD"});
    purchaser->SetProducts(*type, std::move(ids));
    return {};
}
// A kill at that point of the next grant: what was printed stays printed, nothing more is saved or printed.
CommandResult crash(const ScriptLine& line) {
    using Stage = PurchaseLedger::Stage;
    static constexpr std::pair<std::string_view, Stage> kStages[] = {
        {"before-grant", Stage::BeforeGrant}, {"before-ack", Stage::BeforeAcknowledge}};
    if (line.words.size() != 3) return kUsage;
    const auto* found = std::find_if(std::begin(kStages), std::end(kStages),
                                     [&](const auto& s) { return s.first == line.words[2]; });
    if (found == std::end(kStages)) return "store: unknown crash point '" + line.words[2] + "'; " + kUsage;
    // Only sets the hook; the command itself succeeds. A later crash line replaces it. The stage
    // is captured as a copy.
    PurchaseLedger::state().stageHook = [at = found->second](Stage stage) {
        if (stage != at) return;
        // _Exit runs no destructors and need not flush streams, so the output is pushed out by
        // hand, std::cout before the C streams it may write through.
        std::cout.flush();
        std::fflush(nullptr);
        // 3 is none of the runner's own statuses 0, 2 and 4, so the caller can tell this end
        // apart.
        std::_Exit(3);
    };
    return {};
}
}  // namespace

CommandResult cmdStore(Runner& r, const ScriptLine& line) {
    if (line.words.size() < 2) return kUsage;
    platform::SimulatedStore* store = simulatedStore(r);
    if (!store) return "store: the purchase service is not the simulated store";
    if (line.words[1] == "next") return next(*store, line);
    if (line.words[1] == "products") return products(*store, line);
    if (line.words[1] == "crash") return crash(line);
    // Needs exactly two words: with anything after approve or decline the line falls through to
    // the usage text.
    if (line.words.size() == 2 && line.words[1] == "approve")
        return store->approveOldestPending() ? CommandResult{}
                                             : CommandResult{"store: no purchase is pending"};
    if (line.words.size() == 2 && line.words[1] == "decline")
        return store->declineOldestPending() ? CommandResult{}
                                             : CommandResult{"store: no purchase is pending"};
    return kUsage;
}

}  // namespace app
