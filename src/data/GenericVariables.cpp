/*
 * Keeps the player's balances, progress, unlock statuses and chosen items as entries in the
 * preference store, with thin public functions over a few shared helpers. Wallet changes go
 * through add and remove, which write the store, refresh the hub's label and then raise
 * PaymentMade. Selections go through getSelection and saveSelection, which pick the key by the
 * catalogue's current gender. Values are read from the store at each call; levelsPassed() is the
 * one cached copy handled here, refreshed by getTotalLevelsPassed and incrementLevel.
 */
#include "data/GenericVariables.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::Prefs;

namespace GenericVariables {

namespace {

// A per-item key ("SaveBody" + 12) built on the stack.
class ItemKey {
  public:
    // Prefix and digits together must fit in the 48 bytes. An int takes at most 11 characters with
    // its sign, so a prefix of up to 37 fits with any number.
    ItemKey(std::string_view prefix, int n) {
        std::size_t len = prefix.size() < sizeof(buf_) ? prefix.size() : sizeof(buf_);
        prefix.copy(buf_, len);
        auto res = std::to_chars(buf_ + len, buf_ + sizeof(buf_), n);
        len_ = static_cast<std::size_t>(res.ptr - buf_);
    }
    // The view points into this object's buffer, so it must not outlive the key. A temporary
    // ItemKey passed straight into a Prefs call lives until that full expression ends.
    operator std::string_view() const { return {buf_, len_}; }

