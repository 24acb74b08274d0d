// The seven windows of the program, each created once and kept until the
// process ends: navigation only shows one window and hides another.
#pragma once

#include <functional>

#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit7.h"

namespace quorvel {

extern TForm7* Form7;
extern Tform2* form2;
extern Tentropy* entropy;
extern TSAW* SAW;
extern TTOPSIS* TOPSIS;
extern TELECTRE* ELECTRE;
extern TForm1* Form1;

// Creates the windows in start-up order: splash, menu, Entropy, SAW, TOPSIS,
// ELECTRE, welcome. Only the splash is shown.
void CreateForms();
// The same order at the program's start: the splash is created and shown at
// once, the other windows once the message loop has drawn the splash (its
// timer already runs from the splash's creation). `before_other_forms`, when
// given, runs once the splash is on screen, just before the other windows.
void CreateFormsAfterSplash(std::function<void()> before_other_forms = nullptr);
// Creates the windows after the splash, if they do not exist yet.
void CreateOtherForms();
// Deletes them again (tests start each case from fresh windows).
void DestroyForms();

}  // namespace quorvel
