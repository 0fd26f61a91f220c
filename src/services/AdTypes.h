#pragma once
// The kinds of advert screens ask for. The values are fixed: screens and stored data pass them. Kinds
// ending in _ADMOB go to the second advert service, the others to the mediation service.

enum class AdType : int {
    STATIC = 0,
    INTERSTITIAL,
    REWARDED,
    REWARDED_INTERSTITIAL,
    NO_AD,
    OPEN_AD,
    OPEN_AD_MAX,
    INTERSTITIAL_LIMITED,
    INTERSTITIAL_ADMOB,
    REWARDED_INTERSTITIAL_ADMOB,
    STATIC_ADMOB,
    REWARD_ADMOB
};

enum class BannerAdTypes : int {
    BANNER = 0,
    ADAPTIVE,
    MREC_BANNER,
    BANNER_ADMOB,
    MREC_ADMOB,
    ADAPTIVE_ADMOB
};