  private:
    char buf_[48];
    std::size_t len_ = 0;
};

// Balances are ints in the store; a sum past the int range sticks at the end of it.
int clampedSum(int balance, std::int64_t delta) {
    // Widened before adding, because int overflow is undefined: 2147483647 plus 1 is computed
    // exactly here and then held at 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(balance) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

using LabelUpdate = void (MenuManager::*)(int);

// The member pointer lets one helper serve every balance label. With no hub alive the label update
// is skipped, and callers have already stored the balance.
void showOnHub(LabelUpdate update, int balance) {
    if (MenuManager* hub = MenuManager::Instance()) (hub->*update)(balance);
}

// The store is written before the event, so a PaymentMade listener that reads the balance gets the
// new one. The payment carries the amount asked for, even if the sum was clamped: 2147483640 plus
// 100 stores 2147483647 but reports 100.
void add(std::string_view key, int amount, LabelUpdate update) {
    int balance = clampedSum(Prefs::GetInt(key, 0), amount);
    Prefs::SetInt(key, balance);
    showOnHub(update, balance);
    PaymentMade().raise(WalletPayment{key, amount, balance});
}

// Takes the full amount or nothing. With 30 in the store, removing 50 gives -20 and returns false
// with no write, label update or event; removing 30 succeeds and leaves 0.
bool remove(std::string_view key, int amount, LabelUpdate update) {
    std::int64_t remainder = static_cast<std::int64_t>(Prefs::GetInt(key, 0)) - amount;
    if (remainder < 0) return false;
    // Only a negative amount can push the remainder past the int range. No lower clamp is needed,
    // since negative remainders have already returned.
    int balance = remainder > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                              : static_cast<int>(remainder);
    Prefs::SetInt(key, balance);
    showOnHub(update, balance);
    // The sign tells listeners that this was a withdrawal.
    PaymentMade().raise(WalletPayment{key, -amount, balance});
    return true;
}

// For plain counters: no label is refreshed and no PaymentMade is raised.
void increment(std::string_view key) {
    Prefs::SetInt(key, clampedSum(Prefs::GetInt(key, 0), 1));
}

PlayerGender currentGender() {
    // Without a catalogue there is no gender to choose the keys by.
    CustomizationScript* catalogue = CustomizationScript::instance();
    return catalogue ? catalogue->_genderStatus : PlayerGender::none;
}

// One selectable item kind: a store key per gender, the value to return when that key is unset,
// and the message logged when no gender is chosen.
struct SelectionKeys {
    std::string_view male;
    std::string_view female;
    int def;
    std::string_view noGender;
};

constexpr SelectionKeys skinKeys{_skin, _femaleSkin, 0, "There is no selected Gender for skin"};
constexpr SelectionKeys bodyKeys{_body, _femaleBody, 0, "There is no selected Gender for body"};
constexpr SelectionKeys footballKeys{_football, _femaleFootball, 0,
                                     "There is no selected Gender for football"};
constexpr SelectionKeys celebrationKeys{_celebration, _femaleCelebration, 0,
                                        "There is no selected Gender for celebration"};
// Props start at -1 where the other kinds start at 0, so an unset prop can be told from item 0.
constexpr SelectionKeys propKeys{_maleProps, _femaleProps, -1, "There is no selected Gender for Props"};

int getSelection(const SelectionKeys& keys) {
    switch (currentGender()) {
        case PlayerGender::MenPlayer:
            return Prefs::GetInt(keys.male, keys.def);
        case PlayerGender::FemalePlayer:
            return Prefs::GetInt(keys.female, keys.def);
        default:
            platform::Log::error(keys.noGender);
            // This 0 is returned for every kind, not keys.def, because no key was read.
            return 0;
    }
}

// Without a gender there is no key to write, so the choice is logged and not kept.
void saveSelection(const SelectionKeys& keys, int i) {
    switch (currentGender()) {
        case PlayerGender::MenPlayer:
            Prefs::SetInt(keys.male, i);
            break;
        case PlayerGender::FemalePlayer:
            Prefs::SetInt(keys.female, i);
            break;
        default:
            platform::Log::error(keys.noGender);
            break;
    }
}

}  // namespace

// ---- Wallet ----

void AddCoins(int amount) {
    add(coinStr, amount, &MenuManager::UpdateCoins);
}
void AddDiamonds(int amount) {
    add(diamondStr, amount, &MenuManager::UpdateDiamonds);
}
void AddEnergy(int amount) {
    add(energyStr, amount, &MenuManager::UpdateEnergy);
}
void AddFire(int amount) {
    add(fireStr, amount, &MenuManager::UpdateFire);
}

// Callers must check the result before handing anything over: false means the balance was too
// small and is unchanged.
bool RemoveCoins(int amount) {
    return remove(coinStr, amount, &MenuManager::UpdateCoins);
}
bool RemoveDiamonds(int amount) {
    return remove(diamondStr, amount, &MenuManager::UpdateDiamonds);
}
bool RemoveEnergy(int amount) {
    return remove(energyStr, amount, &MenuManager::UpdateEnergy);
}
bool Removefire(int amount) {
    return remove(fireStr, amount, &MenuManager::UpdateFire);
}

int GetCoins() {
    return Prefs::GetInt(coinStr, 0);
}
int GetEnergy() {
    return Prefs::GetInt(energyStr, 0);
}
int getFireRemaining() {
    return Prefs::GetInt(fireStr, 0);
}

// Pushes stored balances to the hub's labels without changing them or raising PaymentMade.
void LoadConsumables() {
    showOnHub(&MenuManager::UpdateEnergy, Prefs::GetInt(energyStr, 0));
    showOnHub(&MenuManager::UpdateDiamonds, Prefs::GetInt(diamondStr, 0));
    showOnHub(&MenuManager::UpdateCoins, Prefs::GetInt(coinStr, 0));
}

// ---- Progress ----

int getTotalLevelsPassed() {
    levelsPassed() = Prefs::GetInt(TotalLevelsPassed, 1);
    return levelsPassed();
}

// Writes the store only; the cached copy catches up at the next getTotalLevelsPassed or
// incrementLevel.
void setTotalLevelsPassed(int level) {
    Prefs::SetInt(TotalLevelsPassed, level);
}

void incrementLevel() {
    // Count from the stored frontier, not the cached copy: the cache starts at 0 each run, so an
    // increment before any read would otherwise throw saved progress back to level 1.
    int next = clampedSum(Prefs::GetInt(TotalLevelsPassed, 1), 1);
    Prefs::SetInt(TotalLevelsPassed, next);
    levelsPassed() = next;
}

int getRating(int level) {
    return Prefs::GetInt(ItemKey(levelstring, level), 0);
}
// Overwrites without comparing, so a caller that wants to keep the best result must check
// getRating first.
void setRating(int level, int stars) {
    Prefs::SetInt(ItemKey(levelstring, level), stars);
}

int GetCurrentUnlockedMission() {
    return Prefs::GetInt(currentUnlockedMission, 1);
}
// An unset entry counts as mission 1, so the first call stores 2.
void UnlockNextMission() {
    Prefs::SetInt(currentUnlockedMission, clampedSum(Prefs::GetInt(currentUnlockedMission, 1), 1));
}

// ---- Unlock statuses ----

int checkUnlockedSkinWithStatus(int i) {
    // Each item has its own entry, and 0 is the answer for one never saved. Skins use separate
    // prefixes for the two genders, while bodies, footballs, celebrations and props have one
    // status for both.
    return Prefs::GetInt(ItemKey(_saveSkin, i), 0);
}
void saveUnlockedSkinWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveSkin, i), status);
}
int checkUnlockedFemaleSkinWithStatus(int i) {
    return Prefs::GetInt(ItemKey(_saveFemaleSkin, i), 0);
}
void saveUnlockedFemaleSkinWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveFemaleSkin, i), status);
}
int checkUnlockedBodyWithStatus(int i) {
    return Prefs::GetInt(ItemKey(_saveBody, i), 0);
}
void saveUnlockedBodyWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveBody, i), status);
}
int checkUnlockedFootballWithStatus(int i) {
    return Prefs::GetInt(ItemKey(_saveFootball, i), 0);
}
void saveUnlockedFootballWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveFootball, i), status);
}
int checkUnlockedCelebrationWithStatus(int i) {
    return Prefs::GetInt(ItemKey(_saveCelebration, i), 0);
}
void saveUnlockedCelebrationWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveCelebration, i), status);
}
int checkUnlockedPropsWithStatus(int i) {
    return Prefs::GetInt(ItemKey(_saveProps, i), 0);
}
void saveUnlockedPropsWithStatus(int i, int status) {
    Prefs::SetInt(ItemKey(_saveProps, i), status);
}

