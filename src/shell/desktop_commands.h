// What desktop programs offer that the receiver's own menus lack: File > "&New" (a blank image,
// untitled) and Help > "&User Guide" (the installed guide, shown in a window of its own).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace de120 {

class Workspace;

void InstallDesktopCommands(Workspace& workspace);

// File > New: the unsaved-changes question first, then a blank image (every channel empty, every
// other byte 0), untitled.
void NewImage(Workspace& workspace);

// The language of the guide to show for locale: the code of the program's translation for it
// ("de", "pt_BR"), "en" for English and for a language without a translation.
QString GuideLanguage(const QLocale& locale);
// Where the guide may be, for a program in appDir: installed beside the other documentation
// (share/doc/de120-norvane), in the docs folder beside the programs' folder bin (Windows: the
// install folder's docs), in a docs folder beside the program, or in the source
// folder's docs when run from the build folder. In each place the guide in language first
// (guide-de.md), then the English one (guide.md).
QStringList UserGuideCandidates(const QString& appDir, const QString& language);
// The first candidate that exists; empty when none does.
QString FindUserGuide(const QStringList& candidates);
// Shows the guide at path in the guide window; a guide that cannot be read is told in a box.
void ShowUserGuide(Workspace& workspace, const QString& path);

} // namespace de120
