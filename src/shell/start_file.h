// The file named on the command line (`quorvel laptops.csv`), opened when
// the splash gives way: on the screen it was saved from, instead of the
// welcome window. A table that belongs to no method waits on the menu for the
// method chosen next; a file that cannot be read is reported, and the
// program goes on as if started without it.
#pragma once

#include <QString>
#include <functional>

#include "methods/method.h"
#include "problem/problem_file.h"

namespace quorvel {

class Form;

// Remembers path for StartWithFile; an empty path forgets it.
void SetStartFile(const QString& path);

// Puts a read problem on the screen of method; true when it was taken. By
// default it goes to that screen's ProblemDocument.
using OpenOnScreen =
    std::function<bool(Method method, const QString& path, const ProblemRead& read)>;
void SetOpenOnScreen(OpenOnScreen open);
// What may enter a cell of the file, as for typing (TypedCellText until set).
void SetStartFileJudge(CellJudge judge);

// Called as the splash hides: opens the start file, if there is one, and
// shows the window it opened on; false when the welcome window is to come as
// always (no file, or a file that was refused and has been reported).
bool StartWithFile();
// Says why the start file was refused, if it was; called once the welcome
// window is on screen, so that the box has a window behind it.
void ReportStartFileRefusal();

// The menu calls this as it opens screen: a table waiting for a method goes
// to it.
void HandOverWaitingTable(Form* screen);

// The note the menu shows while a table waits ("scores.csv opens on the
// method you choose next").
QString WaitingTableNote(const QString& path);

}  // namespace quorvel