// ---- Selections ----

int getcurrSkin() {
    return getSelection(skinKeys);
}
void saveSkin(int i) {
    saveSelection(skinKeys, i);
}
int getcurrBody() {
    return getSelection(bodyKeys);
}
void saveBody(int i) {
    saveSelection(bodyKeys, i);
}
int getcurrFootball() {
    return getSelection(footballKeys);
}
void saveFootball(int i) {
    saveSelection(footballKeys, i);
}
int getcurrCelebration() {
    return getSelection(celebrationKeys);
}
void saveCelebration(int i) {
    saveSelection(celebrationKeys, i);
}
int getcurrProp() {
    return getSelection(propKeys);
}
void saveProp(int i) {
    saveSelection(propKeys, i);
}

// ---- Other markers ----

std::string GetPlayerTeamName() {
    return Prefs::GetString("TeamName", "Team 1");
}
void SetPlayerTeamName(std::string_view name) {
    Prefs::SetString("TeamName", name);
}
int IsQuickShootUnlocked() {
    // The number is passed through as stored, without inversion, although the key says "Locked";
    // the setter uses the same key.
    return Prefs::GetInt("QuickShootLocked", 0);
}
void SetQuickShootUnlocked(int state) {
    Prefs::SetInt("QuickShootLocked", state);
}
int GetCoinAdAmount() {
    return Prefs::GetInt(coinDoubleAd, 0);
}
void SetCoinAdAmount(int amount) {
    Prefs::SetInt(coinDoubleAd, amount);
}
int GetDiamondAdAmount() {
    return Prefs::GetInt(diamondDoubleAd, 0);
}
void SetDiamondAdAmount(int amount) {
    Prefs::SetInt(diamondDoubleAd, amount);
}
int getGamePlayGift() {
    return Prefs::GetInt(gameplayGift, 0);
}
// Adds n to the stored count instead of replacing it: with 2 stored, passing 3 leaves 5.
void setGamePlayGift(int n) {
    Prefs::SetInt(gameplayGift, clampedSum(Prefs::GetInt(gameplayGift, 0), n));
}
std::string getNewUserGiftBoxClaim() {
    // "NO" is the answer until a word has been stored; the setter accepts any text.
    return Prefs::GetString(freeNewUserGiftBox, "NO");
}
void setNewUserGiftBoxClaim(std::string_view word) {
    Prefs::SetString(freeNewUserGiftBox, word);
}
int GetGameplayItemButtonCount() {
    return Prefs::GetInt(gameplayGetItemButton, 0);
}
void IncrementGameplayItemButtonCount() {
    // The button counters below follow the same pattern: one key each, starting from 0 and
    // stopping at the int maximum.
    increment(gameplayGetItemButton);
}
int GetGameplayKitBuyButtonCount() {
    return Prefs::GetInt(gameplayBuyKitButton, 0);
}
void IncrementGameplayKitBuyButtonCount() {
    increment(gameplayBuyKitButton);
}
int GetGameplaySkinBuyButtonCount() {
    return Prefs::GetInt(gameplayBuyFaceButton, 0);
}
void IncrementGameplaySkinBuyButtonCount() {
    increment(gameplayBuyFaceButton);
}
int GetGameplayFemaleSkinBuyButtonCount() {
    return Prefs::GetInt(gameplayBuyFemaleFaceButton, 0);
}
void IncrementGameplayFemaleSkinBuyButtonCount() {
    increment(gameplayBuyFemaleFaceButton);
}

}  // namespace GenericVariables
