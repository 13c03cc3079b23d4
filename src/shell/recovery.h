// Unsaved changes kept when the program is asked to end from outside (a signal, a console
// event): the image goes to a recovery file in the per-user application data folder, with the
// name of the file it belongs to, and the next start offers to open it.
#pragma once

#include <QString>

namespace de120 {

class MainWindow;
class Ui;

// The folder of the recovery file: the per-user application data folder + "/recovery".
QString RecoveryFolder();

// Keeps each tab's unsaved changes (if any) in a recovery file in folder, then closes the
// window as if closed, without questions, and ends the event loops. True when something was kept.
bool KeepChangesAndClose(MainWindow& window, const QString& folder);

// For each recovery file in folder with changes, asks whether to open them: Yes opens them as
// unsaved changes to the file they belong to (or to no file); either answer removes the
// recovery file. True when they were opened.
bool OfferRecovery(MainWindow& window, Ui& ui, const QString& folder);

} // namespace de120
