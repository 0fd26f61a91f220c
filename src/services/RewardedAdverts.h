#pragma once
// The offering screens' side of a rewarded advert: the reward code first, then the advert.
#include <string_view>

// Asks for a rewarded advert that pays reward `code` when watched to the end; `screen` names the asker in
// the error line when there is no advert controller.
void askRewardedAdvert(int code, std::string_view screen);
