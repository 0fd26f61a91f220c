#include "services/AnalyticsManagerSkorvo.h"

void AnalyticsManagerSkorvo::LevelsAnalytics(int, int, LevelStates) {}

void AnalyticsManagerSkorvo::MultiplayerAnalytics(int, int, LevelStates) {}
