// Every per-user setting of the program and of de120, each with its stored name, its type and its
// default, declared here once: code reads and writes a setting through its declaration and never
// spells its name. The stored names are those the settings have always had.
#pragma once

#include "qtcore/setting_values.h"

namespace de120::settings {

// The serial port of the clone transfers and the cable test: "1".."12" for COM 1..COM 12, else a
// device as set ("/dev/ttyUSB0").
inline constexpr TextSetting kCommPort{"CommPort", "1"};
// The adapter of the port chosen (AdapterKey), so that a transfer finds it after a replug;
// empty when the port has no known adapter.
inline constexpr TextSetting kCommPortAdapter{"CommPortAdapter", ""};
// The port the last clone read came from, so that the write preview compares with that read.
inline constexpr TextSetting kLastReadPort{"LastReadPort", ""};
// Transfer > Fast Read: reads pace the receiver at the wire's pace.
inline constexpr FlagSetting kFastRead{"FastRead", false};

// The working folder at the last close: where the Open dialog starts.
inline constexpr TextSetting kFilePath{"FilePath", ""};
// The most recently used images, newest first ("RecentFile1"...).
inline constexpr NumberedTextSetting kRecentFile{"RecentFile", 8};
// Settings > Reopen Images at Start: the images open at the last close are opened again.
inline constexpr FlagSetting kReopenImages{"ReopenImages", true};
// The image files open at the last close, in the tabs' order ("OpenImage1"...), each with the
// place it was left ("OpenImagePlace1": "row col", the current cell), and the tab then shown
// (1 for the first).
inline constexpr NumberedTextSetting kOpenImage{"OpenImage", 32};
inline constexpr NumberedTextSetting kOpenImagePlace{"OpenImagePlace", 32};
inline constexpr CountSetting kOpenImageShown{"OpenImageShown", 0};

// The automatic backups' folder; empty: the per-user application data folder + "/backups".
inline constexpr TextSetting kBackupFolder{"BackupFolder", ""};
// How many backups of each kind stay; 0 keeps all.
inline constexpr CountSetting kBackupKeep{"BackupKeep", 100};

// The window's language: a code ("de", "pt_BR", "en"), or empty for the system's. Read at start.
inline constexpr TextSetting kLanguage{"Language", ""};
// Frequencies shown with the locale's decimal mark instead of ".".
inline constexpr FlagSetting kLocaleDecimalMark{"LocaleDecimalMark", false};
// The colours: "Light", "Dark" or "System".
inline constexpr TextSetting kColorScheme{"ColorScheme", "System"};

// Print, Print Preview and Export To PDF: "Only channels in use" as last chosen (on for a new
// user).
inline constexpr FlagSetting kPrintOnlyInUse{"PrintOnlyInUse", true};

// The status window shown.
inline constexpr FlagSetting kDebugWin{"DebugWin", true};
// The window's state at the last close: 0 normal, 1 minimised, 2 maximised.
inline constexpr NumberSetting kWindowState{"WindowState", 0};
// The window's place and size in the normal state, in twips of the whole desktop. The defaults
// are worked out at start from the screen (9990 x 7050 twips, centred on the primary screen).
inline constexpr NumberSetting kWindowWidth{"Width", 9990};
inline constexpr NumberSetting kWindowHeight{"Height", 7050};
inline constexpr NumberSetting kWindowTop{"Top", 0};
inline constexpr NumberSetting kWindowLeft{"Left", 0};
// The docks (the band map): shown or not, where and how high, as Qt's window state (base64).
inline constexpr TextSetting kWindowDocks{"WindowDocks", ""};

} // namespace de120::settings
