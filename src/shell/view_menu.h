// The View menu: the status window (the Settings menu's entry, also here) and the colours, light,
// dark or the system's, kept as "ColorScheme" ("Light", "Dark", "System").
#pragma once

#include <QPalette>
#include <QString>

namespace de120 {

class Workspace;

void InstallViewMenu(Workspace& workspace);

enum class ColourScheme { System, Light, Dark };

// "Light", "Dark", "System"; anything else reads as System.
ColourScheme ColourSchemeFrom(const QString& stored);
QString ColourSchemeName(ColourScheme scheme);

// Fusion's dark palette as the program shows it.
QPalette DarkPalette();

// Light and Dark: the Fusion style with its own light palette or the dark one; System: the style
// and palette the program started with.
void ApplyColourScheme(ColourScheme scheme);

} // namespace de120
