// Settings > Language (the language of the window, kept as "Language" and taken at the next start)
// and Settings > Show frequencies with the locale's decimal mark (a display setting, kept as
// "LocaleDecimalMark"; files, prints and CSV keep the point).
#pragma once

#include <QChar>

namespace de120 {

class SettingsStore;
class Workspace;

void InstallLanguageSettings(Workspace& workspace);

// The decimal mark the grid shows frequencies with: the locale's when the setting is on, else '.'.
QChar FrequencyDecimalMark(const SettingsStore& settings);

} // namespace de120
