#pragma once

#include <QString>

// The translated text of a minor type of a local log (0 alarm, 1 operation, 2 system); empty when the
// value has none.
QString GetSubTypeText(int iLogType, int iValue);

// Days of the log retention selector's position; 0 for an unknown position.
int LogRetentionDays(int iPosition);
// The rank button (3, 2, 1) of a stored performance level (0, 1, 2); false for any other level.
bool PerformanceLevelToRank(int iLevel, int& iRank);
// The stored performance level of a rank button; false for any other position.
bool RankToPerformanceLevel(int iRank, int& iLevel);
