// Before the program ends: problems whose files have changes since they were
// last saved are offered for saving, in one box for all of them. Untitled
// problems are never asked about.
#pragma once

namespace quorvel {

// True when the program may end: nothing file-backed has unsaved changes,
// the user chose Discard, or Save All saved every one of them. False on
// Cancel, or when a save failed (its box has said why).
bool MayQuit();

}  // namespace quorvel
